/*
 * Sets up each task: draws its figure, picks random dimensions, shows them and returns the
 * expected moment with its label. set_up_task clears the screen and branches on the figure in the
 * task table; stacked figures go on to set_up_complex_task. The choose functions draw from the
 * screen's seeded generator, so the number and order of their draws decide which dimensions a
 * recorded seed gives again. The answer functions are pure arithmetic on the chosen dimensions.
 */
#include "task_catalogue.h"

#include <algorithm>

#include "complex_figures.h"
#include "screen.h"
#include "task_screen.h"

namespace inermo {

namespace {

constexpr float kPi = 3.14F;  // the value the course uses, not the full pi

float cube(float x) {
    return x * x * x;
}

// Moment of a full circle about its diameter, d^4 * 3.14 / 64. Radius 5 gives d = 10 and 490.625.
// It serves the circle tasks as well as the round hole.
float round_hole_moment(int radius) {
    const float d = 2.0F * static_cast<float>(radius);
    return d * d * d * d * kPi / 64.0F;
}

void label_at(screen::Screen& screen, int row, int column, std::string_view letter) {
    screen.locate(row, column);
    screen.print(letter);
}

}  // namespace

// The side across the axis is cubed: with a = 20 and h = 10, Jz is 20 * 1000 / 12 = 1666.67 and Jy
// is 10 * 8000 / 12 = 6666.67.
TaskSetup rectangle_answer(int task, RectangleDimensions dimensions) {
    const auto a = static_cast<float>(dimensions.a);
    const auto h = static_cast<float>(dimensions.h);
    if (task_row(task).asks == Asked::kJz) return {a * cube(h) / 12.0F, kLabelJz};
    return {h * cube(a) / 12.0F, kLabelJy};
}

// A circle has the same moment about both axes, so the task decides the label alone.
TaskSetup circle_answer(int task, int radius) {
    return {round_hole_moment(radius), task_row(task).asks == Asked::kJz ? kLabelJz : kLabelJy};
}

// Takes the hole's moment from the full rectangle's, which is valid because both share one centre
// and need no shift of axes. n, o, j and k are half sides and are doubled first. With n = 12, o =
// 15 and a round hole of e = 5, Jz is 30^3 * 24 / 12 - 490.625 = 53509.375.
TaskSetup double_figure_answer(const DoubleFigure& figure) {
    const auto a = static_cast<float>(2 * figure.n);
    const auto b = static_cast<float>(2 * figure.o);
    if (figure.round_hole) {
        const float hole = round_hole_moment(figure.e);
        if (figure.asks_jz) return {cube(b) * a / 12.0F - hole, kLabelJz};
        return {cube(a) * b / 12.0F - hole, kLabelJy};
    }
    const auto c = static_cast<float>(2 * figure.j);
    const auto d = static_cast<float>(2 * figure.k);
    if (figure.asks_jz) return {cube(b) * a / 12.0F - cube(d) * c / 12.0F, kLabelJz};
    return {cube(a) * b / 12.0F - cube(c) * d / 12.0F, kLabelJy};
}

RectangleDimensions choose_rectangle(screen::Screen& screen, int task) {
    int p = 0;
    int q = 0;
    do {
        p = rnd0(screen, 30);
        // Zero would leave no figure, and equal sides would leave neither one longer. Both numbers
        // are drawn again, so the count of draws varies with the seed.
        q = rnd0(screen, 40);
    } while (p == 0 || q == 0 || p == q);
    const int larger = std::max(p, q);
    const int smaller = std::min(p, q);
    if (task_row(task).figure == Figure::kWideRectangle) return {larger, smaller};
    return {smaller, larger};
}

int choose_circle_radius(screen::Screen& screen) {
    int r = 0;
    do {
        r = rnd0(screen, 10);
    } while (r == 0);
    return r;
}

// Half sides n and o come out as 11 to 17, inside the view's 20 units. The order of the draws must
// stay, or old seeds give other figures.
DoubleFigure choose_double_figure(screen::Screen& screen) {
    DoubleFigure figure;
    figure.round_hole = rnd(screen, 2) == 1;
    figure.n = rnd(screen, 7) + 10;
    figure.o = rnd(screen, 7) + 10;
    if (figure.round_hole) {
        // Takes 2 to 7 off the shorter half side, so the hole stays inside the rectangle: n = 12,
        // o = 15 and a draw of 4 give e = 7.
        figure.e = std::min(figure.n, figure.o) - rnd(screen, 6) - 1;
        figure.asks_jz = rnd(screen, 2) == 2;
    } else {
        // Half sides of 6 to 9 stay below the smallest outer half side, 11.
        figure.j = rnd(screen, 4) + 5;
        figure.k = rnd(screen, 4) + 5;
        // The round branch tests for 2 and this one for 1. The odds are equal, but swapping the
        // test would change the question a recorded seed leads to.
        figure.asks_jz = rnd(screen, 2) == 1;
    }
    return figure;
}

// The drawing has a fixed size and doesn't follow the chosen sides; it is made before they are
// drawn at random.
void draw_rectangle_figure(screen::Screen& screen, int task) {
    if (task_row(task).figure == Figure::kWideRectangle) {
        screen.draw(" C15 BM400,70 R120 D60 ND10 L120 ND10 NL10 U60 NL10");
        screen.draw(" BM-5,+1 NF NG D58 NE H BM+7,+7 NE NF R118 NH G");
        // One pixel inside the outline, which runs from (400,70) to (520,130), so the fill leaves
        // the border visible.
        screen.filled_box({401, 71}, {519, 129}, screen::kBlue);
        screen.draw(" C7 BM-77,-30 R95 NG NH BM-77,+10 U45 NF G");
        label_at(screen, 8, 49, "H");
        label_at(screen, 11, 58, "A");
        label_at(screen, 8, 69, "Z");
        label_at(screen, 4, 58, "Y");
    } else {
        screen.draw(" C15 BM400,70 R60 D100 ND10 L60 ND10 NL10 U100 NL10");
        screen.draw(" BM-5,+1 NF NG D98 NE H BM+7,+7 NE NF R58 NH G");
        screen.filled_box({401, 71}, {459, 169}, screen::kBlue);
        screen.draw(" C7 BM-40,-45 R55 NG NH BM-44,+10 U75 NF G");
        label_at(screen, 8, 49, "H");
        label_at(screen, 14, 54, "A");
        label_at(screen, 9, 61, "Z");
        label_at(screen, 4, 54, "Y");
    }
}

void draw_circle_figure(screen::Screen& screen) {
    screen.circle({440, 100}, 60, screen::kLightGrey);
    // The fill spreads until it meets light grey, so the outline has to be closed first, and the
    // axes come afterwards.
    screen.flood_fill({440, 100}, screen::kBlue, screen::kLightGrey);
    screen.draw(" C7 BM430,100 R85 NG NH BM440,100 NG35 BD10 U65 NF G");
    label_at(screen, 9, 52, "R");
    label_at(screen, 8, 66, "Z");
    label_at(screen, 3, 55, "Y");
}

// Works in world units and therefore needs the figure view that draw_grid_view leaves set.
void draw_double_figure(screen::Screen& screen, const DoubleFigure& figure) {
    const double n = figure.n;
    const double o = figure.o;
    if (figure.round_hole) {
        const double e = figure.e;
        screen.filled_box({-n, o}, {n, -o}, screen::kBlue);
        screen.box({-n, o}, {n, -o}, screen::kCyan);
        screen.circle({0, 0}, e, screen::kCyan);
        // Blackens the hole up to its cyan outline. The radius line is drawn after this, or it
        // would lie in the path of the fill.
        screen.flood_fill({0, 0}, screen::kBlack, screen::kCyan);
        screen.box({0, 0}, {e, 0}, screen::kGreen);
        label_at(screen, 9, 57, "C");
        // Text goes by character cells, so the world position is converted by hand: the left edge
        // is at pixel 450 - 5n, less 5 for a gap, over 8 pixels a column. n = 12 gives 48.125,
        // column 48.
        label_at(screen, 10, grid_round((445 - 5 * n) / 8), "B");
        label_at(screen, grid_round((5 * o + 59) / 8), 57, "A");
        screen.locate(4, 15);
        screen.print_formatted("A=##  B=##  C=##",
                               {float(2 * figure.n), float(2 * figure.o), float(figure.e)});
        print_letters_hint(screen);
        return;
    }
    const double j = figure.j;
    const double k = figure.k;
    screen.filled_box({-n, o}, {n, -o}, screen::kBlue);
    screen.filled_box({-j, k}, {j, -k}, screen::kBlack);
    // The outlines follow both fills, which would otherwise cover them.
    screen.box({-n, o}, {n, -o}, screen::kCyan);
    screen.box({-j, k}, {j, -k}, screen::kCyan);
    screen.locate(4, 17);
    screen.print_formatted("A=##  B=##", {float(2 * figure.n), float(2 * figure.o)});
    screen.locate(5, 17);
    screen.print_formatted("C=##  D=##", {float(2 * figure.j), float(2 * figure.k)});
    print_letters_hint(screen);
    label_at(screen, 10, grid_round((445 - 5 * n) / 8), "B");
    label_at(screen, grid_round((2.5 * o + 82) / 8 + 1), 57, "A");
    label_at(screen, 10, grid_round((460 - 5 * j) / 8), "D");
    label_at(screen, grid_round((2.5 * k + 64) / 8 + 1), 57, "C");
}

namespace {

TaskSetup set_up_rectangle_task(TestRun& run, int task) {
    screen::Screen& screen = run.screen;
    draw_rectangle_figure(screen, task);
    const RectangleDimensions dimensions = choose_rectangle(screen, task);
    screen.locate(5, 8);
    screen.print("A =");
    screen.print_number(float(dimensions.a), screen::NumberEnd::kNextZone);
    screen.print("H =");
    screen.print_number(float(dimensions.h), screen::NumberEnd::kLineEnd);
    return rectangle_answer(task, dimensions);
}

TaskSetup set_up_circle_task(TestRun& run, int task) {
    screen::Screen& screen = run.screen;
    draw_circle_figure(screen);
    const int radius = choose_circle_radius(screen);
    const TaskSetup setup = circle_answer(task, radius);
    screen.locate(5, 8);
    screen.print("R =");
    screen.print_number(float(radius), screen::NumberEnd::kLineEnd);
    return setup;
}

TaskSetup set_up_double_task(TestRun& run) {
    screen::Screen& screen = run.screen;
    draw_grid_view(screen, GridAxes::kWithAxes);
    const DoubleFigure figure = choose_double_figure(screen);
    draw_double_figure(screen, figure);
    const int cleared = figure.round_hole ? 6 : 7;
    // Clears values left by an earlier task before the new ones go in; slots above the limit are
    // left alone.
    for (int slot = 1; slot <= cleared; ++slot) run.table.slot(slot) = 0;
    // The letters hold the full sides, as the screen shows them, because the driver puts these
    // values into the typed formula.
    run.table['a'] = float(2 * figure.n);
    run.table['b'] = float(2 * figure.o);
    if (figure.round_hole) {
        // For a round hole c is the radius, not a doubled value as in the other branch.
        run.table['c'] = float(figure.e);
    } else {
        run.table['c'] = float(2 * figure.j);
        run.table['d'] = float(2 * figure.k);
    }
    const TaskSetup setup = double_figure_answer(figure);
    // The driver places its text after this, so the figure view must not outlive the set-up.
    screen.reset_view();
    return setup;
}

}  // namespace

TaskSetup set_up_task(TestRun& run, int task) {
    draw_task_screen_beginning(run.screen);
    switch (task_row(task).figure) {
        case Figure::kWideRectangle:
        case Figure::kTallRectangle:
            return set_up_rectangle_task(run, task);
        case Figure::kCircle:
            return set_up_circle_task(run, task);
        case Figure::kHoledRectangle:
            // No task number is passed on: the axis asked for comes from the random figure, not
            // from the table.
            return set_up_double_task(run);
        case Figure::kCentredStack:
        case Figure::kAlignedStack:
            break;
    }
    return set_up_complex_task(run, task);
}

}  // namespace inermo
