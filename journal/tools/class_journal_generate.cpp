// Fills a journal with a made-up faculty for the class statistics benchmark and
// the window's screenshot: groups of students on the class lists, their runs of
// tensiq, buckra and inermo over a term, each run's steps and most runs' ends,
// with the texts the exercises record.
// Usage: class_journal_generate (--database FILE | --server STRING) [--runs N]
//        [--steps N] [--groups N] [--students N] [--seed N]
// --steps is the average per run; the server is written as its owner (the
// teacher's role may not insert runs).
#include <QCoreApplication>
#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <cstdio>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "roster.h"
#include "roster_store.h"
#include "store.h"

namespace {

using journal::Dialect;
using journal::Store;

// A multi-row INSERT of up to kRows rows at a time: row by row the server
// would take an hour over three million steps.
class BulkInsert {
  public:
    // `first` is flushed before this one: the rows it holds are referenced here.
    BulkInsert(Store& store, QString head, int columns, BulkInsert* first = nullptr)
        : store_(store), head_(std::move(head)), columns_(columns), first_(first) {}
    // Writes out a last incomplete batch. main flushes before its commit, so that those rows
    // belong to the transaction, and the destructor then finds nothing to do.
    ~BulkInsert() { flush(); }
    // `row` must hold exactly columns_ values in the order of the head's column list. They are
    // appended to one flat list, so a row of another length would shift all the rows after it.
    void add(const QVariantList& row) {
        values_ += row;
        if (++rows_ == kRows) flush();
    }
    void flush() {
        if (rows_ == 0) return;
        // The rows about to be written may name runs still waiting in the other batch. Those must
        // reach the table first, or the reference would point to nothing.
        if (first_ != nullptr) first_->flush();
        // A full batch reuses one prepared statement; only the last, shorter one is new.
        QSqlQuery* query = &full_;
        QSqlQuery last(store_.database());
        // Three cases: a later full batch takes the statement as it is, the first full batch
        // prepares it, and a shorter batch gets a statement of its own, which leaves the full one
        // ready for further use.
        if (rows_ == kRows && prepared_) {
            query = &full_;
        } else {
            if (rows_ == kRows) {
                full_ = QSqlQuery(store_.database());
                prepared_ = true;
            } else {
                query = &last;
            }
            // One group of placeholders per row: two rows of four columns give "(?, ?, ?, ?), (?,
            // ?, ?, ?)".
            QString sql = head_ + QStringLiteral(" VALUES ");
            const QString one = QStringLiteral("(") + QStringLiteral("?, ").repeated(columns_ - 1) +
                                QStringLiteral("?)");
            for (int r = 0; r < rows_; ++r) sql += (r ? QStringLiteral(", ") : QString()) + one;
            query->prepare(sql);
        }
        // Placeholders are numbered through the whole statement, so value i belongs to row i /
        // columns_ and column i % columns_. A full batch of seven columns binds 3500 values.
        for (int i = 0; i < values_.size(); ++i) query->bindValue(i, values_[i]);
        // Leaves the program at once. std::exit does not destroy main's local objects, so no other
        // batch is flushed, and the open transaction is never committed.
        if (!query->exec()) {
            std::cerr << "class_journal_generate: " << query->lastError().text().toStdString()
                      << "\n";
            std::exit(1);
        }
        // The values and the row count must be reset together, since the placeholders are built
        // from one and bound from the other.
        values_.clear();
        rows_ = 0;
    }

