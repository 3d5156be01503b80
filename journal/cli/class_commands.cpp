/*
 * Carries out the roster, progress and questions commands on a journal and returns the exit
 * status. run_class_command opens the store in the mode the command needs, builds one query from
 * the arguments, and sends the result to a table, to CSV text or to a file. Import takes its own
 * path, because it reads and checks the class list before the journal is opened. Failures go
 * through `say` to the error stream, so standard output carries only results and import notes.
 */
#include "class_commands.h"

#include <fstream>
#include <ostream>

#include "bounded_file.h"
#include "class_statistics.h"
#include "class_text.h"
#include "roster.h"
#include "roster_store.h"
#include "run_text.h"

namespace journal::cli {

namespace {

// A class list of a few thousand lines is a few hundred kilobytes.
constexpr std::uintmax_t kRosterFileBound = 4 * 1024 * 1024;

// Returns the code it was given, so that a caller can report and leave in one statement: `return
// say(err, ...)`.
int say(std::ostream& err, const std::string& message, int code = 1) {
    err << "course-journal: " << visible_text(message) << "\n";
    return code;
}

// An empty `file` means `out`. A failure to write a file is reported here, while a failure of
// `out` shows only in the result.
bool write_text(const std::string& text, const std::string& file, std::ostream& out,
                std::ostream& err) {
    if (file.empty()) {
        out << text;
        return static_cast<bool>(out);
    }
    // Binary mode keeps the line ends of the CSV as they were built, and an existing file is
    // replaced.
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    stream << text;
    // Closing flushes the buffer, so a full disk may show only now; the stream is therefore tested
    // after this call. A file that could not be opened is caught by the same test, since the
    // failure state persists.
    stream.close();
    if (!stream) say(err, file + ": не удалось записать");
    return static_cast<bool>(stream);
}

// The values are matched to the fields of ClassQuery by position. The --surname filter isn't
// passed on, so it has no effect on class commands.
ClassQuery query_of(const Arguments& arguments) {
    return ClassQuery{arguments.group, arguments.filter.program, arguments.filter.started_from,
                      arguments.filter.started_until};
}

std::string file_fault_text(const host::FileFault& fault, const std::string& file) {
    if (std::holds_alternative<host::FileMissing>(fault)) return file + ": нет такого файла";
    if (std::holds_alternative<host::FileNotRegular>(fault)) return file + ": это не файл";
    if (std::holds_alternative<host::FileTooLarge>(fault)) {
        return file + ": слишком большой для списка группы";
    }
    // Covers the kinds of fault not named above.
    return file + ": не удалось прочитать";
}

// For this command `output` holds the file to read. The journal is opened only after the file has
// been read and found to hold students, so a bad file leaves the journal untouched.
int import_roster(const Arguments& arguments, Store& store, std::ostream& out, std::ostream& err) {
    const std::string& file = arguments.output;
    const host::FileContents contents = host::read_bounded_file(file, kRosterFileBound);
    if (const auto* fault = std::get_if<host::FileFault>(&contents)) {
        return say(err, file_fault_text(*fault, file));
    }
    // The --group value goes along for rows that name no group of their own.
    const RosterFile roster = read_roster_csv(std::get<std::string>(contents), arguments.group);
    // A skipped row doesn't stop the import: its line number is shown and the remaining students
    // are still added.
    for (const RosterNote& note : roster.notes) {
        out << visible_text(file) << ", строка " << note.line << ": " << visible_text(note.text)
            << " — пропущена\n";
    }
    if (roster.students.empty()) return say(err, file + ": в файле нет ни одного студента");
    // A teacher's journal: written here, unlike what the other commands read.
    if (const auto failure = store.open()) return say(err, describe(*failure));
    const RosterChange change = add_to_roster(store, roster.students);
    if (change.failure) return say(err, describe(*change.failure));
    // Students who were already listed are counted, not treated as an error, so importing the same
    // file twice still ends with status 0.
    out << file << " (" << roster.encoding << "): добавлено " << change.changed
        << ", уже были в списке " << change.already << "\n";
    return 0;
}

}  // namespace

int run_class_command(const Arguments& arguments, const JournalSource& source, std::ostream& out,
                      std::ostream& err) {
    Store store(source.dialect, source.target);
    // Must come before the store is opened below, because import_roster opens it itself once the
    // file has proved usable.
    if (arguments.command == Command::roster_import) {
        return import_roster(arguments, store, out, err);
    }
    // Removing from a list writes; everything else only reads.
    const auto failure =
        arguments.command == Command::roster_remove ? store.open() : open_for_reading(store);
    if (failure) return say(err, describe(*failure));
    const ClassQuery query = query_of(arguments);
    switch (arguments.command) {
        case Command::roster_list: {
            const RosterList list = list_roster(store, arguments.group);
            if (list.failure) return say(err, describe(*list.failure));
            // An empty list counts as a failure with status 1, so a script can tell a missing
            // group from a printed one. The message depends on whether a group was asked for.
            if (list.students.empty()) {
                return say(err, arguments.group.empty()
                                    ? "списков групп нет (roster import FILE.csv)"
                                    : "группы " + group_name(arguments.group) + " нет в списках");
            }
            out << roster_table(list.students);
            return 0;
        }
        case Command::roster_remove: {
            const RosterChange change =
                remove_from_roster(store, arguments.group, arguments.surname);
            if (change.failure) return say(err, describe(*change.failure));
            // Removing nothing is reported as an error, which makes a mistyped surname or group
            // visible.
            if (change.changed == 0) return say(err, "в списках нет такого студента или группы");
            out << "убрано из списка: " << change.changed << "\n";
            return 0;
        }
        case Command::progress: {
            const ClassProgress progress = class_progress(store, query);
            if (progress.failure) return say(err, describe(*progress.failure));
            if (progress.students.empty()) {
                return say(err, "группы " + group_name(arguments.group) +
                                    " нет в списках (roster import FILE.csv)");
            }
            // Naming a file is enough to get CSV. With both --csv and a file, the file wins,
            // because write_text uses `out` only for an empty name.
            if (arguments.csv || !arguments.output.empty()) {
                return write_text(progress_csv(progress), arguments.output, out, err) ? 0 : 1;
            }
            out << progress_table(progress);
            // An addition to the table only; the CSV path has already returned. If this query
            // fails, the table stands and the status stays 0.
            const OutsideRoster outside = runs_outside_roster(store, query);
            if (!outside.failure) out << outside_text(outside);
            return 0;
        }
        case Command::questions: {
            const QuestionReport report = question_statistics(store, query);
            if (report.failure) return say(err, describe(*report.failure));
            if (arguments.csv || !arguments.output.empty()) {
                return write_text(questions_csv(report), arguments.output, out, err) ? 0 : 1;
            }
            out << questions_table(report);
            return 0;
        }
        default:
            // Reached by a command with no case above, such as report, which main sends elsewhere
            // first.
            return say(err, "не класс-команда", 2);
    }
}

}  // namespace journal::cli
