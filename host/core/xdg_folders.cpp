/*
 * Turns the XDG environment variables into folder paths, reading the environment anew on each call
 * and neither checking nor creating the folders. An unset and an empty variable are treated alike
 * throughout.
 */
#include "xdg_folders.h"

#include <cstdlib>
#include <sstream>
#include <string>

namespace host {
namespace {

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

std::filesystem::path home_folder() {
    const std::string home = environment("HOME");
    // Without HOME the defaults hang off the root, so the user's config folder becomes /.config.
    return home.empty() ? std::filesystem::path("/") : std::filesystem::path(home);
}

// An XDG variable's folder, or the default under $HOME when it is unset or empty.
std::filesystem::path base_folder(const char* variable, const std::filesystem::path& fallback) {
    const std::string value = environment(variable);
    return value.empty() ? home_folder() / fallback : std::filesystem::path(value);
}

}  // namespace

std::vector<std::filesystem::path> config_search_folders() {
    std::vector<std::filesystem::path> folders;
    // First place matters: load_suite_config stops at the first folder that holds the file.
    folders.push_back(base_folder("XDG_CONFIG_HOME", ".config"));
    std::string system = environment("XDG_CONFIG_DIRS");
    if (system.empty()) system = "/etc/xdg";
    std::istringstream parts(system);
    for (std::string part; std::getline(parts, part, ':');) {
        // Empty entries are dropped: "/a::/b" gives /a and /b.
        if (!part.empty()) folders.emplace_back(part);
    }
    return folders;
}

std::filesystem::path suite_data_folder() {
    return base_folder("XDG_DATA_HOME", std::filesystem::path(".local") / "share") /
           "mechanics-course";
}

std::filesystem::path suite_state_folder() {
    return base_folder("XDG_STATE_HOME", std::filesystem::path(".local") / "state") /
           "mechanics-course";
}

}  // namespace host
