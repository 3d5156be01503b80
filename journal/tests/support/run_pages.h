#pragma once

#include <cstddef>

#include "reading.h"
#include "store.h"

namespace journal::testing {

// Writes `count` one-step runs that all start at 2026-11-05T12:00:00.000Z, so that
// a page of runs ends among runs of the same start time.
void write_same_start_runs(Store& store, int count);

// The pages of list_runs_page, `page_rows` each, read one after another, give the
// runs of list_runs in the same order, none twice; count_runs counts them; and
// read_details gives each page's steps as find_run gives each run's (test failures).
void expect_pages_match_list(Store& store, const RunFilter& filter, std::size_t page_rows);

}  // namespace journal::testing
