// course-journal-view: the teacher's window on the results journal.
#include <QApplication>
#include <cstring>
#include <iostream>
#include <string>

#include "journal_source.h"
#include "journal_window.h"

namespace {

const char* const kHelp =
    "Usage: course-journal-view [OPTION]...\n"
    "Show the results journal of the mechanics course exercises in a window: the\n"
    "table of runs with a filter by program, surname and dates, the steps of the\n"
    "chosen run, and CSV export of both.\n"
    "\n"
    "Options:\n"
    "  --database FILE   read this SQLite journal\n"
    "  --group GROUP     открыть страницу группы GROUP из списков\n"
    "  --server STRING   read this PostgreSQL server (a libpq connection string;\n"
    "                    the password comes from ~/.pgpass or PGPASSWORD)\n"
    "  --help            show this help and exit\n"
    "  --version         show the version and exit\n"
    "\n"
    "Without options the journal of mechanics-course/journal.conf is read, as\n"
    "course-journal does.\n";

}  // namespace

int main(int argc, char** argv) {
    std::string database, server, group;
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        if (word == "--help" || word == "-h") {
            std::cout << kHelp;
            return 0;
        }
        if (word == "--version") {
            std::cout << "course-journal-view " SUITE_VERSION "\n";
            return 0;
        }
        if ((word == "--database" || word == "--server" || word == "--group") && i + 1 < argc) {
            (word == "--database" ? database : word == "--server" ? server : group) = argv[++i];
            continue;
        }
        std::cerr << "course-journal-view: unknown or incomplete option " << word
                  << " (see --help)\n";
        return 2;
    }
    QApplication application(argc, argv);
    std::string problem;
    const journal::JournalSource source =
        journal::choose_source(journal::load_config(), database, server, problem);
    if (!problem.empty() || source.target.empty()) {
        std::cerr << "course-journal-view: the server string cannot be used: " << problem << "\n";
        return 2;
    }
    journal::app::JournalWindow window(source);
    window.show();
    window.reload();
    if (!group.empty()) window.show_group(QString::fromStdString(group));
    return QApplication::exec();
}
