#pragma once

#include <QString>
#include <vector>

namespace journal {

// The question statistics' summary in a SQLite journal (schema version 5): its
// tables, their filling from the steps already stored, and the trigger that
// counts every step as it arrives. The server's are in course-journal-setup.sql.
//
// Each table is keyed by the day (UTC) its runs started, so that a period of
// whole days is a range of keys. A step counts once, when it is inserted (a
// step sent twice is not inserted twice); its time to a right answer is taken
// from the run's step before it, or the run's start: a run's steps arrive in
// order, as the writer and the spool send them. A time that is no time (only a
// hand-made file can hold one) gives no figure for the median; the step still counts.
std::vector<QString> sqlite_summary_schema();

// The facts of every step of every run, one row each: day, program, question,
// input, right_step (1/0) and seconds (since the step before, or the start).
QString sqlite_step_facts();

}  // namespace journal
