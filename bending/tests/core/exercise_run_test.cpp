/*
 * Tests the states of a run without any window, then the replay that judges recorded answers
 * again. A run goes from the rules to the surname and through the questions one at a time, and
 * ends solved, failed at the fifth error, or left by way of the exit question. Right answers move
 * it on and fill the results, wrong ones only add to the error count, and hints do neither. The
 * printed key and the replay are held against the same questions, so a change in their order or
 * tolerance can show in several tests.
 */
#include "exercise_run.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

#include "answer_key.h"
#include "rejudge.h"
#include "results_view.h"

namespace epyura {
namespace {

// The answer a student who solved the task types.
std::string right_answer(const Question& q) {
    if (q.asks == Asks::ibeam) return q.expected_text;
    char text[32];
    // Written with a decimal point, since a comma would be judged a hint and leave the run at the
    // same question.
    std::snprintf(text, sizeof text, "%.6g", q.expected);
    return text;
}

// Gives a run that waits at question 1, with the beam already chosen by the surname.
ExerciseRun started(const char* surname) {
    ExerciseRun run;
    run.go_to_test();
    EXPECT_TRUE(run.enter_surname(surname));
    return run;
}

TEST(ExerciseRun, ScreensMoveAsTheButtonsSay) {
    ExerciseRun run;
    EXPECT_EQ(run.screen(), Screen::rules);
    run.ask_exit();  // no "Выход" on the rules screen
    EXPECT_EQ(run.screen(), Screen::rules);
    run.go_to_test();
    EXPECT_EQ(run.message(), kStartPrompt);
    run.ask_exit();
    EXPECT_EQ(run.screen(), Screen::confirm);
    // Cancelling has to restore the screen together with its message, so that the student goes on
    // where the exit question interrupted.
    run.cancel_exit();
    EXPECT_EQ(run.screen(), Screen::exercise);
    EXPECT_EQ(run.message(), kStartPrompt);
    run.ask_exit();
    run.confirm_exit();
    EXPECT_EQ(run.screen(), Screen::ended);

    // A second run is needed because the first has already ended.
    ExerciseRun other;
    other.leave_from_rules();
    EXPECT_EQ(other.screen(), Screen::ended);
}

TEST(ExerciseRun, RefusedSurnameKeepsTheRunWaiting) {
    ExerciseRun run;
    run.go_to_test();
    EXPECT_FALSE(run.enter_surname("петров"));
    EXPECT_EQ(run.stage(), Stage::surname);
    EXPECT_EQ(run.message(), kSurnameRefusal);
    // Before a surname is accepted there is no question to judge, so the result is empty rather
    // than a wrong verdict, and no error can come of it.
    EXPECT_FALSE(run.submit_answer("35"));
    EXPECT_TRUE(run.enter_surname("ПЕТРОВ"));
    EXPECT_EQ(run.stage(), Stage::questions);
    EXPECT_FALSE(run.enter_surname("ИВАНОВ"));  // chosen once per run
    EXPECT_EQ(run.surname(), "ПЕТРОВ");
}

TEST(ExerciseRun, WrongAnswerKeepsTheQuestionAndCounts) {
    ExerciseRun run = started("ААШАРРААА");
    const auto j = run.submit_answer("-35");
    // ASSERT, because the next line dereferences the judgement.
    ASSERT_TRUE(j);
    EXPECT_EQ(j->verdict, Verdict::wrong);
    EXPECT_EQ(run.current(), 0u);
    EXPECT_EQ(run.error_count(), 1);
    EXPECT_EQ(run.verdict(), kVerdictWrong);
    EXPECT_EQ(run.remark(), "Знак перепутан: проверьте правило знаков.");
    // A wrong value is not entered in the results, not even provisionally.
    EXPECT_FALSE(run.results().reaction_a);
    // A comma is a hint: not counted, the question stays.
    EXPECT_EQ(run.submit_answer("35,0")->verdict, Verdict::hint);
    EXPECT_EQ(run.error_count(), 1);
    EXPECT_EQ(run.current(), 0u);
    EXPECT_EQ(run.submit_answer("35")->verdict, Verdict::right);
    EXPECT_EQ(run.verdict(), kVerdictRight);
    EXPECT_EQ(run.current(), 1u);
    EXPECT_EQ(run.error_count(), 1);  // the errors of a run add up
    EXPECT_EQ(run.results().reaction_a, 35);
    // The equilibrium check needs both reactions, so it stays empty until RB = 25 is answered as
    // well.
    EXPECT_TRUE(run.results().equilibrium_check.empty());
    run.submit_answer("25");
    EXPECT_EQ(run.results().equilibrium_check, "ΣY = 35 + 25 − 10·4 − 20 = 0");
}

TEST(ExerciseRun, FifthErrorInTheRunEndsTheTest) {
    ExerciseRun run = started("ААШАРРААА");
    // Two errors on question 1 and two on question 2 make four in the run. No single question
    // collects five, so the fifth error below ends the test only if errors are added up across
    // questions.
    for (int i = 0; i < 2; ++i) run.submit_answer("1");
    run.submit_answer("35");
    for (int i = 0; i < 2; ++i) run.submit_answer("1");
    EXPECT_EQ(run.stage(), Stage::questions);
    EXPECT_EQ(run.error_count(), 4);
    run.submit_answer("1");
    EXPECT_EQ(run.stage(), Stage::failed);
    EXPECT_EQ(run.error_count(), 5);
    EXPECT_EQ(run.outcome_word(), "failed");
    // The question is numbered from 1 here, while current() counts from 0.
    EXPECT_EQ(run.outcome_detail(), "окончен пятой ошибкой на вопросе 2");
    EXPECT_FALSE(run.submit_answer("25"));  // nothing more is judged
    // Failing changes the stage but not the screen: the exercise stays visible behind the failure
    // message, and only closing that message ends the run.
    EXPECT_EQ(run.screen(), Screen::exercise);
    run.close_failure_message();
    EXPECT_EQ(run.screen(), Screen::ended);
}

TEST(ExerciseRun, ValuesWithoutAJumpAreFilledWithoutAsking) {
    ExerciseRun run = started("ААШАРРААА");
    const std::vector<Question> qs = run.questions();
    // The six are RA, RB, then Qy and Mz at both ends of section I.
    for (std::size_t i = 0; i < 6; ++i) run.submit_answer(right_answer(qs[i]));
    // Mz(1−) = 30 is right: Mz(1+) follows, as no concentrated moment acts at 1 м.
    ASSERT_EQ(run.results().sections.size(), 2u);
    EXPECT_EQ(run.results().sections[1].moment_start, 30);
    EXPECT_FALSE(run.results().sections[1].shear_start);  // F at 1 м: a jump, asked next
}

TEST(ExerciseRun, TableShowsZ0OnlyOnceAnswered) {
    ExerciseRun run = started("ААШАРРААА");
    const std::vector<Question> qs = run.questions();
    // Takes the run by reference, so each call reads the table as it stands at that moment.
    auto headers = [&run] {
        std::string all;
        for (const TableColumn& c : table_columns(run.solution(), run.results())) all += c.z + "|";
        return all;
    };
    // A column headed z0 = 1.5 at this point would show the student the answer to a later
    // question.
    EXPECT_EQ(headers(), "0|1 (слева)|1 (справа)|4|");
    // The loop has no bound of its own: it relies on this beam having a point of zero shear, and
    // so a question about the moment there. It stops before answering that question.
    for (std::size_t i = 0; qs[i].asks != Asks::moment_at_zero_shear; ++i) {
        run.submit_answer(right_answer(qs[i]));
    }
    EXPECT_EQ(headers(), "0|1 (слева)|1 (справа)|z0 = 1.5|4|");
    const std::vector<TableColumn> columns = table_columns(run.solution(), run.results());
    // Qy is zero at z0 by definition, so the cell is filled as soon as z0 is known, without a
    // question.
    EXPECT_EQ(columns[3].shear, "0");
    EXPECT_EQ(columns[3].moment, "");  // Mz at z0 is the next question
    EXPECT_EQ(columns[4].shear, "−25");
}

// The parameter is the surname, which alone decides the beam and its questions.
class WholeRun : public ::testing::TestWithParam<const char*> {};

TEST_P(WholeRun, SolvedWithTheKeysAnswers) {
    ExerciseRun run = started(GetParam());
    const std::vector<Question> qs = run.questions();
    for (const Question& q : qs) {
        // Stops at the first answer not accepted; the run would stay at that question and judge
        // the answers after it against the wrong one.
        ASSERT_EQ(run.submit_answer(right_answer(q))->verdict, Verdict::right) << q.subject;
    }
    EXPECT_EQ(run.stage(), Stage::solved);
    EXPECT_EQ(run.error_count(), 0);
    EXPECT_EQ(run.outcome_word(), "solved");
    // Every cell of the table is filled by then.
    const Results& r = run.results();
    EXPECT_TRUE(r.reaction_a);
    EXPECT_FALSE(r.equilibrium_check.empty());
    for (std::size_t i = 0; i < r.sections.size(); ++i) {
        const SectionCells& c = r.sections[i];
        EXPECT_TRUE(c.shear_start && c.shear_end && c.moment_start && c.moment_end) << i;
        // Not every section has a point of zero shear, so the cell must be filled exactly where
        // the solution has one.
        EXPECT_EQ(c.zero_shear.has_value(), run.solution().sections[i].zero_shear.has_value());
    }
    EXPECT_TRUE(r.largest_moment);
    EXPECT_FALSE(r.ibeam.empty());
    // The closing text follows the journal's saving state.
    EXPECT_EQ(run.message(), kSolvedText);
    // The same solved run is put through the saving states in turn; each call replaces the
    // previous state, and the message is built from the latest one.
    run.set_saving({SavingState::saved, ""});
    EXPECT_EQ(run.message(), kClosingText);
    run.set_saving({SavingState::kept, ""});
    EXPECT_EQ(run.message(),
              "Задача решена.\nРезультаты сохранены на этом компьютере и будут отправлены на "
              "сервер, когда он ответит.");
    // The third field is a note added on a line of its own after the closing text, even though
    // saving succeeded.
    run.set_saving({SavingState::saved, "", "Повреждённый журнал отложен."});
    EXPECT_EQ(run.message(), std::string(kClosingText) + "\nПовреждённый журнал отложен.");
    // Here the second field is the reason, set into the sentence after the colon.
    run.set_saving({SavingState::failed, "на диске нет места"});
    EXPECT_EQ(run.message(),
              "Задача решена.\nРезультаты сохранить не удалось: на диске нет места. Попытка "
              "будет повторена.");
}

// The page's beam, an overhang, a cantilever, a three-section beam with a couple.
INSTANTIATE_TEST_SUITE_P(Surnames, WholeRun,
                         ::testing::Values("ААШАРРААА", "ПЕТРОВ", "СИДОРЕНКО", "ЯКОВЛЕВА",
                                           "ШЕВЧЕНКО", "БЕЛОУСОВ", "ЦОЙ", "ЮДИНА"));

// The teacher's key, as printed, solves the run: its rounded values lie within
// every question's tolerance.
TEST_P(WholeRun, SolvedWithThePrintedKey) {
    ExerciseRun run = started(GetParam());
    std::istringstream key(answer_key(GetParam()));
    std::string line;
    int answered = 0;
    while (std::getline(key, line)) {
        // Only lines that begin with a digit hold answers; headings and blank lines are passed
        // over.
        if (line.empty() || line[0] < '0' || line[0] > '9') continue;
        std::vector<std::string> fields;
        std::istringstream split(line);
        // Fields are separated by tabs and the third is the value to type. The key has to list the
        // answers in the order the run asks for them, since each goes to whatever question is
        // current.
        for (std::string field; std::getline(split, field, '\t');) fields.push_back(field);
        ASSERT_GE(fields.size(), 3u);
        ASSERT_EQ(run.submit_answer(fields[2])->verdict, Verdict::right) << line;
        ++answered;
    }
    // Shows that the filter above dropped no answer line and let no extra one in.
    EXPECT_EQ(answered, static_cast<int>(run.questions().size()));
    EXPECT_EQ(run.stage(), Stage::solved);
}

TEST(Rejudge, AgreesWithTheRunItReplays) {
    // Each record holds the question number from 1, the typed text and the verdict given at the
    // time. Question 1 appears three times because neither a wrong answer nor a hint moves the run
    // on.
    const std::vector<RecordedAnswer> answers = {
        {1, "-35", RecordedVerdict::wrong}, {1, "35,5", RecordedVerdict::hint},
        {1, "35", RecordedVerdict::right},  {2, "25", RecordedVerdict::right},
        {3, "35", RecordedVerdict::right},
    };
    const Rejudgement r = rejudge("ААШАРРААА", answers);
    // Zero means that no answer disagrees, as positions count from 1. Of the first two records
    // only "-35" is an error, and three right answers do not yet solve the beam.
    EXPECT_EQ(r.first_disagreeing, 0);
    EXPECT_EQ(r.why, "");
    EXPECT_FALSE(r.solved);
    EXPECT_EQ(r.errors, 1);
}

TEST(Rejudge, FindsTheFirstAnswerThatDisagrees) {
    struct Case {
        std::vector<RecordedAnswer> answers;
        // The position in the list of answers, not the question number: in the second case the
        // answer recorded for question 3 is reported as 2.
        int first;
    };
    const Case cases[] = {
        // A verdict the replay does not give.
        {{{1, "35", RecordedVerdict::right}, {2, "24", RecordedVerdict::right}}, 2},
        // An answer recorded for another question than the replay is at.
        {{{1, "35", RecordedVerdict::right}, {3, "35", RecordedVerdict::right}}, 2},
        {{{2, "25", RecordedVerdict::right}}, 1},
        // An answer after the fifth error.
        {{{1, "1", RecordedVerdict::wrong},
          {1, "1", RecordedVerdict::wrong},
          {1, "1", RecordedVerdict::wrong},
          {1, "1", RecordedVerdict::wrong},
          {1, "1", RecordedVerdict::wrong},
          {1, "35", RecordedVerdict::right}},
         6},
    };
    for (const Case& c : cases) {
        const Rejudgement r = rejudge("ААШАРРААА", c.answers);
        EXPECT_EQ(r.first_disagreeing, c.first);
        EXPECT_FALSE(r.why.empty());
    }
    // A refused surname gives no beam to judge by, so the very first answer already disagrees.
    EXPECT_EQ(rejudge("иванов", std::vector<RecordedAnswer>{{1, "1", RecordedVerdict::wrong}})
                  .first_disagreeing,
              1);
}

TEST(Rejudge, ReplaysASolvedRun) {
    ExerciseRun run = started("ШЕВЧЕНКО");
    std::vector<RecordedAnswer> answers;
    // The run only supplies the questions and is never answered itself. With every answer right,
    // question numbers equal positions in the list, so the size before adding plus one gives 1, 2,
    // 3 and so on.
    for (const Question& q : run.questions()) {
        answers.push_back(
            {static_cast<int>(answers.size()) + 1, right_answer(q), RecordedVerdict::right});
    }
    const Rejudgement r = rejudge("ШЕВЧЕНКО", answers);
    EXPECT_EQ(r.first_disagreeing, 0);
    EXPECT_TRUE(r.solved);
    EXPECT_EQ(r.errors, 0);
}

}  // namespace
}  // namespace epyura
