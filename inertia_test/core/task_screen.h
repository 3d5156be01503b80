#pragma once

namespace inermo::screen {
class Screen;
}

namespace inermo {

// The frame and the request texts every task screen starts with.
void draw_task_screen_beginning(screen::Screen& screen);

// The square figure view of tasks 7-13: pixels (350,31)-(550,231) for world -20..20, y upwards.
void set_figure_view(screen::Screen& screen);

enum class GridAxes { kWithAxes, kWithoutAxes };

// The grid of the figure view; with axes also the letters Y and Z beside it and the two axes
// through the origin with their arrow heads. Leaves the figure view set.
void draw_grid_view(screen::Screen& screen, GridAxes axes);

// Tells that letters a-j may be used in the formula.
void print_letters_hint(screen::Screen& screen);

}  // namespace inermo
