// The closing text tells the truth about the results journal: saved, not saved
// (and why, retried), or no journal at all.
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>
#include <filesystem>
#include <fstream>

#include "reading.h"
#include "recorder.h"
#include "scripted_student.h"
#include "store.h"
#include "tensiq_app.h"
#include "test_server.h"

using tensiq::app::TensiqApp;

namespace {

QString message_text(TensiqApp& app) {
    return app.exercise_window().findChild<QPlainTextEdit*>(QStringLiteral("Text9"))->toPlainText();
}

// The student's whole run: the surname, then every question answered right.
void solve(TensiqApp& app) {
    app.start();
    QTest::mouseClick(app.rules_screen().findChild<QPushButton*>(QStringLiteral("Command1")),
                      Qt::LeftButton);
    QPlainTextEdit* input = app.exercise_window().input_field();
    input->setPlainText(QStringLiteral("КАРАНДАШ"));
    QTest::keyClick(input, Qt::Key_Return);
    QVERIFY(app.run().scheme());
    input->setPlainText(QStringLiteral("1"));  // one wrong answer, to be seen in the journal
    QTest::keyClick(input, Qt::Key_Return);
    for (int n = 1; n <= tensiq::kQuestionCount; ++n) {
        input->setPlainText(
            QString::fromStdString(tensiq::testing::right_answer(n, *app.run().scheme())));
        QTest::keyClick(input, Qt::Key_Return);
    }
    QCOMPARE(app.run().exercise_screen().question_number, std::string("28"));
}

const QString kSaved = QStringLiteral("Ваши данные успешно сохранены. Задача решена.");

}  // namespace

