/*
 * Runs a command line through popen and returns its exit status with what it printed.
 */
#include "tool_run.h"

#include <sys/wait.h>

#include <cstdio>

namespace journal::testing {

ToolOutcome run_tool_line(const std::string& command_line) {
    const std::string command = "MECHANICS_COURSE_JOURNAL_CONF=/dev/null " + command_line + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return {};
    ToolOutcome outcome;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
        outcome.out.append(buffer, n);
    }
    const int status = ::pclose(pipe);
    // A shell ended by a signal has no exit code and gives -1, the same status as when popen
    // fails.
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

}  // namespace journal::testing
