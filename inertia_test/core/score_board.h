#pragma once

namespace inermo {

// The four score counters, each starting at the number of tasks it covers and lowered by 1 for
// every failed or skipped task. Reals, as the final report divides them.
struct ScoreBoard {
    float total = 13;
    float simple_figures = 6;
    float double_figures = 4;
    float complex_figures = 3;
};

// Lowers total and the counter of the task's group (1-6 simple, 7-10 double, 11-13 complex).
inline void count_failed_task(ScoreBoard& scores, int task) {
    scores.total -= 1;
    if (task < 7) {
        scores.simple_figures -= 1;
    } else if (task <= 10) {
        scores.double_figures -= 1;
    } else {
        scores.complex_figures -= 1;
    }
}

}  // namespace inermo
