/*
 * Produces the PDF report for one group: it opens the journal for reading, gathers the report's
 * data for the query, and writes the file only if the group has students. Each failing step prints
 * one line to the error stream and returns 1. The period's end arrives as the day after the last
 * one, and last_day_of converts it back for display.
 */
#include "report_command.h"

#include <QDate>
#include <ostream>

#include "class_report.h"

namespace journal::cli {

// Undoes the day that parse_arguments adds for --to: "2024-04-01" becomes "2024-03-31". Without
// --to the text is empty, which is no valid date, so the result is empty too.
std::string last_day_of(const std::string& until) {
    const QDate day = QDate::fromString(QString::fromStdString(until), Qt::ISODate);
    return day.isValid() ? day.addDays(-1).toString(Qt::ISODate).toStdString() : std::string();
}

int run_report_command(const Arguments& arguments, const JournalSource& source, std::ostream& out,
                       std::ostream& err) {
    Store store(source.dialect, source.target);
    if (const auto failure = open_for_reading(store)) {
        err << "course-journal: " << describe(*failure) << "\n";
        return 1;
    }
    const ClassQuery query{arguments.group, arguments.filter.program, arguments.filter.started_from,
                           arguments.filter.started_until};
    // The query keeps the shifted bound for selecting runs, while the separate argument carries
    // the day the teacher typed.
    const ClassReport report =
        read_class_report(store, query, last_day_of(arguments.filter.started_until));
    if (report.failure) {
        err << "course-journal: " << describe(*report.failure) << "\n";
        return 1;
    }
    // Checked before writing, so an unknown group leaves no file behind.
    if (report.progress.students.empty()) {
        err << "course-journal: группы " << report.query.group
            << " нет в списках (roster import FILE.csv)\n";
        return 1;
    }
    std::string error;
    if (!write_class_report_pdf(report, arguments.output, error)) {
        err << "course-journal: " << error << "\n";
        return 1;
    }
    out << "записан отчёт: " << arguments.output << "\n";
    return 0;
}

}  // namespace journal::cli
