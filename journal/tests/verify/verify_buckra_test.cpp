// Re-judging buckra's runs: a run driven through buckra's core and recorded as
// the program records it holds; a changed result, a forged end and formulas
// that do not give their result are caught at the step that fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "buckra_course_data.h"
#include "column_exercise.h"
#include "reading.h"
#include "recorder.h"
#include "run_record.h"
#include "store.h"
#include "temp_folder.h"
#include "verification.h"

namespace journal {
namespace {

// Variants of the course's n.txt by their two groups.
constexpr int kTwoIBeams = 15;  // "33"
constexpr int kTwoAngles = 14;  // "22": choosing a size recalculates twice
constexpr int kTwoStrips = 12;  // "11"

const std::vector<std::string> kIBeamFormulas = {"h(0)/2", "h(1)/2", "f(0)+f(1)", "j1(0)+j1(1)",
                                                 "j2(0)+j2(1)+f(0)*(b(0)/2)^2+f(1)*(b(1)/2)^2"};
const std::vector<std::string> kAngleFormulas = {"z(0)", "z(1)", "f(0)+f(1)", "j1(0)+j1(1)",
                                                 "j1(0)+j1(1)+f(0)*z(0)^2+f(1)*z(1)^2"};
const std::vector<std::string> kStripFormulas = {"h(0)/2", "h(1)/2", "f(0)+f(1)",
                                                 "b(0)*h(0)^3/12+b(1)*h(1)^3/12",
                                                 "h(0)*b(0)^3/12+h(1)*b(1)^3/12"};

// "ПЕТРОВ" and one letter more, whose codes give the variant.
std::string surname_of(int variant) {
    const std::string base = "ПЕТРОВ";
    for (char32_t letter = U'А'; letter <= U'Я'; ++letter) {
        std::string surname = base;
        const auto code = static_cast<unsigned>(letter);  // two UTF-8 bytes
        surname += static_cast<char>(0xC0 | (code >> 6));
        surname += static_cast<char>(0x80 | (code & 0x3F));
        if (buckra::variant_number(surname) == variant) return surname;
    }
    return base;
}

buckra::CourseData course_data() {
    return std::get<buckra::CourseData>(buckra_course_data());
}

// A run of buckra's core recorded through the recorder after every event, as
// Form1 records it: the start once the task is shown, a step for each new
// complete recalculation, the outcome at the end.
class RecordedRun {
  public:
    RecordedRun(Recorder& recorder, int variant, std::uint32_t seed)
        : recorder_(recorder),
          exercise_(course_data(), buckra::seeded_uniform_source(seed),
                    buckra::ScreenSize{15360, 11520}) {
        exercise_.set_surname(surname_of(variant));
        event([](buckra::ColumnExercise& e) { e.confirm_surname(); });
    }
    buckra::ColumnExercise& exercise() { return exercise_; }

    void event(const std::function<void(buckra::ColumnExercise&)>& act) {
        act(exercise_);
        recorder_.start({"buckra", exercise_.form().text1.text,
                         "вариант " + std::to_string(exercise_.variant()),
                         buckra::task_replay(exercise_.task())});
        // As Form1 records now: a formula confirmed with "Ok" before the recalculation.
        if (formula_steps && exercise_.formula_entries() != recorded_formulas_) {
            recorded_formulas_ = exercise_.formula_entries();
            const buckra::FormulaStep step =
                buckra::formula_step(exercise_, *exercise_.last_formula_entry());
            recorder_.step(step.subject, step.input, step.result);
        }
        if (exercise_.complete_recalculations() == recorded_) return;
        recorded_ = exercise_.complete_recalculations();
        recorder_.step(buckra::step_subject(exercise_), buckra::formulas_text(exercise_),
                       buckra::result_text(exercise_.form()));
    }
    void enter_formula(int row, const std::string& formula) {
        event([row](buckra::ColumnExercise& e) { e.press_edit(row); });
        exercise_.set_formula_text(row, formula);
        event([row](buckra::ColumnExercise& e) { e.press_edit(row); });
    }
    void enter_formulas(const std::vector<std::string>& formulas) {
        for (int row = 0; row < buckra::kFormulaRows; ++row) enter_formula(row, formulas[row]);
    }
    void end() {
        const buckra::RunOutcome outcome = buckra::run_outcome(exercise_);
        recorder_.end(outcome.word, outcome.detail);
    }

    // Whether the formula steps are recorded, as buckra does since they were added;
    // without them a run is recorded as before.
    bool formula_steps = false;

