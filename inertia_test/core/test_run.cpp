/*
 * Turns the screen's random fractions into whole numbers and rounds positions to text cells.
 */
#include "test_run.h"

#include <cmath>

#include "screen.h"

namespace inermo {

int rnd0(screen::Screen& screen, int n) {
    return static_cast<int>(std::floor(static_cast<double>(screen.random_fraction()) * n));
}

int rnd(screen::Screen& screen, int n) {
    // With n = 7, a fraction of 0.5 gives floor(3.5) + 1 = 4.
    return rnd0(screen, n) + 1;
}

int grid_round(double position) {
    return static_cast<int>(std::lround(position));
}

}  // namespace inermo
