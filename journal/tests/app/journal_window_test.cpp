// The teacher's window on a SQLite journal made for the test.
#include "journal_window.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include "runs_model.h"
#include "sample_run.h"
#include "temp_folder.h"

namespace journal::app {

namespace {

QString cell(const QTableView* table, int row, int column) {
    return table->model()->index(row, column).data().toString();
}

}  // namespace

class JournalWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        folder_ = std::make_unique<testing::TempFolder>();
        Store store(Dialect::sqlite, folder_->file("journal.sqlite"));
        for (const auto& run :
             {testing::sample_run("aaaa-1", 2, "ИВАНОВ", "2026-12-28T10:00:00.000Z"),
              testing::sample_run("bbbb-1", 3, "Петрова", "2026-12-30T10:00:00.000Z")}) {
            for (const Entry& entry : run) QVERIFY(!store.write(entry));
        }
        window_ = std::make_unique<JournalWindow>(
            JournalSource{Dialect::sqlite, folder_->file("journal.sqlite")});
        QVERIFY(window_->reload());
    }
    void cleanup() {
        window_.reset();
        folder_.reset();
    }

    void listsTheRunsAndFiltersThem() {
        QCOMPARE(window_->runs_table()->model()->rowCount(), 2);
        QCOMPARE(cell(window_->runs_table(), 1, 2), QStringLiteral("Петрова"));
        window_->surname_filter()->setText(QStringLiteral("иванов"));
        QVERIFY(window_->reload());
        QCOMPARE(window_->runs_table()->model()->rowCount(), 1);
        QCOMPARE(cell(window_->runs_table(), 0, 2), QStringLiteral("ИВАНОВ"));
        window_->surname_filter()->clear();
        window_->from_filter()->setText(QStringLiteral("2026-12-29"));
        QVERIFY(window_->reload());
        QCOMPARE(window_->runs_table()->model()->rowCount(), 1);
        window_->to_filter()->setText(QStringLiteral("29.12.2026"));
        QVERIFY(!window_->reload());  // a wrong date is said, the table stays
        QVERIFY(window_->status()->text().contains(QStringLiteral("ГГГГ-ММ-ДД")));
        QCOMPARE(window_->runs_table()->model()->rowCount(), 1);
    }

    void showsTheChosenRunsStepsAndExportsThem() {
        const QString steps_file = QString::fromStdString(folder_->file("steps.csv"));
        QVERIFY(!window_->export_steps(steps_file));  // nothing chosen yet
        window_->runs_table()->selectRow(1);
        QVERIFY(window_->details()->toPlainText().contains(QStringLiteral("3. ")));
        QVERIFY(window_->details()->toPlainText().contains(QStringLiteral("Петрова")));
        QVERIFY(window_->export_steps(steps_file));
        QFile steps(steps_file);
        QVERIFY(steps.open(QIODevice::ReadOnly));
        QCOMPARE(steps.readAll().count("\r\n"), 4);  // the header and three steps
        const QString runs_file = QString::fromStdString(folder_->file("runs.csv"));
        QVERIFY(window_->export_runs(runs_file));
        QFile runs(runs_file);
        QVERIFY(runs.open(QIODevice::ReadOnly));
        QVERIFY(QString::fromUtf8(runs.readAll()).contains(QStringLiteral("\"ИВАНОВ\"")));
    }

    void aMissingJournalIsSaidInTheStatusLine() {
        JournalWindow missing(JournalSource{Dialect::sqlite, folder_->file("none.sqlite")});
        QVERIFY(!missing.reload());
        QVERIFY(missing.status()->text().contains(QStringLiteral("журнала здесь нет")));
        QCOMPARE(missing.runs_table()->model()->rowCount(), 0);
    }

    void marksRunsItCannotConfirmAndKeepsALongMessageWithinTheWindow() {
        // The sample runs were not made from their surnames.
        QCOMPARE(window_->runs_table()->model()->headerData(8, Qt::Horizontal).toString(),
                 QStringLiteral("Подтверждено"));
        QCOMPARE(cell(window_->runs_table(), 0, 8), QStringLiteral("НЕТ"));
        window_->runs_table()->selectRow(0);
        QVERIFY(window_->details()->toPlainText().contains(
            QStringLiteral("проверка:     не подтверждено")));
        window_->show();
        const int width = window_->width();
        JournalWindow missing(
            JournalSource{Dialect::sqlite, folder_->file(std::string(5000, 'x') + ".sqlite")});
        missing.resize(800, 600);
        missing.show();
        QVERIFY(!missing.reload());
        QTRY_COMPARE(missing.width(), 800);
        QVERIFY(missing.status()->text().size() <= 300);
        QCOMPARE(window_->width(), width);
    }

    void fitsA1024By768ScreenOnEveryPage() {
        // Long texts in the table may not widen the window: they are elided in their columns.
        Store store(Dialect::sqlite, folder_->file("journal.sqlite"));
        for (const Entry& entry : testing::sample_run(
                 "cccc-1", 1, QString(64, QChar(0x0416)).toStdString(), "2026-12-30T11:00:00.000Z"))
            QVERIFY(!store.write(entry));
        QVERIFY(window_->reload());
        window_->show();
        for (int page = 0; page < window_->pages()->count(); ++page) {
            window_->pages()->setCurrentIndex(page);
            const QSize least = window_->minimumSizeHint();
            QVERIFY2(least.width() <= 1024 && least.height() <= 768,
                     qPrintable(QStringLiteral("page %1: %2 × %3")
                                    .arg(page)
                                    .arg(least.width())
                                    .arg(least.height())));
        }
        // Opened within the screen's free area, whatever size suits the table.
        const QSize screen = window_->screen()->availableSize();
        QVERIFY(window_->width() <= screen.width() && window_->height() <= screen.height());
    }

    void aPageThatCannotBeReadIsSaidAndTheRowsReadStay() {
        Store store(Dialect::sqlite, folder_->file("journal.sqlite"));
        std::vector<Entry> entries;
        for (int r = 0; r < static_cast<int>(RunsModel::kPageRows); ++r) {
            for (const Entry& entry : testing::sample_run("many-" + std::to_string(r), 1))
                entries.push_back(entry);
        }
        QVERIFY(!store.write_all(entries));
        QVERIFY(window_->reload());
        QAbstractItemModel* model = window_->runs_table()->model();
        const int shown = model->rowCount();
        QVERIFY(model->canFetchMore({}));
        // The journal's runs are gone from under the open window.
        QVERIFY(!store.open());
        QVERIFY(
            QSqlQuery(store.database()).exec(QStringLiteral("ALTER TABLE runs RENAME TO gone")));
        model->fetchMore({});
        QCOMPARE(model->rowCount(), shown);
        QVERIFY(!model->canFetchMore({}));
        QVERIFY2(window_->status()->text().contains(QStringLiteral("journal.sqlite")),
                 qPrintable(window_->status()->text()));
    }

  private:
    std::unique_ptr<testing::TempFolder> folder_;
    std::unique_ptr<JournalWindow> window_;
};

}  // namespace journal::app

QTEST_MAIN(journal::app::JournalWindowTest)
#include "journal_window_test.moc"
