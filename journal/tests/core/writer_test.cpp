/*
 * Exercises a Writer against real SQLite files in a temporary folder. The tests submit the entries
 * of a sample run, then judge the outcome by the reports heard from the writer's thread, by
 * reopening the database file with a Store and looking the run up, or both. Between them they
 * cover waiting for storage, emptying the queue on destruction, and retrying after the database
 * could not be opened.
 */
#include "writer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <mutex>

#include "reading.h"
#include "sample_run.h"
#include "temp_folder.h"

namespace journal {
namespace {

using namespace std::chrono_literals;
using testing::sample_run;
using testing::TempFolder;

// The reports as the listener hears them, from the writer's thread.
struct Reports {
    std::mutex mutex;
    std::vector<Report> all;
    // The lambda keeps a pointer to this object, so a Reports must outlive the Writer it listens
    // to; the tests declare it first, so it is destroyed last.
    Writer::Listener listener() {
        return [this](const Report& report) {
            std::lock_guard lock(mutex);
            all.push_back(report);
        };
    }
    std::vector<Report> copy() {
        std::lock_guard lock(mutex);
        return all;
    }
};

Config sqlite_config(const std::string& file) {
    Config config;
    config.database = file;
    return config;
}

constexpr Writer::Timing kQuickRetry{10ms, 40ms, 100ms, 5000ms};

TEST(Writer, StoresEveryEntryInOrderAndReportsEach) {
    TempFolder folder;
    Reports reports;
    {
        Writer writer(sqlite_config(folder.file("journal.sqlite")), reports.listener());
        for (const Entry& entry : sample_run("r1", 5)) writer.submit(entry);
        ASSERT_TRUE(writer.wait_until_stored(10s));
    }
    const auto all = reports.copy();
    // Five steps make seven entries: the start has number 0, the steps 1 to 5, and the end, at
    // index 6, has kEndNumber.
    ASSERT_EQ(all.size(), 7u);
    for (std::size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(all[i].stored, Place::journal);
        EXPECT_EQ(all[i].number, i == 6 ? kEndNumber : static_cast<int>(i));
    }
    Store store(Dialect::sqlite, folder.file("journal.sqlite"));
    EXPECT_EQ(find_run(store, "r1").run->steps.size(), 5u);
}

TEST(Writer, TheDestructorWritesWhatIsStillQueued) {
    TempFolder folder;
    {
        // There is no wait before the scope closes, so whatever is still queued then reaches the
        // file only if the destructor writes it.
        Writer writer(sqlite_config(folder.file("journal.sqlite")), {});
        for (const Entry& entry : sample_run("r1", 20)) writer.submit(entry);
    }
    Store store(Dialect::sqlite, folder.file("journal.sqlite"));
    const RunLookup lookup = find_run(store, "r1");
    ASSERT_TRUE(lookup.run);
    EXPECT_EQ(lookup.run->steps.size(), 20u);
    EXPECT_TRUE(lookup.run->summary.end);
}

TEST(Writer, AFailedEntryIsReportedKeptAndStoredOnceTheFolderCanBeMade) {
    TempFolder folder;
    const std::string blocker = folder.file("data");
    // A plain file takes the path where the folder must go, so the database cannot be opened until
    // the file is removed below.
    std::ofstream(blocker) << "a file where the journal's folder should be";
    Reports reports;
    Writer writer(sqlite_config(folder.file("data/journal.sqlite")), reports.listener(),
                  kQuickRetry);
    for (const Entry& entry : sample_run("r1", 1)) writer.submit(entry);
    EXPECT_FALSE(writer.wait_until_stored(200ms));
    {
        const auto all = reports.copy();
        ASSERT_FALSE(all.empty());
        EXPECT_FALSE(all.front().stored);
        EXPECT_EQ(all.front().number, 0);
        EXPECT_EQ(all.front().failure->kind, FailureKind::cannot_open);
    }
    std::filesystem::remove(blocker);
    ASSERT_TRUE(writer.wait_until_stored(10s));
    const auto all = reports.copy();
    EXPECT_EQ(all.back().number, kEndNumber);
    EXPECT_EQ(all.back().stored, Place::journal);
    // Nothing was skipped while the first entry waited: 3 entries stored once each.
    EXPECT_EQ(std::count_if(all.begin(), all.end(), [](const Report& r) { return r.stored; }), 3);
}

}  // namespace
}  // namespace journal
