#pragma once

#include "task_setup.h"
#include "task_table.h"
#include "test_run.h"

namespace inermo {

// Tasks 1-4: the side along the horizontal axis (A) and the other one (H).
struct RectangleDimensions {
    int a = 0;
    int h = 0;
};

// Tasks 7-10: a rectangle of 2N x 2O with a centred rectangular hole of 2J x 2K, or with a round
// hole of radius E.
struct DoubleFigure {
    bool round_hole = false;
    int n = 0;
    int o = 0;
    int j = 0;
    int k = 0;
    int e = 0;
    bool asks_jz = false;
};

TaskSetup rectangle_answer(int task, RectangleDimensions dimensions);
TaskSetup circle_answer(int task, int radius);
TaskSetup double_figure_answer(const DoubleFigure& figure);

// Draws the two random sides of tasks 1-4: both non-zero and different; A the larger for the wide
// rectangle, the smaller for the tall one.
RectangleDimensions choose_rectangle(screen::Screen& screen, int task);
int choose_circle_radius(screen::Screen& screen);
DoubleFigure choose_double_figure(screen::Screen& screen);

// The drawing of each simple figure's outline, axes and labels; also what tests compare with.
void draw_rectangle_figure(screen::Screen& screen, int task);
void draw_circle_figure(screen::Screen& screen);
void draw_double_figure(screen::Screen& screen, const DoubleFigure& figure);

// Clears and draws the task screen, fills the letters' values and returns what the driver asks.
// Tasks 11-13 run their own sub-steps and may lower the score board.
TaskSetup set_up_task(TestRun& run, int task);

}  // namespace inermo
