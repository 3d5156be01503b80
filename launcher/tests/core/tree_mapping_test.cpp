#include "tree_mapping.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "command_lines.h"
#include "launch_plan.h"
#include "temp_tree.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using testing::TempTree;

// A folder name that a shell would split, unquote and cut at the semicolon.
const std::string kAwkwardName = "Курс 1 \"a\";b 'c'";

// The installed tree as cmake --install leaves it, with a `prog` link; the DOS files
// in the case they happen to have on disk.
void install_suite(const TempTree& tree, bool with_prog_link = true) {
    tree.add_file("Prog/tq/tensiq", "#!/bin/sh\n", true);
    tree.add_file("Prog/buckra", "#!/bin/sh\n", true);
    tree.add_file("Prog/inermo", "#!/bin/sh\n", true);
    tree.add_file("Prog/RKEGA.COM");
    tree.add_file("Prog/GWBASIC_2.EXE");
    tree.add_file("Prog/qmplot.bas");
    tree.add_file("pict/теория(изог_ось).gif");
    if (with_prog_link) fs::create_directory_symlink("Prog", tree.root() / "prog");
}

std::optional<std::string> mapped(const TempTree& tree, const std::string& below, EntryKind kind) {
    const auto found = map_onto_tree(tree.folder(), tree.folder() + below, kind);
    if (!found) return std::nullopt;
    return found->lexically_relative(tree.root()).string();
}

TEST(TreeMapping, FindsTheInstalledFilesFromLauncherPaths) {
    struct Case {
        const char* below;
        EntryKind kind;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {"\\Prog\\tq\\tensiq.exe", EntryKind::executable, "Prog/tq/tensiq"},
        {"\\Prog\\buckra.exe", EntryKind::executable, "Prog/buckra"},
        {"\\prog\\inermo.exe", EntryKind::executable, "prog/inermo"},  // through the link
        {"\\PROG\\TQ\\TENSIQ.EXE", EntryKind::executable, "Prog/tq/tensiq"},
        {"\\Prog\\tq\\tensiq", EntryKind::executable, "Prog/tq/tensiq"},
        {"\\Prog\\rkega.com", EntryKind::file, "Prog/RKEGA.COM"},
        {"\\Prog\\Gwbasic_2.exe", EntryKind::file, "Prog/GWBASIC_2.EXE"},
        {"\\pict\\Теория(изог_ось).gif", EntryKind::file, "pict/теория(изог_ось).gif"},
        // A DOS file keeps its ending, a folder is not a file, a missing file is missing.
        {"\\Prog\\Gwbasic_2", EntryKind::file, std::nullopt},
        {"\\Prog\\tq", EntryKind::executable, std::nullopt},
        {"\\Prog\\Gwbasic.exe", EntryKind::file, std::nullopt},
        {"\\Prog\\tq/tensiq", EntryKind::executable, std::nullopt},
        {"", EntryKind::file, std::nullopt},
        {"\\", EntryKind::file, std::nullopt},
    };
    TempTree tree(kAwkwardName);
    install_suite(tree);
    for (const Case& c : cases) {
        EXPECT_EQ(mapped(tree, c.below, c.kind), c.expected) << c.below;
    }
}

TEST(TreeMapping, ReachesNothingOutsideTheTree) {
    // A real file and program just outside the tree: a path that steps up, or a part
    // with a host separator that steps up inside it, would find them.
    TempTree tree(kAwkwardName);
    install_suite(tree);
    tree.add_file_outside("secret.txt", "not for the launcher");
    tree.add_file_outside("secret.exe", "#!/bin/sh\n");
    const char* escapes[] = {
        "\\..\\secret.txt",
        "\\Prog\\..\\..\\secret.txt",
        "\\Prog\\tq\\..\\..\\..\\secret.txt",
        "\\Prog/../..\\secret.txt",
        "\\../secret.txt",
        "\\.\\..\\secret.txt",
    };
    for (const char* below : escapes) {
        for (EntryKind kind : {EntryKind::file, EntryKind::executable}) {
            EXPECT_EQ(mapped(tree, below, kind), std::nullopt) << below;
            EXPECT_FALSE(map_onto_tree(tree.folder(), below, kind)) << below;  // from the root
        }
    }
    EXPECT_FALSE(map_onto_tree(tree.folder(), "\\..\\secret", EntryKind::executable));
    // The same file inside the tree is found, so the paths above fail for their step up.
    tree.add_file("secret.txt");
    EXPECT_EQ(mapped(tree, "\\secret.txt", EntryKind::file), "secret.txt");
}

TEST(TreeMapping, ReachesTheLowerCaseFolderWithoutTheLink) {
    TempTree tree("suite");
    install_suite(tree, false);
    EXPECT_EQ(mapped(tree, "\\prog\\inermo.exe", EntryKind::executable), "Prog/inermo");
}

TEST(TreeMapping, TakesARootPathAsTheRootOfTheTree) {
    TempTree tree("with space");
    install_suite(tree);
    const auto found = map_onto_tree(tree.folder(), "\\Prog\\qmplot.bas", EntryKind::file);
    ASSERT_TRUE(found);
    EXPECT_EQ(*found, tree.root() / "Prog/qmplot.bas");
    // A path that neither starts with the folder nor at the root is not the tree's.
    EXPECT_FALSE(map_onto_tree(tree.folder(), "Prog\\qmplot.bas", EntryKind::file));
    EXPECT_FALSE(map_onto_tree(tree.folder(), "/elsewhere\\Prog\\qmplot.bas", EntryKind::file));
}

