// course-journal: the teacher's command-line view of the results journal.
#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>

#include "arguments.h"
#include "class_commands.h"
#include "csv_export.h"
#include "forwarding.h"
#include "journal_source.h"
#include "report_command.h"
#include "run_text.h"
#include "verification.h"

namespace {

// Returns `code` so that callers can write `return fail(...)`. This program uses 1 for a failed
// operation, 2 for wrong usage or an unusable connection string, and verify adds 3 for unconfirmed
// runs.
int fail(const std::string& message, int code = 1) {
    // A server's message can be long: its beginning says what went wrong.
    constexpr std::size_t kLongest = 500;
    std::string shown = journal::visible_text(message);
    if (shown.size() > kLongest) shown = shown.substr(0, kLongest) + "…";
    std::cerr << "course-journal: " << shown << "\n";
    // Searches the full message, not the shortened one, so the hint appears even when these words
    // lie beyond the cut.
    if (message.find("permission denied") != std::string::npos) {
        std::cerr << "course-journal: этот вход может только добавлять записи; читайте журнал "
                     "под входом преподавателя\n";
    }
    return code;
}

// Gives an exit status instead of a bool. An empty `file` means standard output.
int write_output(const std::string& text, const std::string& file) {
    if (file.empty()) {
        std::cout << text;
        return std::cout ? 0 : fail("не удаётся писать на стандартный вывод");
    }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    // Buffered text may reach the disk only on closing, so the state is tested afterwards; a
    // failed opening is caught by the same test.
    out.close();
    return out ? 0 : fail(file + ": не удаётся записать");
}

void print_verification(const journal::RunDetails& run, const journal::Verification& verification) {
    using namespace journal;
    // Prints the first 8 characters of the id in a column of 9, then program, surname and outcome.
    // A run with no recorded end shows "-" as its outcome.
    const RunSummary& summary = run.summary;
    std::cout << padded(summary.start.run_id.substr(0, 8), 9) << " "
              << padded(summary.start.program, 8) << " " << padded(summary.start.surname, 20) << " "
              << padded(summary.end ? summary.end->outcome : "-", 8) << " "
              << visible_text(verification_text(verification)) << "\n";
}

// One line per run: its id, surname, program, outcome and the verdict of the check.
int verify(journal::Store& store, const journal::cli::Arguments& arguments,
           const journal::JournalSource& source) {
    using namespace journal;
    int unconfirmed = 0;
    // Shared by both ways of choosing runs, so they print and count alike. Only not_confirmed
    // raises the count; any other status leaves the exit status alone.
    const auto judge = [&unconfirmed](const RunDetails& run) {
        const Verification verification = verify_run(run);
        if (verification.status == VerificationStatus::not_confirmed) ++unconfirmed;
        print_verification(run, verification);
    };
    // Runs named by id are looked up directly, without the filter options. The first id that isn't
    // found ends the command with status 1, and the lines already printed remain.
    for (const std::string& id : arguments.run_ids) {
        const RunLookup lookup = find_run(store, id);
        if (lookup.failure) return fail(describe(*lookup.failure));
        if (!lookup.run) return fail("нет запуска " + id + " в " + source_name(source));
        judge(*lookup.run);
    }
    if (arguments.all_runs) {
        // A faculty's journal is read a page of runs at a time, each page's steps at once.
        constexpr std::size_t kPageRuns = 500;
        std::optional<RunKey> after;
        // `after` is empty for the first page and then holds the last key of the page just read,
        // so each request continues where the previous one stopped. With 1200 matching runs and
        // full pages, the loop reads 500, 500 and 200. A failure midway returns 1, whatever was
        // counted so far.
        for (bool complete = false; !complete;) {
            RunPage page = list_runs_page(store, arguments.filter, after, kPageRuns);
            if (page.failure) return fail(describe(*page.failure));
            after = page.last;
            complete = page.complete;
            // The runs are moved out of the page, so `page.runs` must not be used after this call.
            const RunDetailsList details = read_details(store, std::move(page.runs));
            if (details.failure) return fail(describe(*details.failure));
            for (const RunDetails& run : details.runs) judge(run);
        }
    }
    // A script can tell from the status that something did not hold.
    return unconfirmed > 0 ? 3 : 0;
}

}  // namespace

