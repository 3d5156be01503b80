#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace journal {

// Where the journal goes, from mechanics-course/journal.conf in the XDG config
// folders (the user's first, then the system-wide ones) and the environment.
//
//   # journal.conf
//   journal = on                 # "off" turns the journal off
//   server = host=lab dbname=course_journal user=student   # libpq connection string
//   database = /path/journal.sqlite   # the SQLite journal when there is no server
//   spool = /path/journal-spool.sqlite   # where records wait while the server is away
//   fallback = /path/journal-fallback.sqlite   # what could not be stored before an exit
//
// A password never belongs here: libpq reads it from ~/.pgpass or PGPASSWORD.
// One found in the server string is dropped with a warning.
struct Config {
    bool enabled = true;
    std::string database;  // SQLite file, used when no server is named
    std::string server;    // libpq connection string, no password; empty: no server
    std::string spool;     // SQLite spool in front of the server
    // SQLite file for what is still unstored when a program ends, in another
    // folder than the journal ($XDG_STATE_HOME), delivered by the next start.
    std::string fallback;
    std::string source;                 // the file read, empty when none was found
    std::vector<std::string> warnings;  // what was ignored, and why

    bool uses_server() const { return !server.empty(); }
};

// Environment variables that override the file (tests, a single machine):
inline constexpr const char* kConfEnv = "MECHANICS_COURSE_JOURNAL_CONF";  // file to read instead
inline constexpr const char* kEnabledEnv = "MECHANICS_COURSE_JOURNAL";    // on / off
inline constexpr const char* kServerEnv = "MECHANICS_COURSE_JOURNAL_SERVER";
inline constexpr const char* kDatabaseEnv = "MECHANICS_COURSE_JOURNAL_DATABASE";
inline constexpr const char* kSpoolEnv = "MECHANICS_COURSE_JOURNAL_SPOOL";
inline constexpr const char* kFallbackEnv = "MECHANICS_COURSE_JOURNAL_FALLBACK";

// The configuration in force for this process.
Config load_config();

// The file's text applied over `config` (the lookup and the defaults are load_config's).
void apply_config_text(std::string_view text, Config& config);

// A libpq connection string (key=value or URI) as key='value' pairs without the
// password, and with a connect timeout so that an absent server is noticed soon.
// Empty on a string libpq cannot parse; `problem` then says why.
std::string clean_connection_string(std::string_view text, std::string& problem,
                                    bool& had_password);

}  // namespace journal
