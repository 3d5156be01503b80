#include "tree_mapping.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "command_lines.h"
#include "dos_names.h"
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

const BasicHosts kNoHosts{};
const BasicHosts kDosbox{fs::path("/usr/bin/dosbox"), std::nullopt};
const BasicHosts kPcbasic{std::nullopt, fs::path("/usr/bin/pcbasic")};
const BasicHosts kBothHosts{fs::path("/usr/bin/dosbox"), fs::path("/usr/bin/pcbasic")};

TEST(LaunchPlan, StartsANativeProgramAloneWithNoArguments) {
    TempTree tree(kAwkwardName);
    install_suite(tree);
    for (unsigned tema : {7u, 3u, 6u}) {
        const LaunchPlan plan = plan_launch(tree.folder(), tema, kNoHosts);
        ASSERT_FALSE(plan.failure) << tema << plan.failure->path;
        ASSERT_EQ(plan.starts.size(), 1u);
        EXPECT_TRUE(plan.starts[0].arguments.empty());
        EXPECT_EQ(plan.starts[0].working_directory, plan.starts[0].program.parent_path());
    }
    EXPECT_EQ(plan_launch(tree.folder(), 7, kNoHosts).starts[0].program,
              tree.root() / "Prog/tq/tensiq");
}

TEST(LaunchPlan, NamesTheFirstMissingFile) {
    TempTree tree(kAwkwardName);
    tree.add_file("Prog/rkega.com");
    tree.add_file("Prog/Gwbasic_2.exe");
    const std::string f = tree.folder();
    struct Case {
        unsigned tema;
        BasicHosts hosts;
        std::string missing;
    };
    const Case cases[] = {
        {7, kBothHosts, f + "/Prog/tq/tensiq"},
        {6, kBothHosts, f + "/Prog/buckra"},
        {4, kDosbox, f + "/Prog/Gwbasic.exe"},
        {4, kBothHosts, f + "/Prog/Gwbasic.exe"},  // neither host can: the DOS session is named
        {1, kDosbox, f + "/Prog/qmplot.bas"},      // the folder has a space: written from the root
        {1, kPcbasic, f + "/Prog/qmplot.bas"},
        {1, kNoHosts, f + "/Prog/qmplot.bas"},
    };
    for (const Case& c : cases) {
        const LaunchPlan plan = plan_launch(f, c.tema, c.hosts);
        ASSERT_TRUE(plan.failure) << c.tema;
        EXPECT_EQ(*plan.failure, (LaunchFailure{LaunchFault::missing, c.missing})) << c.tema;
        EXPECT_TRUE(plan.starts.empty());
        EXPECT_EQ(failure_text(*plan.failure), "Проверьте наличие файла  " + c.missing);
    }
}

TEST(LaunchPlan, SaysWhichProgramToInstallWhenNoHostRunsTheBasicTopics) {
    TempTree tree("suite");
    install_suite(tree);
    const LaunchPlan plan = plan_launch(tree.folder(), 1, kNoHosts);
    ASSERT_TRUE(plan.failure);
    EXPECT_EQ(plan.failure->fault, LaunchFault::no_basic_host);
    const std::string text = failure_text(*plan.failure);
    EXPECT_TRUE(text.starts_with("Проверьте наличие файла  dosbox\n")) << text;
    EXPECT_NE(text.find("python3-pcbasic"), std::string::npos) << text;
}

TEST(LaunchPlan, TellsAProgramThatIsThereButMayNotRunFromAMissingOne) {
    TempTree tree("suite");
    tree.add_file("Prog/tq/tensiq", "#!/bin/sh\n", false);
    const LaunchPlan plan = plan_launch(tree.folder(), 7, kNoHosts);
    ASSERT_TRUE(plan.failure);
    EXPECT_EQ(*plan.failure, (LaunchFailure{LaunchFault::not_runnable,
                                            (tree.root() / "Prog/tq/tensiq").string()}));
    const std::string text = failure_text(*plan.failure);
    EXPECT_TRUE(text.starts_with("Не удается запустить программу  " + plan.failure->path)) << text;
    EXPECT_EQ(text.find("Проверьте наличие"), std::string::npos) << text;
}