  private:
    static constexpr int kRows = 500;
    Store& store_;
    QString head_;
    int columns_;
    // Not owned. It must outlive this object, whose destructor may still flush it; main therefore
    // declares the runs before the steps and the ends.
    BulkInsert* first_;
    QVariantList values_;
    int rows_ = 0;
    QSqlQuery full_;
    // Set with the first full batch. Until then full_ is an empty query that cannot be executed.
    bool prepared_ = false;
};

// The defaults make 3000 students and 100000 runs with about three million steps. Exactly one of
// `database` and `server` must be given.
struct Options {
    std::string database, server;
    long runs = 100000;
    long steps = 30;
    int groups = 100;
    int students = 30;
    unsigned seed = 1;
};

// Thirty names: the roster loop picks one with s % 30, so that number has to change along with the
// list.
const char* const kSurnames[] = {
    "Иванов",   "Петров",  "Сидоров", "Кузнецов", "Смирнов",  "Попов",    "Васильев", "Соколов",
    "Михайлов", "Новиков", "Фёдоров", "Морозов",  "Волков",   "Алексеев", "Лебедев",  "Семёнов",
    "Егоров",   "Павлов",  "Козлов",  "Степанов", "Николаев", "Орлов",    "Андреев",  "Макаров",
    "Никитин",  "Захаров", "Зайцев",  "Соловьёв", "Борисов",  "Яковлев"};

// Goes through QString because the names are Cyrillic in UTF-8, where one letter takes two bytes
// and a bytewise toupper would not do.
std::string upper(const std::string& text) {
    return QString::fromStdString(text).toUpper().toStdString();
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    Options options;
    // Words are read in pairs, an option and its value. A last word without a value is not looked
    // at, and an unknown option is passed over with its value.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string word = argv[i];
        const std::string value = argv[i + 1];
        if (word == "--database")
            options.database = value;
        else if (word == "--server")
            options.server = value;
        else if (word == "--runs")
            options.runs = std::stol(value);
        else if (word == "--steps")
            options.steps = std::stol(value);
        else if (word == "--groups")
            options.groups = std::stoi(value);
        else if (word == "--students")
            options.students = std::stoi(value);
        else if (word == "--seed")
            options.seed = static_cast<unsigned>(std::stoul(value));
    }
    // The two are equal when both are missing or both are given; either way it is unclear where to
    // write.
    if (options.database.empty() == options.server.empty()) {
        std::cerr << "usage: class_journal_generate (--database FILE | --server STRING) [--runs N]"
                     " [--steps N] [--groups N] [--students N] [--seed N]\n";
        return 2;
    }
    const bool server = !options.server.empty();
    Store store(server ? Dialect::postgresql : Dialect::sqlite,
                server ? options.server : options.database);
    if (const auto failure = store.open()) {
        std::cerr << "class_journal_generate: " << describe(*failure) << "\n";
        return 1;
    }

    // All draws come from this one generator, so the same build with the same options and seed
    // repeats the same data. An added or removed draw changes everything drawn after it.
    std::mt19937 random(options.seed);
    const auto chance = [&random](double p) {
        return std::uniform_real_distribution<double>(0, 1)(random) < p;
    };
    // Gives 0 to n - 1, so it can index an array of n elements directly; n must be at least 1.
    const auto pick = [&random](int n) {
        return std::uniform_int_distribution<int>(0, n - 1)(random);
    };

    // The roster keeps the surname in its listed form, while this one may be in capitals. The
    // login is the same in both.
    struct Student {
        std::string surname;  // as the student types it
        std::string login;
    };
    std::vector<Student> students;
    std::vector<journal::RosterStudent> roster;
    for (int g = 0; g < options.groups; ++g) {
        const std::string group = "ТМ-" + std::to_string(21 + g);
        for (int s = 0; s < options.students; ++s) {
            // From the thirty-first student on, the names start again with a suffix: student 30 is
            // "Иванов-1" before the group's number is added.
            std::string surname = kSurnames[s % 30];
            if (s >= 30) surname += "-" + std::to_string(s / 30);
            // Surnames repeat between groups; a group's number makes each one the group's own.
            surname += std::to_string(g);
            // A group's logins start at g * 1000: student 7 of group 3 is st3007. They stay unique
            // with up to 1000 students in a group.
            const std::string login = "st" + std::to_string(g * 1000 + s);
            roster.push_back({group, surname, "", login});
            // About half of the students type their surname in capitals, so the runs do not always
            // match the list letter for letter.
            students.push_back({chance(0.5) ? upper(surname) : surname, login});
        }
    }
    // The students are stored before the transaction for the runs is opened, so a failure here
    // leaves no half-written runs behind.
    const journal::RosterChange listed = journal::add_to_roster(store, roster);
    if (listed.failure) {
        std::cerr << "class_journal_generate: " << describe(*listed.failure) << "\n";
        return 1;
    }
    // One transaction for the runs: a commit per batch would be an fsync each.
    store.database().transaction();

