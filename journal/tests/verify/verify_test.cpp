// Re-judging recorded runs with the exercises' own rules: genuine runs hold,
// forged ends and changed verdicts are caught at the step that fails.
#include <gtest/gtest.h>

#include "exercise_run.h"
#include "recorder.h"
#include "run_record.h"
#include "scripted_student.h"
#include "verification.h"

namespace journal {
namespace {

// A run with only its start filled in: no steps, no end and an empty replay text. The tests add
// just the parts they want judged.
RunDetails run_of(const std::string& program, const std::string& surname,
                  const std::string& variant) {
    RunDetails run;
    run.summary.start = RunStart{"r1", program, surname, variant, "h", "l", "t0", ""};
    return run;
}

// Numbers steps from 1 in the order they are added and keeps the summary's count equal to the last
// number. With two steps present, the next one gets number 3.
void add_step(RunDetails& run, std::string subject, std::string input, std::string result) {
    const int number = static_cast<int>(run.steps.size()) + 1;
    run.steps.push_back(
        Step{"r1", number, "t", std::move(subject), std::move(input), std::move(result)});
    run.summary.steps = number;
}

// Replaces an end that is already there, which is how a left run is relabelled as solved below.
void end_with(RunDetails& run, const std::string& outcome) {
    run.summary.end = RunEnd{"r1", "t1", outcome, ""};
}

// A genuine tensiq run as the program records it: one wrong answer to question 1,
// then `right` questions answered right.
RunDetails tensiq_run(int right) {
    // The exercise itself is played, so its scheme, verdicts and outcome come from its own rules.
    // The surname must be entered before the scheme is read.
    tensiq::ExerciseRun exercise;
    exercise.go_to_test();
    exercise.enter_surname("КАРАНДАШ");
    RunDetails run = run_of("tensiq", "КАРАНДАШ", tensiq::scheme_text(*exercise.scheme()));
    // Subject and result are made by the exercise's own text functions from the submission just
    // judged, so the wording is not repeated by hand here.
    const auto submit = [&](const std::string& typed) {
        exercise.submit_answer(typed);
        const tensiq::Submission& s = *exercise.last_submission();
        add_step(run, tensiq::submission_subject(s), s.typed, tensiq::submission_result(s));
    };
    // The wrong 1 makes question 1 take two steps, so a run with `right` questions answered has
    // right + 1 steps: tensiq_run(3) has four.
    submit("1");
    for (int n = 1; n <= right; ++n) submit(tensiq::testing::right_answer(n, *exercise.scheme()));
    // With all questions answered the outcome is solved; five leave the run as left, which the
    // forgery test below counts on.
    end_with(run, std::string(tensiq::outcome_word(exercise.outcome().kind)));
    return run;
}

// A run left halfway is as genuine as a solved one, as long as its end says so.
TEST(VerifyTensiq, AGenuineRunIsConfirmedWhetherSolvedOrLeft) {
    EXPECT_EQ(verify_run(tensiq_run(tensiq::kQuestionCount)).status, VerificationStatus::confirmed);
    EXPECT_EQ(verify_run(tensiq_run(5)).status, VerificationStatus::confirmed);
}

// Forged steps are expected at their own number; a false end or scheme belongs to no step and is
// expected as 0.
TEST(VerifyTensiq, ForgeriesAreCaughtAtTheStepThatFails) {
    struct Case {
        const char* what;
        RunDetails run;
        int step;
        const char* why_part;
    };
    RunDetails changed_verdict = tensiq_run(3);
    changed_verdict.steps[0].result = "Правильно";  // the wrong first answer made right
    // Keeps the scheme that fits the surname, so that the only false thing is a solved end with
    // nothing before it.
    RunDetails bare_solved = run_of("tensiq", "КАРАНДАШ", changed_verdict.summary.start.variant);
    end_with(bare_solved, "solved");
    RunDetails left_as_solved = tensiq_run(5);
    end_with(left_as_solved, "solved");
    RunDetails other_scheme = tensiq_run(2);
    other_scheme.summary.start.variant = "P1=1 P2=2";
    RunDetails skipped_question = tensiq_run(4);
    // The steps are the wrong and the right answer to question 1, then questions 2, 3 and 4.
    // Removing index 2 puts question 3 straight after question 1.
    skipped_question.steps.erase(skipped_question.steps.begin() + 2);  // question 2's answer
    // The numbers are made gapless again, so the skipped question is the only fault left. The
    // answer to question 3 is now step 3, the number expected below.
    for (std::size_t i = 0; i < skipped_question.steps.size(); ++i)
        skipped_question.steps[i].number = static_cast<int>(i) + 1;
    const std::vector<Case> cases = {
        {"a changed verdict", changed_verdict, 1, "верен"},
        {"a solved end without its steps", bare_solved, 0, "«solved»"},
        {"a left run ended as solved", left_as_solved, 0, "«left»"},
        {"a scheme the surname does not give", other_scheme, 0, "фамилия даёт"},
        {"an answer to a question not yet reached", skipped_question, 3, "к вопросу 3"},
    };
    for (const Case& c : cases) {
        const Verification verification = verify_run(c.run);
        EXPECT_EQ(verification.status, VerificationStatus::not_confirmed) << c.what;
        EXPECT_EQ(verification.step, c.step) << c.what;
        EXPECT_NE(verification.why.find(c.why_part), std::string::npos)
            << c.what << ": " << verification.why;
    }
}

// The parameter is the program's name; the same forgeries are tried on each program listed below.
class VerifyQuestions : public ::testing::TestWithParam<std::string> {};

TEST_P(VerifyQuestions, ForgedEndsAndVerdictsAreNotConfirmed) {
    RunDetails bare_solved = run_of(GetParam(), "ИВАНОВ", "вариант");
    end_with(bare_solved, "solved");
    const Verification bare = verify_run(bare_solved);
    EXPECT_EQ(bare.status, VerificationStatus::not_confirmed);
    // No step contradicts the end, so it is the end itself that fails, reported as step 0.
    EXPECT_EQ(bare.step, 0);
    EXPECT_NE(bare.why.find("«solved»"), std::string::npos) << bare.why;

    RunDetails changed = run_of(GetParam(), "ИВАНОВ", "вариант");
    // The subject and result have the proper form, and only the claim that this answer is right is
    // false.
    add_step(changed, question_subject(1, "что спрошено"), "абв", step_result(Verdict::right, "1"));
    const Verification verdict = verify_run(changed);
    EXPECT_EQ(verdict.status, VerificationStatus::not_confirmed);
    EXPECT_EQ(verdict.step, 1);

    RunDetails odd = run_of(GetParam(), "ИВАНОВ", "вариант");
    // Neither text is built by the helpers used above. Such a step must be refused with its
    // number, not passed over.
    add_step(odd, "Задание 1", "1", "верно 1");
    EXPECT_EQ(verify_run(odd).step, 1);

    // Nothing claimed, nothing to disprove.
    EXPECT_EQ(verify_run(run_of(GetParam(), "ИВАНОВ", "вариант")).status,
              VerificationStatus::confirmed);
}

INSTANTIATE_TEST_SUITE_P(NewExercises, VerifyQuestions,
                         ::testing::Values("ellipsa", "epyura", "progib"));

// Step 0 means that no single step is at fault, so its text leaves out the step number and gives
// the reason alone.
TEST(Verify, TheTextsSayWhatHeldAndWhere) {
    EXPECT_EQ(verification_text({VerificationStatus::confirmed, 0, ""}), "подтверждено");
    EXPECT_EQ(verification_text({VerificationStatus::not_confirmed, 3, "ответ неверен"}),
              "не подтверждено: шаг 3 — ответ неверен");
    EXPECT_EQ(verification_text({VerificationStatus::not_confirmed, 0, "окончание"}),
              "не подтверждено: окончание");
    EXPECT_EQ(verification_mark({VerificationStatus::not_confirmed, 3, ""}), "НЕТ");
    // Runs of buckra are not replayed: the answer is not_checked with a reason, whatever the run
    // holds.
    const Verification buckra = verify_run(run_of("buckra", "ИВАНОВ", "вариант 3"));
    EXPECT_EQ(buckra.status, VerificationStatus::not_checked);
    EXPECT_EQ(verification_text(buckra).rfind("не проверяется: ", 0), 0u);
}

}  // namespace
}  // namespace journal