TEST(TreeMapping, ComparesLatinAndRussianLettersWithoutCase) {
    EXPECT_TRUE(same_name_ignoring_case("Prog", "pROG"));
    EXPECT_TRUE(same_name_ignoring_case("ТЕОРИЯ Ёж", "теория ёж"));
    EXPECT_TRUE(same_name_ignoring_case("АБВГДЕЖЗИЙКЛМНОП", "абвгдежзийклмноп"));
    EXPECT_TRUE(same_name_ignoring_case("РСТУФХЦЧШЩЪЫЬЭЮЯ", "рстуфхцчшщъыьэюя"));
    EXPECT_FALSE(same_name_ignoring_case("prog", "prog2"));
    EXPECT_FALSE(same_name_ignoring_case("е", "ё"));
}

TEST(TreeMapping, WritesPathsForMessagesInTheHostsForm) {
    EXPECT_EQ(native_form("/a b", "/a b\\Prog\\tq\\tensiq.exe", EntryKind::executable),
              "/a b/Prog/tq/tensiq");
    EXPECT_EQ(native_form("/a b", "/a b\\Prog\\rkega.com", EntryKind::file), "/a b/Prog/rkega.com");
    EXPECT_EQ(native_form("/a b", "\\Prog\\bentax.bas", EntryKind::file), "/a b/Prog/bentax.bas");
}

TEST(LaunchPlan, StartsANativeProgramAloneWithNoArguments) {
    TempTree tree(kAwkwardName);
    install_suite(tree);
    for (unsigned tema : {7u, 3u, 6u}) {
        const LaunchPlan plan = plan_launch(tree.folder(), tema, std::nullopt);
        ASSERT_TRUE(plan.missing.empty()) << tema << plan.missing;
        ASSERT_EQ(plan.starts.size(), 1u);
        EXPECT_TRUE(plan.starts[0].arguments.empty());
        EXPECT_EQ(plan.starts[0].working_directory, plan.starts[0].program.parent_path());
    }
    EXPECT_EQ(plan_launch(tree.folder(), 7, std::nullopt).starts[0].program,
              tree.root() / "Prog/tq/tensiq");
}

TEST(LaunchPlan, NamesTheFirstMissingFile) {
    TempTree tree(kAwkwardName);
    tree.add_file("Prog/rkega.com");
    tree.add_file("Prog/Gwbasic_2.exe");
    const std::string f = tree.folder();
    const fs::path dosbox = "/usr/bin/dosbox";
    struct Case {
        unsigned tema;
        std::optional<fs::path> dosbox;
        std::string missing;
    };
    const Case cases[] = {
        {7, dosbox, f + "/Prog/tq/tensiq"},
        {6, dosbox, f + "/Prog/buckra"},
        {4, dosbox, f + "/Prog/Gwbasic.exe"},
        {1, dosbox, f + "/Prog/qmplot.bas"},  // the folder has a space: written from the root
        {1, std::nullopt, f + "/Prog/qmplot.bas"},
    };
    for (const Case& c : cases) {
        const LaunchPlan plan = plan_launch(f, c.tema, c.dosbox);
        EXPECT_EQ(plan.missing, c.missing) << c.tema;
        EXPECT_TRUE(plan.starts.empty());
    }
    tree.add_file("Prog/qmplot.bas");
    EXPECT_EQ(plan_launch(f, 1, std::nullopt).missing, "dosbox");
}

TEST(LaunchPlan, RunsTheInterpreterTopicsInOneDosSession) {
    TempTree tree(kAwkwardName);
    install_suite(tree);
    const LaunchPlan plan = plan_launch(tree.folder(), 1, fs::path("/usr/bin/dosbox"));
    ASSERT_TRUE(plan.missing.empty()) << plan.missing;
    ASSERT_EQ(plan.starts.size(), 1u);
    const ProcessStart& session = plan.starts[0];
    EXPECT_EQ(session.program, "/usr/bin/dosbox");
    EXPECT_EQ(session.working_directory, tree.root());
    const std::vector<std::string> expected = {"-c", "mount c .",
                                               "-c", "c:",
                                               "-c", "cd \\Prog",
                                               "-c", "\\Prog\\RKEGA.COM",
                                               "-c", "\\Prog\\GWBASIC_2.EXE \\Prog\\qmplot.bas"};
    EXPECT_EQ(session.arguments, expected);
    // The host folder, with its quotes and semicolon, reaches no DOS command.
    for (const std::string& argument : session.arguments) {
        EXPECT_EQ(argument.find("Курс"), std::string::npos) << argument;
    }
}

TEST(LaunchPlan, StartsNothingForACodeWithoutATopic) {
    TempTree tree("suite");
    install_suite(tree);
    for (unsigned tema : {0u, 5u}) {
        const LaunchPlan plan = plan_launch(tree.folder(), tema, fs::path("/usr/bin/dosbox"));
        EXPECT_TRUE(plan.starts.empty());
        EXPECT_TRUE(plan.missing.empty());
    }
}

}  // namespace
}  // namespace velmora
