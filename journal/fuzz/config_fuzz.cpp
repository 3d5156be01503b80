// journal.conf as any file may hold it: the parser and the connection string's
// cleaning take every text without crashing, and never keep a password.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "config.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    journal::Config config;
    journal::apply_config_text(text, config);
    std::string problem;
    bool had_password = false;
    const std::string cleaned = journal::clean_connection_string(text, problem, had_password);
    if (!cleaned.empty()) {
        // What was cleaned parses again, and holds no password.
        bool again = false;
        if (journal::clean_connection_string(cleaned, problem, again).empty() || again) {
            std::abort();
        }
    }
    return 0;
}
