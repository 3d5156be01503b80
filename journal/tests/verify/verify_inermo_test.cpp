// inermo's runs judged again: a genuine headless run, recorded through the recorder into a
// SQLite journal, is replayed from its seed and holds; forgeries fail at the step they touch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "journal_observer.h"
#include "key_script.h"
#include "reading.h"
#include "recorder.h"
#include "screen.h"
#include "scripted_keys.h"
#include "store.h"
#include "student.h"
#include "temp_folder.h"
#include "test_driver.h"
#include "verification.h"

namespace journal {
namespace {

// 40000.25 has an exact binary form, so the number given to the clock and the text "seed=40000.25"
// read from the record name the same seed.
constexpr double kSeed = 40000.25;

// The keys of a run with a wrong try and an evaluator error on task 1, three wrong attempts
// on task 7, and on task 11 a wrong centroid and an evaluator error on the first distance.
std::string eventful_keys(const inermo::testing::RunDimensions& run) {
    using inermo::testing::answered;
    using inermo::testing::right_task;
    // Task 1 takes three tries: 1, then 1/0, then the right formula. Each {bs} removes one typed
    // character, so one follows the 1 and three follow the 1/0, and the right formula starts on an
    // empty line.
    std::string keys =
        " 1{enter} {bs}1/0{enter}{bs}{bs}{bs}" + answered(inermo::testing::right_formula(run, 1));
    for (int task = 2; task <= 6; ++task) keys += right_task(run, task);
    // Task 7 gets 1, 2 and 3 and no right formula, and the keys then go on to task 8. This is the
    // one task the finished run reports as not done.
    keys += "1{enter} {bs}2{enter} {bs}3{enter}  ";
    for (int task = 8; task <= 10; ++task) keys += right_task(run, task);
    const inermo::ComplexFigure& figure = run.complexes[0];
    const std::array<std::string, 3> distances = inermo::testing::distance_formulas(figure);
    keys += "1{enter} {bs}" + answered(inermo::testing::centroid_formula(figure));
    // The rejected 1/0 is erased and the first distance is answered again, so the three distances
    // leave four steps in the record, followed by the task's final formula.
    keys += "1/0{enter}  {bs}{bs}{bs}" + answered(distances[0]) + answered(distances[1]) +
            answered(distances[2]) + answered(inermo::testing::right_formula(run, 11));
    return keys + right_task(run, 12) + right_task(run, 13);
}

// Runs the test headless on `keys` with the journal's recorder on, and reads the run back.
RunDetails recorded_run(const std::string& keys, double seed = kSeed) {
    // Declared first and so destroyed last, after the recorder and the store that use the file in
    // it.
    const testing::TempFolder folder;
    Config config;
    config.database = folder.file("journal.sqlite");
    {
        Recorder recorder(config);
        // The observer is built on the recorder, so it must come after it; leaving the block then
        // destroys the observer first.
        inermo::app::JournalObserver observer(recorder);
        inermo::cli::ParsedScript script = inermo::cli::parse_key_script(keys);
        EXPECT_EQ(script.error, "");
        inermo::cli::ScriptedKeys scripted(std::move(script.steps));
        // The clock stands still at `seed`, and the recorded replay text names this same number.
        // Formulas made for other dimensions would be judged wrong.
        const inermo::screen::FixedClock clock(seed);
        inermo::screen::Screen screen(scripted, clock);
        inermo::run_test(screen, scripted, &observer);
    }  // the writer has stored everything once the recorder is gone
    Store store(Dialect::sqlite, config.database);
    // Only the program is filtered on. The database is new for each call, so the list must hold
    // just the run recorded above.
    const RunList list = list_runs(store, RunFilter{"inermo", "", "", ""});
    EXPECT_EQ(list.runs.size(), 1u);
    // A gtest ASSERT cannot leave a function that returns a value, so the check above is an EXPECT
    // and this line keeps front() off an empty list. The empty RunDetails has no end, which the
    // callers' ASSERT_TRUE on the end then catches.
    if (list.runs.empty()) return {};
    RunLookup found = find_run(store, list.runs.front().start.run_id);
    store.close();
    return found.run ? *found.run : RunDetails{};
}

// The first step whose subject begins with `subject` and whose result holds `result`.
std::size_t step_of(const RunDetails& run, std::string_view subject, std::string_view result) {
    for (std::size_t i = 0; i < run.steps.size(); ++i) {
        // An empty `result` is found in every text, so it accepts the first step whose subject
        // fits.
        if (run.steps[i].subject.starts_with(subject) &&
            run.steps[i].result.find(result) != std::string::npos) {
            return i;
        }
    }
    ADD_FAILURE() << "no step " << subject << " with " << result;
    // ADD_FAILURE does not stop the caller: 0 only gives it something to return, and the test has
    // already failed.
    return 0;
}

// One eventful run is recorded for the whole suite and shared by its tests. They read it through
// const references or change a copy, which keeps the tests independent of their order.
class VerifyInermo : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // The dimensions come from the same seed as the run's clock, so the formulas built from
        // them are the right ones for the figures in that run.
        dimensions_ = inermo::testing::dimensions_for_seed(kSeed);
        // The closing "!" leaves the report and makes the run end as finished; one of the genuine
        // cases below stops just before it.
        finished_ = new RunDetails(recorded_run(eventful_keys(dimensions_) + "!"));
    }
    static void TearDownTestSuite() { delete finished_; }
    static inermo::testing::RunDimensions dimensions_;
    static RunDetails* finished_;
};
inermo::testing::RunDimensions VerifyInermo::dimensions_;
RunDetails* VerifyInermo::finished_ = nullptr;

