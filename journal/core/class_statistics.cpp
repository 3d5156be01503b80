/*
 * Answers questions about a class by building SQL text together with its bound values, letting the
 * database aggregate, and then ordering and shaping the rows in memory. A query that names a group
 * first reads the roster and the distinct names in the runs, and turns the matches into a CTE "m"
 * that later statements join to the runs. The statements are assembled front to back, CTE first,
 * then the run filter, then the aggregation, so the values must be appended in that same order.
 * Errors are not thrown: they land in the failure field of the returned struct, and the function
 * returns what it has so far.
 */
#include "class_statistics.h"

#include <QDate>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include "exercise_rules.h"
#include "question_sql.h"
#include "roster_store.h"
#include "schema.h"

namespace journal {

namespace {

// The placeholders are positional, so a value must be appended at the same moment as its "?" and
// in the same order. Inserting text with a placeholder ahead of existing text would shift every
// later value by one.
struct Sql {
    QString text;
    QVariantList values;
};

// Opens a closed store for reading only and leaves an already open one as it is. False means that
// failure has been set and the caller should return its result at once.
bool opened(Store& store, std::optional<Failure>& failure) {
    if (store.is_open()) return true;
    failure = store.open_for_reading();
    return !failure;
}

bool is_server(const Store& store) {
    return store.dialect() == Dialect::postgresql;
}

// Yields 1 or 0 for a run, by the success outcome of the run's own program. The text relies on the
// aliases r and e in the surrounding query. For a run with no row in run_ends the outcome is NULL,
// the comparison is not true, and the ELSE gives 0.
QString run_success(const std::string& program) {
    return per_program_sql(QStringLiteral("r.program"), program, [](const ExerciseRules& rules) {
        return QStringLiteral("(CASE WHEN e.outcome = %1 THEN 1 ELSE 0 END)")
            .arg(sql_literal(rules.success_outcome));
    });
}

QString run_figure(const Store& store, const std::string& program) {
    return per_program_sql(
        QStringLiteral("r.program"), program, [&store](const ExerciseRules& rules) {
            // Where a smaller figure is better, the distance from zero is what counts: of -0.5 and
            // 2 the better one is 0.5. Taking abs here lets class_progress use a plain min() over
            // the runs.
            const QString number = sql_number_after(store.dialect(), QStringLiteral("e.detail"),
                                                    rules.figure_marker, false);
            return rules.higher_is_better ? number : QStringLiteral("abs(%1)").arg(number);
        });
}

// Both tests are needed: the length turns away a date with a time after it, and the calendar check
// turns away a text such as "2024-02-30", which has the right length.
bool is_day(const std::string& text) {
    return text.size() == 10 &&
           QDate::fromString(QString::fromStdString(text), Qt::ISODate).isValid();
}

// Whether the summary answers the query as the steps would: it counts every run,
// so no group, and it is kept per day, so a period of whole days.
bool summary_answers(const Store& store, const ClassQuery& query) {
    // One bound with a time of day, such as "2024-03-01T08:00:00.000Z", is enough to send
    // question_statistics to the steps, because a row of the summary cannot be split within its
    // day.
    return query.group.empty() && store.schema_version() >= kSummarySchemaVersion &&
           (query.from.empty() || is_day(query.from)) &&
           (query.until.empty() || is_day(query.until));
}

// A bare date is the start of that day, UTC, as the exercises write times.
QString time_bound(const std::string& text) {
    // The explicit Z matters on the server, where a bare date cast to timestamptz would mean
    // midnight in the session's time zone. Text of any other length is passed on unchanged.
    QString bound = QString::fromStdString(text);
    if (bound.size() == 10) bound += QStringLiteral("T00:00:00.000Z");
    return bound;
}

// The query's program and period on runs r.
void add_run_filter(Sql& sql, const Store& store, const ClassQuery& query) {
    // The server needs the bound text cast to compare it with a timestamp. SQLite compares the
    // texts themselves, so there a bound must be written in the same form as started_at to sort
    // correctly.
    const QString time =
        is_server(store) ? QStringLiteral("CAST(? AS timestamptz)") : QStringLiteral("?");
    // The always-true condition lets each filter, and whatever a caller appends afterwards, start
    // with AND. Call this right after the FROM and JOIN parts, while the WHERE clause is still to
    // be written and the values of the CTE are already in place.
    sql.text += QStringLiteral(" WHERE 1 = 1");
    if (!query.program.empty()) {
        sql.text += QStringLiteral(" AND r.program = ?");
        sql.values << bound_text(query.program);
    }
    if (!query.from.empty()) {
        sql.text += QStringLiteral(" AND r.started_at >= ") + time;
        sql.values << time_bound(query.from);
    }
    // The period is half-open, so adjacent periods never share a run: from 2024-03-01 until
    // 2024-03-08 covers the seven days 1 to 7 March.
    if (!query.until.empty()) {
        sql.text += QStringLiteral(" AND r.started_at < ") + time;
        sql.values << time_bound(query.until);
    }
}

// Replaces the caller's query object with a fresh one, so the same variable can serve several
// statements in turn. The result is forward-only: rows can be read once with next(), with no going
// back. On false, failure is set and there are no rows to read.
bool run(Store& store, const Sql& sql, QSqlQuery& query, std::optional<Failure>& failure) {
    query = QSqlQuery(store.database());
    query.setForwardOnly(true);
    if (!query.prepare(sql.text)) {
        failure = store.last_failure(query.lastError());
        return false;
    }
    for (const QVariant& value : sql.values) query.addBindValue(value);
    if (!query.exec()) {
        failure = store.last_failure(query.lastError());
        return false;
    }
    return true;
}

// A NULL column becomes an empty string here, so a caller that must tell the two apart has to test
// isNull() first.
std::string text_of(const QSqlQuery& query, int column) {
    return query.value(column).toString().toStdString();
}

struct SurnameLogin {
    std::string surname;
    std::string login;
    int runs = 0;
};

// The distinct (surname, login) pairs of the query's runs, with their counts.
std::vector<SurnameLogin> run_names(Store& store, const ClassQuery& query,
                                    std::optional<Failure>& failure) {
    // Only the program and the period narrow this list; the group is not looked at, since
    // group_members uses the result to find out which runs belong to the group.
    Sql sql{QStringLiteral("SELECT r.surname, r.login, count(*) FROM runs r"), {}};
    add_run_filter(sql, store, query);
    sql.text += QStringLiteral(" GROUP BY r.surname, r.login");
    std::vector<SurnameLogin> names;
    QSqlQuery result;
    if (!run(store, sql, result, failure)) return names;
    while (result.next()) {
        names.push_back({text_of(result, 0), text_of(result, 1), result.value(2).toInt()});
    }
    return names;
}

// Which of `students` a run of this surname and login is: those of its surname,
// else those whose own login it is (inermo records the login for the surname).
std::vector<int> students_of(const SurnameLogin& name,
                             const std::multimap<std::string, int>& by_surname,
                             const std::multimap<std::string, int>& by_login) {
    // Several students may be returned: when two share a surname key, the run is credited to both.
    // The login is consulted only if the surname matches nobody, so a run under a listed surname
    // stays with that surname even if its login belongs to another student.
    std::vector<int> found;
    const auto [first, last] = by_surname.equal_range(surname_key(name.surname));
    for (auto it = first; it != last; ++it) found.push_back(it->second);
    if (found.empty()) {
        const auto [lfirst, llast] = by_login.equal_range(name.login);
        for (auto it = lfirst; it != llast; ++it) found.push_back(it->second);
    }
    return found;
}

// The student column of "m" is a position in students, so the vector must keep its order for as
// long as rows of a query that used "m" are still being assigned.
struct Membership {
    std::vector<RosterStudent> students;
    // The CTE "m(surname, login, student)" naming the runs of each student; empty when none.
    Sql members;
};

Membership group_members(Store& store, const ClassQuery& query, std::optional<Failure>& failure) {
    Membership membership;
    RosterList list = list_roster(store, query.group);
    if (list.failure) {
        failure = list.failure;
        return membership;
    }
    membership.students = std::move(list.students);
    std::multimap<std::string, int> by_surname, by_login;
    for (int i = 0; i < static_cast<int>(membership.students.size()); ++i) {
        const RosterStudent& student = membership.students[static_cast<std::size_t>(i)];
        by_surname.emplace(surname_key(student.surname), i);
        // Students without a login are left out of this index; otherwise a run with an empty login
        // would match all of them.
        if (!student.login.empty()) by_login.emplace(student.login, i);
    }
    const std::vector<SurnameLogin> names = run_names(store, query, failure);
    if (failure) return membership;
    QStringList rows;
    for (const SurnameLogin& name : names) {
        for (int student : students_of(name, by_surname, by_login)) {
            // The cast gives the position an integer type; in a VALUES list PostgreSQL would
            // otherwise take an untyped parameter as text. Each match adds one row and three
            // values, so a name shared by two students adds two rows and six values.
            rows << QStringLiteral("(?, ?, CAST(? AS integer))");
            membership.members.values << bound_text(name.surname) << bound_text(name.login)
                                      << student;
        }
    }
    // VALUES needs at least one row, so with no matches the text stays empty, and callers test for
    // that before using the CTE.
    if (!rows.isEmpty()) {
        membership.members.text =
            QStringLiteral("m(surname, login, student) AS (VALUES %1)").arg(rows.join(", "));
    }
    return membership;
}

// The first number of a question's text, for ordering "Вопрос № 2" before "Вопрос № 10";
// digits right after a Latin letter are part of a name ("формула C1"), which orders by its text.
int question_number(const std::string& question) {
    // The text is scanned as UTF-8 bytes. Bytes of Cyrillic letters are not in the Latin ranges,
    // so a digit straight after one still counts as a number. In "формула C12" the 1 is skipped
    // because of the C and the 2 because of the 1, which gives 0, the same as a text without
    // digits.
    const auto is_digit = [](char c) { return c >= '0' && c <= '9'; };
    const auto is_latin = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    for (std::size_t i = 0; i < question.size(); ++i) {
        if (!is_digit(question[i])) continue;
        if (i > 0 && (is_latin(question[i - 1]) || is_digit(question[i - 1]))) continue;
        int number = 0;
        for (std::size_t j = i; j < question.size() && is_digit(question[j]); ++j) {
            // Capping at every digit keeps the int from overflowing however long the number is:
            // the largest intermediate value is 1000000 * 10 + 9.
            number = std::min(number * 10 + (question[j] - '0'), 1000000);
        }
        return number;
    }
    return 0;
}

// A program missing from the known list gets the list's size, which places it after all the known
// ones; the sort then separates such programs by name.
int program_order(const std::string& program) {
    const auto& known = known_programs();
    return static_cast<int>(std::find(known.begin(), known.end(), program) - known.begin());
}

// Runs r, joined to the group's members when the query names a group.
struct RunSource {
    QString with;  // "WITH m AS (…), " or "WITH "
    QString join;  // " JOIN m ON …" or empty
    QVariantList values;
    bool empty_group = false;  // a group none of whose students has a run
};

// Callers must check both failure and empty_group before building a statement. Without a group,
// "with" is a bare "WITH ", and with one it ends in a comma, so in both cases the caller must
// continue with a CTE of its own.
RunSource run_source(Store& store, const ClassQuery& query, std::optional<Failure>& failure) {
    RunSource source{QStringLiteral("WITH "), QString(), {}, false};
    if (query.group.empty()) return source;
    const Membership membership = group_members(store, query, failure);
    if (membership.members.text.isEmpty()) {
        source.empty_group = true;
        return source;
    }
    source.with = QStringLiteral("WITH ") + membership.members.text + QStringLiteral(", ");
    source.join = QStringLiteral(" JOIN m ON m.surname = r.surname AND m.login = r.login");
    source.values = membership.members.values;
    return source;
}

// The question counts of the query's runs, step by step (the summary cannot tell a
// group's runs from the others').
Sql step_counts(const Store& store, const ClassQuery& query, const RunSource& source) {
    const StepColumns step{QStringLiteral("r.program"), QStringLiteral("s.subject"),
                           QStringLiteral("s.result")};
    // A step's time runs from the step before it, and for the first step, where lag gives NULL,
    // from the start of the run. The filter added below drops whole runs and never single steps,
    // so lag still sees the true predecessor.
    const QString previous = QStringLiteral(
        "coalesce(lag(s.at) OVER (PARTITION BY s.run_id ORDER BY s.step_no), r.started_at)");
    Sql sql{
        source.with + QStringLiteral("s2 AS (SELECT r.program AS program, %1 AS question,"
                                     " s.input AS input, %2 AS right_step, %3 AS seconds"
                                     " FROM steps s JOIN runs r ON r.run_id = s.run_id%4")
                          .arg(step_question_sql(step, query.program),
                               step_right_sql(store.dialect(), step, query.program),
                               whole_seconds_sql(store.dialect(), QStringLiteral("s.at"), previous),
                               source.join),
        source.values};
    add_run_filter(sql, store, query);
    // The opening bracket of s2 is closed here, after the run filter. Right steps are 1 and wrong
    // ones 0, so sum(1 - right_step) counts the wrong ones. Wrong answers are grouped with spaces
    // removed, so "x + 1" and "x+1" are one answer, and min(input) picks one typed form to show.
    sql.text += QStringLiteral(
        "), tot AS (SELECT program, question, count(*) AS attempts, sum(1 - right_step) AS wrong"
        " FROM s2 GROUP BY program, question),"
        " rt AS (SELECT program, question, seconds, count(*) AS times FROM s2"
        " WHERE right_step = 1 AND seconds IS NOT NULL GROUP BY program, question, seconds),"
        " wa AS (SELECT program, question, replace(input, ' ', '') AS answer,"
        " min(input) AS sample, count(*) AS times FROM s2 WHERE right_step = 0"
        " GROUP BY program, question, replace(input, ' ', ''))");
    return sql;
}

// The same counts from the summary tables, over the query's days.
Sql summary_counts(const Store& store, const ClassQuery& query) {
    Sql sql{QStringLiteral("WITH "), {}};
    const QString day = is_server(store) ? QStringLiteral("CAST(? AS date)") : QStringLiteral("?");
    // Each call writes one CTE and appends its own copy of the filter values, so with program,
    // from and until all given the three calls bind nine values. The rows stay separate per day,
    // which is why question_statistics sums them again; for step_counts that second sum changes
    // nothing.
    const auto from_table = [&](const QString& name, const QString& table, const QString& columns) {
        sql.text += QStringLiteral("%1 AS (SELECT program, question, %2 FROM %3 WHERE 1 = 1")
                        .arg(name, columns, table);
        if (!query.program.empty()) {
            sql.text += QStringLiteral(" AND program = ?");
            sql.values << bound_text(query.program);
        }
        if (!query.from.empty()) {
            sql.text += QStringLiteral(" AND day >= ") + day;
            sql.values << QString::fromStdString(query.from);
        }
        if (!query.until.empty()) {
            sql.text += QStringLiteral(" AND day < ") + day;
            sql.values << QString::fromStdString(query.until);
        }
        sql.text += QStringLiteral(")");
    };
    from_table(QStringLiteral("tot"), QStringLiteral("question_totals"),
               QStringLiteral("attempts, wrong"));
    sql.text += QStringLiteral(", ");
    from_table(QStringLiteral("rt"), QStringLiteral("question_right_times"),
               QStringLiteral("seconds, times"));
    sql.text += QStringLiteral(", ");
    from_table(QStringLiteral("wa"), QStringLiteral("question_wrong_answers"),
               QStringLiteral("answer, sample, times"));
    return sql;
}

}  // namespace

bool StudentProgress::passed_all() const {
    // Also true for an empty list of exercises, as all_of holds when there is nothing to test.
    return std::all_of(exercises.begin(), exercises.end(),
                       [](const ExerciseProgress& exercise) { return exercise.passed; });
}

std::string best_result_text(const ExerciseProgress& progress) {
    const ExerciseRules& rules = rules_for(progress.program);
    // A fixed wording for success takes precedence over any figure. Without a figure, the dash
    // means no runs at all, while "не закончено" means that there were some. Otherwise the figure
    // goes into the unit's pattern with up to four significant digits: 85.0 becomes "85" and
    // 66.6667 becomes "66.67".
    if (progress.passed && !rules.best_success.empty()) return std::string(rules.best_success);
    if (!progress.best_figure) return progress.attempts == 0 ? "—" : "не закончено";
    return QString::fromUtf8(rules.figure_unit.data(),
                             static_cast<qsizetype>(rules.figure_unit.size()))
        .arg(QString::number(*progress.best_figure, 'g', 4))
        .toStdString();
}

ClassProgress class_progress(Store& store, const ClassQuery& query) {
    ClassProgress progress;
    if (!opened(store, progress.failure)) return progress;
    if (query.group.empty()) {
        progress.failure = Failure{FailureKind::other, "не указана группа"};
        return progress;
    }
    const Membership membership = group_members(store, query, progress.failure);
    if (progress.failure) return progress;
    // One student's figures in one program, as the query gives them.
    std::vector<std::pair<std::size_t, ExerciseProgress>> found;
    if (!membership.members.text.isEmpty()) {
        Sql sql{QStringLiteral("WITH ") + membership.members.text +
                    QStringLiteral(", a AS (SELECT m.student AS student, r.program AS program,"
                                   " r.started_at AS started_at, %1 AS ok, %2 AS figure"
                                   " FROM runs r JOIN m ON m.surname = r.surname AND"
                                   " m.login = r.login"
                                   " LEFT JOIN run_ends e ON e.run_id = r.run_id")
                        .arg(run_success(query.program), run_figure(store, query.program)),
                membership.members.values};
        add_run_filter(sql, store, query);
        // first_ok is the earliest successful start, and counting the runs up to it gives the
        // attempts to success: starts at 9:00 and 9:20 failed, 9:40 and 10:00 successful, gives 4
        // attempts and 3 to success. Without a success first_ok is NULL and the count is 0.
        // Grouping by first_ok splits nothing, since it has one value per student and program.
        sql.text += QStringLiteral(
                        "), f AS (SELECT student, program,"
                        " min(CASE WHEN ok = 1 THEN started_at END) AS first_ok"
                        " FROM a GROUP BY student, program)"
                        " SELECT a.student, a.program, count(*), max(a.ok), %1,"
                        " sum(CASE WHEN a.started_at <= f.first_ok THEN 1 ELSE 0 END),"
                        " max(a.figure), min(a.figure)"
                        " FROM a JOIN f ON f.student = a.student AND f.program = a.program"
                        " GROUP BY a.student, a.program, f.first_ok")
                        .arg(store.time_column("f.first_ok"));
        QSqlQuery result;
        if (!run(store, sql, result, progress.failure)) return progress;
        while (result.next()) {
            ExerciseProgress exercise;
            exercise.program = text_of(result, 1);
            exercise.attempts = result.value(2).toInt();
            exercise.passed = result.value(3).toInt() == 1;
            exercise.first_success = result.value(4).isNull() ? "" : text_of(result, 4);
            exercise.attempts_to_success = exercise.passed ? result.value(5).toInt() : 0;
            // The statement returns both the highest figure (column 6) and the lowest (column 7),
            // because one result mixes programs with opposite directions; the rules of the row's
            // program choose between them.
            const int best = rules_for(exercise.program).higher_is_better ? 6 : 7;
            if (!result.value(best).isNull()) exercise.best_figure = result.value(best).toDouble();
            found.emplace_back(static_cast<std::size_t>(result.value(0).toInt()),
                               std::move(exercise));
        }
    }
    // The columns: the asked program, else the course's exercises that the group has runs
    // of (all of them when it has none yet).
    if (!query.program.empty()) {
        progress.programs = {query.program};
    } else {
        for (const std::string& program : known_programs()) {
            const bool used = std::any_of(found.begin(), found.end(), [&program](const auto& row) {
                return row.second.program == program;
            });
            if (used) progress.programs.push_back(program);
        }
        if (progress.programs.empty()) progress.programs = known_programs();
    }
    // Every student first gets a blank record for every column, so those without runs still
    // appear. The rows found are then laid over these by position, which works only while
    // progress.students has the order of membership.students; the sort must therefore stay last.
    for (const RosterStudent& student : membership.students) {
        StudentProgress row{student, {}};
        for (const std::string& program : progress.programs) {
            row.exercises.push_back(ExerciseProgress{program, 0, false, "", 0, std::nullopt});
        }
        progress.students.push_back(std::move(row));
    }
    for (auto& [student, exercise] : found) {
        const auto place =
            std::find(progress.programs.begin(), progress.programs.end(), exercise.program);
        // A program the course does not know by name has no column.
        if (student >= progress.students.size() || place == progress.programs.end()) continue;
        progress.students[student]
            .exercises[static_cast<std::size_t>(place - progress.programs.begin())] =
            std::move(exercise);
    }
    std::stable_sort(progress.students.begin(), progress.students.end(),
                     [](const StudentProgress& a, const StudentProgress& b) {
                         // False sorts before true, so students who still lack a success come
                         // first. The sort is stable, so full namesakes keep their roster order.
                         return std::make_tuple(a.passed_all(), surname_key(a.student.surname),
                                                surname_key(a.student.given_name)) <
                                std::make_tuple(b.passed_all(), surname_key(b.student.surname),
                                                surname_key(b.student.given_name));
                     });
    return progress;
}

QuestionReport question_statistics(Store& store, const ClassQuery& query) {
    QuestionReport report;
    if (!opened(store, report.failure)) return report;
    // Three relations, from the steps or from the summary alike: tot(program, question,
    // attempts, wrong), rt(program, question, seconds, times) of the right answers and
    // wa(program, question, answer, sample, times) of the wrong ones.
    Sql counts;
    if (summary_answers(store, query)) {
        counts = summary_counts(store, query);
    } else {
        const RunSource source = run_source(store, query, report.failure);
        // A group without runs is not an error: the report comes back empty, with no failure.
        if (report.failure || source.empty_group) return report;
        counts = step_counts(store, query, source);
    }

    // Attempts, wrong attempts and the median time to a right answer, per question.
    Sql totals = counts;
    // The median is read off running totals. Right answers of 4 s twice, 7 s once and 10 s once
    // give upto 2, 3, 4 and total 4; the positions (4+1)/2 = 2 and (4+2)/2 = 3 fall on 4 s and 7
    // s, so the median is 5.5. The bigint casts keep these divisions whole: PostgreSQL sums bigint
    // as numeric, and 2.5 would pick 7 s twice. The LEFT JOIN keeps questions that nobody answered
    // right.
    totals.text += QStringLiteral(
        ", c AS (SELECT program, question, CAST(sum(attempts) AS bigint) AS attempts,"
        " CAST(sum(wrong) AS bigint) AS wrong FROM tot GROUP BY program, question),"
        " h AS (SELECT program, question, seconds, CAST(sum(times) AS bigint) AS times FROM rt"
        " GROUP BY program, question, seconds HAVING sum(times) > 0),"
        " cum AS (SELECT program, question, seconds,"
        " CAST(sum(times) OVER (PARTITION BY program, question ORDER BY seconds"
        " ROWS BETWEEN UNBOUNDED PRECEDING AND CURRENT ROW) AS bigint) AS upto,"
        " CAST(sum(times) OVER (PARTITION BY program, question) AS bigint) AS total FROM h),"
        // The middle one of an odd count, the mean of the two middle ones of an even count.
        " med AS (SELECT program, question,"
        " (min(CASE WHEN upto >= (total + 1) / 2 THEN seconds END) +"
        " min(CASE WHEN upto >= (total + 2) / 2 THEN seconds END)) / 2.0 AS median"
        " FROM cum GROUP BY program, question)"
        " SELECT c.program, c.question, c.attempts, c.wrong, med.median FROM c"
        " LEFT JOIN med ON med.program = c.program AND med.question = c.question");
    QSqlQuery result;
    if (!run(store, totals, result, report.failure)) return report;
    std::map<std::pair<std::string, std::string>, std::size_t> index;
    while (result.next()) {
        QuestionStatistics question;
        question.program = text_of(result, 0);
        question.question = text_of(result, 1);
        question.attempts = result.value(2).toInt();
        question.wrong = result.value(3).toInt();
        if (!result.value(4).isNull())
            question.median_seconds_to_right = result.value(4).toDouble();
        report.questions.push_back(std::move(question));
    }
    std::sort(report.questions.begin(), report.questions.end(),
              [](const QuestionStatistics& a, const QuestionStatistics& b) {
                  return std::make_tuple(program_order(a.program), a.program,
                                         question_number(a.question), a.question) <
                         std::make_tuple(program_order(b.program), b.program,
                                         question_number(b.question), b.question);
              });
    // The index stores positions, so it can only be built after the sort, and the questions must
    // not be moved until the wrong answers have been attached.
    for (std::size_t i = 0; i < report.questions.size(); ++i) {
        index[{report.questions[i].program, report.questions[i].question}] = i;
    }

    // The three most frequent wrong answers of each question; blanks do not count.
    Sql wrong = counts;
    // Counts are summed over the whole period before ranking. row_number gives equal counts
    // different ranks, with the answer text deciding, so there are at most three rows per
    // question: counts 5, 3, 3, 2 keep the first three. The rows arrive in rank order, so
    // appending them keeps the most frequent first.
    wrong.text += QStringLiteral(
        ", w AS (SELECT program, question, answer, min(sample) AS sample,"
        " CAST(sum(times) AS bigint) AS times FROM wa GROUP BY program, question, answer),"
        " ranked AS (SELECT program, question, sample, times, row_number() OVER"
        " (PARTITION BY program, question ORDER BY times DESC, answer) AS n FROM w)"
        " SELECT program, question, sample, times FROM ranked WHERE n <= 3"
        " ORDER BY program, question, n");
    if (!run(store, wrong, result, report.failure)) return report;
    while (result.next()) {
        const auto found = index.find({text_of(result, 0), text_of(result, 1)});
        if (found == index.end()) continue;
        report.questions[found->second].frequent_wrong.push_back(
            {text_of(result, 2), result.value(3).toInt()});
    }
    return report;
}

DayCounts runs_per_day(Store& store, const ClassQuery& query) {
    DayCounts counts;
    if (!opened(store, counts.failure)) return counts;
    const RunSource source = run_source(store, query, counts.failure);
    if (counts.failure || source.empty_group) return counts;
    // Both forms give the UTC day as YYYY-MM-DD, so ordering by text is ordering by date. On
    // SQLite it is simply the first ten characters of the stored time.
    const QString day =
        is_server(store) ? QStringLiteral("to_char(r.started_at AT TIME ZONE 'UTC', 'YYYY-MM-DD')")
                         : QStringLiteral("substr(r.started_at, 1, 10)");
    Sql sql{
        source.with + QStringLiteral("d AS (SELECT %1 AS day FROM runs r%2").arg(day, source.join),
        source.values};
    add_run_filter(sql, store, query);
    sql.text += QStringLiteral(") SELECT day, count(*) FROM d GROUP BY day ORDER BY day");
    QSqlQuery result;
    if (!run(store, sql, result, counts.failure)) return counts;
    while (result.next()) counts.days.push_back({text_of(result, 0), result.value(1).toInt()});
    return counts;
}

FigureCounts inermo_percentages(Store& store, const ClassQuery& query) {
    FigureCounts counts;
    // The eleven counters are set before anything can return, so a caller can index 0 to 10 even
    // after a failure or when the query asks for another program.
    counts.counts.assign(11, 0);
    if (!opened(store, counts.failure)) return counts;
    if (!query.program.empty() && query.program != "inermo") return counts;
    ClassQuery inermo = query;
    inermo.program = "inermo";
    const RunSource source = run_source(store, inermo, counts.failure);
    if (counts.failure || source.empty_group) return counts;
    const ExerciseRules& rules = rules_for("inermo");
    Sql sql{source.with + QStringLiteral("p AS (SELECT %1 AS percent FROM runs r%2"
                                         " JOIN run_ends e ON e.run_id = r.run_id")
                              .arg(sql_number_after(store.dialect(), QStringLiteral("e.detail"),
                                                    rules.figure_marker, true),
                                   source.join),
            source.values};
    add_run_filter(sql, store, inermo);
    // This continues the WHERE clause begun by add_run_filter, so it must follow that call. For
    // whole percents the division drops the last digit: 85 falls in group 8, and only 100 reaches
    // group 10.
    sql.text += QStringLiteral(
                    " AND e.outcome = %1) SELECT percent / 10, count(*) FROM p"
                    " WHERE percent IS NOT NULL GROUP BY percent / 10")
                    .arg(sql_literal(rules.success_outcome));
    QSqlQuery result;
    if (!run(store, sql, result, counts.failure)) return counts;
    while (result.next()) {
        // Values outside the range are drawn into the end groups. Two rows can then meet in one
        // counter, hence the addition instead of an assignment.
        const int bucket = std::clamp(result.value(0).toInt(), 0, 10);
        counts.counts[static_cast<std::size_t>(bucket)] += result.value(1).toInt();
    }
    return counts;
}

OutsideRoster runs_outside_roster(Store& store, const ClassQuery& query) {
    OutsideRoster outside;
    if (!opened(store, outside.failure)) return outside;
    const RosterList everyone = list_roster(store, "");
    if (everyone.failure) {
        outside.failure = everyone.failure;
        return outside;
    }
    std::set<std::string> surnames, logins;
    for (const RosterStudent& student : everyone.students) {
        surnames.insert(surname_key(student.surname));
        if (!student.login.empty()) logins.insert(student.login);
    }
    ClassQuery all = query;
    all.group.clear();
    std::map<std::string, int> runs;
    for (const SurnameLogin& name : run_names(store, all, outside.failure)) {
        // A run is outside only if neither its surname nor its login is known, the same two ways
        // by which students_of finds a student. If reading the names failed, the list is empty,
        // the loop does nothing and the failure is already set.
        if (surnames.contains(surname_key(name.surname)) || logins.contains(name.login)) continue;
        // Runs of one surname under different logins are added up: 3 under one and 2 under another
        // give 5. The key is the surname as recorded, so different spellings stay separate
        // entries.
        runs[name.surname] += name.runs;
    }
    for (const auto& [surname, count] : runs) outside.surnames.push_back({surname, count});
    return outside;
}

GroupRuns group_runs(Store& store, const ClassQuery& query) {
    GroupRuns runs;
    if (!opened(store, runs.failure)) return runs;
    if (query.group.empty()) {
        runs.failure = Failure{FailureKind::other, "не указана группа"};
        return runs;
    }
    const RunSource source = run_source(store, query, runs.failure);
    if (runs.failure || source.empty_group) return runs;
    Sql sql{
        source.with + QStringLiteral("g AS (SELECT r.run_id AS run_id, r.started_at AS started_at"
                                     " FROM runs r%1")
                          .arg(source.join),
        source.values};
    add_run_filter(sql, store, query);
    // A run credited to two namesakes joins to two rows of "m", and DISTINCT lists it once.
    // started_at is selected, though never read, because PostgreSQL requires the ORDER BY columns
    // of a SELECT DISTINCT to be in its list. run_id settles equal start times.
    sql.text += QStringLiteral(
        ") SELECT DISTINCT run_id, started_at FROM g"
        " ORDER BY started_at, run_id");
    QSqlQuery result;
    if (!run(store, sql, result, runs.failure)) return runs;
    while (result.next()) runs.run_ids.push_back(text_of(result, 0));
    return runs;
}

std::vector<int> attempts_histogram(const ClassProgress& progress, const std::string& program) {
    std::vector<int> histogram;
    for (const StudentProgress& student : progress.students) {
        for (const ExerciseProgress& exercise : student.exercises) {
            if (exercise.program != program || !exercise.passed) continue;
            const auto n = static_cast<std::size_t>(exercise.attempts_to_success);
            // The vector grows only as far as the largest number met, and stays empty if nobody
            // passed. Students with 1, 1 and 3 runs to success give {0, 2, 0, 1}.
            if (histogram.size() <= n) histogram.resize(n + 1, 0);
            ++histogram[n];
        }
    }
    return histogram;
}

}  // namespace journal
