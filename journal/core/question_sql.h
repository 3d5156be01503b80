#pragma once

#include <QString>
#include <functional>
#include <string>
#include <string_view>

#include "store.h"

namespace journal {

struct ExerciseRules;

// The facts of one step that the question statistics count, written as SQL over
// the columns that hold them, so that a query, the summary's filling and its
// trigger judge a step alike. `program` names the run's program column; an empty
// `only_program` reads every program by its own rules, else that one's.
struct StepColumns {
    QString program;  // "r.program"
    QString subject;  // "s.subject", "NEW.subject"
    QString result;   // "s.result", "NEW.result"
};

// A constant as an SQL literal.
QString sql_literal(std::string_view text);

// The number that follows `marker` in a text column; NULL when the text has none.
QString sql_number_after(Dialect dialect, const QString& column, std::string_view marker,
                         bool whole);

// CASE <program_column> WHEN … THEN part(that program's rules) … ELSE part(the default
// rules) END; only part(only_program's rules) when only_program is given.
QString per_program_sql(const QString& program_column, const std::string& only_program,
                        const std::function<QString(const ExerciseRules&)>& part);

// The question the step answers: its subject, or the program's one question.
QString step_question_sql(const StepColumns& step, const std::string& only_program);
// 1 when the step's result is a right answer by the program's rules, else 0.
QString step_right_sql(Dialect dialect, const StepColumns& step, const std::string& only_program);
// The time from `earlier` to `later` in whole seconds, rounded half away from zero
// from the milliseconds the journal keeps (the median is taken over these).
QString whole_seconds_sql(Dialect dialect, const QString& later, const QString& earlier);
// The day (UTC) a run started, the key of the summary tables.
QString run_day_sql(Dialect dialect, const QString& started_at);

}  // namespace journal