// Checks the record itself: the forgeries further down are built by finding steps by these
// subjects and results.
TEST_F(VerifyInermo, TheRecordHoldsEverySubStepAndTheSeed) {
    const RunDetails& run = *finished_;
    EXPECT_EQ(run.summary.start.replay, "seed=40000.25 attempts=all");
    ASSERT_TRUE(run.summary.end);
    EXPECT_EQ(run.summary.end->outcome, "finished");
    // rfind with position 0 tests only the beginning of the text, so the percentages after the
    // counters are not compared. The 1 is task 7 with its three wrong attempts.
    EXPECT_EQ(run.summary.end->detail.rfind("выполнено 12, не выполнено 1;", 0), 0u);
    // 3 + 5 + 3 + 3 tries of tasks 1-10; task 11: 2 centroid, 4 distance, 1 final; 5 + 5.
    EXPECT_EQ(run.steps.size(), 31u);
    const Step& centroid = run.steps[step_of(run, "Задание 11, Yцт=", "неверно")];
    EXPECT_EQ(centroid.input, "1");
    const Step& error = run.steps[step_of(run, "Задание 11, расстояние h до стороны B", "Ошибка")];
    EXPECT_EQ(error.input, "1/0");
    EXPECT_EQ(error.result, "Ошибка: ДЕЛЕНИЕ НА 0");
    // The empty result text asks for the first step with this subject; its result must begin with
    // the name of the distance, hence position 0.
    EXPECT_EQ(
        run.steps[step_of(run, "Задание 12, расстояние j до стороны F", "")].result.find("j= "),
        0u);
}

TEST_F(VerifyInermo, GenuineRunsAreConfirmedHowEverTheyEnded) {
    using inermo::testing::right_task;
    // Tasks 1 to 10 answered right at once, the shortest way to task 11 for the cases that end
    // there.
    std::string ten_tasks;
    for (int task = 1; task <= 10; ++task) ten_tasks += right_task(dimensions_, task);
    const std::string centroid =
        inermo::testing::answered(inermo::testing::centroid_formula(dimensions_.complexes[0]));
    struct Case {
        const char* what;
        std::string keys;
    };
    // All cases use the default seed, because their formulas are made from the fixture's
    // dimensions.
    const std::vector<Case> cases = {
        {"left on task 1's verdict, before its Space",
         " " + inermo::testing::right_formula(dimensions_, 1) + "{enter}"},
        {"left with Esc in a distance line of task 11", " " + ten_tasks + centroid + "{esc}"},
        {"six wrong centroids close task 11", " " + ten_tasks +
                                                  "1{enter} 1{enter} 1{enter} "
                                                  "1{enter} 1{enter} 1{enter}  "},
        {"the report left without its \"!\"", eventful_keys(dimensions_)},
    };
    // The whole Verification is compared: a confirmed run has step 0 and an empty reason.
    EXPECT_EQ(verify_run(*finished_), (Verification{VerificationStatus::confirmed, 0, ""}));
    for (const Case& c : cases) {
        const RunDetails run = recorded_run(c.keys);
        ASSERT_TRUE(run.summary.end) << c.what;
        EXPECT_EQ(verify_run(run), (Verification{VerificationStatus::confirmed, 0, ""}))
            << c.what << ": " << run.summary.end->detail;
    }
}

