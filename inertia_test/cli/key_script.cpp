/*
 * Turns a key script's text into an ordered list of steps, each a key or a mark. parse_key_script
 * walks the text once, counts lines for its messages and hands what stands between braces to
 * parse_braced, which tries the fixed names before the code:, scan: and shot: forms. Parsing stops
 * at the first name it cannot read; the steps gathered so far stay in the result, so callers check
 * the error before using them.
 */
#include "key_script.h"

#include <array>
#include <charconv>
#include <utility>

namespace inermo::cli {

namespace {

struct NamedKey {
    std::string_view name;
    screen::Key key;
};

const std::array<NamedKey, 10>& named_keys() {
    static const std::array<NamedKey, 10> keys = {{
        {"enter", screen::key::character(screen::key::kEnter)},
        {"space", screen::key::character(screen::key::kSpace)},
        {"esc", screen::key::character(screen::key::kEsc)},
        {"bs", screen::key::character(screen::key::kBackspace)},
        {"lbrace", screen::key::character('{')},
        {"home", screen::key::extended(screen::key::kScanHome)},
        {"left", screen::key::extended(screen::key::kScanLeft)},
        {"right", screen::key::extended(screen::key::kScanRight)},
        {"end", screen::key::extended(screen::key::kScanEnd)},
        {"del", screen::key::extended(screen::key::kScanDel)},
    }};
    return keys;
}

// std::from_chars takes no leading blank, and the end check refuses trailing text: "13" gives 13,
// while "13x" and "256" fail.
bool read_code(std::string_view digits, int& code) {
    if (digits.empty()) return false;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), code);
    return error == std::errc{} && end == digits.data() + digits.size() && code >= 0 && code <= 255;
}

// Marks become file names in the replay tool, so slashes, dots and blanks are refused.
bool is_mark_name(std::string_view name) {
    if (name.empty()) return false;
    for (char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                        (c >= '0' && c <= '9') || c == '-' || c == '_';
        if (!ok) return false;
    }
    return true;
}

// One braced name; false when it is not understood.
bool parse_braced(std::string_view name, std::vector<ScriptStep>& steps) {
    for (const NamedKey& named : named_keys()) {
        if (name == named.name) {
            steps.push_back({named.key, {}});
            return true;
        }
    }
    int code = 0;
    if (name.starts_with("code:") && read_code(name.substr(5), code)) {
        steps.push_back({screen::key::character(static_cast<char>(code)), {}});
        return true;
    }
    if (name.starts_with("scan:") && read_code(name.substr(5), code)) {
        steps.push_back({screen::key::extended(static_cast<unsigned char>(code)), {}});
        return true;
    }
    // is_mark_name refuses an empty name, which matters because ScriptStep::is_mark would read an
    // empty mark as a key.
    if (name.starts_with("shot:") && is_mark_name(name.substr(5))) {
        steps.push_back({{}, std::string(name.substr(5))});
        return true;
    }
    return false;
}

}  // namespace

ParsedScript parse_key_script(std::string_view text) {
    ParsedScript parsed;
    std::size_t line = 1;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n') {
            ++line;
            continue;
        }
        if (c == '\r') continue;
        if (c != '{') {
            // One byte makes one key, so a letter of two UTF-8 bytes gives two.
            parsed.steps.push_back({screen::key::character(c), {}});
            continue;
        }
        const std::size_t close = text.find('}', i);
        // Without a closing brace the name runs to the end of the text, for the message only.
        const std::string_view name = close == std::string_view::npos
                                          ? text.substr(i + 1)
                                          : text.substr(i + 1, close - i - 1);
        if (close == std::string_view::npos || !parse_braced(name, parsed.steps)) {
            parsed.error = "line " + std::to_string(line) + ": unknown key name {" +
                           std::string(name) + (close == std::string_view::npos ? "" : "}");
            return parsed;
        }
        // The loop's ++i then steps past the brace.
        i = close;
    }
    return parsed;
}

}  // namespace inermo::cli
