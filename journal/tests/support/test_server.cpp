/*
 * Drives the PostgreSQL test server through shell command lines whose paths come from environment
 * variables, and composes the strings to connect to it. The server's folder is the common key: it
 * is the host of the connections and holds the lock file of the set-up.
 */
#include "test_server.h"

#include <cstdlib>

namespace journal::testing {

namespace {

// An unset variable reads as empty, since a std::string must not be built from a null pointer.
std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : value;
}

}  // namespace

std::string test_server_folder() {
    return environment("JOURNAL_TEST_SERVER_DIR");
}

bool run_command(const std::string& command_line) {
    return std::system(command_line.c_str()) == 0;
}

// Without a server folder no command is run, and the result is empty, as when the set-up script
// fails.
std::string create_journal_database(const std::string& name) {
    const std::string folder = test_server_folder();
    if (folder.empty()) return {};
    // Tests share the server: the set-up's roles are made one at a time (flock, util-linux).
    const std::string command = "PGHOST='" + folder + "' PGPORT=5432 PGUSER=journal_admin flock '" +
                                folder + "/set-up.lock' sh '" +
                                environment("JOURNAL_SETUP_SCRIPT") + "' --sql '" +
                                environment("JOURNAL_SETUP_SQL") + "' --database " + name +
                                " --student student --teacher teacher >/dev/null";
    return run_command(command) ? name : std::string();
}

std::string connection_as(const std::string& database, const std::string& role) {
    // libpq takes a host that begins with a slash as the directory of a Unix socket.
    return "host=" + test_server_folder() + " port=5432 dbname=" + database + " user=" + role;
}

bool stop_test_server() {
    return run_command("sh '" + environment("JOURNAL_TEST_SERVER_SCRIPT") + "' restart-stop '" +
                       test_server_folder() + "'");
}

bool start_test_server() {
    return run_command("sh '" + environment("JOURNAL_TEST_SERVER_SCRIPT") + "' restart-start '" +
                       test_server_folder() + "'");
}

}  // namespace journal::testing
