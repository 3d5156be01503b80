#pragma once

#include <string>
#include <vector>

#include "reading.h"

namespace journal::cli {

enum class Command {
    list,
    show,
    verify,
    export_runs,
    export_steps,
    config,
    help,
    version,
    // The teacher's view of a class (class_arguments.h).
    roster_import,
    roster_list,
    roster_remove,
    progress,
    questions,
    report,
};

struct Arguments {
    Command command = Command::list;
    RunFilter filter;
    std::string run_id;                // show, export-steps
    std::vector<std::string> run_ids;  // verify
    bool all_runs = false;             // verify --all: every run the filter lets through
    std::string output;                // export: the CSV file; empty: standard output
    std::string database;              // --database
    std::string server;                // --server
    bool own_roles = false;            // --own-roles: each student logs in with a role of their own
    std::string group;                 // --group
    bool csv = false;                  // --csv: CSV on standard output
    std::string surname;               // roster remove: the student; empty: the whole group
};

// The arguments after the program's name; `error` is set on a wrong one.
Arguments parse_arguments(const std::vector<std::string>& words, std::string& error);

// The text of --help, in the form manual pages are made from.
std::string help_text();
std::string version_text();

}  // namespace journal::cli
