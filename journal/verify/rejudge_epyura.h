#pragma once

#include <string_view>
#include <vector>

#include "question_steps.h"

namespace journal {

// The answers replayed by epyura's own core from the surname.
Replay rejudge_epyura(std::string_view surname, const std::vector<QuestionAnswer>& answers);

}  // namespace journal
