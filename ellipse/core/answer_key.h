#pragma once

#include <string>

#include "variant_table.h"

namespace ellipsa {

// The teacher's key for a task: the letters and rows, the parts with their
// placement and own properties, and every question's expected answer with its
// tolerance, tab-separated, one item a line.
std::string answer_key(const Task& task);

// A double in its shortest text that reads back exactly.
std::string exact_text(double value);

}  // namespace ellipsa
