#pragma once

#include <string>

namespace journal::testing {

// The PostgreSQL server that CTest starts for these tests (support/test_server.sh);
// empty when the test runs outside CTest's fixture.
std::string test_server_folder();

// A fresh database on the test server made by the set-up script, with the
// login roles "student" and "teacher"; returns its name, empty on failure.
std::string create_journal_database(const std::string& name);

// Connection strings for the roles of a database made by create_journal_database.
std::string connection_as(const std::string& database, const std::string& role);

// Stops or starts the test server, keeping its data.
bool stop_test_server();
bool start_test_server();

// Runs a shell command line; true when it exits with 0.
bool run_command(const std::string& command_line);

}  // namespace journal::testing
