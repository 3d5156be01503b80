#pragma once

#include <string>

#include "variants.h"

namespace progib {

// The teacher's key for a chosen task: the key letters, the options, the task's
// data and every question with its expected answer, unit and tolerance, one
// tab-separated line each.
std::string answer_key_text(const SurnameChoice& choice);

}  // namespace progib
