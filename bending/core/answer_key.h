#pragma once

#include <string>
#include <string_view>

namespace epyura {

// The teacher's key of a surname: the key letters and rows, the task's data,
// and every question with its expected answer, unit and tolerance, one a line
// with tabs between the fields. Empty for a surname the exercise refuses.
std::string answer_key(std::string_view surname);

}  // namespace epyura
