// The run as the results journal holds it: the start, every judged answer as
// "Вопрос N. …" with the text typed and "верно/неверно/подсказка <value>", the
// end; the closing text says "saved" only once it is stored, and the recorded
// steps re-judge as they were judged.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <filesystem>
#include <fstream>

#include "number_text.h"
#include "progib_app.h"
#include "program.h"
#include "reading.h"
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

  private:
    std::filesystem::path folder_;
};

namespace {

void type_answer(app::ExerciseWindow& window, const QString& text) {
    window.input_field()->setText(text);
    QTest::keyClick(window.input_field(), Qt::Key_Return);
}

// A wrong answer, a hint, then every question right.
void solve(app::ProgibApp& program) {
    program.start();
    QTest::mouseClick(program.rules_screen().findChild<QPushButton*>(QStringLiteral("goToTest")),
                      Qt::LeftButton);
    app::ExerciseWindow& window = program.exercise_window();
    type_answer(window, QStringLiteral("КАРАНДАШ"));
    QVERIFY(program.run().task().has_value());
    type_answer(window, QStringLiteral("1"));
    type_answer(window, QStringLiteral("1,5"));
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

QString message(app::ProgibApp& program) {
    return program.exercise_window().message()->text();
}

}  // namespace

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
    QTRY_VERIFY_WITH_TIMEOUT(message(program).startsWith(
                                 QStringLiteral("Задача решена.\nРезультаты пока не сохранены: ")),
                             10000);
    QVERIFY(message(program).contains(QStringLiteral("Попытка будет повторена.")));
    // The run waited in memory: once the folder can be made it is saved.
    std::filesystem::remove(folder_ / "blocked");
    QTRY_COMPARE_WITH_TIMEOUT(
        message(program), QStringLiteral("Ваши данные успешно сохранены. Задача решена."), 15000);
}

}  // namespace progib::testing

QTEST_MAIN(progib::testing::JournalTest)
#include "journal_test.moc"
