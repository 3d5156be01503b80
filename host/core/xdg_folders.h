// Where the suite's settings and files live for this login, by the XDG base
// directory rules: the environment's folders, else the usual ones under $HOME.
#pragma once

#include <filesystem>
#include <vector>

namespace host {

// The folders searched for a mechanics-course/<name>.conf, in order: the
// user's ($XDG_CONFIG_HOME, else ~/.config), then $XDG_CONFIG_DIRS (else /etc/xdg).
std::vector<std::filesystem::path> config_search_folders();

// $XDG_DATA_HOME/mechanics-course (else ~/.local/share/mechanics-course).
std::filesystem::path suite_data_folder();

// $XDG_STATE_HOME/mechanics-course (else ~/.local/state/mechanics-course).
std::filesystem::path suite_state_folder();

}  // namespace host
