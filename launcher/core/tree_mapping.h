#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

enum class EntryKind {
    file,        // a data or DOS file: its name as written
    executable,  // a native program: found with or without the ".exe" ending
};

// Compares two names without regard to the case of Latin and Russian letters (UTF-8).
bool same_name_ignoring_case(std::string_view a, std::string_view b);

// Finds the file that a launcher path names inside the installed tree rooted at the
// launcher's folder `folder`. The path is either `folder` followed by a part written
// with backslashes or, as the interpreter topics write it when the folder has a space,
// a part from the root ("\Prog\..."), which is taken as the root of the tree. Every
// folder and the file are matched first exactly, then without regard to case. The
// part is split on backslashes only, so nothing in `folder` is reinterpreted.
// Nothing when no such entry exists.
std::optional<std::filesystem::path> map_onto_tree(std::string_view folder,
                                                   std::string_view launcher_path, EntryKind kind);

// Whether the host lets this process run the file as a program.
bool is_runnable(const std::filesystem::path& program);

// The path as a user of this system would look for it: the part below the folder with
// "/" for backslashes, and for a native program without ".exe". Used in messages.
std::string native_form(std::string_view folder, std::string_view launcher_path, EntryKind kind);

}  // namespace velmora
