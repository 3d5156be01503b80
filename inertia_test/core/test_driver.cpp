/*
 * Runs the test from the title screen through the tasks to the final report. For each task
 * run_test has set_up_task draw the figure and supply the expected value, then run_attempts reads,
 * evaluates and judges the formulas. The scores, letter values and observer travel in one TestRun.
 * Leaving early works by exceptions that run_test catches, so the functions in between need no
 * exit code of their own.
 */
#include "test_driver.h"

#include <string>

#include "evaluator.h"
#include "line_editor.h"
#include "number_form.h"
#include "screen.h"
#include "task_catalogue.h"
#include "test_run.h"

namespace inermo {

namespace {

void print_at(screen::Screen& screen, int row, int column, std::string_view text,
              bool line_end = false) {
    screen.locate(row, column);
    screen.print(text, line_end);
}

constexpr std::string_view kContinue = "Для продолжения нажмите ПРОБЕЛ";

// Returns on Space; Enter shows the help and then the title anew; Esc ends the program.
void run_title_screen(screen::Screen& screen) {
    for (;;) {
        draw_title_screen(screen);
        for (;;) {
            const screen::Key key = screen.wait_key();
            if (key == screen::key::character(screen::key::kSpace)) return;
            if (key == screen::key::character(screen::key::kEsc)) screen.end_program();
            if (key == screen::key::character(screen::key::kEnter)) break;
        }
        show_help_screen(screen);
    }
}

// Gives three tries, with remaining at 2, 1 and 0, and returns early on an accepted one. A formula
// that can't be evaluated uses up a try as well, but the loop then goes on without waiting for
// Space.
void run_attempts(TestRun& run, int task, const TaskSetup& setup) {
    screen::Screen& screen = run.screen;
    std::string answer;
    for (int remaining = 2; remaining >= 0; --remaining) {
        print_at(screen, 18, 7, "Число оставшихся попыток:");
        screen.print_number(float(remaining), screen::NumberEnd::kLineEnd);
        // The previous answer is passed back in on a retry, which is why it is declared outside
        // the loop.
        answer = edit_line(screen, run.keys, answer, setup.label, 20, 7);
        // Letters are replaced just for the evaluation; answer keeps them, and the observer
        // receives that form.
        const Evaluation result = evaluate(substitute_letters(answer, run.table));
        const auto heard = [&](std::string verdict) {
            if (run.observer)
                run.observer->attempt_judged({task, std::string(setup.label), answer, verdict, ""});
        };
        screen.locate(22, 7);
        if (!result.ok()) {
            screen.print("Ошибка: ");
            screen.println(result.error);
            heard("Ошибка: " + result.error);
        } else {
            screen.print(setup.label);
            screen.print_number(result.value);
            const std::string shown =
                std::string(setup.label) + screen::print_number_text(result.value);
            // For a sought value of 2000, 1981 is accepted (deviation 0.0095) and 1980 is not,
            // being exactly 1 % off.
            if (is_accepted(result.value, setup.expected, task_row(task).comparison)) {
                // The observer hears the verdict before the wait for Space, so a run that ends
                // during the wait still has this attempt recorded.
                heard(shown + "Формула введена правильно.");
                screen.println("Формула введена правильно.");
                print_at(screen, 23, 6, kContinue);
                screen.wait_for_space();
                return;
            }
            heard(shown + "Формула введена неверно !");
            screen.println("Формула введена неверно !");
            print_at(screen, 23, 6, kContinue);
            screen.wait_for_space();
            // Blanks both message rows so that nothing of this verdict remains beside the next,
            // possibly shorter text.
            print_at(screen, 22, 6, std::string(65, ' '));
            print_at(screen, 23, 6, std::string(65, ' '));
        }
        if (remaining == 0) {
            // Reached only when the third try has failed too, so a task is counted once. It comes
            // before the wait, so leaving at that prompt keeps the mark.
            count_failed_task(run.scores, task);
            print_at(screen, 22, 6, "Задание выполнено неправильно!       ");
            print_at(screen, 23, 6, "Для продолжения нажмите ПРОБЕЛ       ");
            screen.wait_for_space();
        }
    }
}

}  // namespace

void draw_title_screen(screen::Screen& screen) {
    screen.clear_screen();
    screen.box({70, 70}, {580, 280}, screen::kWhite);
    screen.set_text_colour(screen::kWhite);
    print_at(screen, 8, 39, "ТЕСТ");
    screen.set_text_colour(screen::kLightGrey);
    print_at(screen, 10, 17, "Программа-тест для проверки знаний по вычислению");
    print_at(screen, 11, 17, "    момента инерции простых и сложных фигур.");
    screen.set_text_colour(screen::kWhite);
    print_at(screen, 18, 17, "      Нажмите SPACE для начала тестирования");
    print_at(screen, 19, 17, "       Нажмите ENTER для небольшой справки ");
}

// Each counter is what remains after the failures, so the failed tasks are 13 less the total. With
// one of the three complex tasks failed, that group's line gets 2 * 100 / 3 = 66.7 to format.
void show_final_report(screen::Screen& screen, const ScoreBoard& scores) {
    screen.clear_screen();
    screen.box({100, 115}, {500, 235}, screen::kWhite);
    screen.set_text_colour(screen::kLightGrey);
    print_at(screen, 11, 20, "Количество выполненых заданий     :");
    screen.print_number(scores.total, screen::NumberEnd::kLineEnd);
    print_at(screen, 12, 20, "Количество не выполненых заданий  :");
    screen.print_number(float(kTaskCount) - scores.total, screen::NumberEnd::kLineEnd);
    screen.locate(13, 20);
    screen.print_formatted("Ваша оценка по выполненым заданиям:###%",
                           {scores.total * 100 / kTaskCount}, true);
    int row = 14;
    for (const GroupRow& group : kGroups) {
        screen.locate(row++, 20);
        screen.print_formatted(
            group.report_format,
            {scores.of(group.group) * 100 / static_cast<float>(tasks_in(group.group))}, true);
    }
    screen.set_text_colour(screen::kWhite);
    print_at(screen, 10, 20, "       ТЕСТ пройден полностью");
}

RunResult run_test(screen::Screen& screen, screen::KeySource& keys, TestObserver* observer) {
    RunResult result;
    // Declared outside the try block, so the scores reached so far survive an early exit.
    TestRun run{screen, keys};
    run.observer = observer;
    try {
        const float seed = screen.time_of_day();
        // Must precede the first random draw. The same seed goes to the observer, which lets the
        // dimensions be produced again.
        screen.randomize(seed);
        screen.set_graphics_mode();
        run_title_screen(screen);
        // Comes after the title screen: a run left there reports test_ended without a
        // test_started, and last_task stays 0.
        if (observer) observer->test_started(seed);
        for (int task = 1; task <= kTaskCount; ++task) {
            // Set before the set-up, because the complex tasks already take input there and the
            // run may end inside it.
            result.last_task = task;
            const TaskSetup setup = set_up_task(run, task);
            // A closed task has been counted as failed by its own sub-steps; counting it here
            // would lower the scores twice.
            if (setup.skipped()) continue;
            run_attempts(run, task, setup);
        }
        // Moves past the last task before the report is shown, so ending the run there reads as
        // finished.
        result.last_task = kTaskCount + 1;
        show_final_report(screen, run.scores);
        screen.wait_for_key('!');
        result.end = RunEnd::kReportAcknowledged;
    } catch (const screen::ProgramEnd&) {
        result.end = RunEnd::kEscape;
    } catch (const screen::InputClosed&) {
        result.end = RunEnd::kInputClosed;
    }
    // Runs after a normal end and after both caught exceptions, so the observer gets the scores in
    // each case.
    result.scores = run.scores;
    if (observer) observer->test_ended(result);
    return result;
}

}  // namespace inermo