TEST(LaunchPlan, RunsTheInterpreterTopicsInOneFullScreenDosSessionUnderTheirDosNames) {
    TempTree tree(kAwkwardName);
    install_suite(tree);
    for (const BasicHosts& hosts : {kDosbox, kBothHosts}) {
        const LaunchPlan plan = plan_launch(tree.folder(), 1, hosts);
        ASSERT_FALSE(plan.failure) << plan.failure->path;
        ASSERT_EQ(plan.starts.size(), 1u);
        const ProcessStart& session = plan.starts[0];
        EXPECT_EQ(session.program, "/usr/bin/dosbox");
        EXPECT_EQ(session.working_directory, tree.root());
        // GWBASIC_2.EXE has nine letters before its ending: DOS knows it as GWBASI~1.EXE.
        const std::vector<std::string> expected = {"-fullscreen",
                                                   "-c",
                                                   "mount c .",
                                                   "-c",
                                                   "c:",
                                                   "-c",
                                                   "cd \\PROG",
                                                   "-c",
                                                   "\\PROG\\RKEGA.COM",
                                                   "-c",
                                                   "\\PROG\\GWBASI~1.EXE \\PROG\\QMPLOT.BAS",
                                                   "-c",
                                                   "exit"};
        EXPECT_EQ(session.arguments, expected);
        // The host folder, with its quotes and semicolon, reaches no DOS command.
        for (const std::string& argument : session.arguments) {
            EXPECT_EQ(argument.find("Курс"), std::string::npos) << argument;
        }
    }
}

TEST(LaunchPlan, RunsTheProgramFileInTheBasicInterpreterWhenTheDosSessionCannot) {
    TempTree tree(kAwkwardName);
    install_suite(tree);
    tree.add_file("Prog/bentax.bas");
    struct Case {
        unsigned tema;
        BasicHosts hosts;
        const char* file;
    };
    const Case cases[] = {
        {1, kPcbasic, "Prog/qmplot.bas"},
        {2, kPcbasic, "Prog/bentax.bas"},
        {4, kPcbasic, "Prog/ellinert.bas"},    // needs no interpreter of the tree
        {4, kBothHosts, "Prog/ellinert.bas"},  // Gwbasic.exe is missing for the DOS session
    };
    tree.add_file("Prog/ellinert.bas");
    for (const Case& c : cases) {
        const LaunchPlan plan = plan_launch(tree.folder(), c.tema, c.hosts);
        ASSERT_FALSE(plan.failure) << c.tema << " " << plan.failure->path;
        ASSERT_EQ(plan.starts.size(), 1u);
        const ProcessStart& run = plan.starts[0];
        EXPECT_EQ(run.program, "/usr/bin/pcbasic");
        const std::vector<std::string> expected = {(tree.root() / c.file).string(),
                                                   "--codepage=866", "--fullscreen"};
        EXPECT_EQ(run.arguments, expected);
        EXPECT_EQ(run.working_directory, tree.root() / "Prog");
    }
}

// The suite's own exercises of topics 2, 4 and 5, beside the DOS files of install_suite.
void install_own_exercises(const TempTree& tree) {
    tree.add_file("Prog/ellipsa", "#!/bin/sh\n", true);
    tree.add_file("Prog/epyura", "#!/bin/sh\n", true);
    tree.add_file("Prog/progib", "#!/bin/sh\n", true);
}

