#include "xdg_folders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

// Sets or unsets the XDG variables and HOME for one test, and puts them back.
class XdgEnvironment : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* name : kNames) saved_.push_back(read(name));
    }
    void TearDown() override {
        for (std::size_t i = 0; i < kNames.size(); ++i) {
            if (saved_[i]) {
                setenv(kNames[i], saved_[i]->c_str(), 1);
            } else {
                unsetenv(kNames[i]);
            }
        }
    }
    static void set(const char* name, const char* value) {
        if (value == nullptr) {
            unsetenv(name);
        } else {
            setenv(name, value, 1);
        }
    }

  private:
    static std::optional<std::string> read(const char* name) {
        const char* value = std::getenv(name);
        return value == nullptr ? std::nullopt : std::optional<std::string>(value);
    }
    static inline const std::vector<const char*> kNames = {
        "HOME", "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS", "XDG_DATA_HOME", "XDG_STATE_HOME"};
    std::vector<std::optional<std::string>> saved_;
};

using Paths = std::vector<std::filesystem::path>;

TEST_F(XdgEnvironment, UnsetOrEmptyVariablesFallBackToTheUsualFoldersUnderHome) {
    for (const char* empty : {static_cast<const char*>(nullptr), ""}) {
        set("HOME", "/home/ivanov");
        set("XDG_CONFIG_HOME", empty);
        set("XDG_CONFIG_DIRS", empty);
        set("XDG_DATA_HOME", empty);
        set("XDG_STATE_HOME", empty);
        EXPECT_EQ(host::config_search_folders(), (Paths{"/home/ivanov/.config", "/etc/xdg"}));
        EXPECT_EQ(host::suite_data_folder(), "/home/ivanov/.local/share/mechanics-course");
        EXPECT_EQ(host::suite_state_folder(), "/home/ivanov/.local/state/mechanics-course");
    }
}

TEST_F(XdgEnvironment, SetVariablesAreUsedAndEmptyPartsOfTheSystemListSkipped) {
    set("HOME", "/home/ivanov");
    set("XDG_CONFIG_HOME", "/cfg");
    set("XDG_CONFIG_DIRS", ":/opt/a::/opt/b:");
    set("XDG_DATA_HOME", "/data");
    set("XDG_STATE_HOME", "/state");
    EXPECT_EQ(host::config_search_folders(), (Paths{"/cfg", "/opt/a", "/opt/b"}));
    EXPECT_EQ(host::suite_data_folder(), "/data/mechanics-course");
    EXPECT_EQ(host::suite_state_folder(), "/state/mechanics-course");
}

TEST_F(XdgEnvironment, NoHomeMeansTheRootFolder) {
    set("HOME", nullptr);
    set("XDG_CONFIG_HOME", nullptr);
    set("XDG_CONFIG_DIRS", nullptr);
    EXPECT_EQ(host::config_search_folders().front(), "/.config");
}

}  // namespace
