// The window's page of a group, on the small class journal of the core tests.
#include "class_view.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include "class_journal.h"
#include "journal_window.h"
#include "temp_folder.h"

namespace journal::app {

class ClassViewTest : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        folder_ = std::make_unique<testing::TempFolder>();
        {
            Store store(Dialect::sqlite, folder_->file("journal.sqlite"));
            testing::write_class_journal(store, store);
        }
        window_ = std::make_unique<JournalWindow>(
            JournalSource{Dialect::sqlite, folder_->file("journal.sqlite")});
        window_->show();
        window_->pages()->setCurrentWidget(window_->class_view());
    }
    void cleanup() {
        window_.reset();
        folder_.reset();
    }

    void theProgressTableShowsWhoHasNotPassedFirst() {
        ClassView* view = window_->class_view();
        QTRY_COMPARE(view->group_choice()->count(), 2);  // ТМ-21, ТМ-22
        QCOMPARE(view->group_choice()->currentText(), QStringLiteral("ТМ-21"));
        view->program_choice()->setCurrentIndex(1);  // tensiq
        QTableWidget* table = view->progress_table();
        QTRY_COMPARE(table->columnCount(), 2);
        QCOMPARE(table->rowCount(), 3);
        QCOMPARE(table->item(0, 0)->text(), QStringLiteral("Ёлкина Анна"));
        QCOMPARE(table->item(0, 1)->text(), QStringLiteral("вопрос 3, 1 попытка"));
        QVERIFY(table->item(0, 1)->font().bold());
        QCOMPARE(table->item(2, 0)->text(), QStringLiteral("Иванов"));
        QVERIFY(!table->item(2, 1)->font().bold());
        QVERIFY(view->status()->text().contains(QStringLiteral("вне списка: ПЕТРОВ")));

        view->only_waiting()->setChecked(true);
        QTRY_COMPARE(table->rowCount(), 2);
        view->from_filter()->setText(QStringLiteral("22.12.2026"));
        QVERIFY(!view->reload());  // a wrong date is said, the table stays
        QVERIFY(view->status()->text().contains(QStringLiteral("ГГГГ-ММ-ДД")));
        QCOMPARE(table->rowCount(), 2);
    }

    void theWrongShareChartHoldsTheQuestionsShares() {
        ClassView* view = window_->class_view();
        QTRY_COMPARE(view->group_choice()->count(), 2);
        view->program_choice()->setCurrentIndex(1);  // tensiq: Q1 4 of 7, Q2 0 of 2, Q10 1 of 1
        QTRY_COMPARE(view->questions_table()->rowCount(), 3);
        const auto series = view->charts().front()->chart()->series();
        QCOMPARE(series.size(), 1);
        auto* bars = qobject_cast<QBarSeries*>(series.front());
        QVERIFY(bars);
        QCOMPARE(bars->barSets().size(), 1);
        QBarSet* set = bars->barSets().front();
        QCOMPARE(set->count(), 3);
        QVERIFY(qAbs(set->at(0) - 400.0 / 7) < 1e-9);
        QCOMPARE(set->at(1), 0.0);
        QCOMPARE(set->at(2), 100.0);
        QCOMPARE(view->questions_table()->item(0, 6)->text(),
                 QStringLiteral("«q1 * L1» ×3; «P1» ×1"));
    }

    void theReportButtonsFileIsAPdfOfTheShownGroup() {
        ClassView* view = window_->class_view();
        QTRY_COMPARE(view->group_choice()->count(), 2);
        const QString file = QString::fromStdString(folder_->file("отчёт.pdf"));
        QVERIFY(view->write_report(file));
        QVERIFY(view->status()->text().contains(QStringLiteral("Записан отчёт")));
        QFile pdf(file);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.read(5) == "%PDF-");
        QVERIFY(!view->write_report(QString::fromStdString(folder_->file("нет/отчёт.pdf"))));
        QVERIFY(view->status()->text().contains(QStringLiteral("не удалось записать")));
    }

    void theRunsTableNamesEachRunsGroup() {
        const QAbstractItemModel* runs = window_->runs_table()->model();
        QVERIFY(window_->reload());
        const int group_column = runs->columnCount() - 1;
        QCOMPARE(runs->headerData(group_column, Qt::Horizontal).toString(),
                 QStringLiteral("Группа"));
        QMap<QString, QString> groups;  // surname: group
        for (int row = 0; row < runs->rowCount(); ++row) {
            groups[runs->index(row, 2).data().toString()] =
                runs->index(row, group_column).data().toString();
        }
        QCOMPARE(groups.value(QStringLiteral("ЕЛКИНА")), QStringLiteral("ТМ-21"));
        QCOMPARE(groups.value(QStringLiteral("ivanov")), QStringLiteral("ТМ-21"));  // by login
        QCOMPARE(groups.value(QStringLiteral("ПЕТРОВ")), QStringLiteral("вне списка"));
    }

    void aClassListIsImportedFromTheWindow() {
        ClassView* view = window_->class_view();
        QTRY_COMPARE(view->group_choice()->count(), 2);
        const std::string list = folder_->file("ТМ-30.csv");
        {
            QFile out(QString::fromStdString(list));
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write("Фамилия;Группа\nПетров;ТМ-30\n;ТМ-30\nСидорова;ТМ-30\n");
        }
        QVERIFY(view->import_roster(QString::fromStdString(list)));
        QCOMPARE(view->group_choice()->count(), 3);
        QCOMPARE(view->group_choice()->currentText(), QStringLiteral("ТМ-30"));
        QTRY_COMPARE(view->progress_table()->rowCount(), 2);
        // ПЕТРОВ's run of the 22nd is his now.
        QVERIFY(view->progress_table()->item(0, 0)->text() == QStringLiteral("Петров") ||
                view->progress_table()->item(1, 0)->text() == QStringLiteral("Петров"));
        QVERIFY(view->status()->text().contains(QStringLiteral("добавлено 2")));
        QVERIFY(view->status()->text().contains(QStringLiteral("пропущены строки 3")));
        QVERIFY(!view->import_roster(QString::fromStdString(folder_->file("нет.csv"))));
    }

    void theGroupPageFitsAnEightHundredPixelWindow() {
        // The window is made for 800 × 600 too: the page's bar of filters may not widen it.
        QVERIFY2(window_->minimumSizeHint().width() <= 800,
                 qPrintable(QString::number(window_->minimumSizeHint().width())));
    }

  private:
    std::unique_ptr<testing::TempFolder> folder_;
    std::unique_ptr<JournalWindow> window_;
};

}  // namespace journal::app

QTEST_MAIN(journal::app::ClassViewTest)
#include "class_view_test.moc"
