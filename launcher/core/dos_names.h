#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace velmora {

// The 8.3 name under which the DOS emulator shows a host file of a mounted folder.
// A name that fits 8.3 is only written in capitals; a longer one (or one with spaces
// or a longer ending) gets the emulator's alias: its first letters, "~", a number and
// the ending cut to three letters ("Gwbasic_2.exe" is "GWBASI~1.EXE"). The emulator
// numbers long names that share their first letters in the order it meets them;
// `folder_names` stands for that order (the names of the folder, sorted), so that the
// n-th such name gets n. A single long name, as in the installed tree, always gets 1.
std::string dos_short_name(std::string_view host_name, std::span<const std::string> folder_names);

// The path of `file` as the DOS session sees it with `root` mounted as drive C:
// "\PROG\GWBASI~1.EXE". Reads the folders on the way to number the aliases.
std::string dos_path(const std::filesystem::path& root, const std::filesystem::path& file);

}  // namespace velmora
