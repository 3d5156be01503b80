// What a run of the exercise gives the results journal.
#include "run_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "exercise_fixture.h"

namespace buckra {
namespace {

using testing::ExerciseRun;
using testing::kTwoIBeamFormulas;

TEST(RunRecord, OnlyRecalculationsOfACompleteSetAreSteps) {
    ExerciseRun run(testing::codes_line({}));
    run.start(7);
    EXPECT_EQ(run->complete_recalculations(), 0);
    run.enter_formulas({kTwoIBeamFormulas.begin(), kTwoIBeamFormulas.end() - 1});
    EXPECT_EQ(run->complete_recalculations(), 0);  // four formulas: nothing evaluated
    EXPECT_EQ(run_outcome(*run).word, "unchecked");
    run.enter_formula(4, kTwoIBeamFormulas.back());
    EXPECT_EQ(run->complete_recalculations(), 1);
    run->choose_profile(0, 2);
    EXPECT_EQ(run->complete_recalculations(), 2);
}

TEST(RunRecord, TheFirstCompleteSetIsRecordedWithItsValuesAndTheDeviationAsShown) {
    ExerciseRun run(testing::codes_line({}));
    run.start(7);
    run.enter_formulas(kTwoIBeamFormulas);  // the last "Ok" clears the values on screen
    ASSERT_EQ(run->complete_recalculations(), 1);
    const std::string formulas = formulas_text(*run);
    EXPECT_EQ(formulas.rfind("C=h(0)/2 = ", 0), 0u) << formulas;
    EXPECT_EQ(std::count(formulas.begin(), formulas.end(), '='), 10) << formulas;
    ASSERT_TRUE(run->last_check());
    // The deviation as the result line has it, not to two places of its own.
    const std::string shown = result_text(run->form());
    const std::string detail = run_outcome(*run).detail;
    const std::string figure = detail.substr(std::string("отклонение ").size(),
                                             detail.find(" %") - std::string("отклонение ").size());
    EXPECT_NE(shown.find(figure + "%"), std::string::npos) << shown << " / " << detail;
}

TEST(RunRecord, TextsNameTheProfilesFormulasResultAndOutcome) {
    ExerciseRun run(testing::codes_line({}));
    run.start(7);
    run.enter_formulas(kTwoIBeamFormulas);
    run->choose_profile(0, 2);  // the values stand beside the formulas again
    const Form1State& form = run->form();
    EXPECT_EQ(profiles_text(form), "группа 1: " + form.groups[0].combo1.shown() +
                                       "; группа 2: " + form.groups[1].combo1.shown());
    EXPECT_EQ(formulas_text(*run).rfind("C=h(0)/2 = ", 0), 0u);
    EXPECT_NE(formulas_text(*run).find("; I2=j2(0)+j2(1)"), std::string::npos);
    EXPECT_EQ(result_text(form).rfind("Ошибка расчета ", 0), 0u);
    EXPECT_NE(result_text(form).find("; Требуемая площадь сечения F ="), std::string::npos);
    ASSERT_TRUE(run->last_check());
    const RunOutcome outcome = run_outcome(*run);
    EXPECT_EQ(outcome.word, std::fabs(run->last_check()->deviation) <= 5 ? "within" : "outside");
    EXPECT_EQ(outcome.detail.rfind("отклонение ", 0), 0u);
    EXPECT_NE(outcome.detail.find(profiles_text(form)), std::string::npos);
}

TEST(RunRecord, StepsCountTheRecalculationsAndTheStartCarriesTheDrawnTask) {
    ExerciseRun run(testing::codes_line({}));  // draws: P = 900, L = 4, mu = 1
    run.start(7);
    EXPECT_EQ(task_replay(run->task()), "P=900 L=4 mu=1");
    run.enter_formulas(kTwoIBeamFormulas);
    run->choose_profile(1, 3);
    EXPECT_EQ(step_subject(*run), "пересчёт 2; " + profiles_text(run->form()));
}

// Each formula confirmed with "Ok" is judged as the student saw it: taken, refused
// by its syntax, or taken but not computable in the set it completed.
TEST(RunRecord, EachConfirmedFormulaIsAStepWithItsVerdict) {
    ExerciseRun run(testing::codes_line({}));
    run.start(7);
    EXPECT_EQ(run->formula_entries(), 0);
    EXPECT_FALSE(run->last_formula_entry());
    run.enter_formulas({kTwoIBeamFormulas.begin(), kTwoIBeamFormulas.end() - 1});
    EXPECT_EQ(run->formula_entries(), 4);
    ASSERT_TRUE(run->last_formula_entry());
    EXPECT_EQ(formula_step(*run, *run->last_formula_entry()).subject, "формула I1");

    struct Case {
        int row;
        std::string formula;
        std::string subject, result;
    };
    const Case cases[] = {
        {4, "j2(0)+", "формула I2", "не принята: Ошибка в синтаксисе формулы"},
        // The corrected formula completes the set, whose evaluation fails at it.
        {4, "\"abc\"", "формула I2",
         "не вычисляется: Ошибка расчета. Проверьте правильность формул."},
        {4, kTwoIBeamFormulas.back(), "формула I2", "принята"},
        {0, "h(0)/2", "формула C", "принята"},
    };
    int entries = 4;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        if (run->edit_open()) {  // refused: the row is still open for the correction
            run->set_formula_text(c.row, c.formula);
            run->press_edit(c.row);
        } else {
            run.enter_formula(c.row, c.formula);
        }
        EXPECT_EQ(run->formula_entries(), ++entries);
        ASSERT_TRUE(run->last_formula_entry());
        const FormulaStep step = formula_step(*run, *run->last_formula_entry());
        EXPECT_EQ(step.subject, c.subject);
        EXPECT_EQ(step.input, c.formula);
        EXPECT_EQ(step.result, c.result);
    }
    // An emptied row is no formula typed.
    run.enter_formula(1, "");
    EXPECT_EQ(run->formula_entries(), entries);
}

}  // namespace
}  // namespace buckra
