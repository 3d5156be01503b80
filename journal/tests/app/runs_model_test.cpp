// The runs table read page by page shows what the whole list read at once shows:
// the same rows in the same order with the same texts, on a journal of thousands
// of runs (so that many pages follow one another), under each kind of filter.
#include "runs_model.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include "journal_window.h"
#include "roster.h"
#include "roster_store.h"
#include "run_text.h"
#include "sample_run.h"
#include "seeded_journal.h"
#include "temp_folder.h"
#include "verification.h"

namespace journal::app {

namespace {

// Runs that start at one and the same millisecond, more than a page of them:
// a page that ends among them must go on after the right one.
constexpr int kSameStartRuns = 2 * static_cast<int>(RunsModel::kPageRows) + 50;
constexpr const char* kSameStart = "2026-11-05T12:00:00.000Z";

// The table as it was filled before paging: every run of list_runs, each run's
// steps read by its id and judged again.
QList<QStringList> rows_read_at_once(Store& store, const RunFilter& filter) {
    const RunList list = list_runs(store, filter);
    const RosterIndex roster(list_roster(store, "").students);
    QList<QStringList> rows;
    const auto text = [](const std::string& value) {
        return QString::fromStdString(visible_text(value));
    };
    for (const RunSummary& run : list.runs) {
        const RunEnd end = run.end.value_or(RunEnd{});
        const RunLookup lookup = find_run(store, run.start.run_id);
        std::string flags;
        for (const std::string& flag : run_flags(run, {}))
            flags += (flags.empty() ? "" : "; ") + flag;
        rows.append({text(short_time(run.start.started_at)), text(run.start.program),
                     text(run.start.surname), text(run.start.variant), QString::number(run.steps),
                     text(outcome_text(end.outcome)), text(end.detail).replace('\n', ' '),
                     text(run.start.host),
                     text(lookup.run ? verification_mark(verify_run(*lookup.run)) : "?"),
                     text(flags),
                     roster.empty() ? QString()
                                    : text(roster.groups_of(run.start.surname, run.start.login))});
    }
    return rows;
}

// Every row of the window's table, its pages fetched as a scrolling view would.
QList<QStringList> rows_shown(QAbstractItemModel* model) {
    while (model->canFetchMore({})) model->fetchMore({});
    QList<QStringList> rows;
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model->columnCount(); ++column)
            cells.append(model->index(row, column).data().toString());
        rows.append(cells);
    }
    return rows;
}

}  // namespace

class RunsModelTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        folder_ = std::make_unique<testing::TempFolder>();
        file_ = folder_->file("journal.sqlite");
        Store store(Dialect::sqlite, file_);
        testing::write_seeded_journal(store, store, 7, 2000);
        std::vector<Entry> same_start;
        for (int r = 0; r < kSameStartRuns; ++r) {
            for (const Entry& entry : testing::sample_run("same-" + std::to_string(1000 + r), 1,
                                                          r % 2 ? "Орлов" : "ЁЖИКОВ", kSameStart))
                same_start.push_back(entry);
        }
        QVERIFY(!store.write_all(same_start));
        reference_ = std::make_unique<Store>(Dialect::sqlite, file_);
        QVERIFY(!open_for_reading(*reference_));
    }
    void cleanupTestCase() {
        reference_.reset();
        folder_.reset();
    }

    void pagesShowTheRowsTheWholeListShows_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("surname");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::newRow("all runs") << ""
                                  << ""
                                  << ""
                                  << "";
        QTest::newRow("one program") << "tensiq"
                                     << ""
                                     << ""
                                     << "";
        // Matches ОРЛОВ and Орлов, and is rare enough that pages are read on to fill one.
        QTest::newRow("part of a surname") << ""
                                           << "рлов"
                                           << ""
                                           << "";
        QTest::newRow("ё in any case") << ""
                                       << "ёжик"
                                       << ""
                                       << "";
        QTest::newRow("days") << ""
                              << ""
                              << "2026-11-05"
                              << "2026-11-06";
        QTest::newRow("everything at once") << "buckra"
                                            << "белов"
                                            << "2026-11-03"
                                            << "";
        QTest::newRow("nothing passes") << ""
                                        << "нет такой"
                                        << ""
                                        << "";
    }
    void pagesShowTheRowsTheWholeListShows() {
        QFETCH(QString, program);
        QFETCH(QString, surname);
        QFETCH(QString, from);
        QFETCH(QString, to);
        JournalWindow window(JournalSource{Dialect::sqlite, file_});
        window.program_filter()->setCurrentIndex(
            program.isEmpty() ? 0 : window.program_filter()->findText(program));
        window.surname_filter()->setText(surname);
        window.from_filter()->setText(from);
        window.to_filter()->setText(to);
        QVERIFY(window.reload());
        QAbstractItemModel* model = window.runs_table()->model();
        QVERIFY(model->rowCount() <= static_cast<int>(RunsModel::kPageRows));

        RunFilter filter{program.toStdString(), surname.toStdString(), from.toStdString(),
                         // "to" is inclusive in the window
                         to.isEmpty() ? std::string()
                                      : QDate::fromString(to, Qt::ISODate)
                                            .addDays(1)
                                            .toString(Qt::ISODate)
                                            .toStdString()};
        const QList<QStringList> expected = rows_read_at_once(*reference_, filter);
        QCOMPARE(window.status()->text(), QStringLiteral("Запусков: %1").arg(expected.size()));
        const QList<QStringList> shown = rows_shown(model);
        QCOMPARE(shown.size(), expected.size());
        for (int row = 0; row < shown.size(); ++row) {
            QVERIFY2(shown[row] == expected[row],
                     qPrintable(QStringLiteral("row %1: %2 | %3")
                                    .arg(row)
                                    .arg(shown[row].join('|'), expected[row].join('|'))));
        }
        // The whole text of a narrowed cell is its tooltip.
        if (!shown.isEmpty()) {
            QCOMPARE(model->index(0, RunsModel::detail).data(Qt::ToolTipRole).toString(),
                     shown[0][RunsModel::detail]);
        }
    }

    void theTableOfAFewThousandRunsStartsWithOnePage() {
        JournalWindow window(JournalSource{Dialect::sqlite, file_});
        QVERIFY(window.reload());
        QCOMPARE(window.runs_table()->model()->rowCount(), static_cast<int>(RunsModel::kPageRows));
        QVERIFY(window.runs_table()->model()->canFetchMore({}));
        QCOMPARE(window.status()->text(),
                 QStringLiteral("Запусков: %1").arg(2000 + kSameStartRuns));
    }

  private:
    std::unique_ptr<testing::TempFolder> folder_;
    std::string file_;
    std::unique_ptr<Store> reference_;
};

}  // namespace journal::app

QTEST_MAIN(journal::app::RunsModelTest)
#include "runs_model_test.moc"