class ClosingTextTest : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        folder_ = std::filesystem::temp_directory_path() /
                  ("tensiq-closing-" + std::to_string(QCoreApplication::applicationPid()));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        qputenv("MECHANICS_COURSE_JOURNAL_CONF", "/dev/null");
        qunsetenv("MECHANICS_COURSE_JOURNAL");
        qunsetenv("MECHANICS_COURSE_JOURNAL_SERVER");
        // What an exit leaves unstored stays in this test's folder.
        qputenv("MECHANICS_COURSE_JOURNAL_FALLBACK",
                QByteArray::fromStdString((folder_ / "fallback.sqlite").string()));
    }
    void cleanup() { std::filesystem::remove_all(folder_); }

    void savedWhenTheJournalHoldsTheRun() {
        const std::string file = (folder_ / "journal.sqlite").string();
        qputenv("MECHANICS_COURSE_JOURNAL_DATABASE", QByteArray::fromStdString(file));
        {
            TensiqApp app;
            solve(app);
            QTRY_COMPARE_WITH_TIMEOUT(message_text(app), kSaved, 10000);
        }
        journal::Store store(journal::Dialect::sqlite, file);
        const journal::RunList list = journal::list_runs(store, {});
        QCOMPARE(list.runs.size(), std::size_t{1});
        const journal::RunSummary& run = list.runs.front();
        QCOMPARE(run.start.program, std::string("tensiq"));
        QCOMPARE(run.start.surname, std::string("КАРАНДАШ"));
        QCOMPARE(run.steps, 1 + tensiq::kQuestionCount);
        QVERIFY(run.end);
        QCOMPARE(run.end->outcome, std::string("solved"));
        const auto details = journal::find_run(store, run.start.run_id);
        QCOMPARE(details.run->steps.front().result,
                 std::string("Неправильно. Введите ещё раз (ошибок 1)"));
    }

    void notSavedSaysWhyAndIsRetried() {
        // A plain file where the journal's folder should be: the folder cannot be made.
        std::ofstream(folder_ / "blocked") << "x";
        qputenv("MECHANICS_COURSE_JOURNAL_DATABASE",
                QByteArray::fromStdString((folder_ / "blocked" / "journal.sqlite").string()));
        TensiqApp app;
        solve(app);
        QTRY_VERIFY_WITH_TIMEOUT(message_text(app).startsWith(QStringLiteral(
                                     "Задача решена.\nРезультаты сохранить не удалось: ")),
                                 10000);
        QVERIFY(message_text(app).contains(QStringLiteral("Попытка будет повторена.")));
        QVERIFY(!message_text(app).contains(QStringLiteral("успешно")));
        // The run waited in memory: once the folder can be made it is saved.
        std::filesystem::remove(folder_ / "blocked");
        QTRY_COMPARE_WITH_TIMEOUT(message_text(app), kSaved, 15000);
    }

    // The journal's folder cannot be made while the student leaves: the exit
    // confirmation says what waits, and the next start of an exercise delivers it.
    void leavingWithUnsavedRecordsLosesNone() {
        std::ofstream(folder_ / "blocked") << "x";
        const std::string file = (folder_ / "blocked" / "journal.sqlite").string();
        qputenv("MECHANICS_COURSE_JOURNAL_DATABASE", QByteArray::fromStdString(file));
        {
            TensiqApp app;
            QSignalSpy ended(&app, &TensiqApp::ended);
            app.start();
            QTest::mouseClick(
                app.rules_screen().findChild<QPushButton*>(QStringLiteral("Command1")),
                Qt::LeftButton);
            QPlainTextEdit* input = app.exercise_window().input_field();
            input->setPlainText(QStringLiteral("КАРАНДАШ"));
            QTest::keyClick(input, Qt::Key_Return);
            input->setPlainText(QStringLiteral("1"));
            QTest::keyClick(input, Qt::Key_Return);
            emit app.exercise_window().exit_clicked();
            auto* note = app.exit_confirmation().findChild<QLabel*>(QStringLiteral("JournalNote"));
            QVERIFY(note);
            QTRY_VERIFY(note->isVisible());
            QVERIFY(
                note->text().startsWith(QStringLiteral("Ещё не сохранено записей журнала: 2.")));
            QTest::mouseClick(
                app.exit_confirmation().findChild<QPushButton*>(QStringLiteral("Command1")),
                Qt::LeftButton);
            QCOMPARE(ended.count(), 1);
        }
        QVERIFY(std::filesystem::exists(folder_ / "fallback.sqlite"));
        std::filesystem::remove(folder_ / "blocked");
        {
            journal::Recorder next(journal::load_config());
            next.start({"tensiq", "ПЕТРОВ", "P1=1", ""});
        }
        journal::Store store(journal::Dialect::sqlite, file);
        const journal::RunList list =
            journal::list_runs(store, journal::RunFilter{"", "КАРАНДАШ", "", ""});
        QVERIFY(!list.failure);
        QCOMPARE(list.runs.size(), std::size_t{1});
        QCOMPARE(list.runs.front().steps, 1);
        QVERIFY(list.runs.front().end);
        QCOMPARE(list.runs.front().end->outcome, std::string("left"));
        QCOMPARE(list.runs.front().end->detail,
                 std::string("оставлен на вопросе 1, ошибок всего 1 (на этом вопросе 1)"));
    }

    void journalOffSaysSolvedAlone() {
        qputenv("MECHANICS_COURSE_JOURNAL", "off");
        qputenv("MECHANICS_COURSE_JOURNAL_DATABASE",
                QByteArray::fromStdString((folder_ / "journal.sqlite").string()));
        {
            TensiqApp app;
            solve(app);
            QCOMPARE(message_text(app), QStringLiteral("Задача решена."));
            // With the journal off nothing reports from another thread; whatever was
            // queued for this one is delivered here, and changes nothing.
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
            QCOMPARE(message_text(app), QStringLiteral("Задача решена."));
        }
        QVERIFY(!std::filesystem::exists(folder_ / "journal.sqlite"));
        qunsetenv("MECHANICS_COURSE_JOURNAL");
    }

    // Run only under the journal's test server (CTest's fixture), as a lab machine.
    void savedOnTheLabsServer() {
        if (journal::testing::test_server_folder().empty())
            QSKIP("needs the journal's test server");
        const std::string database = journal::testing::create_journal_database(
            "tensiq_lab_" + std::to_string(QCoreApplication::applicationPid()));
        QVERIFY(!database.empty());
        qputenv("MECHANICS_COURSE_JOURNAL_SERVER",
                QByteArray::fromStdString(journal::testing::connection_as(database, "student")));
        qputenv("MECHANICS_COURSE_JOURNAL_SPOOL",
                QByteArray::fromStdString((folder_ / "spool.sqlite").string()));
        {
            TensiqApp app;
            solve(app);
            QTRY_COMPARE_WITH_TIMEOUT(message_text(app), kSaved, 20000);
        }
        journal::Store teacher(journal::Dialect::postgresql,
                               journal::testing::connection_as(database, "teacher"));
        const journal::RunList list = journal::list_runs(teacher, {});
        QVERIFY(!list.failure);
        QCOMPARE(list.runs.size(), std::size_t{1});
        QCOMPARE(list.runs.front().steps, 1 + tensiq::kQuestionCount);
        QCOMPARE(list.runs.front().end->outcome, std::string("solved"));
        qunsetenv("MECHANICS_COURSE_JOURNAL_SERVER");
    }

  private:
    std::filesystem::path folder_;
};

QTEST_MAIN(ClosingTextTest)
#include "closing_text_test.moc"
