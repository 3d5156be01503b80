// The run as the results journal holds it: the start, every judged answer as
// "Вопрос N. …" with the text typed and "верно/неверно/подсказка <value>", the
// end; the closing text says "saved" only once it is stored, and the recorded
// steps re-judge as they were judged. While the journal cannot be written, the
// exit confirmation says how many records wait, and the end of the run hands
// them to the fallback at once.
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

#include "number_text.h"
#include "progib_app.h"
#include "program.h"
#include "reading.h"
#include "recorder.h"
#include "rejudge.h"
#include "store.h"

namespace progib::testing {

class JournalTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { app::set_up_application(); }
    void init();
    void cleanup() { std::filesystem::remove_all(folder_); }
    void savedRunReplaysAsJudged();
    void notSavedSaysWhy();
    void theExitNoteFollowsTheWaitingRecords();
    void leavingHandsTheWaitingRecordsToTheFallback_data();
    void leavingHandsTheWaitingRecordsToTheFallback();

  private:
    // A plain file where the journal's folder should be: the folder cannot be made.
    // The journal's file, for when the blocker is gone.
    std::string block_the_journal();

    std::filesystem::path folder_;
};

namespace {

void type_answer(app::ExerciseWindow& window, const QString& text) {
    window.input_field()->setText(text);
    QTest::keyClick(window.input_field(), Qt::Key_Return);
}

void start_with(app::ProgibApp& program, const QString& surname) {
    program.start();
    QTest::mouseClick(program.rules_screen().findChild<QPushButton*>(QStringLiteral("goToTest")),
                      Qt::LeftButton);
    type_answer(program.exercise_window(), surname);
    QVERIFY(program.run().task().has_value());
}

void answer_the_rest(app::ProgibApp& program) {
    app::ExerciseWindow& window = program.exercise_window();
    while (!program.run().screen().solved) {
        const ExerciseRun& run = program.run();
        const PosedQuestion& q =
            run.questions()[static_cast<std::size_t>(run.current_question() - 1)];
        if (q.is_choice()) {
            QTest::mouseClick(q.expected == 1 ? window.met_button() : window.not_met_button(),
                              Qt::LeftButton);
        } else {
            type_answer(window, QString::fromStdString(number_text(q.expected, 8)));
        }
    }
}

// A wrong answer, a hint, then every question right.
void solve(app::ProgibApp& program) {
    start_with(program, QStringLiteral("КАРАНДАШ"));
    type_answer(program.exercise_window(), QStringLiteral("1"));
    type_answer(program.exercise_window(), QStringLiteral("1,5"));
    answer_the_rest(program);
}

QLabel* journal_note(app::ProgibApp& program) {
    return program.exit_confirmation().journal_note();
}

// The ways a run ends with its records still waiting.
enum class Leaving { confirmed_exit, fifth_error, solved_then_exit };

QString message(app::ProgibApp& program) {
    return program.exercise_window().message()->text();
}

}  // namespace
}  // namespace progib::testing

Q_DECLARE_METATYPE(progib::testing::Leaving)