    // A fixed start of term, not the current day, keeps the generated data the same whenever the
    // program is run.
    const QDateTime term = QDateTime(QDate(2026, 9, 1), QTime(8, 0), Qt::UTC);
    // The Z says UTC but converts nothing, so the time passed in must already be UTC, as every
    // time counted from `term` is. Fields of fixed width make the texts sort in order of time.
    const auto stamp = [](const QDateTime& time) {
        return time.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzzZ"));
    };
    const auto time_value = [&](const QDateTime& time) -> QVariant { return stamp(time); };
    // The 7 must equal the number of columns named in the head, as must the counts of the two
    // inserts below, because the placeholders are made from it.
    BulkInsert runs(store,
                    QStringLiteral("INSERT INTO runs (run_id, program, surname, variant, host, "
                                   "login, started_at)"),
                    7);
    BulkInsert steps(store,
                     QStringLiteral("INSERT INTO steps (run_id, step_no, at, subject, input, "
                                    "result)"),
                     6, &runs);
    BulkInsert ends(store,
                    QStringLiteral("INSERT INTO run_ends (run_id, ended_at, outcome, detail)"), 4,
                    &runs);
    // Eight texts, matched by the pick(8) where they are used.
    const char* const kWrongTyped[] = {"q1*L1", "q1 * L1", "P1+P2",     "N1*L1/(E*F1)",
                                       "-P1",   "P2-P1",   "L1/(E*F1)", "q1*L1/2"};
    long step_total = 0;
    for (long r = 0; r < options.runs; ++r) {
        // Any student may get any number of runs, including none. The list must not be empty, so
        // at least one group and one student are needed.
        const Student& student = students[static_cast<std::size_t>(pick(int(students.size())))];
        // Of ten equal chances, 0 to 4 give tensiq, 5 and 6 buckra, and 7 to 9 inermo: half, a
        // fifth and three tenths of the runs.
        const int kind = pick(10);
        const std::string program = kind < 5 ? "tensiq" : kind < 7 ? "buckra" : "inermo";
        // Run 42 becomes g00000042. The count starts at zero in each launch, so a second launch
        // makes the same ids again.
        const QString id = QStringLiteral("g%1").arg(r, 8, 10, QLatin1Char('0'));
        // A random hour within 120 days, day or night, plus up to 3599 seconds.
        QDateTime at = term.addSecs(static_cast<qint64>(pick(120 * 24)) * 3600 + pick(3600));
        // Runs of inermo carry the login in the surname column, so these are tied to a student by
        // login, the others also by a typed surname.
        const std::string surname = program == "inermo" ? student.login : student.surname;
        runs.add({id, QString::fromStdString(program), QString::fromStdString(surname),
                  QStringLiteral("вариант"), QStringLiteral("lab-07"),
                  QString::fromStdString(student.login), time_value(at)});
        // Between half and one and a half times the average.
        const long count = options.steps / 2 + pick(static_cast<int>(options.steps) + 1);
        // The state of the run, carried from step to step. The details of its end read these
        // values after the loop.
        int question = 1, errors = 0, task = 1;
        for (long n = 1; n <= count; ++n) {
            // Steps are 10 to 119 seconds apart, so the times within a run always grow along with
            // the step numbers.
            at = at.addSecs(10 + pick(110));
            QString subject, input, result;
            if (program == "tensiq") {
                // Harder questions are answered wrongly more often.
                const bool right = !chance(0.1 + 0.02 * (question % 10));
                subject = QStringLiteral("Вопрос № %1").arg(question);
                input = right ? QStringLiteral("q1*x1") : QString::fromUtf8(kWrongTyped[pick(8)]);
                // The error count goes up only when the second branch is taken, so the third wrong
                // answer of a run reads "(ошибок 3)" however many right ones came between.
                result =
                    right
                        ? QStringLiteral("Правильно")
                        : QStringLiteral("Неправильно. Введите ещё раз (ошибок %1)").arg(++errors);
                // A wrong answer stays on its question and a right one moves on, up to question
                // 27, where any further steps remain.
                if (right && question < 27) ++question;
            } else if (program == "buckra" && chance(0.5)) {
                // A formula typed at "Ok", with buckra's verdict on it.
                const char* const kNames[] = {"C", "C1", "F", "I1", "I2"};
                const bool right = chance(0.8);
                subject = QStringLiteral("формула %1").arg(QString::fromUtf8(kNames[pick(5)]));
                input = right ? QStringLiteral("2*f(0)") : QString::fromUtf8(kWrongTyped[pick(8)]);
                result = right ? QStringLiteral("принята")
                               : QStringLiteral("не принята: Ошибка в синтаксисе формулы");
            } else if (program == "buckra") {
                // The other half of buckra's steps are whole calculations, with the chosen beam in
                // the subject and all the formulas in one input.
                subject = QStringLiteral("группа 1: двутавр %1; группа 2: —").arg(20 + pick(10));
                input = QStringLiteral(
                            "C=h(0)/2 = %1; C1=h(1) = 2; F=2*F(0) = 9; I1=j1(0) = 4; "
                            "I2=j2(0) = 5")
                            .arg(pick(20));
                // Only the %1 is replaced, and the percent sign after it stays in the text. The
                // error runs from 0 to 29.9.
                result = QStringLiteral("Ошибка расчета %1%; Требуемая площадь сечения F = 30")
                             .arg(pick(300) / 10.0);
            } else {
                const bool right = chance(0.6);
                subject = QStringLiteral("Задание %1, фигура").arg(task);
                input = right ? QStringLiteral("b*h^3/12") : QStringLiteral("b*h^2/12");
                result = right ? QStringLiteral("Ix = 10 Формула введена правильно.")
                               : QStringLiteral("Ix = 10 Формула введена неверно !");
                // A right formula moves to the next task, and so do three in ten wrong ones,
                // together about 72 % of the steps. After task 13 the count returns to 1.
                if (right || chance(0.3)) task = task % 13 + 1;
            }
            // Step numbers start at 1 in every run. When this fills a batch, the waiting runs are
            // written before it.
            steps.add({id, static_cast<int>(n), time_value(at), subject, input, result});
            ++step_total;
        }
        // About one run in ten gets no end, like a run that was broken off, so the statistics also
        // meet unfinished runs.
        if (chance(0.9)) {
            QString outcome, detail;
            if (program == "tensiq") {
                // The three endings are equally likely and are drawn apart from the steps. The
                // question and error numbers in the details do come from them.
                const int ending = pick(3);
                outcome = ending == 0 ? "solved" : ending == 1 ? "failed" : "left";
                detail = ending == 0 ? QStringLiteral("решены все 27 вопросов")
                         : ending == 1
                             ? QStringLiteral("окончен пятой ошибкой на вопросе %1").arg(question)
                             : QStringLiteral("оставлен на вопросе %1, ошибок %2")
                                   .arg(question)
                                   .arg(errors);
            } else if (program == "buckra") {
                // From -20.0 to 19.9 in tenths. Those from -5 to 5 count as within, 101 of the 400
                // values, so about a quarter of the runs.
                const double deviation = (pick(400) - 200) / 10.0;
                outcome = std::abs(deviation) <= 5 ? "within" : "outside";
                detail = QStringLiteral("отклонение %1 %; группа 1: двутавр 20; группа 2: —")
                             .arg(deviation, 0, 'f', 2);
            } else {
                const int percent = pick(101);
                outcome = chance(0.8) ? "finished" : "left";
                detail = outcome == "finished"
                             ? QStringLiteral(
                                   "выполнено 10, не выполнено 3; общая %1 %, простые "
                                   "80 %, двойные 70 %, сложные 60 %")
                                   .arg(percent)
                             : QStringLiteral("оставлен на задании %1; не выполнено до него: 3")
                                   .arg(task);
            }
            // Five seconds after the last step, or after the start if the run has no steps.
            ends.add({id, time_value(at.addSecs(5)), outcome, detail});
        }
    }
    // All three must be empty before the commit, or their last rows would be left out of the
    // transaction. The runs go first because the others refer to them.
    runs.flush();
    steps.flush();
    ends.flush();
    if (!store.database().commit()) {
        std::cerr << "class_journal_generate: " << store.database().lastError().text().toStdString()
                  << "\n";
        return 1;
    }
    // The planner's statistics, as a lab's server gathers them by itself in time.
    QSqlQuery(store.database()).exec(QStringLiteral("ANALYZE"));
    // The steps are counted as they are made, since each run's length is random and runs times
    // average would only come close.
    std::cout << "class_journal_generate: " << roster.size() << " students in " << options.groups
              << " groups, " << options.runs << " runs, " << step_total << " steps\n";
    return 0;
}
