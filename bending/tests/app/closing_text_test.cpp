// The closing text tells the truth about the results journal, and the journal
// holds the run as the teacher's tools read it back.
#include <QLineEdit>
#include <QtTest>
#include <filesystem>
#include <fstream>

#include "epyura_app.h"
#include "program.h"
#include "reading.h"
#include "store.h"

using epyura::app::EpyuraApp;

namespace {

QString message_text(EpyuraApp& app) {
    return app.exercise_window().message()->text();
}

// setText replaces whatever the field still holds, so one answer cannot run into the next; Return
// then submits it as a student would.
void submit(EpyuraApp& app, const QString& text) {
    QLineEdit* input = app.exercise_window().input_field();
    input->setText(text);
    QTest::keyClick(input, Qt::Key_Return);
}

// The student's whole run: the surname, one wrong answer, one hint, then every
// question answered right.
void solve(EpyuraApp& app) {
    app.start();
    QTest::mouseClick(app.rules_screen().go_to_test_button(), Qt::LeftButton);
    submit(app, QStringLiteral("ААШАРРААА"));
    // A failed QVERIFY returns from this helper only, so the calling test still runs on.
    QVERIFY(app.run().variant());
    // RA of this beam is 20 * 3 / 4 + 10 * 4 / 2 = 35, so -35 is wrong by its sign. Neither this
    // answer nor the hint after it moves the run on, and the loop below starts at question 1.
    submit(app, QStringLiteral("-35"));
    submit(app, QStringLiteral("35,0"));
    for (const epyura::Question& q : app.run().questions()) {
        // The I-beam number is text, such as "20а", and cannot be formatted as a number.
        submit(app, q.asks == epyura::Asks::ibeam ? QString::fromStdString(q.expected_text)
                                                  : QString::number(q.expected, 'g', 8));
    }
    QCOMPARE(app.run().stage(), epyura::Stage::solved);
}

const QString kSaved = QStringLiteral("Ваши данные успешно сохранены. Задача решена.");

}  // namespace

// Each test sets the journal's environment variables before it creates an EpyuraApp, and works in
// a folder made anew for it.
class ClosingTextTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { epyura::app::set_up_application(); }
    void init() {
        // The process id keeps test processes running at the same time out of each other's
        // folders.
        folder_ = std::filesystem::temp_directory_path() /
                  ("epyura-closing-" + std::to_string(QCoreApplication::applicationPid()));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        qputenv("MECHANICS_COURSE_JOURNAL_CONF", "/dev/null");
        // These variables outlive a test within the process. Clearing them here also covers a test
        // that failed before its own cleanup line.
        qunsetenv("MECHANICS_COURSE_JOURNAL");
        qunsetenv("MECHANICS_COURSE_JOURNAL_SERVER");
        qputenv("MECHANICS_COURSE_JOURNAL_FALLBACK",
                QByteArray::fromStdString((folder_ / "fallback.sqlite").string()));
    }
    void cleanup() { std::filesystem::remove_all(folder_); }

    void savedWhenTheJournalHoldsTheRun() {
        const std::string file = (folder_ / "journal.sqlite").string();
        qputenv("MECHANICS_COURSE_JOURNAL_DATABASE", QByteArray::fromStdString(file));
        // The count is kept outside the inner scope, which destroys the app before the store below
        // opens the same file.
        std::size_t questions = 0;
        {
            EpyuraApp app;
            solve(app);
            questions = app.run().questions().size();
            // The saved text may come after the last answer, so it is polled for up to ten
            // seconds.
            QTRY_COMPARE_WITH_TIMEOUT(message_text(app), kSaved, 10000);
        }
        journal::Store store(journal::Dialect::sqlite, file);
        const journal::RunList list = journal::list_runs(store, {});
        QCOMPARE(list.runs.size(), std::size_t{1});
        const journal::RunSummary& run = list.runs.front();
        QCOMPARE(run.start.program, std::string("epyura"));
        QCOMPARE(run.start.surname, std::string("ААШАРРААА"));
        // Rows 0 and 6 of the length columns give 1 and 3 m, and row 4 gives F = 20 and q = 10.
        // The layout has no couple, so no M is listed.
        QCOMPARE(run.start.variant, std::string("схема 1, l = 1 + 3 м, F = 20↓, q = 10↓"));
        // The wrong answer and the hint are steps too: 13 questions make 15 steps.
        QCOMPARE(run.steps, static_cast<int>(2 + questions));
        QVERIFY(run.end);
        QCOMPARE(run.end->outcome, std::string("solved"));
        const auto details = journal::find_run(store, run.start.run_id);
        const auto& steps = details.run->steps;
        QCOMPARE(steps[0].subject, std::string("Вопрос 1. реакция опоры RA"));
        QCOMPARE(steps[0].input, std::string("-35"));
        QCOMPARE(steps[0].result, std::string("неверно -35"));
        QVERIFY(steps[1].result.starts_with("подсказка"));
        QCOMPARE(steps[2].result, std::string("верно 35"));
        QCOMPARE(steps.back().subject, std::string("Вопрос 13. номер двутавра"));
        QCOMPARE(steps.back().result, std::string("верно 20а"));
    }

    void notSavedSaysWhy() {
        // A plain file where the journal's folder should be: the folder cannot be made.
        std::ofstream(folder_ / "blocked") << "x";
        qputenv("MECHANICS_COURSE_JOURNAL_DATABASE",
                QByteArray::fromStdString((folder_ / "blocked" / "journal.sqlite").string()));
        EpyuraApp app;
        solve(app);
        // Only the beginning is compared, as the reason after the colon is not fixed by this test.
        QTRY_VERIFY_WITH_TIMEOUT(message_text(app).startsWith(QStringLiteral(
                                     "Задача решена.\nРезультаты сохранить не удалось: ")),
                                 10000);
        // With the plain file gone the folder can be made. Nothing more is typed, so the app has
        // to save the run and change its message by itself.
        std::filesystem::remove(folder_ / "blocked");
        QTRY_COMPARE_WITH_TIMEOUT(message_text(app), kSaved, 15000);
    }

    void journalOffSaysSolvedAlone() {
        qputenv("MECHANICS_COURSE_JOURNAL", "off");
        EpyuraApp app;
        solve(app);
        // Compared at once, without polling: with the journal off there is no save to wait for.
        QCOMPARE(message_text(app), QStringLiteral("Задача решена."));
        qunsetenv("MECHANICS_COURSE_JOURNAL");
    }

  private:
    // Set by init and deleted with its contents by cleanup, around each test.
    std::filesystem::path folder_;
};

QTEST_MAIN(ClosingTextTest)
#include "closing_text_test.moc"
