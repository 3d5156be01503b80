#pragma once

#include <iosfwd>

#include "arguments.h"
#include "journal_source.h"

namespace journal::cli {

// Runs a class command (roster, progress, questions; the report is report_command.h's)
// on the journal `source`; the exit status.
int run_class_command(const Arguments& arguments, const JournalSource& source, std::ostream& out,
                      std::ostream& err);

}  // namespace journal::cli
