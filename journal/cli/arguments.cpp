/*
 * Turns the words of the command line into one Arguments value and supplies the help and version
 * texts. The parser makes two passes over the input: the first takes options wherever they stand
 * and sets the other words aside, and the second matches those words, a command and its operands,
 * against the forms each command allows. Class commands are handed to parse_class_command, which
 * runs after the options have been read and so can rely on `group`. The first problem found ends
 * up in `error`, and the returned Arguments are then only partly filled, so a caller has to test
 * `error` before acting on them.
 */
#include "arguments.h"

#include <QDate>
#include <QString>

#include "class_arguments.h"

namespace journal::cli {

namespace {

// A day as YYYY-MM-DD, or empty when `text` is not one.
std::string checked_day(const std::string& text, int add_days) {
    // Qt reads an ISO date from the start of a longer text too, so the length test is what refuses
    // "2024-03-05T10:00". The day count goes through QDate, which carries over months and years:
    // "2024-12-31" with add_days 1 gives "2025-01-01".
    const QDate day = QDate::fromString(QString::fromStdString(text), Qt::ISODate);
    if (!day.isValid() || text.size() != 10) return {};
    return day.addDays(add_days).toString(Qt::ISODate).toStdString();
}

}  // namespace

// "Usage:", "Commands:" and "Options:" stay as help2man reads them for the manual page.
std::string help_text() {
    // The adjacent literals join at compile time into two blocks, with class_help_text() between
    // them. That text has to bring its own indent and final newline, because it lands between the
    // `config` line and the blank line before "Options:".
    return "Usage: course-journal [OPTION]... [COMMAND [ARGUMENT]...]\n"
           "Читает журнал результатов упражнений курса механики (tensiq, buckra, inermo,\n"
           "ellipsa, epyura, progib): список запусков, один запуск с шагами, повторная\n"
           "проверка шагов, выгрузка в CSV.\n"
           "\n"
           "Commands:\n"
           "  list                    список запусков, от старых к новым (по умолчанию)\n"
           "  show RUN                один запуск с его шагами; RUN - его номер или\n"
           "                          однозначное начало номера\n"
           "  verify [RUN...|--all]   проверить шаги запусков заново по правилам\n"
           "                          упражнения: \"подтверждено\" или \"не подтверждено\"\n"
           "                          с первым неверным шагом\n"
           "  export [FILE]           запуски в CSV (UTF-8) в FILE или на стандартный вывод\n"
           "  export-steps RUN [FILE]\n"
           "                          шаги одного запуска в CSV\n"
           "  config                  какой журнал читается и предупреждения настройки\n" +
           class_help_text() +
           "\n"
           "Options:\n"
           "  --program NAME    только запуски программы NAME\n"
           "  --surname TEXT    только фамилии, содержащие TEXT, в любом регистре\n"
           "  --from DATE       только начатые DATE (ГГГГ-ММ-ДД, UTC) или позже\n"
           "  --to DATE         только начатые DATE или раньше\n"
           "  --group GROUP     группа из списков (roster, progress, questions, report)\n"
           "  --csv             progress, questions: CSV на стандартный вывод\n"
           "  --own-roles       у каждого студента своя роль входа на сервер: отмечать\n"
           "                    запуски, где заявленный вход не совпадает с ролью\n"
           "  --database FILE   читать этот журнал SQLite (только чтение)\n"
           "  --server STRING   читать этот сервер PostgreSQL (строка подключения libpq;\n"
           "                    пароль берётся из ~/.pgpass или PGPASSWORD)\n"
           "  --help            показать эту справку и выйти\n"
           "  --version         показать версию и выйти\n"
           "\n"
           "Без --database и --server читается журнал из mechanics-course/journal.conf:\n"
           "сервер лаборатории, если он там назван, иначе\n"
           "$XDG_DATA_HOME/mechanics-course/journal.sqlite.\n";
}

// SUITE_VERSION has to expand to a string literal, since it is joined to its neighbours at compile
// time.
std::string version_text() {
    return "course-journal " SUITE_VERSION "\n";
}

// Options and operands may be mixed in any order, and a repeated option keeps its last value.
// `error` is set but not cleared here, so the caller passes in an empty string.
Arguments parse_arguments(const std::vector<std::string>& words, std::string& error) {
    Arguments arguments;
    std::vector<std::string> positional;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        // Help and version end the parsing at once, so "--help --bogus" shows the help, while
        // "--bogus --help" fails on the first word. The same holds for --version.
        if (word == "--help" || word == "-h") {
            arguments.command = Command::help;
            return arguments;
        }
        if (word == "--version") {
            arguments.command = Command::version;
            return arguments;
        }
        if (word == "--own-roles") {
            arguments.own_roles = true;
            continue;
        }
        // Only noted here: whether --all is allowed depends on the command, which may come later
        // on the line.
        if (word == "--all") {
            arguments.all_runs = true;
            continue;
        }
        if (word == "--csv") {
            arguments.csv = true;
            continue;
        }
        const bool takes_value = word == "--program" || word == "--surname" || word == "--from" ||
                                 word == "--to" || word == "--database" || word == "--server" ||
                                 word == "--group";
        if (takes_value) {
            // An option that stands last has no value to take; without this test the next step
            // would read past the end of `words`.
            if (i + 1 >= words.size()) {
                error = "после " + word + " нужно значение";
                return arguments;
            }
            // Advancing `i` consumes the value, so the loop doesn't see it as a word of its own.
            // Whatever follows is taken as it is: "--group --csv" sets the group to "--csv" and
            // leaves `csv` false.
            const std::string& value = words[++i];
            if (word == "--program") {
                arguments.filter.program = value;
            } else if (word == "--surname") {
                arguments.filter.surname = value;
            } else if (word == "--from" || word == "--to") {
                // The upper bound is kept as the day after the one given, so that the whole last
                // day belongs to the period: "--to 2024-03-31" stores "2024-04-01". last_day_of
                // turns this back for the report, so the two have to change together.
                const std::string day = checked_day(value, word == "--to" ? 1 : 0);
                if (day.empty()) {
                    error = word + " \"" + value + "\" - не дата вида ГГГГ-ММ-ДД";
                    return arguments;
                }
                (word == "--from" ? arguments.filter.started_from
                                  : arguments.filter.started_until) = day;
            } else if (word == "--database") {
                arguments.database = value;
            } else if (word == "--group") {
                arguments.group = value;
            } else {
                // The one name left from `takes_value` is --server; an option added to that list
                // needs its own branch above, or its value lands here.
                arguments.server = value;
            }
            continue;
        }
        // A lone "-" passes as an operand. The form "--group=A" matches no option name and is
        // refused here, as is a bare "--".
        if (word.size() > 1 && word[0] == '-') {
            error = "неизвестный параметр " + word;
            return arguments;
        }
        positional.push_back(word);
    }
    // Without a command the default Command::list stays in place, and the filter options still
    // apply to it.
    if (positional.empty()) {
        if (arguments.all_runs) error = "--all бывает только у verify";
        return arguments;
    }
    const std::string& command = positional.front();
    const std::size_t extra = positional.size() - 1;
    // Tested before the command names, so the branches for other commands needn't look at
    // `all_runs`.
    if (arguments.all_runs && command != "verify") {
        error = "--all бывает только у verify";
    } else if (command == "list" && extra == 0) {
        arguments.command = Command::list;
    } else if (command == "show" && extra == 1) {
        arguments.command = Command::show;
        arguments.run_id = positional[1];
    } else if (command == "verify" && (extra > 0) != arguments.all_runs) {
        // The inequality in the condition works as an exclusive or: either run ids or --all, not
        // both and not neither. With two ids and no --all it compares true with false and passes.
        arguments.command = Command::verify;
        arguments.run_ids.assign(positional.begin() + 1, positional.end());
    } else if (command == "export" && extra <= 1) {
        arguments.command = Command::export_runs;
        // Without a file operand `output` stays empty, which the writing code takes as standard
        // output.
        if (extra == 1) arguments.output = positional[1];
    } else if (command == "export-steps" && (extra == 1 || extra == 2)) {
        arguments.command = Command::export_steps;
        arguments.run_id = positional[1];
        if (extra == 2) arguments.output = positional[2];
    } else if (command == "config" && extra == 0) {
        arguments.command = Command::config;
    } else if (command == "verify") {
        // Reached with both ids and --all, or with neither, since the branch above took the valid
        // forms.
        error = "verify: укажите запуски или --all, но не то и другое";
    } else if (parse_class_command(positional, arguments, error)) {
        // roster, progress, questions, report
    } else if (command == "list" || command == "show" || command == "export" ||
               command == "export-steps" || command == "config") {
        // These names are known, but their operand counts fitted no branch above, as with "list
        // 5". Without this test they would be reported as unknown commands.
        error = "неверное число аргументов у " + command;
    } else {
        error = "неизвестная команда " + command;
    }
    return arguments;
}

}  // namespace journal::cli
