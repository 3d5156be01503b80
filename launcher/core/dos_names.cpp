#include "dos_names.h"

#include <algorithm>
#include <optional>
#include <system_error>
#include <vector>

namespace velmora {

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kBaseLength = 8;
constexpr std::size_t kEndingLength = 3;

// A host name as the emulator prepares it: capitals, spaces taken out, and leading
// dots dropped when the ending is longer than three letters.
struct PreparedName {
    std::string text;
    std::size_t base_length = 0;
    std::optional<std::size_t> last_dot;
    bool needs_alias = false;
};

PreparedName prepared(std::string_view host_name) {
    PreparedName name;
    for (char c : host_name) {
        if (c == ' ') {
            name.needs_alias = true;
            continue;
        }
        name.text += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    }
    std::size_t dot = name.text.find('.');
    if (dot != std::string::npos && name.text.size() - dot > kEndingLength + 1) {
        name.text.erase(0, name.text.find_first_not_of('.'));
        name.needs_alias = true;
        dot = name.text.find('.');
    }
    name.base_length = dot == std::string::npos ? name.text.size() : dot;
    const std::size_t last = name.text.rfind('.');
    if (dot != std::string::npos && last != std::string::npos) name.last_dot = last;
    // Lengths count bytes, as the emulator counts them.
    name.needs_alias = name.needs_alias || name.base_length > kBaseLength;
    return name;
}

// The letters an alias keeps before its "~" for a number of `digits` digits.
std::size_t kept_letters(const PreparedName& name, std::size_t digits) {
    return name.base_length + digits + 1 > kBaseLength ? kBaseLength - digits - 1
                                                       : name.base_length;
}

}  // namespace

std::string dos_short_name(std::string_view host_name, std::span<const std::string> folder_names) {
    const PreparedName name = prepared(host_name);
    if (!name.needs_alias) return name.text;

    // Earlier long names whose alias starts with the same letters take the lower numbers.
    const std::string own_head = name.text.substr(0, kept_letters(name, 1));
    int number = 1;
    for (const std::string& other : folder_names) {
        if (other == host_name) break;
        const PreparedName other_name = prepared(other);
        if (other_name.needs_alias &&
            other_name.text.substr(0, kept_letters(other_name, 1)) == own_head) {
            ++number;
        }
    }
    const std::string digits = std::to_string(number);
    std::string alias = name.text.substr(0, kept_letters(name, digits.size())) + "~" + digits;
    if (name.last_dot) alias += name.text.substr(*name.last_dot, kEndingLength + 1);
    return alias;
}

std::string dos_path(const fs::path& root, const fs::path& file) {
    std::string text;
    fs::path folder = root;
    for (const fs::path& part : file.lexically_relative(root)) {
        std::vector<std::string> names;
        std::error_code error;
        for (fs::directory_iterator it(folder, error), end; !error && it != end;
             it.increment(error)) {
            names.push_back(it->path().filename().string());
        }
        std::sort(names.begin(), names.end());
        text += '\\';
        text += dos_short_name(part.string(), names);
        folder /= part;
    }
    return text;
}

}  // namespace velmora