  private:
    Recorder& recorder_;
    buckra::ColumnExercise exercise_;
    int recorded_ = 0;
    int recorded_formulas_ = 0;
};

// The profile of group 0 (group 1 the same) whose deviation lies within ±5 %, found on a
// scratch run of the same task; -1 when there is none.
int profile_within(std::uint32_t seed) {
    buckra::ColumnExercise scratch(course_data(), buckra::seeded_uniform_source(seed),
                                   buckra::ScreenSize{15360, 11520});
    scratch.set_surname(surname_of(kTwoIBeams));
    scratch.confirm_surname();
    for (int row = 0; row < buckra::kFormulaRows; ++row) {
        scratch.press_edit(row);
        scratch.set_formula_text(row, kIBeamFormulas[row]);
        scratch.press_edit(row);
    }
    const int count = static_cast<int>(scratch.form().groups[0].combo1.items.size());
    for (int k = 0; k < count; ++k) {
        scratch.choose_profile(0, k);
        scratch.choose_profile(1, k);
        const auto& check = scratch.last_check();
        if (check && std::fabs(check->deviation) <= buckra::kTolerancePercent) return k;
    }
    return -1;
}

// Records the runs into a SQLite journal and reads them back as the teacher's tool does.
class VerifyBuckra : public ::testing::Test {
  protected:
    RunDetails record(const std::function<void(Recorder&)>& drive) {
        Config config;
        config.database = folder_.file("journal.sqlite");
        config.fallback = folder_.file("fallback.sqlite");
        std::string run_id;
        {
            Recorder recorder(config);
            drive(recorder);
            run_id = recorder.run_id();
            const ExitResult exit = recorder.finish();
            EXPECT_EQ(exit.handed + exit.lost, 0);  // all in the journal itself
        }
        Store store(Dialect::sqlite, config.database);
        RunLookup found = find_run(store, run_id);
        store.close();
        EXPECT_TRUE(found.run.has_value());
        return found.run ? *found.run : RunDetails{};
    }

    // Two I-beams: formulas, two profiles outside the bounds, then one within them.
    RunDetails ibeam_run(std::uint32_t seed) {
        const int within = profile_within(seed);
        EXPECT_GE(within, 0);
        return record([&](Recorder& recorder) {
            RecordedRun run(recorder, kTwoIBeams, seed);
            run.enter_formulas(kIBeamFormulas);
            run.event([](buckra::ColumnExercise& e) { e.choose_profile(0, 0); });
            run.event([](buckra::ColumnExercise& e) { e.choose_profile(1, 0); });
            run.event([within](buckra::ColumnExercise& e) { e.choose_profile(0, within); });
            run.event([within](buckra::ColumnExercise& e) { e.choose_profile(1, within); });
            run.end();
        });
    }

