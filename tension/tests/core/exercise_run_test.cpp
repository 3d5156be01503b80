#include "exercise_run.h"

#include <gtest/gtest.h>

#include <charconv>
#include <string>

#include "questions.h"
#include "run_record.h"
#include "scripted_student.h"

namespace tensiq {
namespace {

using testing::BarPhysics;
using testing::right_answer;

ExerciseRun run_at_first_question(const std::string& surname) {
    ExerciseRun run;
    run.go_to_test();
    run.enter_surname(surname);
    return run;
}

void answer_right_up_to(ExerciseRun& run, int last_question) {
    for (int n = run.question_to_judge(); n <= last_question; ++n) {
        run.submit_answer(right_answer(n, *run.scheme()));
        ASSERT_EQ(run.exercise_screen().verdict, kVerdictRight)
            << "question " << n << ": " << right_answer(n, *run.scheme());
    }
}

double read_double(const std::string& text) {
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

TEST(ExerciseRunTest, ScreensBeforeTheSurname) {
    ExerciseRun run;
    EXPECT_EQ(run.current_screen(), Screen::rules);
    run.go_to_test();
    ASSERT_EQ(run.current_screen(), Screen::exercise);
    const ExerciseScreen& s = run.exercise_screen();
    EXPECT_EQ(s.message, kStartPrompt);
    EXPECT_TRUE(s.surname_button_visible);
    EXPECT_FALSE(s.answer_button_visible);
    EXPECT_FALSE(s.question_number_visible);
    EXPECT_EQ(s.value_captions[0], "");
    // Answers count only after a scheme is chosen.
    run.submit_answer("0");
    EXPECT_EQ(s.question_number, "1");
    EXPECT_EQ(s.verdict, "");
    // "Выход", "Нет" keeps the start prompt.
    run.ask_exit();
    EXPECT_EQ(run.current_screen(), Screen::confirm);
    run.cancel_exit();
    EXPECT_EQ(run.current_screen(), Screen::exercise);
    EXPECT_EQ(s.message, kStartPrompt);
    // The rules screen is shown once.
    run.go_to_test();
    EXPECT_EQ(run.current_screen(), Screen::exercise);
    run.ask_exit();
    run.confirm_exit();
    EXPECT_EQ(run.current_screen(), Screen::ended);
}

TEST(ExerciseRunTest, LeavingFromTheRulesAsksNothing) {
    ExerciseRun run;
    run.leave_from_rules();
    EXPECT_EQ(run.current_screen(), Screen::ended);
}

TEST(ExerciseRunTest, RefusedSurnameChangesOnlyTheMessage) {
    ExerciseRun run;
    run.go_to_test();
    run.enter_surname("Петров");
    const ExerciseScreen& s = run.exercise_screen();
    EXPECT_EQ(s.message, kSurnameRefusal);
    EXPECT_EQ(s.input, "Петров");
    EXPECT_TRUE(s.surname_button_visible);
    EXPECT_FALSE(s.answer_button_visible);
    EXPECT_FALSE(s.question_number_visible);
    EXPECT_EQ(s.surname, "");
    EXPECT_FALSE(run.scheme().has_value());
    // The corrected surname works like a first attempt.
    run.enter_surname("ПЕТРОВ");
    EXPECT_TRUE(run.scheme().has_value());
    EXPECT_EQ(s.message, question(1).text);
}

TEST(ExerciseRunTest, ChosenSchemeFillsTheDataPanel) {
    ExerciseRun run = run_at_first_question("КАРАНДАШК5");
    const ExerciseScreen& s = run.exercise_screen();
    EXPECT_EQ(s.value_captions, (std::array<std::string, 9>{"12", "25", "20", "32", "28", "10",
                                                            "0.5", "1.5", "1.8"}));
    EXPECT_EQ(s.signed_captions, (std::array<std::string, 9>{"-12", "25", "20", "-32", "-28", "-10",
                                                             "0.5", "1.5", "1.8"}));
    EXPECT_EQ(s.value_in_red, (std::array<bool, 9>{}));
    EXPECT_EQ(s.surname, "КАРАНДАШК5");
    EXPECT_EQ(s.input, "");
    EXPECT_FALSE(s.surname_button_visible);
    EXPECT_TRUE(s.answer_button_visible);
    EXPECT_TRUE(s.question_number_visible);
    EXPECT_EQ(s.question_number, "1");
    // The scheme is chosen once per run.
    run.enter_surname("Б");
    EXPECT_EQ(s.value_captions[0], "12");

    ExerciseRun row_one = run_at_first_question("Б");
    EXPECT_EQ(row_one.exercise_screen().value_in_red,
              (std::array<bool, 9>{false, false, false, false, false, true, false, false, false}));
    EXPECT_EQ(row_one.exercise_screen().value_captions[5], "0");
}

// A student who answers everything right reaches the closing text, and the free-end
// elongation agrees with the physics of the bar.
class WholeRunTest : public ::testing::TestWithParam<std::string> {};

TEST_P(WholeRunTest, AllRightReachesTheEnd) {
    ExerciseRun run = run_at_first_question(GetParam());
    ASSERT_TRUE(run.scheme().has_value());
    answer_right_up_to(run, kQuestionCount);
    const ExerciseScreen& s = run.exercise_screen();
    // No journal has said that the record is saved: the closing text claims nothing.
    EXPECT_EQ(s.message, kSolvedText);
    EXPECT_EQ(s.question_number, "28");
    EXPECT_EQ(s.error_count, "0");
    EXPECT_EQ(s.input, "");
    for (const auto& segment : s.results.diagram) EXPECT_TRUE(segment.has_value());

    const BarPhysics physics(*run.scheme());
    const double expected = physics.free_end_elongation_cm();
    ASSERT_FALSE(s.results.free_end_elongation.empty());
    const double shown = read_double(s.results.free_end_elongation);
    EXPECT_NEAR(shown, expected, 1e-6 * std::max(1.0, std::fabs(expected)))
        << s.results.free_end_elongation;
    for (int segment = 1; segment <= 3; ++segment) {
        const auto k = static_cast<std::size_t>(segment - 1);
        EXPECT_NEAR(read_double(s.results.near_value[k]), physics.near_force(segment), 1e-4);
        EXPECT_NEAR(read_double(s.results.far_value[k]), physics.far_force(segment), 1e-4);
    }
}

// Row one everywhere; the worked example; a zero force at the first joint; the
// letters of rows 9 and 10; a free end without a force; a fixed end whose force is 0
// but comes out of single-precision sums as a few millionths.
INSTANTIATE_TEST_SUITE_P(Schemes, WholeRunTest,
                         ::testing::Values("Б", "КАРАНДАШ", "ЖААПААААА", "ЮЯЫЬЭШЩЪЖ",
                                           "ЭЛЕКТРОСТАНЦИЯ", "БЧРЭУФЛЧЛ"));

TEST(ExerciseRunTest, ErrorCountBelongsToTheQuestion) {
    ExerciseRun run = run_at_first_question("Б");
    const ExerciseScreen& s = run.exercise_screen();
    for (int i = 1; i <= 4; ++i) {
        run.submit_answer("1");
        EXPECT_EQ(s.error_count, std::to_string(i));
        EXPECT_EQ(s.verdict, kVerdictWrong);
        EXPECT_EQ(s.message, question(1).text);
        EXPECT_EQ(s.input, "");
    }
    run.submit_answer("0");
    EXPECT_EQ(s.error_count, "0");
    EXPECT_EQ(s.question_number, "2");
    EXPECT_EQ(s.message, question(2).text);
    for (int i = 0; i < 4; ++i) run.submit_answer("7");
    EXPECT_FALSE(s.test_failed);
    EXPECT_EQ(s.error_count, "4");
    EXPECT_EQ(run.current_screen(), Screen::exercise);
}

// ЦАШЕЭБЧАЗ: segment 1 does not stretch. A formula worth 0 only at the scheme's
// numbers is refused with the hint, keeps the field and is no error; four of
// them and a fifth wrong answer still leave the test running.
TEST(ExerciseRunTest, FormulaRightOnlyAtTheNumbersIsNotAnError) {
    ExerciseRun run = run_at_first_question("ЦАШЕЭБЧАЗ");
    answer_right_up_to(run, 26);
    const ExerciseScreen& s = run.exercise_screen();
    run.submit_answer("P2");
    ASSERT_EQ(s.error_count, "1");
    for (const char* throwaway :
         {"Z1", "Z1-Z1", "Z1*0+0.0001", "P1*L1*Z1-HF*q1*L1*L1*Z1", "Z1", "Z1-Z1"}) {
        run.submit_answer(throwaway);
        EXPECT_EQ(s.verdict, kVerdictNumbersOnly) << throwaway;
        EXPECT_EQ(s.error_count, "1");
        EXPECT_EQ(s.question_number, "27");
        EXPECT_EQ(s.input, throwaway);
        EXPECT_FALSE(s.test_failed);
        ASSERT_TRUE(run.last_submission());
        EXPECT_EQ(submission_result(*run.last_submission()), kVerdictNumbersOnly);
    }
    EXPECT_EQ(s.message, question(27).text);
    EXPECT_TRUE(s.results.free_end_elongation.empty());
    run.submit_answer(right_answer(27, *run.scheme()));
    EXPECT_EQ(s.verdict, kVerdictRight);
    EXPECT_EQ(s.error_count, "0");
    EXPECT_FALSE(s.results.free_end_elongation.empty());
}

TEST(ExerciseRunTest, FifthWrongAnswerEndsTheTest) {
    ExerciseRun run = run_at_first_question("Б");
    answer_right_up_to(run, 3);
    const ExerciseScreen& s = run.exercise_screen();
    for (int i = 0; i < 4; ++i) run.submit_answer("P2");
    EXPECT_FALSE(s.test_failed);
    run.submit_answer("P3");
    EXPECT_TRUE(s.test_failed);
    EXPECT_EQ(s.error_count, "5");
    EXPECT_EQ(s.verdict, kVerdictWrong);
    EXPECT_EQ(s.question_number, "4");
    EXPECT_EQ(s.message, question(4).text);
    EXPECT_TRUE(s.results.near_value[0].empty());
    // Nothing more is judged; closing the message ends the program.
    run.submit_answer(right_answer(4, *run.scheme()));
    EXPECT_EQ(s.question_number, "4");
    run.close_failure_message();
    EXPECT_EQ(run.current_screen(), Screen::ended);
}

TEST(ExerciseRunTest, ElongationFormulaIsKeptAfterAWrongAnswer) {
    ExerciseRun run = run_at_first_question("КАРАНДАШ");
    const ExerciseScreen& s = run.exercise_screen();
    run.submit_answer("5");  // a wrong answer to another question empties the field
    EXPECT_EQ(s.input, "");
    answer_right_up_to(run, 24);
    EXPECT_EQ(s.input, "");  // question 25 starts empty
    const std::string wrong = "P1*L3*Z3+P2*P3*Z3*Z3";
    run.submit_answer("P2*P3*L3");
    run.submit_answer(wrong);
    EXPECT_EQ(s.verdict, kVerdictWrong);
    EXPECT_EQ(s.input, wrong);
    answer_right_up_to(run, 25);
    EXPECT_EQ(s.input, "");  // question 26 starts empty as well
    run.submit_answer("P1");
    EXPECT_EQ(s.input, "P1");
}

TEST(ExerciseRunTest, AfterTheEndSubmissionsAreJudgedAsTheFirstQuestion) {
    ExerciseRun run = run_at_first_question("Б");
    answer_right_up_to(run, kQuestionCount);
    const ExerciseScreen& s = run.exercise_screen();
    const std::string elongation = s.results.free_end_elongation;
    run.submit_answer("N1MAX/G");
    EXPECT_EQ(s.verdict, kVerdictWrong);
    EXPECT_EQ(s.error_count, "1");
    run.submit_answer("0");
    EXPECT_EQ(s.verdict, kVerdictRight);
    EXPECT_EQ(s.question_number, "29");
    EXPECT_EQ(s.message, question(2).text);
    run.submit_answer("0.5");  // not question 2: still judged as question 1
    EXPECT_EQ(s.verdict, kVerdictWrong);
    EXPECT_EQ(s.results.free_end_elongation, elongation);
}

TEST(ExerciseRunTest, ExitAndBackKeepsEverything) {
    ExerciseRun run = run_at_first_question("КАРАНДАШ");
    answer_right_up_to(run, 5);
    run.submit_answer("3");
    const ExerciseScreen before = run.exercise_screen();
    run.ask_exit();
    EXPECT_EQ(run.current_screen(), Screen::confirm);
    run.submit_answer("28");  // the exercise screen is hidden: nothing is judged
    run.cancel_exit();
    const ExerciseScreen& after = run.exercise_screen();
    EXPECT_EQ(after.message, before.message);
    EXPECT_EQ(after.question_number, "6");
    EXPECT_EQ(after.error_count, "1");
    EXPECT_EQ(after.results.far_value, before.results.far_value);
    EXPECT_EQ(after.results.diagram, before.results.diagram);
}

}  // namespace
}  // namespace tensiq
