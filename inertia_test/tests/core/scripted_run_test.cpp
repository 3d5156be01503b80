/*
 * Drives the whole program with scripted keys and checks what it puts on the screen. In most tests
 * a key string goes through replay_keys, and its {shot:...} marks leave captures whose text rows
 * and pixels are compared once the run is over. The dimensions are random but fixed by the seed,
 * so a test calls dimensions_for_seed with the seed it replays and types formulas that fit that
 * run. The strings must follow the program's pauses, because a missing Space or Enter sends the
 * later keys to the wrong screen. The last test skips the script parser and feeds generated steps.
 */
#include <gtest/gtest.h>

#include <string>

#include "number_form.h"
#include "replay_run.h"
#include "student.h"

namespace inermo::cli {
namespace {

using testing::dump_row;

constexpr double kSeed = 40000.25;  // a time of day: about 11:06 in the morning

// A script error is reported but does not stop the test: the steps that were parsed still run, so
// later failures in the same test may only be consequences of it. Tests that type right answers
// must take their dimensions from the same seed as the replay.
Replay replay_keys(const std::string& keys, double seed = kSeed) {
    ParsedScript script = parse_key_script(keys);
    EXPECT_EQ(script.error, "");
    return run_replay(seed, std::move(script.steps));
}

// Returns the first capture with the mark, as a reference into the replay, so the replay must
// outlive it; keep it in a named variable. A missing mark fails the test without ending it and
// falls back to the last capture, which needs at least one capture to exist.
const Capture& shot(const Replay& replay, std::string_view mark) {
    for (const Capture& capture : replay.captures) {
        if (capture.mark == mark) return capture;
    }
    ADD_FAILURE() << "no capture " << mark;
    return replay.captures.back();
}

bool starts(const std::string& text, std::string_view prefix) {
    return text.starts_with(prefix);
}

// Both ends are included, and from > to gives an empty string. The program must be at the start of
// task `from` when these keys arrive.
std::string right_tasks(const testing::RunDimensions& run, int from, int to) {
    std::string keys;
    for (int task = from; task <= to; ++task) keys += testing::right_task(run, task);
    return keys;
}

TEST(ScriptedRun, TitleScreenAndHelp) {
    // Keys other than Space, Enter and Esc do nothing on the title screen.
    const Replay replay = replay_keys(
        "{shot:title}x1{left}{shot:title_keys}{enter}{shot:help}"
        "{enter}q{space}{shot:title_again}{esc}");
    EXPECT_EQ(replay.result.end, inermo::RunEnd::kEscape);
    // 0 means that no task was ever started: the run went only between the title and the help.
    EXPECT_EQ(replay.result.last_task, 0);

    const Capture& title = shot(replay, "title");
    EXPECT_EQ(dump_row(title.text, 8), std::string(38, ' ') + "ТЕСТ");
    EXPECT_EQ(dump_row(title.text, 10),
              std::string(16, ' ') + "Программа-тест для проверки знаний по вычислению");
    EXPECT_EQ(dump_row(title.text, 18),
              std::string(16, ' ') + "      Нажмите SPACE для начала тестирования");
    // Comparing pixels rather than text also catches a stray cursor or a half-drawn change.
    EXPECT_EQ(shot(replay, "title_keys").frame.pixels, title.frame.pixels);

    const Capture& help = shot(replay, "help");
    EXPECT_EQ(dump_row(help.text, 7), std::string(12, ' ') + "Управление программой:");
    EXPECT_EQ(dump_row(help.text, 8), std::string(26, ' ') + "◄Клавиши перемещения курсора►");
    EXPECT_EQ(dump_row(help.text, 13), std::string(28, ' ') + "◄Клавиши редактирования►");
    EXPECT_EQ(dump_row(help.text, 16), std::string(12, ' ') + "Система котроля:");
    // The title's longer lines were blanked with the frame's inside, not left behind the help's.
    EXPECT_EQ(dump_row(help.text, 11),
              std::string(12, ' ') + "  Курсор на начало строки               Home");
    EXPECT_EQ(dump_row(help.text, 19),
              std::string(12, ' ') + std::string(22, ' ') + "Желаем удачи !");
    // The title's frame stands, its inside is blank where the help prints nothing.
    EXPECT_EQ(help.frame.pixels[70 * screen::kWidth + 300], screen::kWhite);
    EXPECT_EQ(help.frame.pixels[275 * screen::kWidth + 560], screen::kBlack);

    // Space on the help draws the title anew.
    EXPECT_EQ(shot(replay, "title_again").frame.pixels, title.frame.pixels);
}

TEST(ScriptedRun, AllTasksRightAtTheFirstAttempt) {
    const testing::RunDimensions run = testing::dimensions_for_seed(kSeed);
    // The first formula is typed by hand instead of through right_task, so that captures fit
    // before the Enter, and between the verdict and the Space that leaves it.
    const std::string first = testing::right_formula(run, 1);
    // Only "!" ends the final report.
    const Replay replay =
        replay_keys(" {shot:task1}" + first + "{enter}{shot:verdict} " + right_tasks(run, 2, 13) +
                    "{shot:report} {enter}{esc}x{shot:report_keys}!");
    EXPECT_EQ(replay.result.end, inermo::RunEnd::kReportAcknowledged);
    // One past the 13 tasks: the final report counts as number 14.
    EXPECT_EQ(replay.result.last_task, 14);

    const Capture& task1 = shot(replay, "task1");
    EXPECT_EQ(dump_row(task1.text, 18), "      Число оставшихся попыток: 2");
    EXPECT_EQ(dump_row(task1.text, 20), "      Jz=");
    const Capture& verdict = shot(replay, "verdict");
    EXPECT_EQ(dump_row(verdict.text, 20), "      Jz=" + first);
    // The expected value comes from the program's own rectangle_answer, so this checks how the
    // driver shows the number. The arithmetic itself is checked against hand-computed values in
    // the TaskValues tests.
    const float expected = inermo::rectangle_answer(1, run.rectangles[0]).expected;
    EXPECT_EQ(dump_row(verdict.text, 22),
              "      Jz=" + screen::print_number_text(expected) + "Формула введена правильно.");
    EXPECT_EQ(dump_row(verdict.text, 23), "     Для продолжения нажмите ПРОБЕЛ");

    const Capture& report = shot(replay, "report");
    EXPECT_EQ(dump_row(report.text, 10), std::string(19, ' ') + "       ТЕСТ пройден полностью");
    EXPECT_EQ(dump_row(report.text, 11),
              std::string(19, ' ') + "Количество выполненых заданий     : 13");
    EXPECT_EQ(dump_row(report.text, 12),
              std::string(19, ' ') + "Количество не выполненых заданий  : 0");
    EXPECT_EQ(dump_row(report.text, 13),
              std::string(19, ' ') + "Ваша оценка по выполненым заданиям:100%");
    EXPECT_EQ(dump_row(report.text, 16),
              std::string(19, ' ') + "   Оценка по сложным фигурам      :100%");
    EXPECT_EQ(shot(replay, "report_keys").frame.pixels, report.frame.pixels);
}

// Task 7 is the first double figure, so one failure there must lower the total and the double
// group and leave the other two groups at 100%.
TEST(ScriptedRun, ThreeWrongAttemptsAtTaskSeven) {
    const testing::RunDimensions run = testing::dimensions_for_seed(kSeed);
    // The typed text stays in the line between attempts. {bs} turns "1" into "2" for the second
    // attempt, while the third adds a 3 without erasing and so submits "23", the text expected in
    // the failed capture. The Space after {shot:last} leads from the third verdict to the failure
    // message, the next one to task 8.
    std::string keys = " " + right_tasks(run, 1, 6) + "{shot:first}1{enter} {shot:second}";
    keys += "{bs}2{enter} {shot:third}3{enter}{shot:last} {shot:failed} " + right_tasks(run, 8, 13);
    keys += "{shot:report}!";
    const Replay replay = replay_keys(keys);
    EXPECT_EQ(replay.result.end, inermo::RunEnd::kReportAcknowledged);

    EXPECT_EQ(dump_row(shot(replay, "first").text, 18), "      Число оставшихся попыток: 2");
    // After a wrong attempt the line holds the last typed text and the verdict lines are blank.
    const Capture& second = shot(replay, "second");
    EXPECT_EQ(dump_row(second.text, 18), "      Число оставшихся попыток: 1");
    // Whether a double figure asks for Jz or Jy is drawn at random, so the label is read from the
    // run instead of being written out.
    const std::string label = run.doubles[0].asks_jz ? "Jz=" : "Jy=";
    EXPECT_EQ(dump_row(second.text, 20), "      " + label + "1");
    EXPECT_EQ(dump_row(second.text, 22), "");
    EXPECT_EQ(dump_row(shot(replay, "third").text, 18), "      Число оставшихся попыток: 0");
    const std::string last_verdict = dump_row(shot(replay, "last").text, 22);
    EXPECT_NE(last_verdict.find("Формула введена неверно !"), std::string::npos) << last_verdict;
    const Capture& failed = shot(replay, "failed");
    EXPECT_EQ(dump_row(failed.text, 22), "     Задание выполнено неправильно!");
    EXPECT_EQ(dump_row(failed.text, 20), "      " + label + "23");

    const Capture& report = shot(replay, "report");
    const std::string indent(19, ' ');
    EXPECT_EQ(dump_row(report.text, 11), indent + "Количество выполненых заданий     : 12");
    EXPECT_EQ(dump_row(report.text, 12), indent + "Количество не выполненых заданий  : 1");
    // 12 of 13 tasks is 92.3%, shown as 92%; 3 of the 4 double figures is 75%.
    EXPECT_EQ(dump_row(report.text, 13), indent + "Ваша оценка по выполненым заданиям: 92%");
    EXPECT_EQ(dump_row(report.text, 14), indent + "   Оценка по простым фигурам      :100%");
    EXPECT_EQ(dump_row(report.text, 15), indent + "   Оценка по двойным фигурам      : 75%");
    EXPECT_EQ(dump_row(report.text, 16), indent + "   Оценка по сложным фигурам      :100%");
}

TEST(ScriptedRun, EvaluatorErrorsUseTheAttempts) {
    // No pause after an error: the next attempt starts with the same text.
    const Replay replay =
        replay_keys(" 1/0{enter}{shot:error}{enter}{enter}{shot:failed} {shot:task2}{esc}");
    const Capture& error = shot(replay, "error");
    EXPECT_EQ(dump_row(error.text, 22), "      Ошибка: ДЕЛЕНИЕ НА 0");
    EXPECT_EQ(dump_row(error.text, 20), "      Jz=1/0");
    EXPECT_EQ(dump_row(error.text, 18), "      Число оставшихся попыток: 1");
    const Capture& failed = shot(replay, "failed");
    EXPECT_EQ(dump_row(failed.text, 22), "     Задание выполнено неправильно!");
    EXPECT_EQ(dump_row(failed.text, 23), "     Для продолжения нажмите ПРОБЕЛ");
    // Task 2 starts with an empty line.
    EXPECT_EQ(dump_row(shot(replay, "task2").text, 20), "      Jy=");
    // One failed task takes one point from the total of 13 and one from the 6 simple figures.
    // Leaving task 2 with Esc costs nothing more.
    EXPECT_EQ(replay.result.scores.total, 12);
    EXPECT_EQ(replay.result.scores.simple_figures, 5);
    EXPECT_EQ(replay.result.end, inermo::RunEnd::kEscape);
}

// The centroid question allows six tries, unlike the three of a main question, and running out of
// them fails the whole complex task without its distances or final formula being asked.
TEST(ScriptedRun, SixWrongCentroidTriesSkipTheComplexTask) {
    const testing::RunDimensions run = testing::dimensions_for_seed(kSeed);
    std::string keys = " " + right_tasks(run, 1, 10) + "{shot:centroid}";
    // Five wrong tries and a sixth that the evaluator rejects.
    for (int attempt = 1; attempt <= 5; ++attempt)
        keys += "{bs}" + std::to_string(attempt) + "{enter} ";
    // The rejected sixth try passes through three screens, each left with its own Space: the
    // evaluator's message, the verdict of a wrong formula, and the notice that the task is
    // skipped.
    keys += "{bs}1/0{enter}{shot:error} {shot:wrong} {shot:skip} {shot:task12}" +
            right_tasks(run, 12, 13);
    keys += "{shot:report}!";
    const Replay replay = replay_keys(keys);
    EXPECT_EQ(replay.result.end, inermo::RunEnd::kReportAcknowledged);

    EXPECT_EQ(dump_row(shot(replay, "centroid").text, 20), "      Yцт=");
    // Row 18 also holds the side letter A further right.
    EXPECT_TRUE(
        starts(dump_row(shot(replay, "error").text, 18), "     ДЕЛЕНИЕ НА 0. Введите еще раз!"));
    // An error is a wrong try.
    EXPECT_TRUE(starts(dump_row(shot(replay, "wrong").text, 18), "     Формула введена неверно !"));
    const Capture& skip = shot(replay, "skip");
    EXPECT_TRUE(starts(dump_row(skip.text, 18), "     Вы не знаете элементарных понятий!"));
    EXPECT_EQ(dump_row(skip.text, 19), "     Для пропуска этого задания");
    EXPECT_EQ(dump_row(skip.text, 20), "     Нажмите пробел");
    // The task is not asked again: next comes task 12 with its centroid about Yo.
    EXPECT_EQ(dump_row(shot(replay, "task12").text, 20), "      Zцт=");
    EXPECT_TRUE(starts(dump_row(shot(replay, "task12").text, 11), "     оси Yo."));

    const Capture& report = shot(replay, "report");
    const std::string indent(19, ' ');
    EXPECT_EQ(dump_row(report.text, 11), indent + "Количество выполненых заданий     : 12");
    // The skipped task counts like a failed one: 12 of 13 gives 92%, and 2 of the 3 complex
    // figures gives 66.7%, shown as 67%.
    EXPECT_EQ(dump_row(report.text, 13), indent + "Ваша оценка по выполненым заданиям: 92%");
    EXPECT_EQ(dump_row(report.text, 15), indent + "   Оценка по двойным фигурам      :100%");
    EXPECT_EQ(dump_row(report.text, 16), indent + "   Оценка по сложным фигурам      : 67%");
}

TEST(ScriptedRun, DistanceStepsTakeEitherSignAndWaitUntilRight) {
    const testing::RunDimensions run = testing::dimensions_for_seed(kSeed);
    const inermo::ComplexFigure& figure = run.complexes[0];
    const std::array<std::string, 3> distances = testing::distance_formulas(figure);
    std::string keys =
        " " + right_tasks(run, 1, 10) + testing::answered(testing::centroid_formula(figure));
    // The right distance is typed with its sign turned round, as in 0-(g-b/2), and must still be
    // accepted.
    keys += "{shot:distance}0-(" + distances[0] + "){enter} ";
    // Wrong tries do not run out in the distance step.
    for (int attempt = 0; attempt < 8; ++attempt) keys += "{home}{del}{del}99{enter} ";
    keys += "{shot:after_wrong}";
    const Replay replay = replay_keys(keys);
    const Capture& distance = shot(replay, "distance");
    // Rows 9-11 may hold side letters further right.
    EXPECT_TRUE(starts(dump_row(distance.text, 9), "     Для вычисления Jz введите"))
        << dump_row(distance.text, 9);
    EXPECT_TRUE(starts(dump_row(distance.text, 11), "     стороны B. Расстояние (Z-Zo) = g"));
    EXPECT_EQ(dump_row(distance.text, 20), "      Формула:");
    const Capture& after = shot(replay, "after_wrong");
    // Side D is the second of the three distances: the negated first answer moved the program on,
    // and the wrong ones did not.
    EXPECT_TRUE(starts(dump_row(after.text, 11), "     стороны D. Расстояние (Z-Zo) = g"));
    // The script has no Esc, so the run ends because the keys run out while the program still
    // waits in task 11.
    EXPECT_EQ(replay.result.end, inermo::RunEnd::kInputClosed);
    EXPECT_EQ(replay.result.last_task, 11);
}

// The longer error text of a sub-step is wiped whole, in the centroid and in the distance step,
// and leaves nothing beside the verdict that follows it.
TEST(ScriptedRun, SubStepErrorTextsLeaveNoTrace) {
    const testing::RunDimensions run = testing::dimensions_for_seed(kSeed);
    const inermo::ComplexFigure& figure = run.complexes[0];
    // A negative base with a fractional exponent makes the evaluator report an error instead of a
    // value. The {enter} is one key, so the typed text itself is the 8 characters (0-8)^.5.
    const std::string negative_base = "(0-8)^.5{enter}";
    // Eight backspaces from the end of the line match those 8 characters. If the text above
    // changes its length, this count has to follow, or the right centroid formula is typed behind
    // leftovers.
    std::string clear_line = "{end}";
    for (int i = 0; i < 8; ++i) clear_line += "{bs}";
    std::string keys = " " + right_tasks(run, 1, 10) + negative_base +
                       "{shot:centroid_error} {shot:centroid_wrong} " + clear_line +
                       testing::answered(testing::centroid_formula(figure)) + negative_base +
                       "{shot:distance_error} {shot:distance_wrong} ";
    const Replay replay = replay_keys(keys);
    // Row 18 holds the message from column 6 and, further right, perhaps the side letter A.
    auto rest_of_row = [&](std::string_view mark, const std::string& message) {
        const std::string row = dump_row(shot(replay, mark).text, 18);
        EXPECT_TRUE(starts(row, "     " + message)) << mark << ": " << row;
        std::string rest;
        // The min keeps substr from throwing when the row is shorter than the expected message, so
        // a mismatch shows up as a failed check.
        for (char c : row.substr(std::min(row.size(), 5 + message.size()))) {
            if (c != ' ') rest += c;
        }
        return rest;
    };
    const std::string error = "ОСНОВАНИЕ МЕНЬШЕ 0. Введите еще раз!";
    const std::string wrong = "Формула введена неверно !";
    for (std::string step : {"centroid", "distance"}) {
        // Exactly the side letter must remain: an empty result would mean that wiping the message
        // had also erased part of the drawing.
        EXPECT_EQ(rest_of_row(step + "_error", error), "A") << step;
        EXPECT_EQ(rest_of_row(step + "_wrong", wrong), "A") << step;
    }
}

TEST(ScriptedRun, EscInTheMiddleEndsWithoutReport) {
    const testing::RunDimensions run = testing::dimensions_for_seed(kSeed);
    const Replay replay = replay_keys(" " + right_tasks(run, 1, 2) + "12{esc}{shot:never}");
    EXPECT_EQ(replay.result.end, inermo::RunEnd::kEscape);
    EXPECT_EQ(replay.result.last_task, 3);
    // The scores start full and only failed tasks are taken off, so a run left in task 3 still
    // shows 13.
    EXPECT_EQ(replay.result.scores.total, 13);
    // ASSERT rather than EXPECT, because the next line indexes the list.
    ASSERT_EQ(replay.captures.size(), 1U);  // only "end": the mark behind Esc is never reached
    EXPECT_EQ(dump_row(replay.captures[0].text, 20), "      Jz=12");
}

// Long runs of arbitrary keys (no Esc, no "!") through every screen of the test: nothing may
// stop the program but the end of the keys.
TEST(ScriptedRun, ArbitraryKeysNeverStopTheProgram) {
    // Space and Enter stand twice among the 24 keys, so about one key in six moves the program on
    // and 6000 keys get through all the tasks.
    const std::vector<screen::Key> alphabet = {
        screen::key::character(' '), screen::key::character(' '), screen::key::character(13),
        screen::key::character(13),  screen::key::character(8),   screen::key::character('1'),
        screen::key::character('0'), screen::key::character('/'), screen::key::character('-'),
        screen::key::character('^'), screen::key::character('('), screen::key::character(')'),
        screen::key::character('.'), screen::key::character('g'), screen::key::character('a'),
        screen::key::character('*'), screen::key::character('9'), screen::key::character('x'),
        screen::key::extended(71),   screen::key::extended(75),   screen::key::extended(77),
        screen::key::extended(79),   screen::key::extended(83),   screen::key::extended(1)};
    for (std::uint32_t seed : {1U, 2U, 3U, 4U}) {
        std::uint32_t state = seed;
        std::vector<ScriptStep> steps;
        for (int i = 0; i < 6000; ++i) {
            // A linear congruential generator: unsigned arithmetic wraps by definition, so the
            // same seed gives the same keys on every platform. The low bits of such a generator
            // repeat quickly, which is why the index is taken from the bits above the lowest 8.
            state = state * 1664525U + 1013904223U;
            steps.push_back({alphabet[(state >> 8) % alphabet.size()], {}});
        }
        const Replay replay = run_replay(seed * 1000.0, std::move(steps));
        // Enough keys to pass every task and wait at the final report for the "!".
        EXPECT_EQ(replay.result.end, inermo::RunEnd::kInputClosed) << seed;
        EXPECT_EQ(replay.result.last_task, 14) << seed;
        EXPECT_GE(replay.result.scores.total, 0) << seed;
    }
}

}  // namespace
}  // namespace inermo::cli
