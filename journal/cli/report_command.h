#pragma once

#include <iosfwd>

#include "arguments.h"
#include "journal_source.h"

namespace journal::cli {

// course-journal report --group GROUP [--program …] [--from … --to …] FILE.pdf;
// the exit status. Needs a QGuiApplication.
int run_report_command(const Arguments& arguments, const JournalSource& source, std::ostream& out,
                       std::ostream& err);

// The last day of the period as the teacher gave it: `until` less one day.
std::string last_day_of(const std::string& until);

}  // namespace journal::cli
