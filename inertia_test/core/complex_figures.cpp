/*
 * Builds, draws and partly judges the tasks on a figure of three stacked rectangles: a base, a web
 * and a top. set_up_complex_task picks random half-sizes, puts the full sides into the letter
 * table and draws the figure. It then asks for the centroid, stored as g, and for the three part
 * distances, stored as h, i and j. This order matters, because each formula is evaluated with the
 * letters stored before it. The result is the expected moment of inertia for the caller to ask
 * for, or a closed setup when the centroid tries run out.
 */
#include "complex_figures.h"

#include <algorithm>
#include <cmath>

#include "evaluator.h"
#include "line_editor.h"
#include "number_form.h"
#include "screen.h"
#include "task_screen.h"
#include "utf8.h"

namespace inermo {

bool about_y(const ComplexFigure& figure) {
    return task_row(figure.task).asks == Asked::kJy;
}

// The figure holds half-sizes and this gives full sides, with q and p crossing over at the end:
// j=12, k=3, n=4, o=6, q=2, p=9 gives a=24, b=6, c=8, d=12, e=4, f=18. The base is a wide and b
// high, the web c by d, the top f by e.
ComplexDimensions complex_dimensions(const ComplexFigure& f) {
    return {float(2 * f.j), float(2 * f.k), float(2 * f.n),
            float(2 * f.o), float(2 * f.q), float(2 * f.p)};
}

// A seed gives the same figure only while the number and order of the rnd calls stay as they are.
// A centred stack makes one call fewer, as its layout is fixed.
ComplexFigure choose_complex_figure(screen::Screen& screen, int task) {
    ComplexFigure figure;
    figure.task = task;
    figure.j = rnd(screen, 9) + 10;
    figure.k = rnd(screen, 3) + 2;
    figure.n = rnd(screen, 5) + 2;
    // The range shrinks as k grows, which holds down k + o, the height of the two lower parts; k
    // must therefore be picked first.
    figure.o = rnd(screen, 9 - figure.k) + 5;
    figure.p = rnd(screen, 5) + 7;
    figure.q = rnd(screen, 3) + 2;
    if (task_row(task).figure == Figure::kCentredStack) {
        figure.layout = Layout::kCentred;
    } else {
        figure.layout = rnd(screen, 20) % 2 == 1 ? Layout::kAlignedRight : Layout::kAlignedLeft;
    }
    return figure;
}

// World x of the left edge of a flush figure, from which horizontal distances are measured. Flush
// right with j=10 and p=12, the top sticks out past the base and the edge is 10 - 24 = -14;
// otherwise it is the base's own edge at -j.
double reference_x(const ComplexFigure& f) {
    if (f.layout == Layout::kAlignedRight && f.j <= f.p) return f.j - 2 * f.p;
    return -f.j;
}

namespace {

// These two split the flush-right figures by which part reaches further left. A tie counts as a
// wide top, where both formulas in part_middles give the same middles.
bool right_with_wide_bottom(const ComplexFigure& f) {
    return f.layout == Layout::kAlignedRight && f.j > f.p;
}
bool right_with_wide_top(const ComplexFigure& f) {
    return f.layout == Layout::kAlignedRight && f.j <= f.p;
}

// Where the middles of the three parts lie, measured like the centroid from its reference axis.
std::array<float, 3> part_middles(const ComplexFigure& figure) {
    const ComplexDimensions m = complex_dimensions(figure);
    // Heights from the lower edge, one part upon another: b=6, d=12, e=4 gives 3, 12 and 20.
    if (!about_y(figure)) return {m.b / 2, m.b + m.d / 2, m.b + m.d + m.e / 2};
    // The common right edge lies a from the reference edge, so a part of width w has its middle at
    // a - w/2: a=24, c=8, f=18 gives 12, 20 and 15. With a wide top, f takes the place of a.
    if (right_with_wide_bottom(figure)) return {m.a / 2, m.a - m.c / 2, m.a - m.f / 2};
    if (right_with_wide_top(figure)) return {m.f - m.a / 2, m.f - m.c / 2, m.f / 2};
    return {m.a / 2, m.c / 2, m.f / 2};
}

}  // namespace

// The mean of the part middles weighted by area. With a=24, b=6, c=8, d=12, e=4, f=18 and heights
// from the lower edge, the areas are 144, 96 and 72, and the result is 3024 / 312, about 9.69.
float centroid_distance(const ComplexFigure& figure) {
    const ComplexDimensions m = complex_dimensions(figure);
    const std::array<float, 3> middle = part_middles(figure);
    const float bottom = m.a * m.b;
    const float web = m.c * m.d;
    const float top = m.f * m.e;
    return (bottom * middle[0] + web * middle[1] + top * middle[2]) / (bottom + web + top);
}

// Distances without sign, whichever side of the centroid a part lies on: 9.69 against middles 3,
// 12 and 20 gives about 6.69, 2.31 and 10.31.
std::array<float, 3> side_distances(const ComplexFigure& figure, float centroid) {
    const std::array<float, 3> middle = part_middles(figure);
    return {std::fabs(centroid - middle[0]), std::fabs(centroid - middle[1]),
            std::fabs(centroid - middle[2])};
}

// Parallel axis theorem: each part adds its own moment and its area times the squared distance to
// the centroid. About Y the widths are cubed and the given distances used; about Z the heights are
// cubed and the distances worked out from g again, where squaring drops the sign. For a=24, b=6
// and g=9.69 the base adds 24 * 216 / 12 = 432 and about 6450.
TaskSetup complex_final_answer(const ComplexFigure& figure, float g,
                               const std::array<float, 3>& distances) {
    const ComplexDimensions m = complex_dimensions(figure);
    auto sq = [](float x) { return x * x; };
    auto cube = [](float x) { return x * x * x; };
    if (about_y(figure)) {
        return {cube(m.a) * m.b / 12 + cube(m.c) * m.d / 12 + cube(m.f) * m.e / 12 +
                    m.a * m.b * sq(distances[0]) + m.c * m.d * sq(distances[1]) +
                    m.f * m.e * sq(distances[2]),
                kLabelJy};
    }
    return {m.a * cube(m.b) / 12 + m.c * cube(m.d) / 12 + m.f * cube(m.e) / 12 +
                m.a * m.b * sq(g - m.b / 2) + m.c * m.d * sq(g - m.b - m.d / 2) +
                m.f * m.e * sq(g - m.b - m.d - m.e / 2),
            kLabelJz};
}

// The outline as three strings of relative pen moves, starting at the base's lower left corner.
// Each string goes on from where the last one stopped, so they must be drawn in order; together
// they lead back to the start.
std::array<std::string, 3> outline_traces(const ComplexFigure& f) {
    auto step = [](char direction, int pixels) {
        std::string text(1, direction);
        text.append(screen::number_text(float(pixels)));
        return text;
    };
    const std::string lk = step('u', 10 * f.k);
    const int lo = 10 * f.o;
    const int lq = 10 * f.q;
    const int lp = 10 * f.p;
    const int lj = 10 * f.j;
    // How far the base, and below it the top, reaches past the web on one side of a centred
    // figure. With j=12 and n=4 this is 40, and 40 + 40 for the web + 40 makes the base's 120.
    const int hn = 5 * (f.j - f.n);
    const int gn = 5 * (f.p - f.n);
    switch (f.layout) {
        case Layout::kCentred:
            return {lk + step('r', hn) + step('u', lo) + step('l', gn) + step('u', lq),
                    step('r', lp) + step('d', lq) + step('l', gn) + step('d', lo),
                    step('r', hn) + step('d', 10 * f.k) + step('l', lj)};
        // In the flush layouts the whole overhang lies on one side, so its step is made twice
        // there and left out on the other side.
        case Layout::kAlignedRight:
            return {
                lk + step('r', hn) + step('r', hn) + step('u', lo) + step('l', gn) + step('l', gn),
                step('u', lq) + step('r', lp) + step('d', lq) + step('d', lo),
                step('d', 10 * f.k) + step('l', lj)};
        case Layout::kAlignedLeft:
            return {lk + step('u', lo) + step('u', lq),
                    step('r', lp) + step('d', lq) + step('l', gn) + step('l', gn) + step('d', lo),
                    step('r', hn) + step('r', hn) + step('d', 10 * f.k) + step('l', lj)};
    }
    return {};
}

namespace {

// Left edge, in world units, of a centred part of half-width `half` as the layout
// places it: centred, flush with the right edge of the base, or flush with its left.
double part_left(const ComplexFigure& f, double half) {
    switch (f.layout) {
        case Layout::kCentred:
            return -half;
        // The base spans -j to j, so its right edge is j: with j=12 a web of half-width 4 runs
        // from 4 to 12.
        case Layout::kAlignedRight:
            return f.j - 2 * half;
        case Layout::kAlignedLeft:
            return -f.j;
    }
    return 0;
}

double web_left(const ComplexFigure& f) {
    return part_left(f, f.n);
}
double top_left(const ComplexFigure& f) {
    return part_left(f, f.p);
}

// Row and column may be fractions of a text cell; draw_complex_figure rounds them when it prints.
struct LabelPlace {
    std::string_view letter;
    double row;
    double column;
};

std::array<LabelPlace, 6> side_labels(const ComplexFigure& f) {
    // Copied to double so that the divisions below keep their fractions: with n=4, (445 - 5 * n) /
    // 8 is 53.125, where int would give 53.
    const double j = f.j, k = f.k, n = f.n, o = f.o, p = f.p, q = f.q;
    double d_column = (445 - 5 * n) / 8;
    double e_column = (445 - 5 * p) / 8;
    double c_column = 57;
    double f_column = 57;
    if (f.layout == Layout::kAlignedRight) {
        d_column = 5 * (j - 2 * n) / 8 + 56;
        e_column = 0.612 * (j - 2 * p) + 56;
        // Moves the letter by half the difference in width: j=12 and n=4 puts C 4.9 columns right
        // of 57, and the flush-left case puts it as far to the left.
        c_column = 0.6125 * (j - n) + 57;
        f_column = 0.6125 * (j - p) + 57;
    } else if (f.layout == Layout::kAlignedLeft) {
        // Web and top both start at the base's left edge here, so D and E share one column.
        d_column = (445 - 5 * j) / 8;
        e_column = (445 - 5 * j) / 8;
        c_column = 57 - 0.6125 * (j - n);
        f_column = 57 - 0.6125 * (j - p);
    }
    return {{{"D", (123 - 2.5 * (o + k)) / 8, d_column},
             {"E", (123 - 4.5 * (o + k + q)) / 8 + 1, e_column},
             {"C", (118 - 5 * k) / 8 + 1, c_column},
             {"F", (115 - 5 * (o + k + q)) / 8 + 2, f_column},
             {"B", 16, (445 - 5 * j) / 8},
             {"A", 18, 57}}};
}

}  // namespace

void draw_complex_figure(screen::Screen& screen, const ComplexFigure& f) {
    // Zo lies on the view's lower edge and its letter and index below it: it is drawn on the
    // whole screen in pixels, or the view would cut them away.
    screen.reset_view();
    screen.line({350, 231}, {550, 231}, screen::kLightCyan);
    screen.set_drawing_colour(screen::kLightCyan);
    screen.draw("nm-6,3m-6,-3bm-7,7u1r7g7r7u1bnr2r4d4l4u4");
    set_figure_view(screen);
    // Flush figures also get a vertical axis at reference_x, the line from which part_middles
    // measures for a moment about Y.
    if (f.layout != Layout::kCentred) {
        const double x0 = reference_x(f);
        screen.line({x0, -20}, {x0, 20}, screen::kLightCyan);
        screen.draw("nm-3,6m+3,+6bm+3,-4f4ne4d3br3r4d4l4u4");
    }
    // The base stands at world y -20 and each level builds on the one below: k=3, o=6, q=2 gives
    // -14, -2 and 2.
    const double bottom_top = 2.0 * f.k - 20;
    const double web_top = bottom_top + 2.0 * f.o;
    const double flange_top = web_top + 2.0 * f.q;
    // The fills come first, as a box drawn later would cover the outline and the letters.
    screen.filled_box({double(-f.j), -20}, {double(f.j), bottom_top}, screen::kBlue);
    screen.filled_box({web_left(f), bottom_top}, {web_left(f) + 2 * f.n, web_top}, screen::kBlue);
    screen.filled_box({top_left(f), web_top}, {top_left(f) + 2 * f.p, flange_top}, screen::kBlue);
    screen.line({web_left(f), bottom_top + 2}, {web_left(f) + 2 * f.n, bottom_top + 2},
                screen::kRed);
    // The outline is traced in the colour of the point it starts from.
    screen.pset({double(-f.j), -20}, screen::kCyan);
    screen.set_drawing_colour(screen::kCyan);
    for (const std::string& trace : outline_traces(f)) screen.draw(trace);
    for (const LabelPlace& label : side_labels(f)) {
        screen.locate(grid_round(label.row), grid_round(label.column));
        screen.print(label.letter);
    }
}

namespace {

void blank_at(screen::Screen& screen, int row, int column, int count) {
    screen.locate(row, column);
    screen.print(std::string(static_cast<std::size_t>(count), ' '));
}

void print_at(screen::Screen& screen, int row, int column, std::string_view text,
              bool line_end = false) {
    screen.locate(row, column);
    screen.print(text, line_end);
}

constexpr std::string_view kContinue = "Для продолжения нажмите ПРОБЕЛ       ";
constexpr std::string_view kRight = "Формула введена правильно.";
constexpr std::string_view kWrong = "Формула введена неверно !";
constexpr std::string_view kTryAgain = ". Введите еще раз!";

// One typed formula of a sub-step: the value, or the error already shown and acknowledged.
struct SubStepTry {
    std::string typed;
    bool evaluated = false;
    float value = 0;
};

// Which sub-step a formula answers, as the observer hears it.
struct SubStep {
    int task = 0;
    AnswerLabel prompt;
    std::string_view value_name;  // what the verdict names the value: "Yцт=", "h="
    std::string part;             // Attempt::part
};

// Tells the observer how a try was judged; an evaluator error was heard by type_formula.
void hear_verdict(TestRun& run, const SubStep& step, const SubStepTry& attempt, bool right) {
    if (!run.observer) return;
    run.observer->attempt_judged({step.task, std::string(step.prompt), attempt.typed,
                                  std::string(step.value_name) +
                                      screen::print_number_text(attempt.value) +
                                      std::string(right ? kRight : kWrong),
                                  step.part});
}

// Lets the user edit last_typed, puts the table's values in place of the letters and evaluates the
// result; the typed text itself is kept with its letters for the observer and the next try. An
// error is shown and acknowledged here, and the callers then show their own "wrong" line, so such
// a try takes two Spaces.
SubStepTry type_formula(TestRun& run, const std::string& last_typed, const SubStep& step) {
    SubStepTry attempt;
    attempt.typed = edit_line(run.screen, run.keys, last_typed, step.prompt, 20, 7);
    const Evaluation result = evaluate(substitute_letters(attempt.typed, run.table));
    if (!result.ok()) {
        if (run.observer) {
            run.observer->attempt_judged({step.task, std::string(step.prompt), attempt.typed,
                                          "Ошибка: " + result.error, step.part});
        }
        print_at(run.screen, 18, 6, result.error);
        run.screen.println(kTryAgain);
        run.screen.wait_for_space();
        // 30 blanks wipe the shorter error's line; the longer one needs its own length.
        const auto shown =
            static_cast<int>(host::utf8_length(result.error) + host::utf8_length(kTryAgain));
        blank_at(run.screen, 18, 6, std::max(30, shown));
        return attempt;
    }
    attempt.evaluated = true;
    attempt.value = result.value;
    return attempt;
}

void draw_central_axis(screen::Screen& screen, const ComplexFigure& figure, float g) {
    if (about_y(figure)) {
        // g is a distance from the reference edge and is turned into a world position here. The
        // horizontal axis below does the same from the figure's foot at -20, so g=9.69 is drawn at
        // y -10.31.
        const double x = reference_x(figure) + g;
        screen.line({x, -20}, {x, 20}, screen::kWhite);
        screen.set_drawing_colour(screen::kWhite);
        screen.draw("nm-3,6m+3,+6bm+3,-4f4ne4d3");
        return;
    }
    screen.line({-20, g - 20.0}, {20, g - 20.0}, screen::kLightRed);
    screen.set_drawing_colour(screen::kLightRed);
    screen.draw("nm-6,3m-6,-3");
    screen.draw("bm-7,7u1r7g7r7u1");
}

// False when the six tries are used up and the task is skipped.
bool run_centroid_step(TestRun& run, const ComplexFigure& figure, float g) {
    screen::Screen& screen = run.screen;
    const AnswerLabel prompt = about_y(figure) ? kLabelZc : kLabelYc;
    const SubStep step{figure.task, prompt, prompt, ""};
    std::string last_typed;
    for (int tries_left = 6;;) {
        // Counted down before the prompt: the values 5 to 0 allow six tries, and the seventh pass
        // reaches -1 and gives up.
        tries_left -= 1;
        if (tries_left < 0) {
            blank_at(screen, 20, 6, 70);
            print_at(screen, 18, 6, "Вы не знаете элементарных понятий!");
            print_at(screen, 19, 6, "Для пропуска этого задания");
            print_at(screen, 20, 6, "Нажмите пробел");
            count_failed_task(run.scores, figure.task);
            screen.wait_for_space();
            // Needed here because set_up_complex_task returns at once on false and does not get to
            // its own reset.
            screen.reset_view();
            return false;
        }
        const SubStepTry attempt = type_formula(run, last_typed, step);
        // An evaluator error is a wrong try.
        const bool right =
            attempt.evaluated && is_accepted(attempt.value, g, Comparison::kRelative);
        // An evaluator error was already reported by type_formula; reporting it again would record
        // one try twice.
        if (attempt.evaluated) hear_verdict(run, step, attempt, right);
        if (right) {
            print_at(screen, 18, 6, kRight);
            print_at(screen, 23, 6, kContinue);
            draw_central_axis(screen, figure, g);
            screen.wait_for_space();
            blank_at(screen, 18, 6, 26);
            blank_at(screen, 20, 6, 66);
            blank_at(screen, 23, 6, 66);
            print_at(screen, 6, 15, "G = Z = ");
            screen.print_formatted("##.###", {g});
            // The exact value is stored, not the typed one, so an accepted rounding does not carry
            // over into later formulas.
            run.table['g'] = g;
            return true;
        }
        print_at(screen, 18, 6, kWrong);
        print_at(screen, 23, 6, kContinue);
        screen.wait_for_space();
        blank_at(screen, 18, 6, 30);
        blank_at(screen, 23, 6, 60);
        last_typed = attempt.typed;
    }
}

// Asks for the three distances in turn, base, web and top. Unlike the centroid step it counts no
// tries: the inner loop breaks only on a right answer, and last_typed starts empty for each side.
void run_distance_step(TestRun& run, const ComplexFigure& figure,
                       const std::array<float, 3>& sought) {
    screen::Screen& screen = run.screen;
    const bool y_axis = about_y(figure);
    print_at(screen, 9, 6, "Для вычисления Jz введите             ");
    // Overprints one letter of the text above: column 22 is 16 cells after column 6, the "z" of
    // "Jz". The other single-letter prints work the same way, so rewording a text means moving
    // their columns.
    if (y_axis) print_at(screen, 9, 22, "y");
    constexpr std::array<std::string_view, 3> kSides = {"B", "D", "E"};
    constexpr std::array<std::string_view, 3> kSidesAboutY = {"A", "C", "F"};
    for (int k = 0; k < 3; ++k) {
        screen.set_text_colour(screen::kWhite);
        if (k == 0) {
            print_at(screen, 10, 6, "расстояние от оси Z до середины  ");
            if (y_axis) {
                print_at(screen, 10, 24, "Y");
                print_at(screen, 11, 6, "стороны A. Расстояние (Y-Yo) = g");
            } else {
                print_at(screen, 11, 6, "стороны B. Расстояние (Z-Zo) = g");
            }
        } else {
            // The sentence stays on the screen from the first pass; only the side's letter
            // changes.
            print_at(screen, 11, 14, y_axis ? kSidesAboutY[k] : kSides[k]);
        }
        constexpr std::array<std::string_view, 3> kSlots = {"h=", "i=", "j="};
        const std::string_view side = y_axis ? kSidesAboutY[k] : kSides[k];
        // All three distances share one prompt, so the part text tells them apart for the
        // observer, as in "расстояние i до стороны C".
        const SubStep step{figure.task, kLabelFormula, kSlots[k],
                           "расстояние " + std::string(kSlots[k].substr(0, 1)) + " до стороны " +
                               std::string(side)};
        std::string last_typed;
        for (;;) {
            const SubStepTry attempt = type_formula(run, last_typed, step);
            const bool right = attempt.evaluated && is_accepted(attempt.value, sought[k],
                                                                Comparison::kRelativeMagnitude);
            if (attempt.evaluated) hear_verdict(run, step, attempt, right);
            if (right) break;
            print_at(screen, 18, 6, kWrong);
            print_at(screen, 23, 6, kContinue);
            screen.wait_for_space();
            blank_at(screen, 18, 6, 30);
            blank_at(screen, 23, 6, 60);
            last_typed = attempt.typed;
        }
        print_at(screen, 18, 6, kRight);
        print_at(screen, 23, 6, kContinue);
        screen.wait_for_space();
        blank_at(screen, 18, 6, 26);
        blank_at(screen, 20, 6, 66);
        blank_at(screen, 23, 6, 66);
        // Slots 8, 9 and 10 are the letters h, i and j. Each is filled only after its right
        // answer, so the formula for i can already use h.
        run.table.slot(8 + k) = sought[k];
    }
}

void print_complex_dimensions(screen::Screen& screen, const ComplexFigure& figure) {
    const ComplexDimensions m = complex_dimensions(figure);
    screen.locate(4, 15);
    screen.print_formatted("A=##  B=##  C=##", {m.a, m.b, m.c});
    screen.locate(5, 15);
    screen.print_formatted("D=##  E=##  F=##", {m.d, m.e, m.f});
    // Holds the place of the centroid's value, which run_centroid_step prints over it after a
    // right answer.
    print_at(screen, 6, 15, "G = Zцт = 0");
    if (about_y(figure)) print_at(screen, 6, 19, "Y");
}

void print_final_question(screen::Screen& screen, bool about_y) {
    // The trailing blanks wipe the longer lines that the distance step left in these rows.
    print_at(screen, 9, 6, "Введите формулу для вычисления ");
    print_at(screen, 10, 6, "момента инерции. Относительно   ");
    print_at(screen, 11, 6, "оси Z.                          ");
    if (about_y) print_at(screen, 11, 10, "Y");
    screen.set_text_colour(screen::kLightGrey);
    print_at(screen, 15, 6, "h,i,j - расстояния от Z до середин");
    if (about_y) print_at(screen, 15, 28, "Y");
    print_at(screen, 16, 6, "сторон B,D,E соответственно.");
    if (about_y) {
        print_at(screen, 16, 13, "A");
        print_at(screen, 16, 15, "C");
        print_at(screen, 16, 17, "F");
    }
    screen.set_text_colour(screen::kWhite);
}

}  // namespace

TaskSetup set_up_complex_task(TestRun& run, int task) {
    screen::Screen& screen = run.screen;
    draw_grid_view(screen, GridAxes::kWithoutAxes);
    print_at(screen, 10, 6, "оси центра тяжести относительно   ");
    print_at(screen, 11, 6, "оси Zo.");
    const bool y_axis = task_row(task).asks == Asked::kJy;
    if (y_axis) print_at(screen, 11, 10, "Y");
    print_letters_hint(screen);

    const ComplexFigure figure = choose_complex_figure(screen, task);
    const ComplexDimensions m = complex_dimensions(figure);
    // The sides must be in the table before the first sub-step, as type_formula takes the letters'
    // values from it.
    run.table['a'] = m.a;
    run.table['b'] = m.b;
    run.table['c'] = m.c;
    run.table['d'] = m.d;
    run.table['e'] = m.e;
    run.table['f'] = m.f;
    draw_complex_figure(screen, figure);
    print_complex_dimensions(screen, figure);

    const float g = centroid_distance(figure);
    // The failed task is already counted and the view reset, so there is nothing left to ask.
    if (!run_centroid_step(run, figure, g)) return TaskSetup::closed();
    const std::array<float, 3> distances = side_distances(figure, g);
    run_distance_step(run, figure, distances);
    print_final_question(screen, y_axis);
    // Built from the computed g and distances, so the expected moment does not depend on how the
    // user rounded.
    const TaskSetup setup = complex_final_answer(figure, g, distances);
    screen.reset_view();
    return setup;
}

}  // namespace inermo
