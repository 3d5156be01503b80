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

namespace {

int fail(const std::string& message, int code = 1) {
    std::cerr << "course-journal: " << message << "\n";
    if (message.find("permission denied") != std::string::npos) {
        std::cerr
            << "course-journal: this login may only add records; read with a teacher's login\n";
    }
    return code;
}

int write_output(const std::string& text, const std::string& file) {
    if (file.empty()) {
        std::cout << text;
        return std::cout ? 0 : fail("cannot write to standard output");
    }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    return out ? 0 : fail(file + ": cannot be written");
}

}  // namespace

int main(int argc, char** argv) {
    using namespace journal;
    using cli::Command;
    std::vector<std::string> words(argv + 1, argv + argc);
    std::string error;
    const cli::Arguments arguments = cli::parse_arguments(words, error);
    // The report's fonts and pages need Qt Gui, on no screen: it may run over ssh.
    std::unique_ptr<QCoreApplication> application;
    if (arguments.command == Command::report && error.empty()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        application = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        application = std::make_unique<QCoreApplication>(argc, argv);
    }
    if (!error.empty()) return fail(error + " (see --help)", 2);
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
    if (arguments.command == Command::config) {
        std::cout << "configuration: " << (config.source.empty() ? "(no file)" : config.source)
                  << "\n";
        std::cout << "journal: " << (config.enabled ? "on" : "off") << "\n";
        std::cout << "reads: " << source_name(source) << "\n";
        if (config.uses_server()) {
            // Entries wait here while the server is away, or while it refuses them.
            std::cout << "spool: " << config.spool;
            Store spool(Dialect::sqlite, config.spool);
            if (!open_for_reading(spool)) {
                std::cout << " (" << spooled_entries(spool) << " entries waiting)";
            }
            std::cout << "\n";
        }
        for (const std::string& warning : config.warnings)
            std::cout << "warning: " << warning << "\n";
        return 0;
    }
    if (!problem.empty() || source.target.empty()) {
        return fail("the server string cannot be used: " + problem, 2);
    }

    if (arguments.command == Command::report) {
        return cli::run_report_command(arguments, source, std::cout, std::cerr);
    }
    if (arguments.command >= Command::roster_import) {
        return cli::run_class_command(arguments, source, std::cout, std::cerr);
    }

    Store store(source.dialect, source.target);
    if (const auto failure = open_for_reading(store)) return fail(describe(*failure));

    if (arguments.command == Command::show || arguments.command == Command::export_steps) {
        const RunLookup lookup = find_run(store, arguments.run_id);
        if (lookup.failure) return fail(describe(*lookup.failure));
        if (!lookup.run) return fail("no run " + arguments.run_id + " in " + source_name(source));
        if (arguments.command == Command::show) {
            std::cout << run_details_text(*lookup.run);
            return 0;
        }
        return write_output(steps_csv(*lookup.run), arguments.output);
    }
    const RunList list = list_runs(store, arguments.filter);
    if (list.failure) return fail(describe(*list.failure));
    if (arguments.command == Command::export_runs) {
        return write_output(runs_csv(list.runs), arguments.output);
    }
    std::cout << runs_table(list.runs);
    return 0;
}
