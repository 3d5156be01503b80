#include "config.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace journal {
namespace {

// libpq gives the options in an order of its own; the cleaned string keeps it.
struct TextCase {
    const char* name;
    const char* text;
    bool enabled;
    const char* server;  // as cleaned
    std::size_t warnings;
};

void PrintTo(const TextCase& c, std::ostream* out) {
    *out << c.name;
}

class ConfigTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(ConfigTextTest, AppliesTheFile) {
    const TextCase& c = GetParam();
    Config config;
    config.source = "journal.conf";
    apply_config_text(c.text, config);
    EXPECT_EQ(config.enabled, c.enabled);
    EXPECT_EQ(config.server, c.server);
    EXPECT_EQ(config.warnings.size(), c.warnings);
    for (const std::string& warning : config.warnings) {
        EXPECT_EQ(warning.find("s3cret"), std::string::npos) << "a password must never be shown";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ConfigTextTest,
    ::testing::Values(TextCase{"Empty", "", true, "", 0},
                      TextCase{"CommentsAndBlanks", "# journal = off\n\n   \n", true, "", 0},
                      TextCase{"Off", "journal = off\n", false, "", 0},
                      TextCase{"OffWithComment", "journal=no # for the exam\r\n", false, "", 0},
                      TextCase{"BadSwitchKeepsOn", "journal = maybe\n", true, "", 1},
                      TextCase{"Server", "server = host=lab dbname=course_journal\n", true,
                               "dbname='course_journal' host='lab' connect_timeout='5'", 0},
                      TextCase{"ServerUri", "server = postgresql://lab:5433/cj?connect_timeout=2\n",
                               true, "connect_timeout='2' dbname='cj' host='lab' port='5433'", 0},
                      // The password is dropped and the warning says where it belongs.
                      TextCase{"PasswordDropped", "server = host=lab password=s3cret user=st\n",
                               true, "user='st' host='lab' connect_timeout='5'", 1},
                      TextCase{"PasswordInUri", "server = postgresql://st:s3cret@lab/cj\n", true,
                               "user='st' dbname='cj' host='lab' connect_timeout='5'", 1},
                      TextCase{"UnparsableServer", "server = host='lab\n", true, "", 1},
                      TextCase{"UnknownKeyAndNoEquals", "colour = red\njust words\n", true, "", 2},
                      TextCase{"QuotesKept", "server = host=lab application_name='a b\\'c'\n", true,
                               "host='lab' application_name='a b\\'c' connect_timeout='5'", 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A test folder in place of the user's home, with the variables restored afterwards.
class ConfigLookupTest : public ::testing::Test {
  protected:
    void SetUp() override {
        root_ = std::filesystem::temp_directory_path() /
                ("journal-config-" + std::to_string(::getpid()));
        std::filesystem::remove_all(root_);
        for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS", "XDG_DATA_HOME",
                                 kConfEnv, kEnabledEnv, kServerEnv, kDatabaseEnv, kSpoolEnv}) {
            const char* value = std::getenv(name);
            saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
            ::unsetenv(name);
        }
        ::setenv("HOME", root_.c_str(), 1);
        ::setenv("XDG_CONFIG_DIRS",
                 (root_ / "etc1").string().append(":").append((root_ / "etc2").string()).c_str(),
                 1);
    }
    void TearDown() override {
        for (const auto& [name, value] : saved_) {
            if (value) {
                ::setenv(name.c_str(), value->c_str(), 1);
            } else {
                ::unsetenv(name.c_str());
            }
        }
        std::filesystem::remove_all(root_);
    }
    void write(const std::filesystem::path& folder, const std::string& text) {
        std::filesystem::create_directories(folder / "mechanics-course");
        std::ofstream(folder / "mechanics-course" / "journal.conf") << text;
    }
    std::filesystem::path root_;
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST_F(ConfigLookupTest, WithoutAFileTheJournalIsSqliteInTheDataFolder) {
    const Config config = load_config();
    EXPECT_TRUE(config.enabled);
    EXPECT_FALSE(config.uses_server());
    EXPECT_EQ(config.database, (root_ / ".local/share/mechanics-course/journal.sqlite").string());
    EXPECT_TRUE(config.source.empty());
    ::setenv("XDG_DATA_HOME", (root_ / "data").c_str(), 1);
    EXPECT_EQ(load_config().database, (root_ / "data/mechanics-course/journal.sqlite").string());
}

TEST_F(ConfigLookupTest, TheUsersFileComesBeforeTheSystemsAndTheFirstSystemFolderFirst) {
    write(root_ / "etc2", "journal = off\n");
    EXPECT_FALSE(load_config().enabled);
    write(root_ / "etc1", "server = host=lab\n");
    EXPECT_TRUE(load_config().uses_server());
    write(root_ / ".config", "database = /tmp/mine.sqlite\n");
    const Config config = load_config();
    EXPECT_FALSE(config.uses_server());  // only the first file found is read
    EXPECT_EQ(config.database, "/tmp/mine.sqlite");
    EXPECT_EQ(config.source, (root_ / ".config/mechanics-course/journal.conf").string());
}

TEST_F(ConfigLookupTest, TheEnvironmentOverridesTheFile) {
    write(root_ / ".config", "journal = off\nserver = host=lab\n");
    ::setenv(kEnabledEnv, "on", 1);
    ::setenv(kServerEnv, "", 1);  // set but empty: no server
    ::setenv(kDatabaseEnv, "/tmp/other.sqlite", 1);
    const Config config = load_config();
    EXPECT_TRUE(config.enabled);
    EXPECT_FALSE(config.uses_server());
    EXPECT_EQ(config.database, "/tmp/other.sqlite");
}

}  // namespace
}  // namespace journal
