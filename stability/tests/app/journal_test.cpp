// A run of Form1 leaves its record in the results journal: the start, each
// recalculation and the outcome when the window closes.
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <filesystem>

#include "course_data.h"
#include "course_fixture.h"
#include "form1.h"
#include "reading.h"
#include "store.h"

// Plays one whole run of Form1 with the journal directed to a temporary database, then opens that
// database as a reader would and checks what was stored. The two halves must keep their order: the
// form has to be destroyed before the store is read.
class JournalTest : public QObject {
    Q_OBJECT
  private slots:
    void aRunIsRecordedWithItsRecalculationsAndOutcome() {
        // The process id in the name keeps test runs that go on at the same time from writing to
        // one file, which would upset the count of runs below.
        const std::filesystem::path file =
            std::filesystem::temp_directory_path() /
            ("buckra-journal-" + std::to_string(QCoreApplication::applicationPid()) + ".sqlite");
        const char* formulas[] = {"h(0)/2", "h(1)/2", "f(0)+f(1)", "j1(0)+j1(1)",
                                  "j2(0)+j2(1)+f(0)*(b(0)/2)^2+f(1)*(b(1)/2)^2"};
        // The environment is set before the form is built, so that its journal finds these paths.
        // /dev/null has nothing to read, which keeps a configuration of the machine out of the
        // test.
        qputenv("MECHANICS_COURSE_JOURNAL_CONF", "/dev/null");
        qputenv("MECHANICS_COURSE_JOURNAL_DATABASE", QByteArray::fromStdString(file.string()));
        qputenv("MECHANICS_COURSE_JOURNAL_FALLBACK",
                QByteArray::fromStdString(file.string() + ".fallback"));
        {
            // The folder is declared before the form and so outlives it: at the end of the block
            // the form goes first.
            buckra::testing::CourseFolder folder;
            folder.write_standard(buckra::testing::codes_line({}));
            auto data = buckra::load_course_data(folder.path());
            QVERIFY(std::holds_alternative<buckra::CourseData>(data));
            buckra::app::Form1 form(
                std::get<buckra::CourseData>(std::move(data)), [] { return 0.6; },
                QSize(1280, 1024));
            form.show_error = [](const QString&) {};
            form.show();
            auto* text1 = form.findChild<QLineEdit*>("Text1");
            // The name is set directly, since QTest::keyClicks takes Latin-1 only; the Enter key
            // then submits it as usual.
            text1->setText(QStringLiteral("ИВАНОВ"));
            QTest::keyClick(text1, Qt::Key_Return);
            for (int row = 0; row < 5; ++row) {
                auto* button = form.findChild<QPushButton*>("Command8_" + QString::number(row));
                QTest::mouseClick(button, Qt::LeftButton);
                QTest::keyClicks(form.findChild<QLineEdit*>("Text4_" + QString::number(row)),
                                 formulas[row]);
                QTest::mouseClick(button, Qt::LeftButton);
            }
            form.close();
        }  // the writer has written everything when the window is gone

        journal::Store store(journal::Dialect::sqlite, file.string());
        const journal::RunList list =
            journal::list_runs(store, journal::RunFilter{"buckra", "", "", ""});
        // There must be one run exactly: the recalculation and the closing belong to the run that
        // the surname began and don't open another.
        QCOMPARE(list.runs.size(), std::size_t{1});
        const journal::RunSummary& run = list.runs.front();
        QCOMPARE(run.start.surname, std::string("ИВАНОВ"));
        // Draws of 0.6 give the task that re-judging sets again.
        QCOMPARE(run.start.replay, std::string("P=900 L=5 mu=1"));
        // Each formula confirmed with "Ok", then the recalculation the fifth one ran.
        QCOMPARE(run.steps, 6);
        QVERIFY(run.end);
        // Either outcome will do, because this test is about the record being finished and not
        // about how good the formulas are for this task.
        QVERIFY(run.end->outcome == "within" || run.end->outcome == "outside");
        const auto details = journal::find_run(store, run.start.run_id);
        const char* names[] = {"C", "C1", "F", "I1", "I2"};
        // The steps are stored in the order in which they were confirmed, so step 0 is C and step
        // 4 is I2, and the recalculation follows as step 5.
        for (int row = 0; row < 5; ++row) {
            const journal::Step& formula = details.run->steps[static_cast<std::size_t>(row)];
            QCOMPARE(formula.subject, std::string("формула ") + names[row]);
            QCOMPARE(formula.input, std::string(formulas[row]));
            QCOMPARE(formula.result, std::string("принята"));
        }
        const journal::Step& recalculation = details.run->steps.back();
        // rfind with position 0 can match at the start only, so these are tests of a prefix; the
        // figures after it aren't fixed here.
        QVERIFY(recalculation.result.rfind("Ошибка расчета", 0) == 0);
        QVERIFY(recalculation.subject.rfind("пересчёт 1; группа 1: ", 0) == 0);
        // The values of the set beside its formulas, though "Ok" took them off the screen.
        QVERIFY(recalculation.input.find("C=h(0)/2 = ") == 0);
        // The store is closed before its files are removed. SQLite may leave "-wal" and "-shm"
        // files beside the database, and remove() simply returns false for one that isn't there.
        store.close();
        for (const char* suffix : {"", "-wal", "-shm"})
            std::filesystem::remove(file.string() + suffix);
    }
};

QTEST_MAIN(JournalTest)
#include "journal_test.moc"
