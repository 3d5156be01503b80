/*
 * Builds the settings in layers: an empty SuiteConfig, then at most one file, then the scale
 * variable, all written into the same object. A line or value that is not understood adds a
 * warning and leaves the scale as it was. Both the file's lines and the variable end in
 * apply_scale_value, which takes a label to name the origin in its message. The file's path goes
 * into source before its text is applied, because each line's label is built from it.
 */
#include "suite_config.h"

#include <charconv>
#include <cstdlib>
#include <variant>

#include "bounded_file.h"
#include "xdg_folders.h"

namespace host {
namespace {

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

std::string_view trimmed(std::string_view text) {
    // The carriage return is cut too, so a file with CRLF line ends reads the same as one with LF.
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

std::optional<double> decimal_number(std::string_view text) {
    std::string spelled(text);
    // A Russian desktop writes "1,5".
    for (char& c : spelled) {
        if (c == ',') c = '.';
    }
    double value = 0;
    const char* end = spelled.data() + spelled.size();
    // from_chars ignores the locale and takes only a point. Stopping before the end is a failure
    // too: "1,5" gives 1.5, "1.5x" gives nullopt, as does empty text.
    const auto [stop, error] = std::from_chars(spelled.data(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

}  // namespace

void apply_scale_value(std::string_view value, std::string_view where, SuiteConfig& config) {
    value = trimmed(value);
    if (value == "auto") {
        config.scale.reset();
        return;
    }
    const std::optional<double> factor = decimal_number(value);
    // Written as a negated range test so that NaN, which from_chars accepts when spelled "nan",
    // fails the comparisons and is refused.
    if (!factor || !(*factor >= kMinConfiguredScale && *factor <= kMaxConfiguredScale)) {
        config.warnings.push_back(std::string(where) + ": масштаб \"" + std::string(value) +
                                  "\" не понят (нужно auto или число от 1 до 4); " +
                                  (config.scale ? "остаётся прежний" : "выбирается сам"));
        return;
    }
    config.scale = *factor;
}

void apply_suite_config_text(std::string_view text, SuiteConfig& config) {
    std::size_t line_number = 0;
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // Without a final line break the rest is emptied explicitly: npos + 1 wraps to 0 and would
        // hand back the same text for ever.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // Counted before blank and comment lines are skipped, so warnings give the line an editor
        // shows.
        ++line_number;
        if (const auto hash = line.find('#'); hash != std::string_view::npos) {
            line = line.substr(0, hash);
        }
        line = trimmed(line);
        if (line.empty()) continue;
        const std::string where = config.source + ":" + std::to_string(line_number);
        const auto equals = line.find('=');
        if (equals == std::string_view::npos) {
            config.warnings.push_back(where + ": строка не вида \"ключ = значение\"");
            continue;
        }
        const std::string_view key = trimmed(line.substr(0, equals));
        const std::string_view value = line.substr(equals + 1);
        if (key == "scale") {
            apply_scale_value(value, where, config);
        } else {
            config.warnings.push_back(where + ": неизвестный ключ \"" + std::string(key) + "\"");
        }
    }
}

SuiteConfig load_suite_config() {
    SuiteConfig config;
    std::filesystem::path file = environment(kSuiteConfEnv);
    if (file.empty()) {
        for (const auto& folder : config_search_folders()) {
            // The error_code form returns false instead of throwing, so a folder that cannot be
            // examined is passed over.
            std::error_code error;
            const auto candidate = folder / "mechanics-course" / "suite.conf";
            if (std::filesystem::is_regular_file(candidate, error)) {
                file = candidate;
                break;
            }
        }
    }
    if (!file.empty()) {
        // A configuration is a few lines; a huge file is not one, and is not read.
        constexpr std::uintmax_t kMaxConfigBytes = 64 * 1024;
        FileContents contents = read_bounded_file(file, kMaxConfigBytes);
        if (auto* text = std::get_if<std::string>(&contents)) {
            config.source = file.string();
            apply_suite_config_text(*text, config);
        } else if (std::holds_alternative<FileTooLarge>(std::get<FileFault>(contents))) {
            config.warnings.push_back(file.string() +
                                      ": файл больше 64 КиБ и не читается; масштаб выбирается сам");
        } else {
            config.warnings.push_back(file.string() + ": файл не читается; масштаб выбирается сам");
        }
    }
    // Applied last so that it wins over the file; "auto" here clears a factor the file set, and an
    // empty variable counts as unset.
    if (const char* value = std::getenv(kScaleEnv); value != nullptr && *value != '\0') {
        apply_scale_value(value, kScaleEnv, config);
    }
    return config;
}

}  // namespace host
