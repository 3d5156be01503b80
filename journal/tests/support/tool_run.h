#pragma once

#include <string>

namespace journal::testing {

struct ToolOutcome {
    int status = -1;
    std::string out;  // standard output and error, in order
};

// Runs a command line (a tool and its arguments, quoted for sh) with no journal
// configuration of the user's.
ToolOutcome run_tool_line(const std::string& command_line);

}  // namespace journal::testing
