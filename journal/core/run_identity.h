#pragma once

#include <string>

namespace journal {

// A random run id (a version 4 UUID from the system's random source).
std::string new_run_id();

// The current time, UTC, as entries hold it.
std::string utc_now();

std::string host_name();
// The login name of the user the program runs as.
std::string login_name();

}  // namespace journal
