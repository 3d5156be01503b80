// The suite's own settings, from mechanics-course/suite.conf in the XDG config
// folders (the user's first, then the system-wide ones; the first file found is
// read), with the environment over the file:
//
//   # /etc/xdg/mechanics-course/suite.conf
//   scale = auto     # or a factor from 1 to 4: 1 draws the screens as designed, 1.5, 2, ...
//
// MECHANICS_COURSE_SCALE (same values) overrides the file; MECHANICS_COURSE_SUITE_CONF
// names the file to read instead of the search.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

inline constexpr const char* kSuiteConfEnv = "MECHANICS_COURSE_SUITE_CONF";
inline constexpr const char* kScaleEnv = "MECHANICS_COURSE_SCALE";

inline constexpr double kMinConfiguredScale = 1.0;
inline constexpr double kMaxConfiguredScale = 4.0;

struct SuiteConfig {
    std::optional<double> scale;        // nullopt: "auto", the factor that fits the screen
    std::string source;                 // the file read, empty when none was found
    std::vector<std::string> warnings;  // what was ignored, and why (Russian, for stderr)
};

// A `scale` value: "auto", or a factor from 1 to 4 with a point or a comma.
// Anything else leaves `scale` as it was and adds a warning naming `where`.
void apply_scale_value(std::string_view value, std::string_view where, SuiteConfig& config);

// The file's text applied over `config`.
void apply_suite_config_text(std::string_view text, SuiteConfig& config);

// The configuration in force for this process.
SuiteConfig load_suite_config();

}  // namespace host
