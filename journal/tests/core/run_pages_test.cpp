// The runs read a page at a time, as the teacher's window and `verify --all` read a
// faculty's journal, are the runs of the whole list; on SQLite (the server's in
// server/class_server_test.cpp).
#include "run_pages.h"

#include <gtest/gtest.h>

#include "reading.h"
#include "sample_run.h"
#include "seeded_journal.h"
#include "temp_folder.h"

namespace journal {
namespace {

class RunPagesTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        folder_ = new testing::TempFolder;
        Store store(Dialect::sqlite, folder_->file("journal.sqlite"));
        testing::write_seeded_journal(store, store, 11, 600);
        testing::write_same_start_runs(store, 130);
    }
    static void TearDownTestSuite() {
        delete folder_;
        folder_ = nullptr;
    }
    static testing::TempFolder* folder_;
};
testing::TempFolder* RunPagesTest::folder_ = nullptr;

TEST_F(RunPagesTest, PagesGiveTheWholeListInItsOrderUnderEveryFilter) {
    Store store(Dialect::sqlite, folder_->file("journal.sqlite"));
    const RunFilter filters[] = {{},
                                 {"tensiq", "", "", ""},
                                 {"", "рлов", "", ""},  // rare: pages are read on to fill one
                                 {"", "ёжик", "2026-11-05", "2026-11-06"},
                                 {"", "", "2026-11-05T12:00:00.000Z", "2026-11-05T12:00:00.001Z"},
                                 {"", "нет такой", "", ""}};
    // A page of one run, one that ends among the 130 of one start time, and one
    // larger than the journal.
    for (const std::size_t page_rows : {std::size_t{1}, std::size_t{50}, std::size_t{5000}}) {
        for (const RunFilter& filter : filters) {
            SCOPED_TRACE(filter.program + "|" + filter.surname + "|" + filter.started_from +
                         " rows " + std::to_string(page_rows));
            testing::expect_pages_match_list(store, filter, page_rows);
        }
    }
}

TEST_F(RunPagesTest, RunsArrivingMeanwhileNeitherRepeatNorShiftAPage) {
    Store store(Dialect::sqlite, folder_->file("journal.sqlite"));
    const RunPage first = list_runs_page(store, {}, std::nullopt, 100);
    ASSERT_FALSE(first.failure);
    ASSERT_FALSE(first.complete);
    {
        // A run forwarded late from a spool starts before the page's end.
        Store writer(Dialect::sqlite, folder_->file("journal.sqlite"));
        for (const Entry& entry :
             testing::sample_run("late-1", 1, "Поздний", "2026-11-01T00:00:00.000Z"))
            ASSERT_FALSE(writer.write(entry));
    }
    const RunPage second = list_runs_page(store, {}, first.last, 100);
    ASSERT_FALSE(second.failure);
    ASSERT_FALSE(second.runs.empty());
    EXPECT_GT(
        std::make_pair(second.runs.front().start.started_at, second.runs.front().start.run_id),
        std::make_pair(first.runs.back().start.started_at, first.runs.back().start.run_id));
    for (const RunSummary& run : second.runs) EXPECT_NE(run.start.run_id, "late-1");
}

}  // namespace
}  // namespace journal
