#pragma once

#include <string>
#include <vector>

#include "reading.h"

namespace journal {

// What the server's own facts say against what a run's client claims. A
// student's program can claim any surname, login, machine and time; the
// server's arrival time, inserting role and client address it cannot choose.
struct TrustRules {
    // The lab gives each student a login role of their own: a run's claimed
    // login must then be the role that inserted it.
    bool own_roles = false;
    // How far a claimed time may lie from the server's arrival before it is flagged.
    int tolerance_minutes = 10;
};

// The warnings for one run, in Russian; none for a local journal (no server facts).
std::vector<std::string> run_flags(const RunSummary& run, const TrustRules& rules);

}  // namespace journal
