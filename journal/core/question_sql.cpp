/*
 * Builds pieces of SQL text that judge a step inside the database: its question, whether it is
 * right, the time taken and the day. step_question_sql and step_right_sql hand per_program_sql a
 * callback that turns one program's rules into an expression, and it joins the results into a CASE
 * over the known programs. Column names go in as the caller gives them, so they must match the
 * aliases of the statement around them. No query is run here.
 */
#include "question_sql.h"

#include "exercise_rules.h"

namespace journal {

namespace {

// The prefix becomes part of a LIKE pattern without escaping, so a % or _ in it acts as a
// wildcard; an empty prefix matches every text that is not NULL.
QString starts_with(const QString& column, std::string_view prefix) {
    return QStringLiteral("%1 LIKE %2").arg(column, sql_literal(std::string(prefix) + "%"));
}

}  // namespace

QString per_program_sql(const QString& program_column, const std::string& only_program,
                        const std::function<QString(const ExerciseRules&)>& part) {
    if (!only_program.empty()) return part(rules_for(only_program));
    QString text = QStringLiteral("(CASE ") + program_column;
    for (const std::string& known : known_programs()) {
        // arg() with two strings fills both places in one pass, so a percent sign inside the
        // rules' SQL is not taken for a placeholder.
        text += QStringLiteral(" WHEN %1 THEN %2").arg(sql_literal(known), part(rules_for(known)));
    }
    return text + QStringLiteral(" ELSE %1 END)").arg(part(rules_for("")));
}

QString sql_literal(std::string_view text) {
    QString value = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    // A quote is doubled, so O'Neil becomes 'O''Neil'. Backslashes stay as they are, which the
    // number pattern for PostgreSQL relies on.
    value.replace('\'', QStringLiteral("''"));
    return '\'' + value + '\'';
}

QString sql_number_after(Dialect dialect, const QString& column, std::string_view marker,
                         bool whole) {
    if (dialect == Dialect::postgresql) {
        // Blanks may stand before the number ("Ошибка расчета  11%": a positive
        // number is written with a leading blank), which may begin with its point
        // or carry an exponent. Bounded so that no text makes the cast fail.
        const QString pattern =
            sql_literal(std::string(marker) +
                        (whole ? "([0-9]{1,9})" : " *(-?[0-9]*\\.?[0-9]+(E[-+]?[0-9]{1,3})?)"));
        // substring returns what the first parenthesised group matched, so the marker itself is
        // dropped. Without a match it gives NULL, which the cast passes on. The marker is part of
        // the regular expression here.
        return QStringLiteral("CAST(substring(%1 from %2) AS %3)")
            .arg(column, pattern, whole ? QStringLiteral("integer") : QStringLiteral("numeric"));
    }
    // SQLite's CAST reads the number at the head of the text and ignores the rest.
    const QString mark = sql_literal(marker);
    // The CASE has no ELSE, so a text without the marker gives NULL. With a two-character marker
    // found at position 5, the number is read from position 7.
    return QStringLiteral(
               "(CASE WHEN instr(%1, %2) > 0 THEN"
               " CAST(substr(%1, instr(%1, %2) + length(%2)) AS %3) END)")
        .arg(column, mark, whole ? QStringLiteral("INTEGER") : QStringLiteral("REAL"));
}

QString step_question_sql(const StepColumns& step, const std::string& only_program) {
    return per_program_sql(step.program, only_program, [&step](const ExerciseRules& rules) {
        const QString fixed =
            rules.fixed_question.empty() ? step.subject : sql_literal(rules.fixed_question);
        if (rules.named_question_prefix.empty()) return fixed;
        // A subject with the named prefix stays its own question even in a program that has a
        // fixed one.
        return QStringLiteral("(CASE WHEN %1 THEN %2 ELSE %3 END)")
            .arg(starts_with(step.subject, rules.named_question_prefix), step.subject, fixed);
    });
}

QString step_right_sql(Dialect dialect, const StepColumns& step, const std::string& only_program) {
    return per_program_sql(step.program, only_program, [&](const ExerciseRules& rules) {
        QString test;
        // The first rule that is filled in decides: a figure within the tolerance on either side
        // of zero, then a part anywhere in the result, then a prefix.
        if (!rules.right_result_figure.empty()) {
            test =
                QStringLiteral("abs(%1) <= %2")
                    .arg(sql_number_after(dialect, step.result, rules.right_result_figure, false))
                    .arg(rules.right_tolerance);
        } else if (!rules.right_result_part.empty()) {
            test = QStringLiteral("%1 LIKE %2")
                       .arg(step.result,
                            sql_literal("%" + std::string(rules.right_result_part) + "%"));
        } else {
            test = starts_with(step.result, rules.right_result_prefix);
        }
        if (!rules.named_question_prefix.empty()) {
            test = QStringLiteral("(CASE WHEN %1 THEN %2 ELSE %3 END)")
                       .arg(starts_with(step.subject, rules.named_question_prefix),
                            starts_with(step.result, rules.named_right_prefix), test);
        }
        // WHEN takes NULL as not true, so a result without the expected figure counts as 0 and not
        // as NULL.
        return QStringLiteral("(CASE WHEN %1 THEN 1 ELSE 0 END)").arg(test);
    });
}

// Both dialects turn 2.500 seconds into 3 and -2.500 into -3. In SQLite a text that is no time
// makes julianday, and so the whole expression, NULL.
QString whole_seconds_sql(Dialect dialect, const QString& later, const QString& earlier) {
    if (dialect == Dialect::postgresql) {
        // extract gives an exact numeric, whose round() is half away from zero.
        return QStringLiteral("CAST(round(extract(epoch from (%1 - %2))) AS bigint)")
            .arg(later, earlier);
    }
    // Whole milliseconds first, so that a half second is exactly one.
    return QStringLiteral(
               "CAST(round(round((julianday(%1) - julianday(%2)) * 86400000.0) / 1000.0)"
               " AS INTEGER)")
        .arg(later, earlier);
}

// The server converts to UTC first, so the session's time zone cannot move a run to another day;
// SQLite takes the date at the head of the text.
QString run_day_sql(Dialect dialect, const QString& started_at) {
    return dialect == Dialect::postgresql
               ? QStringLiteral("CAST(%1 AT TIME ZONE 'UTC' AS date)").arg(started_at)
               : QStringLiteral("substr(%1, 1, 10)").arg(started_at);
}

}  // namespace journal
