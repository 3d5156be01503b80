#pragma once

#include <string_view>
#include <variant>

#include "course_data.h"

namespace journal {

// buckra's data.txt and zadania_buckra/n.txt as the suite's build made them,
// compiled into the teachers' tools: re-judging does not depend on a students'
// installation, nor on what is in its folder now.
std::string_view buckra_profile_tables_bytes();
std::string_view buckra_variant_groups_bytes();

// The two read by buckra's own parsers; the scheme pictures are not checked.
std::variant<buckra::CourseData, buckra::DataError> buckra_course_data();

}  // namespace journal
