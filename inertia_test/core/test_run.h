#pragma once

#include "dimension_table.h"
#include "score_board.h"
#include "test_observer.h"

namespace inermo::screen {
class Screen;
class KeySource;
}  // namespace inermo::screen

namespace inermo {

// The state of one run of the test: its screen with random generator, the keys that screen
// reads, the letters' values and the score counters.
struct TestRun {
    screen::Screen& screen;
    screen::KeySource& keys;
    DimensionTable table{};
    ScoreBoard scores{};
    TestObserver* observer = nullptr;  // the results journal's ear, if any
};

// Random whole numbers from the screen's seeded generator: rnd(n) is 1 to n, rnd0(n) 0 to n - 1.
int rnd(screen::Screen& screen, int n);
int rnd0(screen::Screen& screen, int n);

// Rounds a text-grid position to the nearest whole number, halves away from zero.
int grid_round(double position);

}  // namespace inermo