TEST(LaunchPlan, StartsTheSuitesOwnExerciseWhenNeitherBasicHostCanRunTheTopic) {
    TempTree tree(kAwkwardName);
    install_suite(tree);  // qmplot.bas and GWBASIC_2.EXE only: topic 4 could run in a host
    install_own_exercises(tree);
    struct Case {
        unsigned tema;
        BasicHosts hosts;
        const char* started;  // below the tree, or a host program
    };
    const Case cases[] = {
        {4, kNoHosts, "Prog/ellipsa"},
        {4, kBothHosts, "Prog/ellipsa"},  // no Gwbasic.exe, no ellinert.bas
        {1, kNoHosts, "Prog/epyura"},
        {2, kNoHosts, "Prog/progib"},
        {2, kDosbox, "Prog/progib"},  // no bentax.bas for the DOS session
        {2, kPcbasic, "Prog/progib"},
        // The DOS program keeps its place before the suite's own.
        {1, kDosbox, "/usr/bin/dosbox"},
        {1, kPcbasic, "/usr/bin/pcbasic"},
    };
    for (const Case& c : cases) {
        const LaunchPlan plan = plan_launch(tree.folder(), c.tema, c.hosts);
        ASSERT_FALSE(plan.failure) << c.tema << " " << plan.failure->path;
        ASSERT_EQ(plan.starts.size(), 1u) << c.tema;
        const ProcessStart& start = plan.starts[0];
        const fs::path expected =
            c.started[0] == '/' ? fs::path(c.started) : tree.root() / c.started;
        EXPECT_EQ(start.program, expected) << c.tema;
        if (c.started[0] != '/') {
            EXPECT_TRUE(start.arguments.empty()) << c.tema;
            EXPECT_EQ(start.working_directory, tree.root() / "Prog") << c.tema;
        }
    }
}

TEST(LaunchPlan, TellsTheDosFailureWhenTheSuitesOwnExerciseIsMissingOrCannotRun) {
    TempTree tree("suite");
    install_suite(tree);
    // Without epyura topic 4 still asks for a host of the DOS program.
    EXPECT_EQ(plan_launch(tree.folder(), 1, kNoHosts).failure->fault, LaunchFault::no_basic_host);
    tree.add_file("Prog/epyura", "#!/bin/sh\n", false);
    const LaunchPlan plan = plan_launch(tree.folder(), 1, kNoHosts);
    ASSERT_TRUE(plan.failure);
    EXPECT_EQ(*plan.failure,
              (LaunchFailure{LaunchFault::not_runnable, (tree.root() / "Prog/epyura").string()}));
}

TEST(LaunchPlan, StartsNothingForACodeWithoutATopic) {
    TempTree tree("suite");
    install_suite(tree);
    for (unsigned tema : {0u, 5u}) {
        const LaunchPlan plan = plan_launch(tree.folder(), tema, kBothHosts);
        EXPECT_TRUE(plan.starts.empty());
        EXPECT_FALSE(plan.failure);
    }
}

TEST(DosNames, WritesTheNamesTheEmulatorShows) {
    struct Case {
        const char* host_name;
        std::vector<std::string> folder;  // sorted, as the emulator is taken to meet them
        const char* expected;
    };
    const Case cases[] = {
        {"Gwbasic_2.exe", {}, "GWBASI~1.EXE"},
        {"Gwbasic.exe", {}, "GWBASIC.EXE"},  // fits 8.3: only capitals
        {"rkega.com", {}, "RKEGA.COM"},
        {"Prog", {}, "PROG"},
        {"longname", {}, "LONGNAME"},
        {"longname9", {}, "LONGNA~1"},
        {"my prog.bas", {}, "MYPROG~1.BAS"},    // a space always takes an alias
        {"readme.text", {}, "README~1.TEX"},    // the ending is cut to three letters
        {"archive.tar.gz", {}, "ARCHIV~1.GZ"},  // the last ending is kept
        // Long names with the same first letters are numbered in the folder's order.
        {"Gwbasic_2.exe", {"Gwbasic.exe", "Gwbasic_2.exe", "Gwbasic_3.exe"}, "GWBASI~1.EXE"},
        {"Gwbasic_3.exe", {"Gwbasic.exe", "Gwbasic_2.exe", "Gwbasic_3.exe"}, "GWBASI~2.EXE"},
        {"qmplot_long.bas", {"Gwbasic_2.exe", "qmplot_long.bas"}, "QMPLOT~1.BAS"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(dos_short_name(c.host_name, c.folder), c.expected) << c.host_name;
    }
}

}  // namespace
}  // namespace velmora
