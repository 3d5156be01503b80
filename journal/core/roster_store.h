#pragma once

#include <optional>
#include <string>
#include <vector>

#include "failure.h"
#include "roster.h"
#include "store.h"

namespace journal {

// The class lists in the journal's teacher-side table (roster). On a lab's
// server only the teacher's role may read or change it.

struct RosterChange {
    int changed = 0;  // students added, or removed
    int already = 0;  // added: students already on their group's list
    std::optional<Failure> failure;
};
// Adds the students in one transaction; a student already listed is kept as is.
RosterChange add_to_roster(Store& store, const std::vector<RosterStudent>& students);
// Removes one student of a group (by surname_key), or the whole group when `surname` is empty.
RosterChange remove_from_roster(Store& store, const std::string& group, const std::string& surname);

struct RosterList {
    std::vector<RosterStudent> students;  // by group, then surname
    std::optional<Failure> failure;
};
// One group's list, or every group's when `group` is empty.
RosterList list_roster(Store& store, const std::string& group);

}  // namespace journal
