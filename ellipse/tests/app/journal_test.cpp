// The run as the results journal keeps it, the closing text that follows the
// journal's saving, and the journal's steps replayed as the teacher's check does.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>
#include <filesystem>
#include <fstream>

#include "answer_key.h"
#include "ellipsa_app.h"
#include "reading.h"
#include "recorder.h"
#include "rejudge.h"
#include "store.h"

using namespace ellipsa;
using ellipsa::app::EllipsaApp;

namespace {

QString message_text(EllipsaApp& app) {
    return app.exercise_window().findChild<QLabel*>(QStringLiteral("Message"))->text();
}

void enter(EllipsaApp& app, const QString& text) {
    QLineEdit* input = app.exercise_window().input_line();
    input->setText(text);
    QTest::keyClick(input, Qt::Key_Return);
}

// The surname, one wrong answer, one comma, then every question answered right.
void solve(EllipsaApp& app) {
    app.start();
    QTest::mouseClick(app.rules_screen().findChild<QPushButton*>(QStringLiteral("GoToTest")),
                      Qt::LeftButton);
    enter(app, QStringLiteral("АЖВВЖ"));
    QVERIFY(app.run().task());
    enter(app, QStringLiteral("4000"));
    enter(app, QStringLiteral("40,0"));
    while (app.run().current_question() != 0) {
        const Question& q = question(app.run().current_question());
        enter(app, QString::fromStdString(
                       exact_text(expected_value(q.quantity, app.run().properties()))));
    }
}

// "верно 40" → right, as `course-journal verify` reads a step back.
RecordedAnswer recorded(const journal::Step& step) {
    RecordedAnswer answer;
    answer.question = std::stoi(step.subject.substr(std::string("Вопрос ").size()));
    answer.typed = step.input;
    if (step.result.rfind("неверно", 0) == 0) {
        answer.verdict = RecordedVerdict::wrong;
    } else if (step.result.rfind("подсказка", 0) == 0) {
        answer.verdict = RecordedVerdict::hint;
    }
    return answer;
}

const QString kSaved = QStringLiteral("Ваши данные успешно сохранены. Задача решена.");

void click(QWidget& screen, const char* button) {
    QTest::mouseClick(screen.findChild<QPushButton*>(QString::fromLatin1(button)), Qt::LeftButton);
}

QLabel* journal_note(EllipsaApp& app) {
    return app.exit_confirmation().findChild<QLabel*>(QStringLiteral("JournalNote"));
}

void start_with(EllipsaApp& app, const QString& surname) {
    app.start();
    click(app.rules_screen(), "GoToTest");
    enter(app, surname);
    QVERIFY(app.run().task());
}

// The two ways a run ends with the student still in it.
enum class Leaving { confirmed_exit, fifth_error };

}  // namespace

Q_DECLARE_METATYPE(Leaving)

