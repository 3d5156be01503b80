/*
 * Draws the parts that task screens share: the frame with its request text, the figure view with
 * its grid, and the hint about letters. The hint is written over part of the request text, so
 * draw_task_screen_beginning has to run first. Both text functions leave the text colour white.
 */
#include "task_screen.h"

#include <string>

#include "screen.h"

namespace inermo {

void draw_task_screen_beginning(screen::Screen& screen) {
    screen.clear_screen();
    screen.box({20, 20}, {620, 330}, screen::kWhite);
    screen.locate(9, 6);
    screen.print("Введите формулу для вычисления ");
    screen.locate(10, 6);
    screen.print("момента инерции.");
    screen.set_text_colour(screen::kLightGrey);
    screen.locate(13, 6);
    screen.print("При вводе необходимо использовать");
    screen.locate(14, 6);
    screen.print("только численные значения.");
    screen.set_text_colour(screen::kWhite);
}

void set_figure_view(screen::Screen& screen) {
    // 200 pixels span 40 units, so a unit is five pixels and the origin lies at pixel (450,131).
    screen.set_viewport({350, 31, 550, 231}, screen::WorldRect{-20, -20, 20, 20});
}

void draw_grid_view(screen::Screen& screen, GridAxes axes) {
    const bool with_axes = axes == GridAxes::kWithAxes;
    if (with_axes) {
        // The letters are traced in the colour of the point they start from.
        screen.set_drawing_colour(screen::kCyan);
        screen.pset({445, 22}, screen::kCyan);
        screen.draw("f4ne4d3");
        screen.pset({555, 131}, screen::kCyan);
        screen.draw("u1r7g7r7u1");
    }
    // The letters above are placed in screen pixels, so the view may be set only after them.
    set_figure_view(screen);
    for (int w = -20; w <= 20; ++w) {
        screen.line({double(w), -20}, {double(w), 20}, screen::kDarkGrey);
        screen.line({-20, double(w)}, {20, double(w)}, screen::kDarkGrey);
    }
    // The axes come after the grid, whose lines at 0 would otherwise cover them.
    if (with_axes) {
        screen.line({0, -20}, {0, 20}, screen::kWhite);
        screen.line({-20, 0}, {20, 0}, screen::kWhite);
        screen.set_drawing_colour(screen::kWhite);
        screen.set_last_point({0, 20});
        // The n prefix returns the pen to the axis tip, where the second stroke of the arrow head
        // starts.
        screen.draw("nm-3,6m+3,+6");
        screen.set_last_point({20, 0});
        screen.draw("nm-6,3m-6,-3");
    }
}

void print_letters_hint(screen::Screen& screen) {
    screen.set_text_colour(screen::kLightGrey);
    screen.locate(12, 6);
    screen.print("При вводе можно использовать, как");
    screen.locate(13, 6);
    // The trailing blanks wipe the rest of the longer request line already on this row.
    screen.print("численные значения, так и        ");
    screen.locate(14, 6);
    screen.print("символьные (буквы от `а` до `j`).");
    screen.locate(15, 6);
    screen.print(std::string(35, ' '));
    screen.set_text_colour(screen::kWhite);
}

}  // namespace inermo
