// course-journal-view as a teacher opens it on a journal (JOURNAL_VIEW_DATABASE, a
// SQLite file), with the first paint of the runs table's rows marked on stderr; it
// ends right after, so that a runner can time whole starts.
#include <QApplication>
#include <QTableView>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "first_paint_mark.h"
#include "journal_source.h"
#include "journal_window.h"

int main(int argc, char* argv[]) {
    const char* database = std::getenv("JOURNAL_VIEW_DATABASE");
    if (database == nullptr || *database == '\0') {
        std::fputs("JOURNAL_VIEW_DATABASE names no journal\n", stderr);
        return 2;
    }
    QApplication application(argc, argv);
    journal::app::JournalWindow window(journal::JournalSource{journal::Dialect::sqlite, database});
    bench::FirstPaintMark mark(true);
    // The table's rows are painted in its viewport, after the reading below.
    window.runs_table()->viewport()->installEventFilter(&mark);
    window.show();
    if (!window.reload()) return 1;
    return QApplication::exec();
}
