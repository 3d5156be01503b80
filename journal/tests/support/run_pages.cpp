/*
 * Checks that reading runs page by page gives the same rows in the same order as reading the whole
 * list. One function writes runs that share a start time, the hardest case for a page boundary;
 * the other walks the pages, passing each page's last key to the next call.
 */
#include "run_pages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sample_run.h"

namespace journal::testing {

// With equal start times only another part of the key can order the runs. Counting from 1000 keeps
// the ids equally long, so text order matches number order for up to 9,000 runs.
void write_same_start_runs(Store& store, int count) {
    std::vector<Entry> entries;
    for (int r = 0; r < count; ++r) {
        for (const Entry& entry :
             sample_run("same-" + std::to_string(1000 + r), 1, r % 2 ? "Орлов" : "ЁЖИКОВ",
                        "2026-11-05T12:00:00.000Z"))
            entries.push_back(entry);
    }
    const auto failure = store.write_all(entries);
    EXPECT_FALSE(failure) << describe(*failure);
}

// page_rows must be at least 1: empty pages would never make the list grow, and the loop could run
// on.
void expect_pages_match_list(Store& store, const RunFilter& filter, std::size_t page_rows) {
    const RunList whole = list_runs(store, filter);
    ASSERT_FALSE(whole.failure) << describe(*whole.failure);
    const RunCount count = count_runs(store, filter);
    ASSERT_FALSE(count.failure) << describe(*count.failure);
    EXPECT_EQ(count.runs, whole.runs.size());

    std::vector<RunSummary> paged;
    std::optional<RunKey> after;
    for (bool complete = false; !complete;) {
        RunPage page = list_runs_page(store, filter, after, page_rows);
        ASSERT_FALSE(page.failure) << describe(*page.failure);
        ASSERT_LE(page.runs.size(), page_rows);
        // A page that is not the last is full; one that adds nothing must be the last.
        if (!page.complete) {
            ASSERT_EQ(page.runs.size(), page_rows);
        }
        // Also ends the loop if no page ever reports itself complete, because full pages soon
        // outgrow the list.
        ASSERT_LE(paged.size(), whole.runs.size()) << "pages go on past the list";
        after = page.last;
        complete = page.complete;

        const RunDetailsList details = read_details(store, page.runs);
        ASSERT_FALSE(details.failure) << describe(*details.failure);
        ASSERT_EQ(details.runs.size(), page.runs.size());
        for (const RunDetails& run : details.runs) {
            const RunLookup lookup = find_run(store, run.summary.start.run_id);
            ASSERT_TRUE(lookup.run) << run.summary.start.run_id;
            EXPECT_EQ(run.summary, lookup.run->summary);
            EXPECT_EQ(run.steps, lookup.run->steps);
            EXPECT_EQ(run.step_facts, lookup.run->step_facts);
        }
        // The rows are moved out last, after the details have been compared with them.
        for (RunSummary& run : page.runs) paged.push_back(std::move(run));
    }
    ASSERT_EQ(paged.size(), whole.runs.size());
    for (std::size_t i = 0; i < paged.size(); ++i) {
        ASSERT_EQ(paged[i].start.run_id, whole.runs[i].start.run_id) << "row " << i;
        EXPECT_EQ(paged[i], whole.runs[i]) << "row " << i;
    }
}

}  // namespace journal::testing