// Each forgery is a copy of the genuine run with one thing altered. The test expects the number of
// the step that fails, or 0 when the fault lies in the end, and a piece of the explanation.
TEST_F(VerifyInermo, ForgeriesAreCaughtAtTheStepThatFails) {
    struct Case {
        const char* what;
        RunDetails run;
        int step;
        const char* why_part;
    };
    const RunDetails& genuine = *finished_;
    // The comma after the task number matters: without it the prefix would also fit tasks 10 to
    // 13.
    const std::size_t first_wrong = step_of(genuine, "Задание 1, Jz=", "неверно");
    const std::size_t right = step_of(genuine, "Задание 1, Jz=", "правильно");

    RunDetails changed_verdict = genuine;
    // The whole result text is taken from the right try while the input stays 1, so only the
    // verdict contradicts the formula.
    changed_verdict.steps[first_wrong].result = genuine.steps[right].result;
    RunDetails bare_end = genuine;
    // The end still says finished, but with no steps to replay the run comes out as left. No step
    // is to blame, so the expected number is 0.
    bare_end.steps.clear();
    RunDetails changed_formula = genuine;
    const std::size_t second_task = step_of(genuine, "Задание 2, ", "правильно");
    changed_formula.steps[second_task].input = "1";
    RunDetails changed_sub_step = genuine;
    const std::size_t centroid = step_of(genuine, "Задание 11, Yцт=", "неверно");
    changed_sub_step.steps[centroid].result = "Yцт= 1 Формула введена правильно.";
    RunDetails better_counters = genuine;
    // Only the totals change, from 12 done and 1 not done to 13 and 0. All steps still agree, and
    // the mismatch shows at the end, as step 0.
    better_counters.summary.end->detail =
        "выполнено 13, не выполнено 0; общая 100 %, простые 100 %, двойные 100 %, сложные 100 %";
    RunDetails other_seed = genuine;
    other_seed.summary.start.replay = "seed=50000 attempts=all";
    RunDetails untypeable = genuine;
    // Letters that the formula line does not accept: the reason must quote the text itself, not a
    // verdict on it.
    untypeable.steps[second_task].input = "A*B";

    // The verification reports a step's recorded number, while step_of gives its index in the
    // vector, so the expected values go through this lookup.
    const auto number = [&](std::size_t index) { return genuine.steps[index].number; };
    const std::vector<Case> cases = {
        {"a wrong try made right", changed_verdict, number(first_wrong), "даёт «Jz="},
        {"a finished end without its steps", bare_end, 0, "по шагам — «left»"},
        {"a formula changed under its verdict", changed_formula, number(second_task),
         "Формула введена неверно !"},
        {"a complex figure's sub-step made right", changed_sub_step, number(centroid),
         "«Yцт= 1 Формула введена правильно.»"},
        {"the counters of a better run", better_counters, 0, "выполнено 12"},
        // The first two tries are wrong whatever the dimensions.
        {"another seed", other_seed, number(right), "в повторе теста даёт"},
        {"a formula the line cannot take", untypeable, number(second_task), "«A*B»"},
    };
    for (const Case& c : cases) {
        const Verification verification = verify_run(c.run);
        EXPECT_EQ(verification.status, VerificationStatus::not_confirmed) << c.what;
        EXPECT_EQ(verification.step, c.step) << c.what << ": " << verification.why;
        EXPECT_NE(verification.why.find(c.why_part), std::string::npos)
            << c.what << ": " << verification.why;
    }
}

// A record without enough replay data is neither confirmed nor refuted: both a seed without the
// attempts mark and an empty replay text must give not_checked with a reason.
TEST_F(VerifyInermo, RecordsThatCannotBeReplayedSaySo) {
    RunDetails older = *finished_;
    older.summary.start.replay = "seed=40000.25";  // before the sub-steps were recorded
    RunDetails no_seed = *finished_;
    no_seed.summary.start.replay = "";
    for (const RunDetails& run : {older, no_seed}) {
        const Verification verification = verify_run(run);
        EXPECT_EQ(verification.status, VerificationStatus::not_checked);
        EXPECT_EQ(verification_text(verification).rfind("не проверяется: ", 0), 0u);
    }
    EXPECT_NE(verify_run(older).why.find("прежней версией"), std::string::npos);
}

}  // namespace
}  // namespace journal
