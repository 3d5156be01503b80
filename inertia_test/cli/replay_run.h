#pragma once

#include <string>
#include <vector>

#include "key_script.h"
#include "screen.h"
#include "test_driver.h"

namespace inermo::cli {

// The screen as it stood at a mark of the script.
struct Capture {
    std::string mark;
    screen::Frame frame;
    std::string text;  // the text grid as UTF-8, 25 lines
};

struct Replay {
    inermo::RunResult result;
    std::vector<Capture> captures;  // in script order, then "end" when the run has ended
};

inline constexpr std::string_view kEndMark = "end";

// Runs the whole test headless: the time of day is the seed, the keys are the script's. The
// observer, if any, hears the run as the results journal does.
Replay run_replay(double seed, std::vector<ScriptStep> steps,
                  inermo::TestObserver* observer = nullptr);

}  // namespace inermo::cli
