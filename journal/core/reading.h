#pragma once

#include <optional>
#include <string>
#include <vector>

#include "entry.h"
#include "failure.h"
#include "store.h"

namespace journal {

// What the teacher's tools ask of a journal (SQLite or server).
struct RunFilter {
    std::string program;        // exact; empty: every program
    std::string surname;        // part of the surname, any letter case; empty: all
    std::string started_from;   // UTC time or date, inclusive; empty: no bound
    std::string started_until;  // UTC time or date, exclusive; empty: no bound
};

// What the server itself recorded of a row, whatever the client sent: when it
// arrived, the database role that inserted it and the client's address. Empty in
// a local journal, which has no one but the program to record them.
struct ServerFacts {
    std::string arrived_at;   // UTC, as entries hold times
    std::string inserted_by;  // the database role (the login role of the connection)
    std::string client_addr;  // empty for a connection through the server's local socket
    // The row came from a spool: the client's own word, which the server only keeps.
    bool forwarded = false;
    bool known() const { return !arrived_at.empty(); }
    friend bool operator==(const ServerFacts&, const ServerFacts&) = default;
};

struct RunSummary {
    RunStart start;
    std::optional<RunEnd> end;  // none while the run goes on, or when it was cut off
    int steps = 0;
    ServerFacts start_facts;  // of the run's row
    ServerFacts end_facts;    // of its end's row
    friend bool operator==(const RunSummary&, const RunSummary&) = default;
};

struct RunDetails {
    RunSummary summary;
    std::vector<Step> steps;              // in step order
    std::vector<ServerFacts> step_facts;  // beside steps, one each
};

struct RunList {
    std::vector<RunSummary> runs;  // oldest first
    std::optional<Failure> failure;
};
RunList list_runs(Store& store, const RunFilter& filter);

// Where a page of runs ended: the start as the database holds it, and the run's id.
// The next page begins after it (not at a row number), so that runs arriving
// meanwhile neither repeat nor skip a row.
struct RunKey {
    std::string started_at;
    std::string run_id;
    friend bool operator==(const RunKey&, const RunKey&) = default;
};

struct RunPage {
    std::vector<RunSummary> runs;  // oldest first, at most the limit
    std::optional<RunKey> last;    // of the last run read: the next page's `after`
    bool complete = false;         // no run follows this page
    std::optional<Failure> failure;
};
// The runs that pass `filter` after `after` (none: from the first), as list_runs
// orders them; a window reads a long journal so, page by page.
RunPage list_runs_page(Store& store, const RunFilter& filter, const std::optional<RunKey>& after,
                       std::size_t limit);

struct RunCount {
    std::size_t runs = 0;
    std::optional<Failure> failure;
};
// How many runs pass `filter`, counted without reading them.
RunCount count_runs(Store& store, const RunFilter& filter);

struct RunLookup {
    std::optional<RunDetails> run;  // none when no run has this id
    std::optional<Failure> failure;
};
// `run_id` may be the whole id or a unique beginning of it.
RunLookup find_run(Store& store, const std::string& run_id);

struct RunDetailsList {
    std::vector<RunDetails> runs;  // in the order given
    std::optional<Failure> failure;
};
// The steps of `runs` (of one page: a statement binds a value per run), read in
// one statement rather than one per run.
RunDetailsList read_details(Store& store, std::vector<RunSummary> runs);

// Whether `surname` contains `part`, ignoring letter case (Cyrillic included).
bool surname_matches(const std::string& surname, const std::string& part);

}  // namespace journal
