/*
 * Drives the exercise from the rules screen to each of its ends and checks what the screen, the
 * last answer and the outcome hold after every step. A run goes through go_to_test, enter_surname
 * and submit_answer; a call made out of turn is ignored. The later tests cover what is recorded of
 * an answer, and then rejudge, which replays a list of recorded answers for a surname and reports
 * the first one whose question or verdict differs. Many figures rest on one known section, with
 * area 40 and zc 3.
 */
#include "exercise_run.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "answer_key.h"
#include "rejudge.h"

namespace ellipsa {
namespace {

// АЖВВЖ gives the page's angle (letters 1..5 pick rows 0, 6, 2, 2, 6).
constexpr const char* kPageSurname = "АЖВВЖ";

// Leaves the run at question 1 with its task chosen, provided the surname is accepted.
ExerciseRun started(const char* surname = kPageSurname) {
    ExerciseRun run;
    run.go_to_test();
    run.enter_surname(surname);
    return run;
}

// Valid just while a question is being asked: the current question is 0 once the run is solved.
std::string right_answer(const ExerciseRun& run) {
    return exact_text(expected_value(question(run.current_question()).quantity, run.properties()));
}

TEST(ExerciseRun, AWholeRunSolvedWithTheKeysAnswers) {
    for (const char* surname : {kPageSurname, "ИВАНОВ", "ЯКОВЛЕВА", "ЩЕРБАКОВ", "ЮДИН"}) {
        ExerciseRun run = started(surname);
        ASSERT_TRUE(run.task()) << surname;
        // Entry n - 1 is the stage after the right answer to question n, not while it is asked.
        // Answer 3 brings the central axes, answer 7 the principal axes and answer 11 the ellipse.
        const DrawingStage stages[kQuestionCount] = {
            DrawingStage::section,        DrawingStage::section,
            DrawingStage::central_axes,   DrawingStage::central_axes,
            DrawingStage::central_axes,   DrawingStage::central_axes,
            DrawingStage::principal_axes, DrawingStage::principal_axes,
            DrawingStage::principal_axes, DrawingStage::principal_axes,
            DrawingStage::ellipse};
        for (int n = 1; n <= kQuestionCount; ++n) {
            ASSERT_EQ(run.current_question(), n);
            EXPECT_EQ(run.screen().message, question(n).asks);
            run.submit_answer(right_answer(run));
            EXPECT_EQ(run.screen().verdict, kVerdictRight);
            EXPECT_TRUE(run.screen().results[static_cast<std::size_t>(n - 1)]) << n;
            EXPECT_EQ(run.screen().stage, stages[n - 1]) << n;
            EXPECT_EQ(run.screen().input, "");
        }
        EXPECT_TRUE(run.screen().solved);
        // Zero means that no question is being asked; the loops in the tests below use it as their
        // end condition.
        EXPECT_EQ(run.current_question(), 0);
        EXPECT_EQ(run.screen().message, "Задача решена.");  // no journal in this run
        EXPECT_EQ(run.outcome().kind, RunEndKind::solved);
        // Nothing more is judged.
        run.submit_answer("1");
        EXPECT_EQ(run.last_answer()->question, kQuestionCount);
    }
}

TEST(ExerciseRun, AWrongAnswerKeepsTheQuestionAndCounts) {
    ExerciseRun run = started();
    run.submit_answer("4000");
    EXPECT_EQ(run.current_question(), 1);
    EXPECT_EQ(run.screen().error_count, 1);
    EXPECT_EQ(run.screen().verdict, kVerdictWrong);
    EXPECT_NE(run.screen().hint.find("мм²"), std::string::npos);
    EXPECT_EQ(run.screen().input, "4000");  // left to mend
    EXPECT_FALSE(run.screen().results[0]);
    EXPECT_EQ(run.last_answer()->verdict, Verdict::wrong);
    EXPECT_EQ(run.last_answer()->errors, 1);
    // A comma or a text that is no number is a hint and no error.
    run.submit_answer("40,0");
    EXPECT_EQ(run.screen().error_count, 1);
    // A hint also clears the verdict left by the wrong answer before it, so the student does not
    // read the new input as judged wrong.
    EXPECT_EQ(run.screen().verdict, "");
    EXPECT_FALSE(run.screen().hint.empty());
    EXPECT_EQ(run.last_answer()->verdict, Verdict::hint);
    run.submit_answer("40");
    EXPECT_EQ(run.current_question(), 2);
    EXPECT_EQ(run.screen().error_count, 1);  // errors count over the whole run
    EXPECT_EQ(run.screen().hint, "");
}

TEST(ExerciseRun, TheFifthErrorOfTheRunEndsTheTest) {
    ExerciseRun run = started();
    // The answers are 40 and 3, so 1 and 2 miss question 1, 40 passes it, and 7 and 8 miss
    // question 2. The count carries over from question to question, and the 9 that follows is the
    // fifth error.
    const char* typed[] = {"1", "2", "40", "7", "8"};  // two errors on question 1, two on 2
    for (const char* t : typed) run.submit_answer(t);
    EXPECT_EQ(run.screen().error_count, 4);
    EXPECT_FALSE(run.screen().test_failed);
    run.submit_answer("9");
    EXPECT_EQ(run.screen().error_count, 5);
    EXPECT_TRUE(run.screen().test_failed);
    EXPECT_EQ(run.outcome().kind, RunEndKind::failed);
    EXPECT_EQ(run.outcome().question, 2);
    // Nothing more is judged, and the way out is the message box.
    run.submit_answer("3");
    EXPECT_EQ(run.screen().error_count, 5);
    // After a failure the exit question is not offered: the run stays on the exercise screen until
    // the failure message is closed.
    run.ask_exit();
    EXPECT_EQ(run.current_screen(), Screen::exercise);
    run.close_failure_message();
    EXPECT_EQ(run.current_screen(), Screen::ended);
}

// The program records a step only for an Enter the run judged: one it ignores
// says so and leaves the last answer and the count as they were.
TEST(ExerciseRun, AnEnterTheRunDoesNotJudgeSaysSo) {
    struct IgnoredCase {
        const char* name;
        // Held by value, so the loop works on copies and the run named leaving is still at its
        // confirmation when it is used after the loop.
        ExerciseRun run;
        std::optional<int> last_question;  // of the last judged answer, if any
    };
    ExerciseRun before_the_task;
    before_the_task.go_to_test();
    ExerciseRun solved = started();
    while (solved.current_question() != 0) solved.submit_answer(right_answer(solved));
    ExerciseRun failed = started();
    // None of these is 40, so all five errors fall on question 1.
    for (const char* typed : {"1", "2", "3", "4", "5"}) failed.submit_answer(typed);
    ExerciseRun leaving = started();
    leaving.submit_answer("4000");
    leaving.ask_exit();  // the confirmation is up
    IgnoredCase cases[] = {
        {"before the task", before_the_task, std::nullopt},
        {"once solved", solved, kQuestionCount},
        {"after the fifth error", failed, 1},
        {"with the exit confirmation up", leaving, 1},
    };
    for (IgnoredCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ExerciseScreen before = c.run.screen();
        // 40 is the right answer to question 1, so for the run at its confirmation a judged Enter
        // would replace the last answer and move the message on.
        EXPECT_FALSE(c.run.submit_answer("40"));
        // Must stop the test on a mismatch, because the lines below dereference the last answer.
        ASSERT_EQ(c.run.last_answer().has_value(), c.last_question.has_value());
        if (c.last_question) {
            EXPECT_EQ(c.run.last_answer()->question, *c.last_question);
            EXPECT_NE(c.run.last_answer()->typed, "40");
        }
        EXPECT_EQ(c.run.screen().error_count, before.error_count);
        EXPECT_EQ(c.run.screen().message, before.message);
    }
    // Back from the confirmation, the same Enter is judged.
    leaving.cancel_exit();
    EXPECT_TRUE(leaving.submit_answer("40"));
    EXPECT_EQ(leaving.last_answer()->typed, "40");
}

TEST(ExerciseRun, SurnameAndScreens) {
    ExerciseRun run;
    run.enter_surname(kPageSurname);  // not on the rules screen
    EXPECT_FALSE(run.task());
    run.go_to_test();
    run.submit_answer("40");  // before the task
    EXPECT_FALSE(run.last_answer());
    // Lower case is refused: no task is chosen, the hint gives the reason, and the typed text
    // stays in the input line to be corrected.
    run.enter_surname("иванов");
    EXPECT_FALSE(run.task());
    EXPECT_EQ(run.screen().hint, kSurnameRefusal);
    EXPECT_EQ(run.screen().input, "иванов");
    run.enter_surname(kPageSurname);
    ASSERT_TRUE(run.task());
    EXPECT_EQ(run.screen().surname, kPageSurname);
    run.enter_surname("ИВАНОВ");  // the task stays
    EXPECT_EQ(run.screen().surname, kPageSurname);
    run.ask_exit();
    EXPECT_EQ(run.current_screen(), Screen::confirm);
    run.cancel_exit();
    EXPECT_EQ(run.current_screen(), Screen::exercise);
    run.ask_exit();
    run.confirm_exit();
    EXPECT_EQ(run.current_screen(), Screen::ended);
    EXPECT_EQ(run.outcome().kind, RunEndKind::left);
    // Neither the refused surname nor the answer sent before the task counts as an error.
    EXPECT_EQ(outcome_detail(run.outcome()), "оставлен на вопросе 1, ошибок 0");
}

TEST(ExerciseRun, TheClosingTextFollowsTheSaving) {
    ExerciseRun run = started();
    while (run.current_question() != 0) run.submit_answer(right_answer(run));
    run.set_saving({SavingState::saving, ""});
    EXPECT_EQ(run.screen().message, "Задача решена.\nРезультаты сохраняются…");
    // Each state replaces the text of the one before, so a failure can still give way to success.
    // The second field is the reason, and the failure text quotes it.
    run.set_saving({SavingState::failed, "нет связи с сервером"});
    EXPECT_EQ(run.screen().message,
              "Задача решена.\nРезультаты сохранить не удалось: нет связи с сервером. "
              "Попытка будет повторена.");
    run.set_saving({SavingState::saved, ""});
    EXPECT_EQ(run.screen().message, "Ваши данные успешно сохранены. Задача решена.");
}

TEST(RunRecord, WhatAnAnswerRecords) {
    ExerciseRun run = started();
    run.submit_answer("4000");
    EXPECT_EQ(recorded_value(*run.last_answer()), "4000");
    run.submit_answer("40,0");
    EXPECT_EQ(recorded_value(*run.last_answer()), run.screen().hint);
    // The value of the expression is recorded, not its text: (24 + 96) / 40 = 3. That is the
    // answer to question 2, so here it is a wrong answer and question 1 stays.
    run.submit_answer("(24*1+16*6)/40");  // not yet: question 1 is asked
    EXPECT_EQ(recorded_value(*run.last_answer()), "3");
    run.submit_answer("24+16");
    EXPECT_EQ(recorded_value(*run.last_answer()), "40");
    // Question 2 is asked by now, and the value is recorded to six significant digits.
    run.submit_answer("1/3");
    EXPECT_EQ(recorded_value(*run.last_answer()), "0.333333");
    EXPECT_EQ(outcome_word(RunEndKind::failed), "failed");
    // The text for a solved run leaves out the question number, here 12, and names the count of
    // questions; the text for a failed run does name its question.
    EXPECT_EQ(outcome_detail({RunEndKind::solved, 12, 2}), "решены все 11 вопросов, ошибок 2");
    EXPECT_EQ(outcome_detail({RunEndKind::failed, 4, 5}), "окончен пятой ошибкой на вопросе 4");
}

// A consistent record for the known section: the question number changes only after a right
// answer, and the tests below spoil one entry at a time.
std::vector<RecordedAnswer> page_run_answers() {
    return {{1, "4000", RecordedVerdict::wrong},
            {1, "40,0", RecordedVerdict::hint},
            {1, "40", RecordedVerdict::right},
            {2, "3", RecordedVerdict::right},
            {3, "4", RecordedVerdict::right}};
}

TEST(Rejudge, AReplayThatAgrees) {
    const std::vector<RecordedAnswer> answers = page_run_answers();
    const Rejudgement r = rejudge(kPageSurname, answers);
    // Disagreements are numbered from 1, so 0 means that the whole record agrees. The hint adds
    // nothing to the errors, and three questions of eleven do not make a solved run.
    EXPECT_EQ(r.first_disagreeing, 0);
    EXPECT_EQ(r.why, "");
    EXPECT_FALSE(r.solved);
    EXPECT_EQ(r.errors, 1);
}

TEST(Rejudge, AWholeRunSolved) {
    ExerciseRun run = started("ИВАНОВ");
    std::vector<RecordedAnswer> answers;
    while (run.current_question() != 0) {
        // The answer is stored before it is submitted, since submitting moves the run to the next
        // question and both fields would then belong to that one.
        answers.push_back({run.current_question(), right_answer(run), RecordedVerdict::right});
        run.submit_answer(answers.back().typed);
    }
    const Rejudgement r = rejudge("ИВАНОВ", answers);
    EXPECT_EQ(r.first_disagreeing, 0);
    EXPECT_TRUE(r.solved);
    EXPECT_EQ(r.errors, 0);
}

TEST(Rejudge, TheFirstAnswerThatDisagrees) {
    // The index counts from 0 and the reported position from 1: changing entry 3 must be reported
    // as answer 4. In the second case the replay is still at question 2 when the record claims
    // question 3.
    const struct {
        const char* what;
        std::size_t changed;
        RecordedAnswer answer;
        const char* why_part;
    } cases[] = {
        {"another verdict", 3, {2, "3", RecordedVerdict::wrong}, "повтор даёт «верно»"},
        {"another question", 3, {3, "3", RecordedVerdict::right}, "к вопросу 3"},
        {"a hint recorded as wrong", 1, {1, "40,0", RecordedVerdict::wrong}, "«подсказка»"},
    };
    for (const auto& c : cases) {
        std::vector<RecordedAnswer> answers = page_run_answers();
        answers[c.changed] = c.answer;
        const Rejudgement r = rejudge(kPageSurname, answers);
        EXPECT_EQ(r.first_disagreeing, static_cast<int>(c.changed) + 1) << c.what;
        EXPECT_NE(r.why.find(c.why_part), std::string::npos) << c.what << ": " << r.why;
    }
    const std::vector<RecordedAnswer> answers = page_run_answers();
    // A refused surname gives no task, so the very first answer disagrees. With no answers there
    // is nothing to disagree with, even for that surname.
    EXPECT_EQ(rejudge("иванов", answers).first_disagreeing, 1);
    EXPECT_EQ(rejudge("иванов", {}).first_disagreeing, 0);
}

}  // namespace
}  // namespace ellipsa