namespace progib::testing {

void JournalTest::init() {
    folder_ = std::filesystem::temp_directory_path() /
              ("progib-journal-" + std::to_string(QCoreApplication::applicationPid()));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    qputenv("MECHANICS_COURSE_JOURNAL_CONF", "/dev/null");
    qunsetenv("MECHANICS_COURSE_JOURNAL");
    qunsetenv("MECHANICS_COURSE_JOURNAL_SERVER");
    qputenv("MECHANICS_COURSE_JOURNAL_FALLBACK",
            QByteArray::fromStdString((folder_ / "fallback.sqlite").string()));
}

void JournalTest::savedRunReplaysAsJudged() {
    const std::string file = (folder_ / "journal.sqlite").string();
    qputenv("MECHANICS_COURSE_JOURNAL_DATABASE", QByteArray::fromStdString(file));
    std::size_t questions = 0;
    {
        app::ProgibApp program;
        solve(program);
        questions = program.run().questions().size();
        QTRY_COMPARE_WITH_TIMEOUT(message(program),
                                  QStringLiteral("Ваши данные успешно сохранены. Задача решена."),
                                  10000);
    }
    journal::Store store(journal::Dialect::sqlite, file);
    const journal::RunList list = journal::list_runs(store, {});
    QCOMPARE(list.runs.size(), std::size_t{1});
    const journal::RunSummary& run = list.runs.front();
    QCOMPARE(run.start.program, std::string("progib"));
    QCOMPARE(run.start.surname, std::string("КАРАНДАШ"));
    QCOMPARE(run.start.variant, task_text(*choose_task("КАРАНДАШ").task));
    QVERIFY(run.end);
    QCOMPARE(run.end->outcome, std::string("solved"));
    const auto details = journal::find_run(store, run.start.run_id);
    const std::vector<journal::Step>& steps = details.run->steps;
    QCOMPARE(steps.size(), questions + 2);
    QCOMPARE(steps[0].subject, std::string("Вопрос 1. жёсткость EJz"));
    QCOMPARE(steps[0].input, std::string("1"));
    QCOMPARE(steps[0].result, std::string("неверно 1"));
    QVERIFY(steps[1].result.rfind("подсказка ", 0) == 0);
    QCOMPARE(steps[2].result.rfind("верно ", 0), 0u);
    QCOMPARE(steps.back().subject, "Вопрос " + std::to_string(questions) + ". проверка жёсткости");

    // The teacher's replay from the recorded steps agrees with every verdict.
    std::vector<RecordedAnswer> answers;
    for (const journal::Step& step : steps) {
        const int number = std::stoi(step.subject.substr(std::string("Вопрос ").size()));
        RecordedVerdict verdict = RecordedVerdict::right;
        if (step.result.rfind("неверно", 0) == 0) verdict = RecordedVerdict::wrong;
        if (step.result.rfind("подсказка", 0) == 0) verdict = RecordedVerdict::hint;
        answers.push_back({number, step.input, verdict});
    }
    const Rejudgement replay = rejudge(run.start.surname, answers);
    QCOMPARE(replay.first_disagreeing, 0);
    QVERIFY(replay.solved);
    QCOMPARE(replay.errors, 1);
}

void JournalTest::notSavedSaysWhy() {
    // A plain file where the journal's folder should be: the folder cannot be made.
    std::ofstream(folder_ / "blocked") << "x";
    qputenv("MECHANICS_COURSE_JOURNAL_DATABASE",
            QByteArray::fromStdString((folder_ / "blocked" / "journal.sqlite").string()));
    app::ProgibApp program;
    solve(program);
    QTRY_VERIFY_WITH_TIMEOUT(message(program).startsWith(QStringLiteral(
                                 "Задача решена.\nРезультаты сохранить не удалось: ")),
                             10000);
    QVERIFY(message(program).contains(QStringLiteral("Попытка будет повторена.")));
    // The run waited in memory: once the folder can be made it is saved.
    std::filesystem::remove(folder_ / "blocked");
    QTRY_COMPARE_WITH_TIMEOUT(
        message(program), QStringLiteral("Ваши данные успешно сохранены. Задача решена."), 15000);
}

std::string JournalTest::block_the_journal() {
    std::ofstream(folder_ / "blocked") << "x";
    const std::string file = (folder_ / "blocked" / "journal.sqlite").string();
    qputenv("MECHANICS_COURSE_JOURNAL_DATABASE", QByteArray::fromStdString(file));
    return file;
}

// The note comes up with the confirmation, says how many records wait, and goes
// once they are stored while the confirmation is still up.
void JournalTest::theExitNoteFollowsTheWaitingRecords() {
    block_the_journal();
    app::ProgibApp program;
    start_with(program, QStringLiteral("ПЕТРОВА"));
    type_answer(program.exercise_window(), QStringLiteral("1"));
    QTest::mouseClick(program.exercise_window().findChild<QPushButton*>(QStringLiteral("exit")),
                      Qt::LeftButton);
    QLabel* note = journal_note(program);
    QTRY_VERIFY(note->isVisible());
    QCOMPARE(note->text(), QString::fromStdString(journal::exit_note(2)));  // the start, a step
    std::filesystem::remove(folder_ / "blocked");
    QTRY_VERIFY_WITH_TIMEOUT(!note->isVisible(), 15000);
    QTest::mouseClick(program.exit_confirmation().no_button(), Qt::LeftButton);
    QTRY_VERIFY(program.exercise_window().isVisible());
    QCOMPARE(program.run().current_question(), 1);
    QCOMPARE(program.run().screen().error_count, 1);
}

void JournalTest::leavingHandsTheWaitingRecordsToTheFallback_data() {
    QTest::addColumn<Leaving>("leaving");
    QTest::addColumn<QString>("outcome");
    QTest::newRow("yes on the exit confirmation") << Leaving::confirmed_exit << "left";
    QTest::newRow("the fifth error, its message closed") << Leaving::fifth_error << "failed";
    QTest::newRow("solved, then yes on the confirmation") << Leaving::solved_then_exit << "solved";
}

// However the run ends, its end is recorded and what the journal has not taken
// is in the fallback when the run ends, not only when the program is taken
// down; the next start of an exercise delivers it.
void JournalTest::leavingHandsTheWaitingRecordsToTheFallback() {
    QFETCH(Leaving, leaving);
    QFETCH(QString, outcome);
    const std::string file = block_the_journal();
    const std::filesystem::path fallback = folder_ / "fallback.sqlite";
    std::string detail;
    int steps = 0;
    {
        app::ProgibApp program;
        QSignalSpy ended(&program, &app::ProgibApp::ended);
        start_with(program, QStringLiteral("ПЕТРОВА"));
        app::ExerciseWindow& window = program.exercise_window();
        if (leaving == Leaving::fifth_error) {
            for (int i = 1; i < kErrorsThatEndTheTest; ++i)
                type_answer(window, QStringLiteral("1"));
            // The fifth error's box is closed as soon as it is open.
            QTimer::singleShot(0, this, [] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                    box->accept();
            });
            type_answer(window, QStringLiteral("1"));
        } else {
            type_answer(window, QStringLiteral("1"));
            if (leaving == Leaving::solved_then_exit) answer_the_rest(program);
            QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("exit")),
                              Qt::LeftButton);
            QTRY_VERIFY(journal_note(program)->isVisible());
            // The start, every step and, once solved, the end.
            const int waiting =
                1 + program.run().judged_count() + (leaving == Leaving::solved_then_exit ? 1 : 0);
            QCOMPARE(journal_note(program)->text(),
                     QString::fromStdString(journal::exit_note(waiting)));
            QTest::mouseClick(program.exit_confirmation().yes_button(), Qt::LeftButton);
        }
        QTRY_COMPARE(ended.count(), 1);
        detail = program.run().outcome_detail();
        steps = program.run().judged_count();
        // Handed over when the run ended, not later when the program is taken down.
        QVERIFY(std::filesystem::exists(fallback));
    }
    std::filesystem::remove(folder_ / "blocked");
    {
        journal::Recorder next(journal::load_config());
        next.start({"progib", "ИВАНОВ", "", ""});
    }
    journal::Store store(journal::Dialect::sqlite, file);
    const journal::RunList list =
        journal::list_runs(store, journal::RunFilter{"progib", "ПЕТРОВА", "", ""});
    QVERIFY(!list.failure);
    QCOMPARE(list.runs.size(), std::size_t{1});
    const journal::RunSummary& run = list.runs.front();
    QCOMPARE(run.steps, steps);
    QVERIFY(run.end);
    QCOMPARE(QString::fromStdString(run.end->outcome), outcome);
    QCOMPARE(run.end->detail, detail);
}

}  // namespace progib::testing

QTEST_MAIN(progib::testing::JournalTest)
#include "journal_test.moc"
