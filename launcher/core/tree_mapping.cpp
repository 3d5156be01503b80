#include "tree_mapping.h"

#include <unistd.h>

#include <algorithm>
#include <system_error>
#include <vector>

namespace velmora {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kExeEnding = ".exe";

// Lower-cases one UTF-8 character at `i` if it is a Latin or Russian capital and
// appends it to `out`; returns the index of the next character.
std::size_t append_folded(std::string_view text, std::size_t i, std::string& out) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char c = byte(i);
    if (c >= 'A' && c <= 'Z') {
        out += static_cast<char>(c - 'A' + 'a');
        return i + 1;
    }
    if (c == 0xD0 && i + 1 < text.size()) {
        const unsigned char d = byte(i + 1);
        if (d >= 0x90 && d <= 0x9F) {  // А..П -> а..п
            out += '\xD0';
            out += static_cast<char>(d + 0x20);
            return i + 2;
        }
        if (d >= 0xA0 && d <= 0xAF) {  // Р..Я -> р..я
            out += '\xD1';
            out += static_cast<char>(d - 0x20);
            return i + 2;
        }
        if (d == 0x81) {  // Ё -> ё
            out += "\xD1\x91";
            return i + 2;
        }
    }
    out += static_cast<char>(c);
    return i + 1;
}

std::string folded(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) i = append_folded(text, i, out);
    return out;
}

bool ends_with_exe(std::string_view name) {
    return name.size() > kExeEnding.size() &&
           same_name_ignoring_case(name.substr(name.size() - kExeEnding.size()), kExeEnding);
}

// The part of the launcher path below the tree's root, split on backslashes.
std::optional<std::vector<std::string>> parts_below_root(std::string_view folder,
                                                         std::string_view launcher_path) {
    std::string_view rest;
    if (!folder.empty() && launcher_path.starts_with(folder)) {
        rest = launcher_path.substr(folder.size());
    } else if (launcher_path.starts_with('\\')) {
        rest = launcher_path;
    } else {
        return std::nullopt;
    }
    if (!rest.starts_with('\\')) return std::nullopt;

    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= rest.size()) {
        std::size_t end = rest.find('\\', start);
        if (end == std::string_view::npos) end = rest.size();
        const std::string_view part = rest.substr(start, end - start);
        // A path names entries of the tree only: no step up and no host separator that
        // would make one part several.
        if (part == ".." || part.find('/') != std::string_view::npos ||
            part.find('\0') != std::string_view::npos) {
            return std::nullopt;
        }
        if (!part.empty() && part != ".") parts.emplace_back(part);
        start = end + 1;
    }
    if (parts.empty()) return std::nullopt;
    return parts;
}

enum class Want { folder, file };

bool is_wanted(const fs::path& path, Want want) {
    std::error_code error;
    return want == Want::folder ? fs::is_directory(path, error) : fs::is_regular_file(path, error);
}

// The entry of `dir` called `name`: exactly if there is one, else the first (by name)
// whose name differs only in case.
std::optional<fs::path> find_entry(const fs::path& dir, const std::string& name, Want want) {
    const fs::path exact = dir / fs::path(name);
    if (is_wanted(exact, want)) return exact;

    std::error_code error;
    fs::directory_iterator it(dir, error);
    if (error) return std::nullopt;
    std::vector<fs::path> matches;
    const std::string wanted = folded(name);
    for (const fs::directory_iterator end; it != end; it.increment(error)) {
        if (error) break;
        const fs::path& candidate = it->path();
        if (folded(candidate.filename().string()) == wanted && is_wanted(candidate, want)) {
            matches.push_back(candidate);
        }
    }
    if (matches.empty()) return std::nullopt;
    return *std::min_element(matches.begin(), matches.end());
}

}  // namespace

bool same_name_ignoring_case(std::string_view a, std::string_view b) {
    return folded(a) == folded(b);
}

std::optional<fs::path> map_onto_tree(std::string_view folder, std::string_view launcher_path,
                                      EntryKind kind) {
    const auto parts = parts_below_root(folder, launcher_path);
    if (!parts) return std::nullopt;

    fs::path dir = fs::path(std::string(folder));
    for (std::size_t i = 0; i + 1 < parts->size(); ++i) {
        const auto next = find_entry(dir, (*parts)[i], Want::folder);
        if (!next) return std::nullopt;
        dir = *next;
    }

    const std::string& name = parts->back();
    std::vector<std::string> names{name};
    if (kind == EntryKind::executable) {
        // Native programs carry no ending here; a tree copied from elsewhere may.
        if (ends_with_exe(name)) {
            names.insert(names.begin(), name.substr(0, name.size() - kExeEnding.size()));
        } else {
            names.push_back(name + std::string(kExeEnding));
        }
    }
    for (const std::string& candidate : names) {
        if (auto found = find_entry(dir, candidate, Want::file)) return found;
    }
    return std::nullopt;
}

bool is_runnable(const fs::path& program) {
    return ::access(program.c_str(), X_OK) == 0;
}

std::string native_form(std::string_view folder, std::string_view launcher_path, EntryKind kind) {
    std::string_view rest = launcher_path;
    std::string text;
    if (!folder.empty() && launcher_path.starts_with(folder)) {
        text = std::string(folder);
        rest = launcher_path.substr(folder.size());
    } else if (launcher_path.starts_with('\\')) {
        text = std::string(folder);
    }
    std::string below(rest);
    std::replace(below.begin(), below.end(), '\\', '/');
    if (kind == EntryKind::executable && ends_with_exe(below)) {
        below.resize(below.size() - kExeEnding.size());
    }
    return text + below;
}

}  // namespace velmora
