#pragma once

#include <string_view>
#include <vector>

#include "question_steps.h"

namespace journal {

// The answers replayed by progib's own core from the surname.
Replay rejudge_progib(std::string_view surname, const std::vector<QuestionAnswer>& answers);

}  // namespace journal
