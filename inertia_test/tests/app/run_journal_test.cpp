// A headless run of the test leaves its record in the results journal.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <cstdlib>
#include <filesystem>

#include "journal_observer.h"
#include "key_script.h"
#include "reading.h"
#include "run_record.h"
#include "screen.h"
#include "scripted_keys.h"
#include "store.h"
#include "test_driver.h"

namespace inermo {
namespace {

// Plays a key script through a whole test run on a fresh screen with a fixed clock, and returns
// how the run ended. A script that fails to parse marks the test as failed but doesn't stop the
// run, because EXPECT_EQ carries on.
inermo::RunResult run_with(inermo::TestObserver& observer, const std::string& script) {
    cli::ParsedScript parsed = cli::parse_key_script(script);
    EXPECT_EQ(parsed.error, "");
    cli::ScriptedKeys keys(std::move(parsed.steps));
    const screen::FixedClock clock(40000.25);
    screen::Screen screen(keys, clock);
    return inermo::run_test(screen, keys, &observer);
}

TEST(JournalObserver, ALeftRunIsRecordedWithItsAttemptsAndWhereItWasLeft) {
    // The process id keeps test binaries running side by side from sharing one database file.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() /
        ("inermo-journal-" + std::to_string(QCoreApplication::applicationPid()) + ".sqlite");
    journal::Config config;
    config.database = file.string();
    {
        // The observer is built on the recorder, so it is declared second and destroyed first. The
        // block must close before the store below reads the file.
        journal::Recorder recorder(config);
        app::JournalObserver observer(recorder);
        // Start, one wrong formula, one the evaluator rejects, then Esc in the line.
        const inermo::RunResult result = run_with(observer, " 1{enter} {bs}1/0{enter}{esc}");
        EXPECT_EQ(result.end, inermo::RunEnd::kEscape);
    }  // the writer has written everything once it is gone
    journal::Store store(journal::Dialect::sqlite, file.string());
    const journal::RunList list =
        journal::list_runs(store, journal::RunFilter{"inermo", "", "", ""});
    // ASSERT rather than EXPECT: front() on an empty list would be undefined. The same goes for
    // run.end before it is dereferenced.
    ASSERT_EQ(list.runs.size(), 1u);
    const journal::RunSummary& run = list.runs.front();
    EXPECT_EQ(run.start.surname, run.start.login);
    // Both rejected formulas count as steps, the one that fails to evaluate included; the Esc adds
    // none.
    EXPECT_EQ(run.steps, 2);
    ASSERT_TRUE(run.end);
    EXPECT_EQ(run.end->outcome, "left");
    // Wrong attempts alone don't make task 1 a failed one: the run is left on it, with 0 failed
    // before it.
    EXPECT_EQ(run.end->detail, "оставлен на задании 1; не выполнено до него: 0");
    const auto details = journal::find_run(store, run.start.run_id);
    EXPECT_EQ(details.run->steps[0].input, "1");
    EXPECT_NE(details.run->steps[0].result.find("Формула введена неверно !"), std::string::npos);
    EXPECT_EQ(details.run->steps[1].result, "Ошибка: ДЕЛЕНИЕ НА 0");
    // Closed before the removal, since some systems refuse to delete an open file. SQLite may
    // leave the -wal and -shm files beside the database; remove() just returns false for one that
    // isn't there.
    store.close();
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix);
}

TEST(RunRecord, TheReportsCountersAsTheReportRoundsThem) {
    // Three wrong attempts at task 7: 12 done, 92 % overall, 75 % for double figures.
    inermo::ScoreBoard scores;
    // One failed task of 13 leaves 12 / 13 = 92.3 %, shown as 92; among the double figures it
    // leaves 3 of 4, which is 75 %.
    inermo::count_failed_task(scores, 7);
    EXPECT_EQ(inermo::report_counters_text(scores),
              "выполнено 12, не выполнено 1; общая 92 %, простые 100 %, двойные 75 %, "
              "сложные 100 %");
    inermo::RunResult finished{inermo::RunEnd::kReportAcknowledged, scores, 14};
    EXPECT_EQ(inermo::outcome_word(finished), "finished");
    EXPECT_EQ(inermo::outcome_detail(finished), inermo::report_counters_text(scores));
    EXPECT_EQ(inermo::outcome_detail(inermo::RunResult{}), "оставлен до начала теста");
}

TEST(RunRecord, TheReplayTextReadsBackItsSeedAndWhetherEveryAttemptIsRecorded) {
    // The nearest float is 40000.12109375. Text cut to six digits, 40000.1, would read back as a
    // different float, so the exact comparison below catches lost digits.
    const float seed = 40000.123F;
    const ReplayInfo written = read_replay_text(replay_text(seed));
    ASSERT_TRUE(written.seed);
    EXPECT_EQ(*written.seed, seed);  // the very float, not a rounded one
    EXPECT_TRUE(written.every_attempt);
    struct Case {
        const char* text;
        bool has_seed;
        bool every_attempt;
    };
    // The two fields are judged separately: a seed with trailing characters counts as absent, yet
    // attempts=all beside it still holds. An infinite or empty seed is absent too.
    for (const Case& c : std::vector<Case>{{"seed=1.5", true, false},
                                           {"attempts=all seed=1.5", true, true},
                                           {"seed=1.5x attempts=all", false, true},
                                           {"seed=inf", false, false},
                                           {"seed=", false, false},
                                           {"", false, false}}) {
        const ReplayInfo info = read_replay_text(c.text);
        EXPECT_EQ(info.seed.has_value(), c.has_seed) << c.text;
        EXPECT_EQ(info.every_attempt, c.every_attempt) << c.text;
    }
}

}  // namespace
}  // namespace inermo

// The tests need their own main because the application object has to exist before the first test
// opens a database, and stay alive until the last has finished.
int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);  // Qt SQL loads its drivers through it
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
