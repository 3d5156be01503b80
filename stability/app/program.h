#pragma once

#include <filesystem>
#include <functional>

namespace buckra::app {

class Form1;

// The whole program: reads the course data from `data_folder` (the program's own
// folder when empty), shows Form1 full screen and runs until it closes; returns the
// exit code. `before_start`, when given, sees the form before the event loop starts
// (the start-up benchmark marks its first paint through it).
int run_program(int argc, char** argv, const std::filesystem::path& data_folder = {},
                const std::function<void(Form1&)>& before_start = {});

}  // namespace buckra::app
