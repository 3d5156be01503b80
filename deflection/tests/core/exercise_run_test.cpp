#include "exercise_run.h"

#include <gtest/gtest.h>

#include <string>

#include "number_text.h"
#include "rejudge.h"

namespace progib::testing {
namespace {

// The right answer to the question the run is at, as a student types it.
std::string right_answer(const ExerciseRun& run) {
    const PosedQuestion& q = run.questions()[static_cast<std::size_t>(run.current_question() - 1)];
    if (q.is_choice()) return std::string(q.expected == 1 ? kCheckMet : kCheckNotMet);
    return number_text(q.expected, 8);
}

void answer_right(ExerciseRun& run) {
    const PosedQuestion& q = run.questions()[static_cast<std::size_t>(run.current_question() - 1)];
    if (q.is_choice()) {
        run.choose_check(q.expected == 1);
    } else {
        run.submit_answer(right_answer(run));
    }
}

ExerciseRun started(const char* surname) {
    ExerciseRun run;
    run.go_to_test();
    run.enter_surname(surname);
    return run;
}

// A whole run driven headless, for surnames of each kind of beam.
class WholeRun : public ::testing::TestWithParam<const char*> {};

TEST_P(WholeRun, RightAnswersSolveItAndFillTheTableAndTheDrawing) {
    ExerciseRun run = started(GetParam());
    ASSERT_TRUE(run.task().has_value());
    const std::size_t count = run.questions().size();
    EXPECT_EQ(run.screen().question_number, "1 из " + std::to_string(count));
    EXPECT_FALSE(run.screen().drawing.moment_diagram);
    for (std::size_t i = 0; i < count; ++i) {
        const PosedQuestion& q = run.questions()[i];
        EXPECT_EQ(run.screen().message, q.text);
        EXPECT_EQ(run.screen().choice_visible, q.is_choice());
        answer_right(run);
        EXPECT_EQ(run.last_step()->verdict, Verdict::right) << q.subject;
        EXPECT_EQ(run.screen().results.size(), i + 1);
    }
    EXPECT_TRUE(run.screen().solved);
    EXPECT_EQ(run.outcome(), RunEndKind::solved);
    EXPECT_EQ(run.screen().error_count, 0);
    const DrawingState& drawing = run.screen().drawing;
    EXPECT_TRUE(drawing.moment_diagram && drawing.deflected_axis);
    // Every named point and the greatest deflection are marked.
    EXPECT_EQ(drawing.points.size(), named_points(run.task()->beam).size() + 1);
    EXPECT_TRUE(drawing.points.back().greatest);
    EXPECT_EQ(run.screen().message, std::string(kSolvedText));  // the journal is off
    // Nothing is judged once solved.
    run.submit_answer("1");
    EXPECT_EQ(run.screen().results.size(), count);
}

INSTANTIATE_TEST_SUITE_P(Surnames, WholeRun,
                         ::testing::Values("ИВАНОВ", "КАРАНДАШ", "ПЕТРОВА", "АБВГДЕЖЗИ",
                                           "ЯЮЭЬЫЪЩШЧ"));

TEST(Run, DrawingGrowsWithTheAnswers) {
    ExerciseRun run = started("ПЕТРОВА");  // a beam on two supports
    answer_right(run);                     // EJ
    answer_right(run);                     // RA
    EXPECT_FALSE(run.screen().drawing.moment_diagram);
    answer_right(run);  // RB: M is known
    EXPECT_TRUE(run.screen().drawing.moment_diagram);
    EXPECT_FALSE(run.screen().drawing.deflected_axis);
    answer_right(run);  // θ0: the axis is known
    EXPECT_TRUE(run.screen().drawing.deflected_axis);
    EXPECT_TRUE(run.screen().drawing.points.empty());
    answer_right(run);  // the first deflection is marked with the value typed
    ASSERT_EQ(run.screen().drawing.points.size(), 1u);
    EXPECT_DOUBLE_EQ(run.screen().drawing.points[0].z, run.questions()[4].z);
}

TEST(Run, WrongAnswerKeepsTheQuestionAndCountsAnErrorAHintDoesNot) {
    ExerciseRun run = started("ПЕТРОВА");
    run.submit_answer("1");
    EXPECT_EQ(run.current_question(), 1);
    EXPECT_EQ(run.screen().error_count, 1);
    EXPECT_EQ(run.screen().input, "1");
    EXPECT_EQ(run.screen().verdict.rfind(kVerdictWrong, 0), 0u);
    EXPECT_EQ(run.last_step()->verdict, Verdict::wrong);
    run.submit_answer("3680,5");  // a comma: a hint
    EXPECT_EQ(run.screen().error_count, 1);
    EXPECT_EQ(run.last_step()->verdict, Verdict::hint);
    run.submit_answer("");
    EXPECT_EQ(run.screen().error_count, 1);
    answer_right(run);
    EXPECT_EQ(run.current_question(), 2);
    EXPECT_EQ(run.screen().input, "");
    EXPECT_EQ(run.screen().verdict, kVerdictRight);
}

TEST(Run, FifthErrorInTheRunEndsTheTest) {
    ExerciseRun run = started("ПЕТРОВА");
    run.submit_answer("1");
    run.submit_answer("1");
    answer_right(run);  // errors count over the whole run, not per question
    run.submit_answer("1");
    run.submit_answer("1");
    EXPECT_FALSE(run.screen().test_failed);
    run.submit_answer("1");
    EXPECT_TRUE(run.screen().test_failed);
    EXPECT_EQ(run.screen().verdict, kFifthErrorMessage);
    EXPECT_EQ(run.outcome(), RunEndKind::failed);
    EXPECT_EQ(run.outcome_detail(), "окончен пятой ошибкой на вопросе 2");
    answer_right(run);  // nothing more is judged
    EXPECT_EQ(run.current_question(), 2);
    run.close_failure_message();
    EXPECT_EQ(run.current_screen(), Screen::ended);
}

TEST(Run, ScreensAndExitKeepTheRun) {
    ExerciseRun run;
    EXPECT_EQ(run.current_screen(), Screen::rules);
    run.enter_surname("ИВАНОВ");  // not on the rules screen
    EXPECT_FALSE(run.task().has_value());
    run.go_to_test();
    run.enter_surname("ivanov");
    EXPECT_FALSE(run.task().has_value());
    EXPECT_EQ(run.screen().verdict, kSurnameRefusal);
    EXPECT_EQ(run.screen().input, "ivanov");
    run.enter_surname("ИВАНОВ");
    run.submit_answer("7");
    run.ask_exit();
    EXPECT_EQ(run.current_screen(), Screen::confirm);
    run.submit_answer("1");  // not while the confirmation is shown
    run.cancel_exit();
    EXPECT_EQ(run.current_screen(), Screen::exercise);
    EXPECT_EQ(run.screen().error_count, 1);
    EXPECT_EQ(run.outcome(), RunEndKind::left);
    EXPECT_EQ(run.outcome_detail(), "оставлен на вопросе 1, ошибок 1");
    run.ask_exit();
    run.confirm_exit();
    EXPECT_EQ(run.current_screen(), Screen::ended);

    ExerciseRun leaving;
    leaving.leave_from_rules();
    EXPECT_EQ(leaving.current_screen(), Screen::ended);
}

// The closing text in each of the journal's states: "saved" only when the run's
// end is stored, "kept on this computer" told apart from it, "not saved" with the
// reason, and the journal's notice on a line of its own while there is a journal.
struct ClosingCase {
    const char* what;
    Saving saving;
    std::string text;
};

const std::string kKept =
    "Задача решена.\nРезультаты сохранены на этом компьютере и будут отправлены на сервер, "
    "когда он ответит.";
const std::string kFailedNoSpace =
    "Задача решена.\nРезультаты сохранить не удалось: на диске нет места. Попытка будет "
    "повторена.";
const std::string kMovedAside = "Файл журнала был повреждён и отложен (j.bad), начат новый журнал.";

const ClosingCase kClosingCases[] = {
    {"no journal", {SavingState::off, ""}, "Задача решена."},
    {"on its way", {SavingState::saving, ""}, "Задача решена.\nРезультаты сохраняются…"},
    {"stored", {SavingState::saved, ""}, "Ваши данные успешно сохранены. Задача решена."},
    {"kept on this computer", {SavingState::kept, ""}, kKept},
    {"not saved", {SavingState::failed, "на диске нет места"}, kFailedNoSpace},
    {"stored, journal moved aside",
     {SavingState::saved, "", kMovedAside},
     "Ваши данные успешно сохранены. Задача решена.\n" + kMovedAside},
    {"kept, journal moved aside", {SavingState::kept, "", kMovedAside}, kKept + "\n" + kMovedAside},
    {"on its way, journal moved aside",
     {SavingState::saving, "", kMovedAside},
     "Задача решена.\nРезультаты сохраняются…\n" + kMovedAside},
    {"not saved, journal moved aside",
     {SavingState::failed, "на диске нет места", kMovedAside},
     kFailedNoSpace + "\n" + kMovedAside},
    {"no journal, a stale notice", {SavingState::off, "", kMovedAside}, "Задача решена."},
};

TEST(ClosingText, TellsEachSavingState) {
    for (const ClosingCase& c : kClosingCases) EXPECT_EQ(closing_text(c.saving), c.text) << c.what;
}

TEST(Run, ClosingTextFollowsTheSaving) {
    ExerciseRun run = started("ИВАНОВ");
    // Before the end the question stays on screen whatever the journal does.
    run.set_saving({SavingState::saved, ""});
    EXPECT_EQ(run.screen().message, run.questions()[0].text);
    while (!run.screen().solved) answer_right(run);
    EXPECT_EQ(run.screen().message, kSavedClosingText);  // the state set before the end
    for (const ClosingCase& c : kClosingCases) {
        run.set_saving(c.saving);
        EXPECT_EQ(run.screen().message, c.text) << c.what;
    }
}

// An action is judged, and so recorded, only where the run takes an answer.
TEST(Run, OnlyAnActionThatJudgedSaysSo) {
    ExerciseRun run;
    EXPECT_FALSE(run.submit_answer("1"));  // the rules screen
    run.go_to_test();
    EXPECT_FALSE(run.submit_answer("1"));  // no surname yet
    EXPECT_FALSE(run.enter_surname("ivanov"));
    EXPECT_TRUE(run.enter_surname("ПЕТРОВА"));
    EXPECT_FALSE(run.enter_surname("ИВАНОВ"));  // the task is chosen once
    EXPECT_FALSE(run.choose_check(true));       // the first question is typed
    EXPECT_TRUE(run.submit_answer("1,5"));      // a hint is judged too
    EXPECT_EQ(run.judged_count(), 1);
    run.ask_exit();
    EXPECT_FALSE(run.submit_answer("1"));  // not while the confirmation is up
    run.cancel_exit();
    while (!run.questions()[static_cast<std::size_t>(run.current_question() - 1)].is_choice()) {
        answer_right(run);
    }
    const int judged = run.judged_count();
    EXPECT_FALSE(run.submit_answer("1"));  // the check is chosen, not typed
    EXPECT_EQ(run.judged_count(), judged);
    EXPECT_TRUE(run.choose_check(true));
    while (!run.screen().solved) answer_right(run);
    EXPECT_FALSE(run.submit_answer("1"));
    EXPECT_FALSE(run.choose_check(false));

    ExerciseRun failed = started("ПЕТРОВА");
    for (int i = 0; i < kErrorsThatEndTheTest; ++i) EXPECT_TRUE(failed.submit_answer("1"));
    EXPECT_FALSE(failed.submit_answer("1"));
    EXPECT_EQ(failed.judged_count(), kErrorsThatEndTheTest);
}

// Replays of recorded runs: the real run's own steps agree; a changed verdict,
// a step for another question and steps after the end do not.
TEST(Rejudge, ReplaysARecordedRun) {
    ExerciseRun run = started("КАРАНДАШ");
    std::vector<RecordedAnswer> answers;
    auto record = [&] {
        const JudgedStep& step = *run.last_step();
        answers.push_back({step.question, step.typed,
                           step.verdict == Verdict::right   ? RecordedVerdict::right
                           : step.verdict == Verdict::wrong ? RecordedVerdict::wrong
                                                            : RecordedVerdict::hint});
    };
    run.submit_answer("5");
    record();
    run.submit_answer("5,5");
    record();
    while (!run.screen().solved) {
        answer_right(run);
        record();
    }
    Rejudgement agreed = rejudge("КАРАНДАШ", answers);
    EXPECT_EQ(agreed.first_disagreeing, 0);
    EXPECT_EQ(agreed.why, "");
    EXPECT_TRUE(agreed.solved);
    EXPECT_EQ(agreed.errors, 1);

    std::vector<RecordedAnswer> changed = answers;
    changed[3].verdict = RecordedVerdict::wrong;
    const Rejudgement verdict = rejudge("КАРАНДАШ", changed);
    EXPECT_EQ(verdict.first_disagreeing, 4);
    EXPECT_NE(verdict.why.find("повтор даёт «верно»"), std::string::npos) << verdict.why;

    changed = answers;
    changed[2].question = 5;
    EXPECT_EQ(rejudge("КАРАНДАШ", changed).first_disagreeing, 3);

    changed = answers;
    changed.push_back({static_cast<int>(run.questions().size()), "1", RecordedVerdict::wrong});
    EXPECT_EQ(rejudge("КАРАНДАШ", changed).first_disagreeing, static_cast<int>(changed.size()));
    // Another surname poses other values.
    EXPECT_NE(rejudge("ИВАНОВ", answers).first_disagreeing, 0);
    EXPECT_EQ(rejudge("ivanov", answers).first_disagreeing, 1);
}

}  // namespace
}  // namespace progib::testing
