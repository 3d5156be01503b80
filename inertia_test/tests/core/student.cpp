/*
 * Plays a student who knows every answer: it predicts the dimensions a seeded run draws and builds
 * the keys that solve its tasks. dimensions_for_seed repeats the program's random draws, and the
 * formula functions turn the result into text to type. right_task strings these together in the
 * order in which the program asks, and dump_row reads the outcome back from a text dump.
 */
#include "student.h"

#include <sstream>

#include "screen.h"

namespace inermo::testing {

// All the draws come from one random sequence, so their order must match the program's:
// rectangles, circles, double figures, complex figures. One draw added, dropped or moved changes
// every dimension after it.
RunDimensions dimensions_for_seed(double seed) {
    screen::KeyQueue keys;
    const screen::FixedClock clock(seed);
    screen::Screen screen(keys, clock);
    screen.randomize(screen.time_of_day());
    RunDimensions run;
    for (int task = 1; task <= 4; ++task) {
        run.rectangles[task - 1] = inermo::choose_rectangle(screen, task);
    }
    for (int& radius : run.radii) radius = inermo::choose_circle_radius(screen);
    for (inermo::DoubleFigure& figure : run.doubles) figure = inermo::choose_double_figure(screen);
    for (int task = 11; task <= 13; ++task) {
        run.complexes[task - 11] = inermo::choose_complex_figure(screen, task);
    }
    return run;
}

// Each area times the position of its middle, divided by the total area. Outside task 12 the parts
// are stacked, so with b=4, d=12, e=6 the middles lie at 2, 10 and 19. Task 12 measures across
// from the leftmost edge, which for right-aligned parts belongs to the wider flange: a=16, c=6,
// f=18 gives 10, 15 and 9.
std::string centroid_formula(const inermo::ComplexFigure& f) {
    const std::string areas = "/(a*b+c*d+f*e)";
    if (f.task != 12) return "(a*b*b/2+c*d*(b+d/2)+f*e*(b+d+e/2))" + areas;
    if (f.layout == inermo::Layout::kAlignedLeft) return "(a*b*a/2+c*d*c/2+f*e*f/2)" + areas;
    if (f.j > f.p) return "(a*b*a/2+c*d*(a-c/2)+f*e*(a-f/2))" + areas;
    return "(a*b*(f-a/2)+c*d*(f-c/2)+f*e*f/2)" + areas;
}

// The cases must stay the same as in centroid_formula, since each entry is g minus one of its
// middles. An entry can be negative, as when g is 10.9 and the middle is at 19; the program takes
// either sign.
std::array<std::string, 3> distance_formulas(const inermo::ComplexFigure& f) {
    if (f.task != 12) return {"g-b/2", "g-(b+d/2)", "g-(b+d+e/2)"};
    if (f.layout == inermo::Layout::kAlignedLeft) return {"g-a/2", "g-c/2", "g-f/2"};
    if (f.j > f.p) return {"g-a/2", "g-(a-c/2)", "g-(a-f/2)"};
    return {"g-(f-a/2)", "g-(f-c/2)", "g-f/2"};
}

std::string right_formula(const RunDimensions& run, int task) {
    std::ostringstream formula;
    if (task <= 4) {
        const inermo::RectangleDimensions r = run.rectangles[task - 1];
        if (task % 2 == 1) {
            formula << r.a << "*" << r.h << "^3/12";
        } else {
            formula << r.h << "*" << r.a << "^3/12";
        }
    } else if (task <= 6) {
        // The formula uses the diameter: radius 5 gives (2*5)^4*3.14/64 = 490.625.
        formula << "(2*" << run.radii[task - 5] << ")^4*3.14/64";
    } else if (task <= 10) {
        const inermo::DoubleFigure& d = run.doubles[task - 7];
        const std::string outer = d.asks_jz ? "b^3*a/12" : "a^3*b/12";
        if (d.round_hole) {
            // With a round hole c is the radius and has to be doubled, whereas for a rectangular
            // hole c and d are already full sides.
            formula << outer << "-(2*c)^4*3.14/64";
        } else {
            formula << outer << (d.asks_jz ? "-d^3*c/12" : "-c^3*d/12");
        }
    } else if (task == 12) {
        formula << "a^3*b/12+c^3*d/12+f^3*e/12+a*b*h^2+c*d*i^2+f*e*j^2";
    } else {
        formula << "a*b^3/12+c*d^3/12+f*e^3/12+a*b*h^2+c*d*i^2+f*e*j^2";
    }
    return formula.str();
}

std::string answered(const std::string& formula) {
    return formula + "{enter} ";
}

std::string right_task(const RunDimensions& run, int task) {
    std::string keys;
    if (task >= 11) {
        const inermo::ComplexFigure& figure = run.complexes[task - 11];
        keys += answered(centroid_formula(figure));
        // The distances use the letter g and the final formula h, i and j, so the sub-steps have
        // to be answered first and in this order.
        for (const std::string& distance : distance_formulas(figure)) keys += answered(distance);
    }
    return keys + answered(right_formula(run, task));
}

// Rows count from 1. A row past the end gives an empty string, just like a blank row, so comparing
// with "" does not prove that the row exists.
std::string dump_row(const std::string& dump, int row) {
    std::istringstream lines(dump);
    std::string line;
    for (int r = 1; r <= row && std::getline(lines, line); ++r) {
        if (r == row) return line;
    }
    return {};
}

}  // namespace inermo::testing
