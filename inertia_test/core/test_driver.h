#pragma once

#include "score_board.h"
#include "test_observer.h"

namespace inermo::screen {
class Screen;
class KeySource;
}  // namespace inermo::screen

namespace inermo {

// How a run of the test ended.
enum class RunEnd {
    kReportAcknowledged,  // "!" on the final report
    kEscape,              // Esc on the title screen or in a formula line
    kInputClosed,         // the key source finished (window closed, script used up)
};

struct RunResult {
    RunEnd end = RunEnd::kEscape;
    ScoreBoard scores;
    int last_task = 0;  // the task number reached, 14 for the final report
};

// The whole test as one sequential program on the screen and its keyboard: title screen (with
// help), the 13 tasks with their attempts, the final report. Seeds the random generator from the
// screen's time of day. The keys are the ones the screen reads. The observer, if any, hears the
// start, every judged attempt and the end.
RunResult run_test(screen::Screen& screen, screen::KeySource& keys,
                   TestObserver* observer = nullptr);

void draw_title_screen(screen::Screen& screen);
void show_final_report(screen::Screen& screen, const ScoreBoard& scores);

}  // namespace inermo
