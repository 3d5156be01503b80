// The figures of all 13 tasks, as the headless run draws them, against screens drawn straight
// from the figures' drawing commands.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "replay_run.h"
#include "screen.h"
#include "student.h"

namespace inermo::cli {
namespace {

using screen::Screen;

constexpr double kSeed = 51234.5;
// The figures and their letters lie right of column 43; the texts of the task stay left of it.
constexpr int kFigureLeft = 43 * 8;

int to_grid(double v) {
    return static_cast<int>(std::lround(v));
}

class ReferenceScreen {
  public:
    ReferenceScreen() {
        screen.set_graphics_mode();
        screen.box({20, 20}, {620, 330}, screen::kWhite);
        screen.set_text_colour(screen::kWhite);
    }
    void label(double row, double column, const char* letter) {
        screen.locate(to_grid(row), to_grid(column));
        screen.print(letter);
    }
    void grid() {
        screen.set_viewport({350, 31, 550, 231}, screen::WorldRect{-20, -20, 20, 20});
        for (int w = -20; w <= 20; ++w) {
            screen.line({double(w), -20}, {double(w), 20}, 8);
            screen.line({-20, double(w)}, {20, double(w)}, 8);
        }
    }

    screen::KeyQueue keys;
    screen::FixedClock clock{0};
    Screen screen{keys, clock};
};

void expect_same_figure(const Capture& run, const Screen& reference, int task) {
    int differences = 0;
    for (int y = 0; y < screen::kHeight; ++y) {
        for (int x = kFigureLeft; x < screen::kWidth; ++x) {
            const auto i = static_cast<std::size_t>(y * screen::kWidth + x);
            if (run.frame.pixels[i] != reference.pixel(x, y) && ++differences <= 3) {
                ADD_FAILURE() << "task " << task << " pixel (" << x << "," << y << "): run "
                              << int(run.frame.pixels[i]) << ", commands "
                              << int(reference.pixel(x, y));
            }
        }
    }
    EXPECT_EQ(differences, 0) << "task " << task;
}

void draw_rectangle_task(ReferenceScreen& r, bool wide) {
    Screen& s = r.screen;
    if (wide) {
        s.draw(" C15 BM400,70 R120 D60 ND10 L120 ND10 NL10 U60 NL10");
        s.draw(" BM-5,+1 NF NG D58 NE H BM+7,+7 NE NF R118 NH G");
        s.filled_box({401, 71}, {519, 129}, 1);
        s.draw(" C7 BM-77,-30 R95 NG NH BM-77,+10 U45 NF G");
        r.label(8, 49, "H");
        r.label(11, 58, "A");
        r.label(8, 69, "Z");
        r.label(4, 58, "Y");
    } else {
        s.draw(" C15 BM400,70 R60 D100 ND10 L60 ND10 NL10 U100 NL10");
        s.draw(" BM-5,+1 NF NG D98 NE H BM+7,+7 NE NF R58 NH G");
        s.filled_box({401, 71}, {459, 169}, 1);
        s.draw(" C7 BM-40,-45 R55 NG NH BM-44,+10 U75 NF G");
        r.label(8, 49, "H");
        r.label(14, 54, "A");
        r.label(9, 61, "Z");
        r.label(4, 54, "Y");
    }
}

void draw_circle_task(ReferenceScreen& r) {
    Screen& s = r.screen;
    s.circle({440, 100}, 60, 7);
    s.flood_fill({440, 100}, 1, 7);
    s.draw(" C7 BM430,100 R85 NG NH BM440,100 NG35 BD10 U65 NF G");
    r.label(9, 52, "R");
    r.label(8, 66, "Z");
    r.label(3, 55, "Y");
}

void draw_double_task(ReferenceScreen& r, const inermo::DoubleFigure& f) {
    Screen& s = r.screen;
    s.set_drawing_colour(3);
    s.pset({445, 22}, 3);
    s.draw("f4ne4d3");
    s.pset({555, 131}, 3);
    s.draw("u1r7g7r7u1");
    r.grid();
    s.line({0, -20}, {0, 20}, 15);
    s.line({-20, 0}, {20, 0}, 15);
    s.set_drawing_colour(15);
    s.set_last_point({0, 20});
    s.draw("nm-3,6m+3,+6");
    s.set_last_point({20, 0});
    s.draw("nm-6,3m-6,-3");
    const double n = f.n, o = f.o;
    s.filled_box({-n, o}, {n, -o}, 1);
    if (f.round_hole) {
        s.box({-n, o}, {n, -o}, 3);
        s.circle({0, 0}, f.e, 3);
        s.flood_fill({0, 0}, 0, 3);
        s.box({0, 0}, {double(f.e), 0}, 2);
        r.label(9, 57, "C");
        r.label(10, (445 - 5 * n) / 8, "B");
        r.label((5 * o + 59) / 8, 57, "A");
    } else {
        const double j = f.j, k = f.k;
        s.filled_box({-j, k}, {j, -k}, 0);
        s.box({-n, o}, {n, -o}, 3);
        s.box({-j, k}, {j, -k}, 3);
        r.label(10, (445 - 5 * n) / 8, "B");
        r.label((2.5 * o + 82) / 8 + 1, 57, "A");
        r.label(10, (460 - 5 * j) / 8, "D");
        r.label((2.5 * k + 64) / 8 + 1, 57, "C");
    }
}

std::string steps(std::initializer_list<std::pair<char, int>> moves) {
    std::string text;
    for (auto [letter, pixels] : moves) text += letter + (" " + std::to_string(pixels));
    return text;
}

void draw_complex_task(ReferenceScreen& r, const inermo::ComplexFigure& f) {
    Screen& s = r.screen;
    r.grid();
    const double J = f.j, K = f.k, N = f.n, O = f.o, P = f.p, Q = f.q;
    const bool right = f.layout == inermo::Layout::kAlignedRight;
    const bool left = f.layout == inermo::Layout::kAlignedLeft;
    // Zo is drawn in screen pixels, so that its letter and index below the view are seen.
    s.reset_view();
    s.set_drawing_colour(11);
    s.line({350, 231}, {550, 231}, 11);
    s.draw("nm-6,3m-6,-3bm-7,7u1r7g7r7u1bnr2r4d4l4u4");
    s.set_viewport({350, 31, 550, 231}, screen::WorldRect{-20, -20, 20, 20});
    if (f.task != 11) {
        const double x0 = right && f.j <= f.p ? J - 2 * P : -J;
        s.line({x0, -20}, {x0, 20}, 11);
        s.draw("nm-3,6m+3,+6bm+3,-4f4ne4d3br3r4d4l4u4");
    }
    const double web_x = right ? J - 2 * N : left ? -J : -N;
    const double top_x = right ? J - 2 * P : left ? -J : -P;
    s.filled_box({-J, -20}, {J, 2 * K - 20}, 1);
    s.filled_box({web_x, 2 * K - 20}, {web_x + 2 * N, 2 * K + 2 * O - 20}, 1);
    s.filled_box({top_x, 2 * K + 2 * O - 20}, {top_x + 2 * P, 2 * K + 2 * O + 2 * Q - 20}, 1);
    s.line({web_x, 2 * K - 18}, {web_x + 2 * N, 2 * K - 18}, 4);
    s.set_drawing_colour(3);
    s.pset({-J, -20}, 3);
    const int lk = 10 * f.k, lo = 10 * f.o, lq = 10 * f.q, lp = 10 * f.p, lj = 10 * f.j;
    const int hn = 5 * (f.j - f.n), gn = 5 * (f.p - f.n);
    if (right) {
        s.draw(steps({{'u', lk}, {'r', hn}, {'r', hn}, {'u', lo}, {'l', gn}, {'l', gn}}));
        s.draw(steps({{'u', lq}, {'r', lp}, {'d', lq}, {'d', lo}}));
        s.draw(steps({{'d', lk}, {'l', lj}}));
    } else if (left) {
        s.draw(steps({{'u', lk}, {'u', lo}, {'u', lq}}));
        s.draw(steps({{'r', lp}, {'d', lq}, {'l', gn}, {'l', gn}, {'d', lo}}));
        s.draw(steps({{'r', hn}, {'r', hn}, {'d', lk}, {'l', lj}}));
    } else {
        s.draw(steps({{'u', lk}, {'r', hn}, {'u', lo}, {'l', gn}, {'u', lq}}));
        s.draw(steps({{'r', lp}, {'d', lq}, {'l', gn}, {'d', lo}}));
        s.draw(steps({{'r', hn}, {'d', lk}, {'l', lj}}));
    }
    const double d_row = (123 - 2.5 * (O + K)) / 8;
    const double e_row = (123 - 4.5 * (O + K + Q)) / 8 + 1;
    const double c_row = (118 - 5 * K) / 8 + 1;
    const double f_row = (115 - 5 * (O + K + Q)) / 8 + 2;
    if (right) {
        r.label(d_row, 5 * (J - 2 * N) / 8 + 56, "D");
        r.label(e_row, 0.612 * (J - 2 * P) + 56, "E");
        r.label(c_row, 0.6125 * (J - N) + 57, "C");
        r.label(f_row, 0.6125 * (J - P) + 57, "F");
    } else if (left) {
        r.label(d_row, (445 - 5 * J) / 8, "D");
        r.label(e_row, (445 - 5 * J) / 8, "E");
        r.label(c_row, 57 - 0.6125 * (J - N), "C");
        r.label(f_row, 57 - 0.6125 * (J - P), "F");
    } else {
        r.label(d_row, (445 - 5 * N) / 8, "D");
        r.label(e_row, (445 - 5 * P) / 8, "E");
        r.label(c_row, 57, "C");
        r.label(f_row, 57, "F");
    }
    r.label(16, (445 - 5 * J) / 8, "B");
    r.label(18, 57, "A");
}

TEST(Figures, EveryTaskMatchesItsDrawingCommands) {
    // Several seeds, so that both holes and all three layouts come up.
    for (double seed : {kSeed, 7.0, 33333.0, 86399.0}) {
        const testing::RunDimensions run = testing::dimensions_for_seed(seed);
        std::string keys = " ";
        for (int task = 1; task <= 13; ++task) {
            keys += "{shot:task" + std::to_string(task) + "}" + testing::right_task(run, task);
        }
        ParsedScript script = parse_key_script(keys);
        const Replay replay = run_replay(seed, std::move(script.steps));
        ASSERT_EQ(replay.captures.size(), 14U);
        for (int task = 1; task <= 13; ++task) {
            ReferenceScreen reference;
            if (task <= 4) {
                draw_rectangle_task(reference, task <= 2);
            } else if (task <= 6) {
                draw_circle_task(reference);
            } else if (task <= 10) {
                draw_double_task(reference, run.doubles[task - 7]);
            } else {
                draw_complex_task(reference, run.complexes[task - 11]);
            }
            expect_same_figure(replay.captures[task - 1], reference.screen, task);
        }
        for (int task = 11; task <= 13; ++task) {
            // The Zo axis's letter (its top stroke) and the corner of its index square.
            const auto& pixels = replay.captures[task - 1].frame.pixels;
            for (int x = 537; x <= 544; ++x) EXPECT_EQ(pixels[234 * screen::kWidth + x], 11) << x;
            EXPECT_EQ(pixels[244 * screen::kWidth + 548], 11) << "task " << task;
        }
    }
}

}  // namespace
}  // namespace inermo::cli
