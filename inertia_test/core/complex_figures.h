#pragma once

#include <array>
#include <string>

#include "task_setup.h"
#include "test_run.h"

namespace inermo {

enum class Layout { kCentred, kAlignedRight, kAlignedLeft };

// Three stacked rectangles in world units of the figure view: a bottom flange 2J x 2K, a web
// 2N x 2O and a top flange 2P x 2Q, standing on y = -20 from x = -J to J.
struct ComplexFigure {
    int task = 11;
    Layout layout = Layout::kCentred;
    int j = 0;
    int k = 0;
    int n = 0;
    int o = 0;
    int p = 0;
    int q = 0;
};

// The printed dimensions a-f: a = 2J, b = 2K, c = 2N, d = 2O, e = 2Q, f = 2P.
struct ComplexDimensions {
    float a, b, c, d, e, f;
};

ComplexDimensions complex_dimensions(const ComplexFigure& figure);

// Whether the task asks about the vertical axis (centroid Zцт, Jy) rather than the horizontal one.
bool about_y(const ComplexFigure& figure);

// Draws the dimensions in their fixed order and, for tasks 12 and 13, the side the web and the
// top flange are aligned on.
ComplexFigure choose_complex_figure(screen::Screen& screen, int task);

// World x of the vertical reference axis Yo: the figure's leftmost edge.
double reference_x(const ComplexFigure& figure);

// Centroid distance from the reference axis (Zo for tasks 11 and 13, Yo for task 12).
float centroid_distance(const ComplexFigure& figure);

// Distances from the central axis to the middles of the three sides (slots h, i, j).
std::array<float, 3> side_distances(const ComplexFigure& figure, float centroid);

// The final question: Jz for tasks 11 and 13, Jy for task 12.
TaskSetup complex_final_answer(const ComplexFigure& figure, float centroid,
                               const std::array<float, 3>& distances);

// The three turtle texts that trace the outline from the bottom flange's lower left corner.
std::array<std::string, 3> outline_traces(const ComplexFigure& figure);

// The reference axes, the three parts, the web's marker line, the outline and the side letters.
void draw_complex_figure(screen::Screen& screen, const ComplexFigure& figure);

// The whole set-up of tasks 11-13 with the centroid and distance sub-steps. Six wrong centroid
// tries close the task: it is counted as failed here and returned closed.
TaskSetup set_up_complex_task(TestRun& run, int task);

}  // namespace inermo
