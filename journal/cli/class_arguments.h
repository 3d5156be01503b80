#pragma once

#include <string>
#include <vector>

#include "arguments.h"

namespace journal::cli {

// The class commands: roster import|list|remove, progress, questions, report.
// True when `positional` names one of them (then `error` says what is wrong with it).
bool parse_class_command(const std::vector<std::string>& positional, Arguments& arguments,
                         std::string& error);

// Their lines of --help.
std::string class_help_text();

}  // namespace journal::cli