// Parsing comes first because the kind of Qt application depends on the command. Help, version and
// usage errors are settled before the configuration is loaded, so they work whatever state it is
// in.
int main(int argc, char** argv) {
    using namespace journal;
    using cli::Command;
    // Copied before the Qt application is created, since Qt may remove options it recognises from
    // argv.
    std::vector<std::string> words(argv + 1, argv + argc);
    std::string error;
    const cli::Arguments arguments = cli::parse_arguments(words, error);
    // The report's fonts and pages need Qt Gui, on no screen: it may run over ssh.
    std::unique_ptr<QCoreApplication> application;
    if (arguments.command == Command::report && error.empty()) {
        // Has to be set before QGuiApplication is constructed, because the constructor picks the
        // platform plugin.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        application = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        application = std::make_unique<QCoreApplication>(argc, argv);
    }
    if (!error.empty()) return fail(error + " (см. --help)", 2);
    if (arguments.command == Command::help) {
        std::cout << cli::help_text();
        return 0;
    }
    if (arguments.command == Command::version) {
        std::cout << cli::version_text();
        return 0;
    }

    const Config config = load_config();
    std::string problem;
    const JournalSource source =
        choose_source(config, arguments.database, arguments.server, problem);
    // Stands before the test of `problem`, so the settings can be looked at even when the
    // connection string is refused.
    if (arguments.command == Command::config) {
        std::cout << "настройка: " << (config.source.empty() ? "(файла нет)" : config.source)
                  << "\n";
        std::cout << "журнал: " << (config.enabled ? "включён" : "выключен") << "\n";
        std::cout << "читается: " << source_name(source) << "\n";
        if (config.uses_server()) {
            // Entries wait here while the server is away, or while it refuses them.
            std::cout << "очередь: " << config.spool;
            Store spool(Dialect::sqlite, config.spool);
            // open_for_reading returns a failure if there is one, so the negation means that the
            // queue was opened. If it can't be opened, the path is printed without a count.
            if (!open_for_reading(spool)) {
                std::cout << " (ждут записей: " << spooled_entries(spool) << ")";
            }
            std::cout << "\n";
        }
        for (const std::string& warning : config.warnings)
            std::cout << "предупреждение: " << visible_text(warning) << "\n";
        return 0;
    }
    // An empty target is refused along with a reported problem, so no store is created without
    // knowing what to open.
    if (!problem.empty() || source.target.empty()) {
        return fail("строку подключения к серверу нельзя использовать: " + problem, 2);
    }

    // Must precede the range test below, which report would also satisfy.
    if (arguments.command == Command::report) {
        return cli::run_report_command(arguments, source, std::cout, std::cerr);
    }
    // Depends on the order of the Command enum: roster_import is the first class command and the
    // class commands follow it. A new general command has to be declared before it, or it would be
    // sent here.
    if (arguments.command >= Command::roster_import) {
        return cli::run_class_command(arguments, source, std::cout, std::cerr);
    }

    Store store(source.dialect, source.target);
    if (const auto failure = open_for_reading(store)) return fail(describe(*failure));
    // Used for the run list and for `show`; verify works without these rules.
    const TrustRules rules{arguments.own_roles};

    if (arguments.command == Command::verify) return verify(store, arguments, source);
    // Both commands need exactly one run, so they share the lookup and its error messages and
    // differ only in what they write.
    if (arguments.command == Command::show || arguments.command == Command::export_steps) {
        const RunLookup lookup = find_run(store, arguments.run_id);
        if (lookup.failure) return fail(describe(*lookup.failure));
        if (!lookup.run)
            return fail("нет запуска " + arguments.run_id + " в " + source_name(source));
        if (arguments.command == Command::show) {
            // The steps are checked again on each `show`, so the verdict printed comes from the
            // check made now.
            std::cout << run_details_text(*lookup.run, rules,
                                          verification_text(verify_run(*lookup.run)));
            return 0;
        }
        return write_output(steps_csv(*lookup.run), arguments.output);
    }
    // Only list and export_runs get this far; list has no test of its own and is what remains at
    // the end.
    const RunList list = list_runs(store, arguments.filter);
    if (list.failure) return fail(describe(*list.failure));
    if (arguments.command == Command::export_runs) {
        return write_output(runs_csv(list.runs), arguments.output);
    }
    std::cout << runs_table(list.runs, rules);
    return 0;
}
