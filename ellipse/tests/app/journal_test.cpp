// The run as the results journal keeps it, the closing text that follows the
// journal's saving, and the journal's steps replayed as the teacher's check does.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <filesystem>
#include <fstream>

#include "answer_key.h"
#include "ellipsa_app.h"
#include "reading.h"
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

}  // namespace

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
    std::filesystem::path folder_;
};

QTEST_MAIN(JournalTest)
#include "journal_test.moc"
