/*
 * Drives a Recorder the way an exercise does, with a start, some steps and an end, then checks the
 * rows in the SQLite file, the reported Saving states and the lines given to the log. Storing
 * happens on a writer thread, so the tests call finish or let the recorder go out of scope before
 * they open the file through a Store of their own. What the listener and the log collect is shared
 * with that thread and guarded by a mutex. Failures come from real files: a plain file stands
 * where a folder is needed, or the journal holds text that is no database.
 */
#include "recorder.h"

#include <gtest/gtest.h>
#include <syslog.h>

#include <QString>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>
#include <vector>

#include "reading.h"
#include "temp_folder.h"

namespace journal {
namespace {

using namespace std::chrono_literals;
using testing::TempFolder;

// None of the four times exceeds 200 ms, so a store that keeps failing is tried several times
// within a fraction of a second. The tests with a blocked, damaged or unreachable store pass it;
// where it is left out the recorder uses its own timing.
constexpr Writer::Timing kQuickRetry{10ms, 40ms, 100ms, 200ms};

// Every Saving the listener hears, from the writer's thread.
struct Savings {
    // Guards the list below: push_back on the writer's thread may move the elements while the
    // test's thread is reading them.
    std::mutex mutex;
    std::vector<Saving> all;
    // The returned function keeps a pointer to this object, so a Savings has to be declared before
    // the recorder that calls it and outlive it.
    Recorder::Listener listener() {
        return [this](const Saving& saving) {
            std::lock_guard lock(mutex);
            all.push_back(saving);
        };
    }
    Saving last() {
        std::lock_guard lock(mutex);
        // Gives a copy, so the lock can end with the call; before anything was heard it is a
        // default Saving rather than an access to an empty vector.
        return all.empty() ? Saving{} : all.back();
    }
};

// Sets only the two paths; the server, the spool and the enabled flag keep their defaults until a
// test changes them. An empty fallback is used by tests that expect no hand-over.
Config journal_at(const std::string& database, const std::string& fallback) {
    Config config;
    config.database = database;
    config.fallback = fallback;
    return config;
}

// Reads through a separate Store, so the answer comes from the file and not from anything the
// recorder remembers. The lookup's failure is dropped here, which is why callers assert that a run
// came back before they look inside it.
std::optional<RunDetails> stored_run(const std::string& database, const std::string& run_id) {
    Store store(Dialect::sqlite, database);
    return find_run(store, run_id).run;
}

// Makes exactly four records: the start, two steps on the same question (wrong, then right) and
// the end. The fours expected from finish in the tests below are this count, so a step added here
// changes them too.
void record_question_run(Recorder& recorder) {
    recorder.start({"progib", "  Петров ", "вариант 7", ""});
    recorder.step(question_subject(1, "Реакция опоры A, кН"), "12,5",
                  step_result(Verdict::wrong, "12.5"));
    recorder.step(question_subject(1, "Реакция опоры A, кН"), "12.5",
                  step_result(Verdict::right, "12.5"));
    recorder.end(kOutcomeLeft, "оставлен на вопросе 2, ошибок 1");
}

TEST(Recorder, ARunArrivesAsRecordedAndSavingEndsSavedWithItsEnd) {
    TempFolder folder;
    Savings savings;
    std::string run_id;
    {
        Recorder recorder(journal_at(folder.file("journal.sqlite"), folder.file("fallback.sqlite")),
                          savings.listener());
        // An enabled recorder reports "saving" even before its first record.
        EXPECT_EQ(recorder.saving().state, SavingState::saving);
        record_question_run(recorder);
        // Only the first start and the first end count.
        recorder.start({"progib", "ДРУГОЙ", "вариант 1", ""});
        recorder.end(kOutcomeSolved, "");
        run_id = recorder.run_id();
        EXPECT_EQ(recorder.finish(10s).lost, 0);
        EXPECT_EQ(recorder.unsaved(), 0);
        const Saving saving = recorder.saving();
        EXPECT_EQ(saving.state, SavingState::saved);
        EXPECT_TRUE(saving.end_stored);
        // The listener's last call and a direct question must agree; otherwise a display fed by
        // the listener would stay on an outdated state.
        EXPECT_EQ(savings.last(), saving);
    }
    const auto run = stored_run(folder.file("journal.sqlite"), run_id);
    ASSERT_TRUE(run);
    EXPECT_EQ(run->summary.start.surname, "  Петров ");  // as typed
    EXPECT_EQ(run->summary.start.variant, "вариант 7");
    ASSERT_EQ(run->steps.size(), 2u);
    // The recorder numbers the steps itself, from 1, in the order of the calls. The subject is put
    // together from the question's number and title, and the result from the verdict and the right
    // answer: Verdict::wrong with "12.5" gives "неверно 12.5", while the typed "12,5" keeps its
    // comma.
    EXPECT_EQ(run->steps[0].number, 1);
    EXPECT_EQ(run->steps[0].subject, "Вопрос 1. Реакция опоры A, кН");
    EXPECT_EQ(run->steps[0].input, "12,5");
    EXPECT_EQ(run->steps[0].result, "неверно 12.5");
    EXPECT_EQ(run->steps[1].number, 2);
    ASSERT_TRUE(run->summary.end);
    EXPECT_EQ(run->summary.end->outcome, "left");
    // The fallback is only made when something has to go there, so a run that reached the journal
    // leaves no such file.
    EXPECT_FALSE(std::filesystem::exists(folder.file("fallback.sqlite")));
}

TEST(Recorder, AnEmptySurnameIsRecordedAsTheLoginNameAndTheReplayFactsAreKept) {
    TempFolder folder;
    std::string run_id;
    {
        // There is no call to finish here: leaving the block alone must be enough for the start to
        // reach the file.
        Recorder recorder(journal_at(folder.file("journal.sqlite"), ""));
        recorder.start({"inermo", "", "13 заданий", "seed=1.5"});
        run_id = recorder.run_id();
    }
    const auto run = stored_run(folder.file("journal.sqlite"), run_id);
    ASSERT_TRUE(run);
    // Checked first, because an empty login would let the comparison on the next line pass with
    // two empty strings.
    EXPECT_FALSE(run->summary.start.login.empty());
    EXPECT_EQ(run->summary.start.surname, run->summary.start.login);
    EXPECT_EQ(run->summary.start.replay, "seed=1.5");
}

TEST(Recorder, WithTheJournalOffNothingIsRecordedAndSavingStaysOff) {
    TempFolder folder;
    Config config = journal_at(folder.file("journal.sqlite"), folder.file("fallback.sqlite"));
    config.enabled = false;
    Recorder recorder(config);
    // The calls are still made as usual: an exercise need not ask whether the journal is on, they
    // simply have no effect.
    record_question_run(recorder);
    EXPECT_FALSE(recorder.enabled());
    EXPECT_FALSE(recorder.started());
    EXPECT_EQ(recorder.saving().state, SavingState::off);
    EXPECT_EQ(recorder.finish(10ms).unsaved, 0);
    EXPECT_FALSE(std::filesystem::exists(folder.file("journal.sqlite")));
}

TEST(Recorder, WhatCannotBeStoredByTheExitGoesToTheFallbackAndTheNextStartDeliversItOnce) {
    TempFolder folder;
    // A file where the journal's folder should be: the journal cannot be opened.
    const std::string blocker = folder.file("data");
    // The temporary stream closes at the end of the statement, so the file is on disk before the
    // recorder tries to open anything.
    std::ofstream(blocker) << "not a folder";
    const Config config =
        journal_at(folder.file("data/journal.sqlite"), folder.file("state/fallback.sqlite"));
    Savings savings;
    std::string run_id;
    {
        Recorder recorder(config, savings.listener(), kQuickRetry);
        record_question_run(recorder);
        run_id = recorder.run_id();
        const ExitResult exit = recorder.finish(300ms);
        // Of the four records none reached the journal in time. The parts add up: 4 unsaved = 4
        // handed to the fallback + 0 lost.
        EXPECT_EQ(exit.unsaved, 4);
        EXPECT_EQ(exit.handed, 4);
        EXPECT_EQ(exit.lost, 0);
        // Records the fallback has taken no longer count as unsaved, and the state is "kept"
        // instead of "failed".
        EXPECT_EQ(recorder.unsaved(), 0);
        EXPECT_EQ(recorder.saving().state, SavingState::kept);
    }
    // Saving went through "failed" with the student's reason before the hand-over.
    bool failed_seen = false;
    // The recorder that filled this list went out of scope above, so it is read here without the
    // mutex.
    for (const Saving& saving : savings.all) {
        if (saving.state == SavingState::failed) {
            failed_seen = true;
            EXPECT_EQ(saving.reason, "файл журнала не удаётся открыть");
        }
    }
    EXPECT_TRUE(failed_seen);

    // With the plain file gone, "data" can be made as a folder and the same configuration works.
    std::filesystem::remove(blocker);
    // Two later starts: the first delivers, the second finds nothing more to add.
    for (int start = 0; start < 2; ++start) {
        Recorder next(config);
        next.start({"epyura", "ИВАНОВ", "вариант 3", ""});
        EXPECT_EQ(next.finish(10s).lost, 0);
    }
    const auto run = stored_run(config.database, run_id);
    ASSERT_TRUE(run);
    EXPECT_EQ(run->steps.size(), 2u);
    ASSERT_TRUE(run->summary.end);
    Store store(Dialect::sqlite, config.database);
    // The handed-over run and the two started in the loop make three; the exact two steps above
    // show that nothing of the first was added twice.
    EXPECT_EQ(list_runs(store, {}).runs.size(), 3u);
}

TEST(Recorder, WithNoPlaceForTheFallbackTheExitSaysWhatIsLost) {
    TempFolder folder;
    std::ofstream(folder.file("data")) << "not a folder";
    // Both paths lie below the same plain file, so the hand-over fails as well as the journal: 4
    // unsaved = 0 handed + 4 lost, and the state stays "failed".
    const Config config =
        journal_at(folder.file("data/journal.sqlite"), folder.file("data/fallback.sqlite"));
    Recorder recorder(config, {}, kQuickRetry);
    record_question_run(recorder);
    const ExitResult exit = recorder.finish(200ms);
    EXPECT_EQ(exit.unsaved, 4);
    EXPECT_EQ(exit.handed, 0);
    EXPECT_EQ(exit.lost, 4);
    EXPECT_EQ(recorder.saving().state, SavingState::failed);
}

TEST(Recorder, EachKindOfFailureGoesToTheSystemLogOncePerRunWithTheWaitingRecords) {
    TempFolder folder;
    std::ofstream(folder.file("data")) << "not a folder";
    std::mutex mutex;
    std::vector<std::pair<int, std::string>> lines;
    // The log may be called from the writer's thread, and it refers to the mutex and the lines, so
    // both are declared outside the recorder's block.
    const Recorder::Log log = [&](int priority, const std::string& line) {
        std::lock_guard lock(mutex);
        lines.emplace_back(priority, line);
    };
    Savings savings;
    {
        Recorder recorder(
            journal_at(folder.file("data/journal.sqlite"), folder.file("state/fallback.sqlite")),
            savings.listener(), kQuickRetry, log);
        record_question_run(recorder);
        // Several tries fail before the exit; the log hears of the kind once.
        const auto failures = [&savings] {
            // Locks anew for each look, so that the listener can add to the list between two of
            // them.
            std::lock_guard lock(savings.mutex);
            return std::count_if(savings.all.begin(), savings.all.end(),
                                 [](const Saving& s) { return s.state == SavingState::failed; });
        };
        // Waits for three failures but gives up after 500 looks of 10 ms, about 5 seconds, so a
        // recorder that never fails ends the test instead of hanging it.
        for (int wait = 0; wait < 500 && failures() < 3; ++wait) std::this_thread::sleep_for(10ms);
        ASSERT_GE(failures(), 3);
        EXPECT_EQ(recorder.finish(100ms).handed, 4);
    }
    std::lock_guard lock(mutex);
    // At least three tries failed, yet there are two lines: one warning for the kind of failure
    // and one notice for the hand-over at the exit.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].first, LOG_WARNING);
    // rfind with position 0 can only match at the very beginning, so a result of 0 means "starts
    // with".
    EXPECT_EQ(lines[0].second.rfind("progib: results journal: не удаётся открыть: ", 0), 0u)
        << lines[0].second;
    EXPECT_NE(lines[0].second.find("; waiting records: "), std::string::npos);
    EXPECT_EQ(lines[1].first, LOG_NOTICE);
    EXPECT_NE(lines[1].second.find("4 records of run"), std::string::npos) << lines[1].second;
}

TEST(Recorder, AServerThatWillNotTakeTheRecordsIsSaidOnThisComputerOnce) {
    TempFolder folder;
    Config config = journal_at(folder.file("journal.sqlite"), folder.file("fallback.sqlite"));
    // The host is a path in the temporary folder where nothing was made, so no server can be
    // reached.
    config.server =
        "host='" + folder.file("no-server") + "' dbname='j' user='s' connect_timeout='2'";
    config.spool = folder.file("spool.sqlite");
    std::mutex mutex;
    std::vector<std::string> lines;
    Saving saving;
    {
        Recorder recorder(config, {}, kQuickRetry, [&](int, const std::string& line) {
            std::lock_guard lock(mutex);
            lines.push_back(line);
        });
        record_question_run(recorder);
        EXPECT_EQ(recorder.finish(10s).lost, 0);
        saving = recorder.saving();
    }
    // The records lie in a file on this computer, not on the server: nothing is lost, but the
    // state must not claim "saved".
    EXPECT_EQ(saving.state, SavingState::kept);
    std::lock_guard lock(mutex);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("сервер недоступен"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("spool"), std::string::npos);
}

TEST(Recorder, TextsLongerThanTheServerTakesAreClippedNotRefused) {
    TempFolder folder;
    std::string run_id;
    const std::string long_surname(5000, 'x');
    std::string long_typed;
    // Each "ф" takes two bytes in UTF-8, so the text has 3000 letters in 6000 bytes. The bounds
    // are compared with QString sizes, which count the letter once; clipping by bytes would give
    // another length.
    for (int i = 0; i < 3000; ++i) long_typed += "ф";
    {
        Recorder recorder(journal_at(folder.file("journal.sqlite"), ""));
        recorder.start({"ellipsa", long_surname, "вариант 2", ""});
        recorder.step(question_subject(1, "Площадь"), long_typed, step_result(Verdict::wrong, "1"));
        run_id = recorder.run_id();
    }
    const auto run = stored_run(folder.file("journal.sqlite"), run_id);
    ASSERT_TRUE(run);
    const QString surname = QString::fromStdString(run->summary.start.surname);
    EXPECT_EQ(surname.size(), TextBounds::surname);
    // The ellipsis that marks a cut is part of the bound: the clipped text including it is exactly
    // TextBounds::surname long.
    EXPECT_TRUE(surname.endsWith(QChar(0x2026)));
    EXPECT_EQ(QString::fromStdString(run->steps.at(0).input).size(), TextBounds::input);
}

TEST(Recorder, ADamagedJournalIsMovedAsideAndTheRunIsStoredInANewOneAndSaysSo) {
    TempFolder folder;
    std::ofstream(folder.file("journal.sqlite")) << "damaged beyond reading, long enough to look";
    std::string run_id;
    Saving saving;
    {
        Recorder recorder(journal_at(folder.file("journal.sqlite"), ""), {}, kQuickRetry,
                          Recorder::Log{});
        record_question_run(recorder);
        run_id = recorder.run_id();
        recorder.finish(10s);
        saving = recorder.saving();
    }
    // Damage to the old file is no failure for the new run: it ends as "saved", and only the
    // notice tells of the file put aside and where it went.
    EXPECT_EQ(saving.state, SavingState::saved);
    EXPECT_EQ(saving.notice.rfind("Файл журнала был повреждён и отложен (", 0), 0u)
        << saving.notice;
    EXPECT_NE(saving.notice.find(folder.file("journal.sqlite.damaged-")), std::string::npos);
    const auto run = stored_run(folder.file("journal.sqlite"), run_id);
    ASSERT_TRUE(run);
    EXPECT_EQ(run->steps.size(), 2u);
}

}  // namespace
}  // namespace journal
