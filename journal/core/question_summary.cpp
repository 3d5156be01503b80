/*
 * Writes the SQL that keeps three summaries of the steps in SQLite: attempts and wrong answers,
 * times to right answers, and the wrong answers themselves. The statements must run in the order
 * returned: create the tables, fill them from the facts of the stored steps, then create the
 * trigger for later ones. A step inserted between the filling and the trigger would not be
 * counted. Both sides take their expressions from the same builders and differ in the columns
 * named and in how the previous step is found.
 */
#include "question_summary.h"

#include "question_sql.h"

namespace journal {

namespace {

// The aliases r and s must match the FROM clause in sqlite_step_facts.
StepColumns stored_step() {
    return {QStringLiteral("r.program"), QStringLiteral("s.subject"), QStringLiteral("s.result")};
}
// Inside the trigger the step is the row NEW, while its program still comes from the run joined as
// r.
StepColumns arriving_step() {
    return {QStringLiteral("r.program"), QStringLiteral("NEW.subject"),
            QStringLiteral("NEW.result")};
}

}  // namespace

QString sqlite_step_facts() {
    // lag is NULL for a run's first step, and the start time stands in. A run started at 0 s with
    // steps at 10 s and 25 s gives 10 and 15.
    const QString previous = QStringLiteral(
        "coalesce(lag(s.at) OVER (PARTITION BY s.run_id ORDER BY s.step_no), r.started_at)");
    return QStringLiteral(
               "SELECT %1 AS day, r.program AS program, %2 AS question, s.input AS input,"
               " %3 AS right_step, %4 AS seconds"
               " FROM steps s JOIN runs r ON r.run_id = s.run_id")
        .arg(run_day_sql(Dialect::sqlite, QStringLiteral("r.started_at")),
             step_question_sql(stored_step(), ""),
             step_right_sql(Dialect::sqlite, stored_step(), ""),
             whole_seconds_sql(Dialect::sqlite, QStringLiteral("s.at"), previous));
}

// Suppose a question gets the wrong answers "1 2" and "12". The trigger leaves attempts 2, wrong 2
// and one answer row "12" with times 2, as blanks are removed from the key. Its sample is "1 2",
// the smaller text, whichever came first. A right answer 15 seconds later makes attempts 3 and
// adds a time row for 15.
std::vector<QString> sqlite_summary_schema() {
    const QString facts = sqlite_step_facts();
    const QString day = run_day_sql(Dialect::sqlite, QStringLiteral("r.started_at"));
    const QString question = step_question_sql(arriving_step(), "");
    const QString right = step_right_sql(Dialect::sqlite, arriving_step(), "");
    // The trigger sees one new row, so the step before it is looked up: the highest number below
    // NEW.step_no, even across a gap.
    const QString previous = QStringLiteral(
        "coalesce((SELECT p.at FROM steps p WHERE p.run_id = NEW.run_id AND"
        " p.step_no < NEW.step_no ORDER BY p.step_no DESC LIMIT 1), r.started_at)");
    // This can be NULL, while the seconds column is NOT NULL and part of a key; hence the IS NOT
    // NULL test in both the filling and the trigger.
    const QString seconds = whole_seconds_sql(Dialect::sqlite, QStringLiteral("NEW.at"), previous);
    // The arriving step's run, which the step must have to count (as in a query's join).
    const QString its_run = QStringLiteral(" FROM runs r WHERE r.run_id = NEW.run_id");
    // The run's FROM and WHERE go in at %4, so the conditions after it can start with AND. That
    // WHERE also has a second use: without one, SQLite's parser can take the ON of ON CONFLICT
    // after a SELECT for a join condition.
    return {
        // Keyed by question first: the statistics group by question over every day.
        QStringLiteral("CREATE TABLE question_totals ("
                       " day TEXT NOT NULL, program TEXT NOT NULL, question TEXT NOT NULL,"
                       " attempts INTEGER NOT NULL, wrong INTEGER NOT NULL,"
                       " PRIMARY KEY (program, question, day)) WITHOUT ROWID"),
        QStringLiteral("CREATE TABLE question_right_times ("
                       " day TEXT NOT NULL, program TEXT NOT NULL, question TEXT NOT NULL,"
                       " seconds INTEGER NOT NULL, times INTEGER NOT NULL,"
                       " PRIMARY KEY (program, question, seconds, day)) WITHOUT ROWID"),
        QStringLiteral("CREATE TABLE question_wrong_answers ("
                       " day TEXT NOT NULL, program TEXT NOT NULL, question TEXT NOT NULL,"
                       " answer TEXT NOT NULL, sample TEXT NOT NULL, times INTEGER NOT NULL,"
                       " PRIMARY KEY (program, question, answer, day)) WITHOUT ROWID"),
        QStringLiteral("INSERT INTO question_totals (day, program, question, attempts, wrong)"
                       " SELECT day, program, question, count(*), sum(1 - right_step)"
                       " FROM (%1) GROUP BY day, program, question")
            .arg(facts),
        QStringLiteral("INSERT INTO question_right_times (day, program, question, seconds, times)"
                       " SELECT day, program, question, seconds, count(*) FROM (%1)"
                       " WHERE right_step = 1 AND seconds IS NOT NULL"
                       " GROUP BY day, program, question, seconds")
            .arg(facts),
        QStringLiteral("INSERT INTO question_wrong_answers"
                       " (day, program, question, answer, sample, times)"
                       " SELECT day, program, question, replace(input, ' ', ''), min(input),"
                       " count(*) FROM (%1) WHERE right_step = 0"
                       " GROUP BY day, program, question, replace(input, ' ', '')")
            .arg(facts),
        QStringLiteral(
            "CREATE TRIGGER steps_count AFTER INSERT ON steps BEGIN"
            " INSERT INTO question_totals (day, program, question, attempts, wrong)"
            " SELECT %1, r.program, %2, 1, 1 - %3%4"
            " ON CONFLICT (program, question, day) DO UPDATE"
            " SET attempts = attempts + 1, wrong = wrong + excluded.wrong;"
            " INSERT INTO question_right_times (day, program, question, seconds, times)"
            " SELECT %1, r.program, %2, %5, 1%4 AND %3 = 1 AND %5 IS NOT NULL"
            " ON CONFLICT (program, question, seconds, day) DO UPDATE SET times = times + 1;"
            " INSERT INTO question_wrong_answers (day, program, question, answer, sample, times)"
            " SELECT %1, r.program, %2, replace(NEW.input, ' ', ''), NEW.input, 1%4 AND %3 = 0"
            " ON CONFLICT (program, question, answer, day) DO UPDATE"
            " SET times = times + 1, sample = min(sample, excluded.sample);"
            " END")
            .arg(day, question, right, its_run, seconds),
    };
}

}  // namespace journal
