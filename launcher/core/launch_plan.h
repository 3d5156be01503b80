#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// One process to start: the program file, its argument list and its working folder.
// Nothing here passes through a shell.
struct ProcessStart {
    std::filesystem::path program;
    std::vector<std::string> arguments;
    std::filesystem::path working_directory;
    friend bool operator==(const ProcessStart&, const ProcessStart&) = default;
};

// The programs of the host that run the GW-BASIC topics, where installed: the DOS
// emulator, which runs rkega.com and the interpreter of the tree, or a GW-BASIC
// compatible interpreter of its own, which needs only the program file.
struct BasicHosts {
    std::optional<std::filesystem::path> dosbox;
    std::optional<std::filesystem::path> pcbasic;
};

enum class LaunchFault {
    missing,        // a file of the tree is not there (`path` names it)
    not_runnable,   // a native program is there but may not be run (`path` names it)
    no_basic_host,  // neither host of the GW-BASIC topics is installed
};

struct LaunchFailure {
    LaunchFault fault = LaunchFault::missing;
    std::string path;  // in the host's form, as the system's bytes
    friend bool operator==(const LaunchFailure&, const LaunchFailure&) = default;
};

// What "Начать" starts on a host that runs the suite's programs natively: the
// processes to start, in order, or why nothing can start.
struct LaunchPlan {
    std::vector<ProcessStart> starts;
    std::optional<LaunchFailure> failure;
};

// Maps the topic's command lines onto the installed tree below `folder`. The native
// topics start their program alone: rkega.com serves only DOS programs, so it goes
// with the interpreter topics. These run in one full-screen DOS session of `dosbox`
// when it and the DOS files are there: rkega.com first, then the interpreter with its
// program file, all under the 8.3 names DOS sees, and the session ends with the
// interpreter. Otherwise they run in `pcbasic` (code page 866, full screen) when it
// and the program file are there. The host folder reaches either only as the working
// folder of the process. When neither can run, the suite's own exercise for the topic
// (Prog/ellipsa, Prog/epyura, Prog/progib) starts as the native topics do; only
// without it is the DOS program's failure returned.
LaunchPlan plan_launch(std::string_view folder, unsigned tema, const BasicHosts& hosts);

// The message for a failure, below the title "Ошибка !!!"; the path decoded for reading.
std::string failure_text(const LaunchFailure& failure);

}  // namespace velmora
