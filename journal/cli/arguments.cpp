#include "arguments.h"

#include <QDate>
#include <QString>

#include "class_arguments.h"

namespace journal::cli {

namespace {

// A day as YYYY-MM-DD, or empty when `text` is not one.
std::string checked_day(const std::string& text, int add_days) {
    const QDate day = QDate::fromString(QString::fromStdString(text), Qt::ISODate);
    if (!day.isValid() || text.size() != 10) return {};
    return day.addDays(add_days).toString(Qt::ISODate).toStdString();
}

}  // namespace

std::string help_text() {
    return "Usage: course-journal [OPTION]... [COMMAND [ARGUMENT]...]\n"
           "Read the results journal of the mechanics course exercises (tensiq, buckra and\n"
           "inermo): list the runs, show one run with its steps, export them as CSV.\n"
           "\n"
           "Commands:\n"
           "  list                    list the runs, oldest first (the default)\n"
           "  show RUN                show one run and its steps; RUN is its id or a\n"
           "                          unique beginning of it\n"
           "  export [FILE]           write the runs as CSV (UTF-8) to FILE or standard output\n"
           "  export-steps RUN [FILE]\n"
           "                          write one run's steps as CSV\n"
           "  config                  show which journal is read and the configuration's\n"
           "                          warnings\n" +
           class_help_text() +
           "\n"
           "Options:\n"
           "  --program NAME    only runs of NAME (tensiq, buckra or inermo)\n"
           "  --surname TEXT    only runs whose surname contains TEXT, in any letter case\n"
           "  --from DATE       only runs started on DATE (YYYY-MM-DD, UTC) or later\n"
           "  --to DATE         only runs started on DATE or earlier\n"
           "  --group GROUP     группа из списков (roster, progress, questions, report)\n"
           "  --csv             progress, questions: CSV на стандартный вывод\n"
           "  --database FILE   read this SQLite journal\n"
           "  --server STRING   read this PostgreSQL server (a libpq connection string;\n"
           "                    the password comes from ~/.pgpass or PGPASSWORD)\n"
           "  --help            show this help and exit\n"
           "  --version         show the version and exit\n"
           "\n"
           "Without --database or --server the journal of mechanics-course/journal.conf\n"
           "is read: the lab's server when one is named there, else\n"
           "$XDG_DATA_HOME/mechanics-course/journal.sqlite.\n";
}

std::string version_text() {
    return "course-journal " SUITE_VERSION "\n";
}

Arguments parse_arguments(const std::vector<std::string>& words, std::string& error) {
    Arguments arguments;
    std::vector<std::string> positional;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (word == "--help" || word == "-h") {
            arguments.command = Command::help;
            return arguments;
        }
        if (word == "--version") {
            arguments.command = Command::version;
            return arguments;
        }
        if (word == "--csv") {
            arguments.csv = true;
            continue;
        }
        const bool takes_value = word == "--program" || word == "--surname" || word == "--from" ||
                                 word == "--to" || word == "--database" || word == "--server" ||
                                 word == "--group";
        if (takes_value) {
            if (i + 1 >= words.size()) {
                error = word + " needs a value";
                return arguments;
            }
            const std::string& value = words[++i];
            if (word == "--program") {
                arguments.filter.program = value;
            } else if (word == "--surname") {
                arguments.filter.surname = value;
            } else if (word == "--from" || word == "--to") {
                const std::string day = checked_day(value, word == "--to" ? 1 : 0);
                if (day.empty()) {
                    error = word + " \"" + value + "\" is not a date of the form YYYY-MM-DD";
                    return arguments;
                }
                (word == "--from" ? arguments.filter.started_from
                                  : arguments.filter.started_until) = day;
            } else if (word == "--database") {
                arguments.database = value;
            } else if (word == "--group") {
                arguments.group = value;
            } else {
                arguments.server = value;
            }
            continue;
        }
        if (word.size() > 1 && word[0] == '-') {
            error = "unknown option " + word;
            return arguments;
        }
        positional.push_back(word);
    }
    if (positional.empty()) return arguments;
    const std::string& command = positional.front();
    const std::size_t extra = positional.size() - 1;
    if (command == "list" && extra == 0) {
        arguments.command = Command::list;
    } else if (command == "show" && extra == 1) {
        arguments.command = Command::show;
        arguments.run_id = positional[1];
    } else if (command == "export" && extra <= 1) {
        arguments.command = Command::export_runs;
        if (extra == 1) arguments.output = positional[1];
    } else if (command == "export-steps" && (extra == 1 || extra == 2)) {
        arguments.command = Command::export_steps;
        arguments.run_id = positional[1];
        if (extra == 2) arguments.output = positional[2];
    } else if (command == "config" && extra == 0) {
        arguments.command = Command::config;
    } else if (parse_class_command(positional, arguments, error)) {
        // roster, progress, questions, report
    } else if (command == "list" || command == "show" || command == "export" ||
               command == "export-steps" || command == "config") {
        error = "wrong number of arguments for " + command;
    } else {
        error = "unknown command " + command;
    }
    return arguments;
}

}  // namespace journal::cli