class JournalTest : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        folder_ = std::filesystem::temp_directory_path() /
                  ("ellipsa-journal-" + std::to_string(QCoreApplication::applicationPid()));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        qputenv("MECHANICS_COURSE_JOURNAL_CONF", "/dev/null");
        qunsetenv("MECHANICS_COURSE_JOURNAL");
        qunsetenv("MECHANICS_COURSE_JOURNAL_SERVER");
        qputenv("MECHANICS_COURSE_JOURNAL_FALLBACK",
                QByteArray::fromStdString((folder_ / "fallback.sqlite").string()));
    }
    void cleanup() { std::filesystem::remove_all(folder_); }

    void theRunIsSavedAndReplaysAlike() {
        const std::string file = (folder_ / "journal.sqlite").string();
        qputenv("MECHANICS_COURSE_JOURNAL_DATABASE", QByteArray::fromStdString(file));
        {
            EllipsaApp app;
            solve(app);
            QTRY_COMPARE_WITH_TIMEOUT(message_text(app), kSaved, 10000);
            // Enters the solved run does not judge are no steps of it.
            emit app.exercise_window().answer_submitted(QStringLiteral("40"));
            emit app.exercise_window().answer_submitted(QStringLiteral("1"));
        }
        journal::Store store(journal::Dialect::sqlite, file);
        const journal::RunList list = journal::list_runs(store, {});
        QCOMPARE(list.runs.size(), std::size_t{1});
        const journal::RunSummary& run = list.runs.front();
        QCOMPARE(run.start.program, std::string("ellipsa"));
        QCOMPARE(run.start.surname, std::string("АЖВВЖ"));
        QCOMPARE(run.start.variant, std::string("уголок из двух листов: лист 2×12, лист 8×2"));
        QCOMPARE(run.steps, 2 + kQuestionCount);
        QVERIFY(run.end);
        QCOMPARE(run.end->outcome, std::string("solved"));
        const std::vector<journal::Step> steps =
            journal::find_run(store, run.start.run_id).run->steps;
        QCOMPARE(steps[0].subject, std::string("Вопрос 1. Площадь сечения F"));
        QCOMPARE(steps[0].input, std::string("4000"));
        QCOMPARE(steps[0].result, std::string("неверно 4000"));
        QVERIFY(steps[1].result.rfind("подсказка ", 0) == 0);
        QCOMPARE(steps[2].result, std::string("верно 40"));
        QVERIFY(steps[8].subject.rfind("Вопрос 7. Угол α0", 0) == 0);

        std::vector<RecordedAnswer> answers;
        for (const journal::Step& step : steps) answers.push_back(recorded(step));
        const Rejudgement replay = rejudge(run.start.surname, answers);
        QCOMPARE(replay.first_disagreeing, 0);
        QVERIFY(replay.solved);
        QCOMPARE(replay.errors, 1);
    }

    void notSavedSaysWhyAndIsRetried() {
        // A plain file where the journal's folder should be: the folder cannot be made.
        std::ofstream(folder_ / "blocked") << "x";
        qputenv("MECHANICS_COURSE_JOURNAL_DATABASE",
                QByteArray::fromStdString((folder_ / "blocked" / "journal.sqlite").string()));
        EllipsaApp app;
        solve(app);
        QTRY_VERIFY_WITH_TIMEOUT(message_text(app).startsWith(QStringLiteral(
                                     "Задача решена.\nРезультаты сохранить не удалось: ")),
                                 10000);
        QVERIFY(message_text(app).contains(QStringLiteral("Попытка будет повторена.")));
        std::filesystem::remove(folder_ / "blocked");
        QTRY_COMPARE_WITH_TIMEOUT(message_text(app), kSaved, 15000);
    }

    // With the lab's server away the run goes to the spool on this computer, and
    // the closing text says so rather than "saved".
    void keptOnThisComputerWhileTheServerIsAway() {
        qputenv("MECHANICS_COURSE_JOURNAL_DATABASE",
                QByteArray::fromStdString((folder_ / "journal.sqlite").string()));
        qputenv("MECHANICS_COURSE_JOURNAL_SERVER",
                QByteArray::fromStdString("host='" + (folder_ / "no-server").string() +
                                          "' dbname='j' user='s' connect_timeout='2'"));
        const std::string spool = (folder_ / "spool.sqlite").string();
        qputenv("MECHANICS_COURSE_JOURNAL_SPOOL", QByteArray::fromStdString(spool));
        {
            EllipsaApp app;
            solve(app);
            QTRY_COMPARE_WITH_TIMEOUT(
                message_text(app),
                QStringLiteral("Задача решена.\nРезультаты сохранены на этом компьютере и будут "
                               "отправлены на сервер, когда он ответит."),
                15000);
        }
        qunsetenv("MECHANICS_COURSE_JOURNAL_SERVER");
        qunsetenv("MECHANICS_COURSE_JOURNAL_SPOOL");
        journal::Store store(journal::Dialect::sqlite, spool);
        const journal::RunList list = journal::list_runs(store, {});
        QCOMPARE(list.runs.size(), std::size_t{1});
        QCOMPARE(list.runs.front().steps, 2 + kQuestionCount);
        QVERIFY(list.runs.front().end);
    }

    // A journal file that cannot be read is moved aside and a new one started:
    // the student is told below the closing text, with where the old one went.
    void aDamagedJournalIsToldBelowTheClosingText() {
        const std::string file = (folder_ / "journal.sqlite").string();
        std::ofstream(file) << "damaged beyond reading, long enough to look like a journal";
        qputenv("MECHANICS_COURSE_JOURNAL_DATABASE", QByteArray::fromStdString(file));
        EllipsaApp app;
        solve(app);
        const QString told =
            kSaved + QStringLiteral("\nФайл журнала был повреждён и отложен (%1.damaged-")
                         .arg(QString::fromStdString(file));
        QTRY_VERIFY_WITH_TIMEOUT(message_text(app).startsWith(told), 10000);
        QVERIFY(message_text(app).endsWith(QStringLiteral("), начат новый журнал.")));
    }

    // While the journal's folder cannot be made, the exit confirmation says how many
    // records wait, and stops saying it once they are stored.
    void theExitNoteFollowsTheWaitingRecords() {
        block_the_journal();
        EllipsaApp app;
        start_with(app, QStringLiteral("АЖВВЖ"));
        enter(app, QStringLiteral("4000"));
        click(app.exercise_window(), "Exit");
        QLabel* note = journal_note(app);
        QVERIFY(note);
        QTRY_VERIFY(note->isVisible());
        QCOMPARE(note->text(), QString::fromStdString(journal::exit_note(2)));
        std::filesystem::remove(folder_ / "blocked");
        QTRY_VERIFY_WITH_TIMEOUT(!note->isVisible(), 15000);
        click(app.exit_confirmation(), "No");
        QTRY_VERIFY(app.exercise_window().isVisible());
        QCOMPARE(app.run().current_question(), 1);
    }

    // However the run ends, its end is recorded and what the journal has not
    // taken is in the fallback before the program goes; the next start delivers it.
    void leavingHandsTheWaitingRecordsToTheFallback_data() {
        QTest::addColumn<Leaving>("leaving");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("yes on the exit confirmation")
            << Leaving::confirmed_exit << QStringList{"4000", "40"} << "left";
        QTest::newRow("the fifth error")
            << Leaving::fifth_error << QStringList{"1", "2", "40", "7", "8", "9"} << "failed";
    }
    void leavingHandsTheWaitingRecordsToTheFallback() {
        QFETCH(Leaving, leaving);
        QFETCH(QStringList, answers);
        QFETCH(QString, outcome);
        const std::string file = block_the_journal();
        const std::filesystem::path fallback = folder_ / "fallback.sqlite";
        std::string detail;
        {
            EllipsaApp app;
            QSignalSpy ended(&app, &EllipsaApp::ended);
            start_with(app, QStringLiteral("АЖВВЖ"));
            for (qsizetype i = 0; i < answers.size(); ++i) {
                // The fifth error's box is closed as soon as it is open.
                if (leaving == Leaving::fifth_error && i + 1 == answers.size()) {
                    QTimer::singleShot(0, this, [] {
                        if (auto* box =
                                qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                            box->accept();
                    });
                }
                enter(app, answers[i]);
            }
            if (leaving == Leaving::confirmed_exit) {
                click(app.exercise_window(), "Exit");
                QTRY_VERIFY(journal_note(app)->isVisible());
                QVERIFY(journal_note(app)->text().startsWith(
                    QStringLiteral("Ещё не сохранено записей журнала: %1.")
                        .arg(answers.size() + 1)));
                click(app.exit_confirmation(), "Yes");
            }
            QCOMPARE(ended.count(), 1);
            detail = outcome_detail(app.run().outcome());
            // Handed over when the run ended, not later when the program is taken down.
            QVERIFY(std::filesystem::exists(fallback));
        }
        std::filesystem::remove(folder_ / "blocked");
        {
            journal::Recorder next(journal::load_config());
            next.start({"ellipsa", "ПЕТРОВ", "", ""});
        }
        journal::Store store(journal::Dialect::sqlite, file);
        const journal::RunList list =
            journal::list_runs(store, journal::RunFilter{"ellipsa", "АЖВВЖ", "", ""});
        QVERIFY(!list.failure);
        QCOMPARE(list.runs.size(), std::size_t{1});
        const journal::RunSummary& run = list.runs.front();
        QCOMPARE(run.steps, static_cast<int>(answers.size()));
        QVERIFY(run.end);
        QCOMPARE(QString::fromStdString(run.end->outcome), outcome);
        QCOMPARE(run.end->detail, detail);
    }

    void journalOffSaysSolvedAlone() {
        qputenv("MECHANICS_COURSE_JOURNAL", "off");
        qputenv("MECHANICS_COURSE_JOURNAL_DATABASE",
                QByteArray::fromStdString((folder_ / "journal.sqlite").string()));
        {
            EllipsaApp app;
            solve(app);
            QCOMPARE(message_text(app), QStringLiteral("Задача решена."));
        }
        QVERIFY(!std::filesystem::exists(folder_ / "journal.sqlite"));
        qunsetenv("MECHANICS_COURSE_JOURNAL");
    }

  private:
    // A plain file where the journal's folder should be: the folder cannot be made.
    // The journal's file, for when the blocker is gone.
    std::string block_the_journal() {
        std::ofstream(folder_ / "blocked") << "x";
        const std::string file = (folder_ / "blocked" / "journal.sqlite").string();
        qputenv("MECHANICS_COURSE_JOURNAL_DATABASE", QByteArray::fromStdString(file));
        return file;
    }

    std::filesystem::path folder_;
};

QTEST_MAIN(JournalTest)
#include "journal_test.moc"
