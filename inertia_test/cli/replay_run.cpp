/*
 * Runs the test once on scripted keys and a fixed clock, collecting the screen at each mark and
 * after the end.
 */
#include "replay_run.h"

#include "scripted_keys.h"

namespace inermo::cli {

namespace {

Capture capture(const screen::Screen& screen, const std::string& mark) {
    return {mark, screen.frame(), screen.text_dump()};
}

}  // namespace

Replay run_replay(double seed, std::vector<ScriptStep> steps, inermo::TestObserver* observer) {
    Replay replay;
    ScriptedKeys keys(std::move(steps));
    const screen::FixedClock clock(seed);
    screen::Screen screen(keys, clock);
    // Set before run_test, or marks would pass uncaptured; the lambda borrows locals that outlive
    // the run.
    keys.on_mark(
        [&](const std::string& mark) { replay.captures.push_back(capture(screen, mark)); });
    replay.result = inermo::run_test(screen, keys, observer);
    replay.captures.push_back(capture(screen, std::string(kEndMark)));
    return replay;
}

}  // namespace inermo::cli