    testing::TempFolder folder_;
};

TEST_F(VerifyBuckra, GenuineRunsAreConfirmed) {
    const RunDetails within = ibeam_run(4321);
    ASSERT_TRUE(within.summary.end);
    EXPECT_EQ(within.summary.end->outcome, "within");
    EXPECT_EQ(verify_run(within), (Verification{VerificationStatus::confirmed, 0, ""}));

    // Angles: a size recalculates twice, and the required area follows both refinements;
    // on the way a formula refused at Ok and two sets that give no deviation.
    const RunDetails angles = record([](Recorder& recorder) {
        RecordedRun run(recorder, kTwoAngles, 777);
        run.enter_formulas(kAngleFormulas);
        run.enter_formula(2, "f(0)+");  // refused at Ok: the row stays open
        run.exercise().set_formula_text(2, kAngleFormulas[2]);
        run.event([](buckra::ColumnExercise& e) { e.press_edit(2); });
        run.enter_formula(3, "\"abc\"");  // no number: a calculation error
        run.enter_formula(3, kAngleFormulas[3]);
        run.enter_formula(2, "0");  // no area: the check fails beside the values
        run.enter_formula(2, kAngleFormulas[2]);
        run.event([](buckra::ColumnExercise& e) { e.choose_profile(0, 3); });
        run.event([](buckra::ColumnExercise& e) { e.choose_thickness(0, 1); });
        run.event([](buckra::ColumnExercise& e) { e.choose_profile(1, 5); });
        run.enter_formula(0, "");  // an incomplete set is no step
        run.event([](buckra::ColumnExercise& e) { e.choose_profile(1, 2); });
        run.enter_formula(0, kAngleFormulas[0]);
        run.end();
    });
    ASSERT_EQ(angles.steps.size(), 10u);
    EXPECT_EQ(angles.steps[6].subject.rfind("пересчёт 8; ", 0), 0u);  // 6, then two at once
    EXPECT_EQ(verify_run(angles), (Verification{VerificationStatus::confirmed, 0, ""}));

    // A formula that the next profile cannot compute: "Ok" took it under the one before,
    // so re-judging does not type it again under the new one.
    const RunDetails uncomputable = record([](Recorder& recorder) {
        RecordedRun run(recorder, kTwoIBeams, 5);
        std::vector<std::string> formulas = kIBeamFormulas;
        formulas[0] = "h(0)/2+0/(h(0)-20)";
        run.enter_formulas(formulas);
        const auto& items = run.exercise().form().groups[0].combo1.items;
        const int twenty =
            static_cast<int>(std::find(items.begin(), items.end(), "20") - items.begin());
        run.event([twenty](buckra::ColumnExercise& e) { e.choose_profile(0, twenty); });
        run.event([](buckra::ColumnExercise& e) { e.choose_profile(1, 4); });
        run.end();
    });
    ASSERT_EQ(uncomputable.steps.size(), 3u);
    EXPECT_EQ(uncomputable.steps[1].result.rfind("Ошибка;", 0), 0u) << uncomputable.steps[1].result;
    EXPECT_EQ(verify_run(uncomputable), (Verification{VerificationStatus::confirmed, 0, ""}));

    const RunDetails strips = record([](Recorder& recorder) {
        RecordedRun run(recorder, kTwoStrips, 99);
        for (const char* typed : {"1", "12"}) {
            run.event([typed](buckra::ColumnExercise& e) { e.change_strip_height(0, typed, 2); });
            run.event([typed](buckra::ColumnExercise& e) { e.change_strip_width(1, typed, 2); });
        }
        run.event([](buckra::ColumnExercise& e) { e.change_strip_width(0, "3.", 2); });
        run.event([](buckra::ColumnExercise& e) { e.change_strip_height(1, "20", 2); });
        run.enter_formulas(kStripFormulas);
        run.event([](buckra::ColumnExercise& e) { e.leave_strip_width(0); });  // "3." → "3"
        run.end();
    });
    ASSERT_GE(strips.steps.size(), 2u);
    EXPECT_EQ(verify_run(strips), (Verification{VerificationStatus::confirmed, 0, ""}));
}

TEST_F(VerifyBuckra, ForgeriesAreCaughtAtTheStepThatFails) {
    const RunDetails genuine = ibeam_run(4321);
    ASSERT_EQ(genuine.steps.size(), 5u);
    struct Case {
        const char* what;
        RunDetails run;
        int step;
        const char* why_part;
    };
    RunDetails changed_result = genuine;
    changed_result.steps[2].result = "Ошибка расчета  1.2%";
    RunDetails bare_within = genuine;
    bare_within.steps.clear();
    bare_within.summary.steps = 0;
    RunDetails other_formula = genuine;  // F made larger, the values and result left as they were
    const std::string f = "F=f(0)+f(1)";
    other_formula.steps[3].input.replace(other_formula.steps[3].input.find(f), f.size(),
                                         "F=2*(f(0)+f(1))");
    RunDetails skipped = genuine;  // a recalculation left out: the count says so
    skipped.steps.erase(skipped.steps.begin() + 1);
    for (std::size_t i = 0; i < skipped.steps.size(); ++i)
        skipped.steps[i].number = static_cast<int>(i) + 1;
    RunDetails other_variant = genuine;
    other_variant.summary.start.variant = "вариант 3";
    RunDetails undrawable = genuine;
    undrawable.summary.start.replay = "P=1000 L=4 mu=2";
    RunDetails unknown_profile = genuine;
    unknown_profile.steps[0].subject.replace(unknown_profile.steps[0].subject.find("группа 2: "),
                                             std::string("группа 2: ").size(), "группа 2: 99Щ ");
    RunDetails huge_count = genuine;
    huge_count.steps[0].subject.replace(0, huge_count.steps[0].subject.find(';'),
                                        "пересчёт 99999999999");
    RunDetails refused_formula = genuine;  // no "Ok" takes it, so no set could hold it
    const std::string c1 = "C1=h(1)/2";
    refused_formula.steps[1].input.replace(refused_formula.steps[1].input.find(c1), c1.size(),
                                           "C1=h(1)/");
    const std::vector<Case> cases = {
        {"a changed result line", changed_result, 3, "а формулы дают"},
        {"a within end without its steps", bare_within, 0, "«within: отклонение"},
        {"formulas that do not give the result", other_formula, 4, "записаны формулы"},
        {"a recalculation left out", skipped, 2, "не может следовать"},
        {"a variant the surname does not give", other_variant, 0, "фамилия даёт"},
        {"task values the program never draws", undrawable, 0, "не выдаёт"},
        {"a profile the tables do not hold", unknown_profile, 1, "нет профиля"},
        {"a recalculation number beyond any count", huge_count, 1, "не похож"},
        {"a formula that Ok refuses", refused_formula, 2, "не принимает"},
    };
    for (const Case& c : cases) {
        const Verification verification = verify_run(c.run);
        EXPECT_EQ(verification.status, VerificationStatus::not_confirmed) << c.what;
        EXPECT_EQ(verification.step, c.step) << c.what << ": " << verification.why;
        EXPECT_NE(verification.why.find(c.why_part), std::string::npos)
            << c.what << ": " << verification.why;
    }
}

TEST_F(VerifyBuckra, RecordsWithFormulaStepsAreReplayedAsBefore) {
    const RunDetails run = record([](Recorder& recorder) {
        RecordedRun run(recorder, kTwoAngles, 777);
        run.formula_steps = true;
        run.enter_formulas(kAngleFormulas);
        run.enter_formula(2, "f(0)+");  // refused at Ok: the row stays open
        run.exercise().set_formula_text(2, kAngleFormulas[2]);
        run.event([](buckra::ColumnExercise& e) { e.press_edit(2); });
        run.enter_formula(3, "\"abc\"");  // no number: a calculation error
        run.enter_formula(3, kAngleFormulas[3]);
        run.event([](buckra::ColumnExercise& e) { e.choose_profile(0, 3); });
        run.end();
    });
    std::vector<std::string> verdicts;
    for (const Step& step : run.steps) {
        if (step.subject.rfind("формула ", 0) == 0)
            verdicts.push_back(step.subject + ": " + step.result);
    }
    EXPECT_EQ(verdicts,
              (std::vector<std::string>{
                  "формула C: принята", "формула C1: принята", "формула F: принята",
                  "формула I1: принята", "формула I2: принята",
                  "формула F: не принята: Ошибка в синтаксисе формулы", "формула F: принята",
                  "формула I1: не вычисляется: Ошибка расчета. Проверьте правильность формул.",
                  "формула I1: принята"}));
    EXPECT_EQ(verify_run(run), (Verification{VerificationStatus::confirmed, 0, ""}));

    // A formula step buckra never writes: a row it does not have, a verdict of its own.
    for (const auto& [subject, result] :
         {std::pair{"формула C2", "принята"}, std::pair{"формула C", "верно"}}) {
        RunDetails forged = run;
        forged.steps[0].subject = subject;
        forged.steps[0].result = result;
        const Verification verification = verify_run(forged);
        EXPECT_EQ(verification.status, VerificationStatus::not_confirmed) << subject;
        EXPECT_EQ(verification.step, 1) << verification.why;
        EXPECT_NE(verification.why.find("шаг формулы"), std::string::npos) << verification.why;
    }
}

TEST_F(VerifyBuckra, ARecordWithoutTheTaskValuesIsNotChecked) {
    RunDetails older = ibeam_run(4321);
    older.summary.start.replay.clear();
    const Verification verification = verify_run(older);
    EXPECT_EQ(verification.status, VerificationStatus::not_checked);
    EXPECT_NE(verification.why.find("прежняя версия buckra"), std::string::npos)
        << verification.why;
}

TEST(BuckraCourseData, TheBuiltFilesAreCompiledIn) {
    const auto data = buckra_course_data();
    ASSERT_TRUE(std::holds_alternative<buckra::CourseData>(data))
        << std::get<buckra::DataError>(data).message();
    const buckra::CourseData& course = std::get<buckra::CourseData>(data);
    EXPECT_FALSE(course.tables.ibeams.empty());
    EXPECT_FALSE(course.tables.angles.empty());
    EXPECT_EQ(course.groups.code(0, kTwoIBeams), '3');
    EXPECT_EQ(course.groups.code(1, kTwoAngles), '2');
    EXPECT_EQ(course.groups.code(0, kTwoStrips), '1');
}

}  // namespace
}  // namespace journal
