/*
 * Checks how configuration text becomes a scale and a list of warnings, and which source of that
 * text wins. The table cases hand text straight to apply_suite_config_text, without a file or the
 * environment. The fixture cases write real files below a temporary folder, point the XDG
 * variables there and call load_suite_config. The environment belongs to the whole process, so
 * SetUp has to reset it before a test sets variables of its own and loads.
 */
#include "suite_config.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>

namespace {

struct ScaleCase {
    const char* name;
    std::string_view text;
    // The scale left after the whole text is applied; nullopt means automatic, whether the text
    // says "auto" or sets nothing.
    std::optional<double> scale;
    std::size_t warnings;
};

class SuiteConfigTextTest : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(SuiteConfigTextTest, ScaleSetting) {
    host::SuiteConfig config;
    host::apply_suite_config_text(GetParam().text, config);
    EXPECT_EQ(config.scale, GetParam().scale);
    EXPECT_EQ(config.warnings.size(), GetParam().warnings);
}

// In "last_wins" the later "auto" clears the 2 set before it, so "auto" is a value and not a
// skipped line. "comma" also ends in CR LF, which must not count as trailing text. The case names
// become part of the test names, where GoogleTest takes only letters, digits and underscores, and
// they must differ.
INSTANTIATE_TEST_SUITE_P(
    Texts, SuiteConfigTextTest,
    ::testing::Values(ScaleCase{"nothing", "", std::nullopt, 0},
                      ScaleCase{"auto", "scale = auto\n", std::nullopt, 0},
                      ScaleCase{"one", "scale = 1", 1.0, 0},
                      ScaleCase{"point", "  scale=1.5  # larger\n", 1.5, 0},
                      ScaleCase{"comma", "scale = 1,75\r\n", 1.75, 0},
                      ScaleCase{"last_wins", "scale = 2\nscale = auto\n", std::nullopt, 0},
                      // A bad value keeps what stood before it.
                      ScaleCase{"below_one", "scale = 1.5\nscale = 0.5\n", 1.5, 1},
                      ScaleCase{"above_four", "scale = 5", std::nullopt, 1},
                      ScaleCase{"not_a_number", "scale = large", std::nullopt, 1},
                      ScaleCase{"trailing_text", "scale = 1.5x", std::nullopt, 1},
                      ScaleCase{"nan", "scale = nan", std::nullopt, 1},
                      ScaleCase{"empty_value", "scale =", std::nullopt, 1},
                      ScaleCase{"unknown_key", "zoom = 2\nscale = 2", 2.0, 1},
                      ScaleCase{"no_equals", "scale 2", std::nullopt, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SuiteConfigText, WarningNamesTheFileAndLine) {
    host::SuiteConfig config;
    // Set by hand because no file is read here; the warning takes its prefix from this field.
    config.source = "/etc/xdg/mechanics-course/suite.conf";
    host::apply_suite_config_text("# comment\nscale = huge\n", config);
    // An assertion that ends the test, since indexing an empty list below would be undefined.
    ASSERT_EQ(config.warnings.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this is a "starts with"
    // check. The bad line is number 2 because the comment line is counted too.
    EXPECT_EQ(config.warnings[0].rfind("/etc/xdg/mechanics-course/suite.conf:2: ", 0), 0u)
        << config.warnings[0];
}

// Each test gets XDG folders of its own and a clean environment.
class SuiteConfigLoadTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test programs running at the same time out of each other's folders.
        // Removing the folder first clears what an interrupted run with the same id may have left.
        root_ = std::filesystem::temp_directory_path() /
                ("suite_config_test_" + std::to_string(::getpid()));
        std::filesystem::remove_all(root_);
        setenv("XDG_CONFIG_HOME", (root_ / "user").c_str(), 1);
        // A colon-separated list in order of preference: "site" comes before "vendor".
        setenv("XDG_CONFIG_DIRS",
               ((root_ / "site").string() + ":" + (root_ / "vendor").string()).c_str(), 1);
        // A value from the caller's shell or from an earlier test in this process would otherwise
        // override the files; TearDown removes only the folder.
        unsetenv(host::kScaleEnv);
        unsetenv(host::kSuiteConfEnv);
    }
    void TearDown() override { std::filesystem::remove_all(root_); }

    std::filesystem::path write(const std::string& folder, const std::string& text) {
        const auto file = root_ / folder / "mechanics-course" / "suite.conf";
        std::filesystem::create_directories(file.parent_path());
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the file is complete before a test loads it.
        std::ofstream(file) << text;
        return file;
    }

    std::filesystem::path root_;
};

TEST_F(SuiteConfigLoadTest, NoFileMeansAuto) {
    const host::SuiteConfig config = host::load_suite_config();
    EXPECT_EQ(config.scale, std::nullopt);
    EXPECT_TRUE(config.source.empty());
    EXPECT_TRUE(config.warnings.empty());
}

TEST_F(SuiteConfigLoadTest, UserFileBeforeSystemFiles) {
    write("vendor", "scale = 3\n");
    write("site", "scale = 2\n");
    // With no user file yet, the first system folder wins: 2 from "site", not 3 from "vendor".
    EXPECT_EQ(host::load_suite_config().scale, 2.0);
    const auto user = write("user", "scale = 1.25\n");
    const host::SuiteConfig config = host::load_suite_config();
    EXPECT_EQ(config.scale, 1.25);
    EXPECT_EQ(config.source, user.string());
}

TEST_F(SuiteConfigLoadTest, EnvironmentOverridesTheFile) {
    write("user", "scale = 2\n");
    setenv(host::kScaleEnv, "1", 1);
    EXPECT_EQ(host::load_suite_config().scale, 1.0);
    setenv(host::kScaleEnv, "auto", 1);
    // "auto" must replace the file's 2 rather than count as unset, which would give 2 here.
    EXPECT_EQ(host::load_suite_config().scale, std::nullopt);
    // A bad value in the environment keeps the file's.
    setenv(host::kScaleEnv, "two", 1);
    const host::SuiteConfig config = host::load_suite_config();
    EXPECT_EQ(config.scale, 2.0);
    EXPECT_EQ(config.warnings.size(), 1u);
}

TEST_F(SuiteConfigLoadTest, NamedFileReplacesTheSearch) {
    write("user", "scale = 2\n");
    // "other" is in neither XDG variable, so only the variable set below can lead to this file.
    const auto other = write("other", "scale = 1.5\n");
    setenv(host::kSuiteConfEnv, other.c_str(), 1);
    EXPECT_EQ(host::load_suite_config().scale, 1.5);
}

TEST_F(SuiteConfigLoadTest, UnreadableFileIsNamedAndAutoHolds) {
    const auto file = root_ / "user" / "mechanics-course" / "suite.conf";
    // The path then exists but cannot be read as text, which is a different failure from a missing
    // file: it must leave a warning that names the path.
    std::filesystem::create_directories(file);  // a folder where the file should be
    setenv(host::kSuiteConfEnv, file.c_str(), 1);
    const host::SuiteConfig config = host::load_suite_config();
    EXPECT_EQ(config.scale, std::nullopt);
    ASSERT_EQ(config.warnings.size(), 1u);
    EXPECT_NE(config.warnings[0].find(file.string()), std::string::npos);
}

}  // namespace
