/*
 * Checks the numbers behind the tasks without running the program's screens: the sought values,
 * the acceptance limits, the random dimensions and the task table. The first tests compare
 * hand-computed figures with the answer functions. The random test then takes the dimensions of
 * many seeded runs, evaluates the formulas the scripted student types and requires the acceptance
 * rule to take them, which ties the student's letters to the program's own calculation.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "complex_figures.h"
#include "evaluator.h"
#include "screen.h"
#include "student.h"
#include "task_catalogue.h"

namespace inermo {
namespace {

// Tasks 1 and 2 share one lying rectangle, tasks 3 and 4 one standing rectangle, so swapping the
// two axes or the two sides in any task gives 8 instead of 288 or the other way round.
TEST(TaskValues, SimpleFigures) {
    struct Case {
        int task;
        RectangleDimensions dimensions;
        float expected;
        AnswerLabel label;
    };
    // A = 12, H = 2: Jz = 12*8/12 = 8, Jy = 2*1728/12 = 288.
    for (const Case& c : {Case{1, {12, 2}, 8, kLabelJz}, Case{2, {12, 2}, 288, kLabelJy},
                          Case{3, {2, 12}, 288, kLabelJz}, Case{4, {2, 12}, 8, kLabelJy}}) {
        const TaskSetup setup = rectangle_answer(c.task, c.dimensions);
        EXPECT_FLOAT_EQ(setup.expected, c.expected) << c.task;
        EXPECT_EQ(setup.label, c.label) << c.task;
    }
    // R = 1: 16*3.14/64 = 0.785, with the course's 3.14 rather than pi; R = 5: 10^4*3.14/64.
    EXPECT_FLOAT_EQ(circle_answer(5, 1).expected, 0.785F);
    EXPECT_EQ(circle_answer(5, 1).label, kLabelJz);
    EXPECT_FLOAT_EQ(circle_answer(6, 5).expected, 490.625F);
    EXPECT_EQ(circle_answer(6, 5).label, kLabelJy);
}

// The figure stores half sizes: 12 and 15 stand for an outer 24 x 30, 6 and 9 for a hole of 12 x
// 18. The radius of a round hole is used only when the first field is true.
TEST(TaskValues, DoubleFigures) {
    // Outer 24 x 30, hole 12 x 18: Jz = 30^3*24/12 - 18^3*12/12 = 54000 - 5832.
    DoubleFigure rectangular{false, 12, 15, 6, 9, 0, true};
    EXPECT_FLOAT_EQ(double_figure_answer(rectangular).expected, 48168);
    EXPECT_EQ(double_figure_answer(rectangular).label, kLabelJz);
    // Jy = 24^3*30/12 - 12^3*18/12 = 34560 - 2592.
    rectangular.asks_jz = false;
    EXPECT_FLOAT_EQ(double_figure_answer(rectangular).expected, 31968);
    EXPECT_EQ(double_figure_answer(rectangular).label, kLabelJy);
    // Round hole of radius 5: 10^4*3.14/64 = 490.625.
    DoubleFigure round{true, 12, 15, 0, 0, 5, true};
    EXPECT_FLOAT_EQ(double_figure_answer(round).expected, 54000 - 490.625F);
    round.asks_jz = false;
    EXPECT_FLOAT_EQ(double_figure_answer(round).expected, 34560 - 490.625F);
}

// One set of dimensions is used with three layouts, then one with a wider top flange, so that
// every way of placing the reference axis gets its own centroid.
TEST(TaskValues, ComplexFigures) {
    // J=10, K=2, N=3, O=6, P=8, Q=3: a=20 b=4 c=6 d=12 e=6 f=16; areas 80, 72, 96 = 248.
    ComplexFigure centred{11, Layout::kCentred, 10, 2, 3, 6, 8, 3};
    // Heights of the middles above Zo: 2, 10, 19.
    const float g = (80 * 2 + 72 * 10 + 96 * 19) / 248.0F;
    EXPECT_FLOAT_EQ(centroid_distance(centred), g);
    // The distances come back without a sign, although the third middle lies beyond g.
    const std::array<float, 3> d = side_distances(centred, g);
    EXPECT_FLOAT_EQ(d[0], g - 2);
    EXPECT_FLOAT_EQ(d[1], std::fabs(g - 10));
    EXPECT_FLOAT_EQ(d[2], 19 - g);
    // Each part adds its own moment, width times height cubed over 12, and its area times the
    // squared distance: about 13952 in all.
    const float jz = 20 * 64 / 12.0F + 6 * 1728 / 12.0F + 16 * 216 / 12.0F +
                     80 * (g - 2) * (g - 2) + 72 * (g - 10) * (g - 10) + 96 * (g - 19) * (g - 19);
    // The limit is relative because the two float sums may round differently; 1e-5 of about 13952
    // is 0.14.
    EXPECT_NEAR(complex_final_answer(centred, g, d).expected, jz, jz * 1e-5);
    EXPECT_EQ(complex_final_answer(centred, g, d).label, kLabelJz);
    EXPECT_DOUBLE_EQ(reference_x(centred), -10);

    // Task 12 measures from Yo, the leftmost edge; middles across: left 10, 3, 8.
    ComplexFigure left{12, Layout::kAlignedLeft, 10, 2, 3, 6, 8, 3};
    // (800 + 216 + 768) / 248 is about 7.19, on the same areas as before.
    const float gl = (80 * 10 + 72 * 3 + 96 * 8) / 248.0F;
    EXPECT_FLOAT_EQ(centroid_distance(left), gl);
    EXPECT_DOUBLE_EQ(reference_x(left), -10);
    // Aligned right with a wider bottom flange: middles 10, 17, 12.
    ComplexFigure right{12, Layout::kAlignedRight, 10, 2, 3, 6, 8, 3};
    EXPECT_FLOAT_EQ(centroid_distance(right), (80 * 10 + 72 * 17 + 96 * 12) / 248.0F);
    EXPECT_DOUBLE_EQ(reference_x(right), -10);
    // Aligned right with a wider top flange (J = 8 <= P = 9): Yo at J - 2P; a=16, f=18,
    // middles from Yo: 18 - 8 = 10, 18 - 3 = 15, 9.
    ComplexFigure wide_top{12, Layout::kAlignedRight, 8, 2, 3, 6, 9, 3};
    EXPECT_DOUBLE_EQ(reference_x(wide_top), -10);
    const float gw = (64 * 10 + 72 * 15 + 108 * 9) / 244.0F;
    EXPECT_FLOAT_EQ(centroid_distance(wide_top), gw);
    const std::array<float, 3> dw = side_distances(wide_top, gw);
    // Task 12 asks for the moment about the other axis, so here the widths 16, 6 and 18 are cubed
    // and the heights 4, 12 and 6 are plain factors.
    const float jy = 16 * 16 * 16 * 4 / 12.0F + 216 * 12 / 12.0F + 18 * 18 * 18 * 6 / 12.0F +
                     64 * dw[0] * dw[0] + 72 * dw[1] * dw[1] + 108 * dw[2] * dw[2];
    EXPECT_NEAR(complex_final_answer(wide_top, gw, dw).expected, jy, jy * 1e-5);
    EXPECT_EQ(complex_final_answer(wide_top, gw, dw).label, kLabelJy);
}

// The limit is relative to the sought value, which would leave no room at all around 0, so 0 has a
// fixed limit of its own. Because the sign counts here, a caller that takes either sign has to
// drop it before the call.
TEST(TaskValues, Acceptance) {
    // Exactly 1 % off is rejected, 0.99 % accepted; the sign counts.
    EXPECT_FALSE(is_accepted(99, 100));
    EXPECT_FALSE(is_accepted(101, 100));
    EXPECT_TRUE(is_accepted(99.01F, 100));
    EXPECT_TRUE(is_accepted(100.99F, 100));
    EXPECT_FALSE(is_accepted(-100, 100));
    EXPECT_TRUE(is_accepted(-100, -100));
    // A sought value of 0 is met within 0.01.
    EXPECT_TRUE(is_accepted(0, 0));
    EXPECT_TRUE(is_accepted(-0.005F, 0));
    EXPECT_FALSE(is_accepted(0.011F, 0));
}

// Over many seeds: the drawn dimensions keep their ranges and the exact formula with letters is
// always accepted.
TEST(TaskValues, RandomDimensionsAndLetterFormulas) {
    std::set<Layout> layouts;
    std::set<bool> holes;
    for (int seed = 0; seed < 300; ++seed) {
        // The factor spreads the 300 seeds over times of day from 0 to 29152.5 seconds.
        const testing::RunDimensions run = testing::dimensions_for_seed(seed * 97.5);
        for (int task = 1; task <= 4; ++task) {
            const RectangleDimensions r = run.rectangles[task - 1];
            EXPECT_GT(r.h, 0);
            EXPECT_NE(r.a, r.h);
            // The first two rectangles are wider than high, the other two higher than wide.
            EXPECT_EQ(r.a > r.h, task <= 2);
            EXPECT_LE(std::max(r.a, r.h), 39);
        }
        for (int radius : run.radii) {
            EXPECT_GE(radius, 1);
            EXPECT_LE(radius, 9);
        }
        for (int task = 7; task <= 10; ++task) {
            const DoubleFigure& d = run.doubles[task - 7];
            holes.insert(d.round_hole);
            EXPECT_GE(d.n, 11);
            EXPECT_LE(d.n, 17);
            // The letters must mean here what they mean in right_formula: a and b are the full
            // outer sides, and c is a radius or a full side depending on the hole.
            DimensionTable table;
            table['a'] = float(2 * d.n);
            table['b'] = float(2 * d.o);
            if (d.round_hole) {
                // The radius stays at least 2 below the smaller outer half size, so the round hole
                // never reaches the edge: with 12 and 15 it lies between 5 and 10.
                EXPECT_GE(d.e, std::min(d.n, d.o) - 7);
                EXPECT_LE(d.e, std::min(d.n, d.o) - 2);
                table['c'] = float(d.e);
            } else {
                EXPECT_GE(d.j, 6);
                EXPECT_LE(d.k, 9);
                table['c'] = float(2 * d.j);
                table['d'] = float(2 * d.k);
            }
            const Evaluation typed =
                evaluate(substitute_letters(testing::right_formula(run, task), table));
            EXPECT_TRUE(is_accepted(typed.value, double_figure_answer(d).expected));
        }
        for (const ComplexFigure& f : run.complexes) {
            layouts.insert(f.layout);
            EXPECT_LE(f.o + f.k, 14);
            const ComplexDimensions m = complex_dimensions(f);
            DimensionTable table;
            table['a'] = m.a;
            table['b'] = m.b;
            table['c'] = m.c;
            table['d'] = m.d;
            table['e'] = m.e;
            table['f'] = m.f;
            const float g = centroid_distance(f);
            EXPECT_TRUE(is_accepted(
                evaluate(substitute_letters(testing::centroid_formula(f), table)).value, g));
            // The later steps use the program's own centroid, not the value of the typed formula,
            // so a small deviation in one step is not carried into the next.
            table['g'] = g;
            const std::array<float, 3> sought = side_distances(f, g);
            const std::array<std::string, 3> typed = testing::distance_formulas(f);
            for (int k = 0; k < 3; ++k) {
                const float value = evaluate(substitute_letters(typed[k], table)).value;
                // fabs is needed because the formula is g minus the middle and may be negative,
                // while the sought distance never is.
                EXPECT_TRUE(is_accepted(std::fabs(value), sought[k])) << typed[k];
                // Slots 8, 9 and 10 are the letters h, i and j, which the final formula squares.
                // They have to be filled before that formula is evaluated below.
                table.slot(8 + k) = sought[k];
            }
            const TaskSetup final_question = complex_final_answer(f, g, sought);
            EXPECT_TRUE(is_accepted(
                evaluate(substitute_letters(testing::right_formula(run, f.task), table)).value,
                final_question.expected));
            // The reference axis Yo is the leftmost edge of the three parts.
            const double leftmost =
                std::min({-double(f.j), f.layout == Layout::kAlignedRight ? double(f.j - 2 * f.p)
                                                                          : -double(f.j)});
            EXPECT_DOUBLE_EQ(reference_x(f), leftmost);
        }
    }
    // Guards the loop itself: unless all three layouts and both kinds of hole were drawn, some of
    // the branches above would have passed without being tried.
    EXPECT_EQ(layouts.size(), 3U);
    EXPECT_EQ(holes.size(), 2U);
}

// The rows stand in task order, and the report's groups are 1-6, 7-10 and 11-13, as the help
// screen's marks (7.69 % a task) and the final report's divisors assume.
TEST(TaskTable, RowsAndGroups) {
    for (int task = 1; task <= kTaskCount; ++task) EXPECT_EQ(task_row(task).number, task);
    EXPECT_EQ(kTaskCount, 13);
    EXPECT_EQ(tasks_in(TaskGroup::kSimple), 6);
    EXPECT_EQ(tasks_in(TaskGroup::kDouble), 4);
    EXPECT_EQ(tasks_in(TaskGroup::kComplex), 3);
    struct Failed {
        int task;
        ScoreBoard after;
    };
    // The cases sit on both sides of the group borders, 6 and 7, then 10 and 11, where a wrong
    // limit would take the point from the neighbouring group.
    const Failed cases[] = {
        {6, {12, 5, 4, 3}}, {7, {12, 6, 3, 3}}, {10, {12, 6, 3, 3}}, {11, {12, 6, 4, 2}}};
    for (const Failed& c : cases) {
        // A fresh board for each case, so every expected row is the full score of 13, 6, 4 and 3
        // less a single failure.
        ScoreBoard scores;
        count_failed_task(scores, c.task);
        EXPECT_EQ(scores.total, c.after.total) << c.task;
        EXPECT_EQ(scores.simple_figures, c.after.simple_figures) << c.task;
        EXPECT_EQ(scores.double_figures, c.after.double_figures) << c.task;
        EXPECT_EQ(scores.complex_figures, c.after.complex_figures) << c.task;
    }
}

}  // namespace
}  // namespace inermo
