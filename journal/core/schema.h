#pragma once

#include <QSqlDatabase>
#include <optional>
#include <string>

#include "failure.h"

namespace journal {

// The journal's tables: journal_schema (one row, the version), runs, steps and
// run_ends. The same tables serve the SQLite journal, the spool and the server;
// the server's are made by journal/server/course-journal-setup.sql.
//   1  runs, steps, run_ends
//   2  runs.replay; on every table arrived_at, inserted_by and client_addr, which
//      only the server fills (its trigger overrides whatever a client sends);
//      the server bounds every text
//   3  the teacher's class lists (roster), and the indexes the class statistics use
//   4  on every table `forwarded`: the row came from a spool, not as it happened
//      (the client's word; the server only keeps a student from changing it later)
//   5  the question statistics' summary, kept by a trigger as steps arrive and
//      filled from the steps already there: per day a run started, program and
//      question the attempts and wrong ones (question_totals), the times to a
//      right answer in whole seconds (question_right_times) and the wrong answers
//      without blanks (question_wrong_answers)
inline constexpr int kSchemaVersion = 5;
// The first version with the summary: an older journal is counted step by step.
inline constexpr int kSummarySchemaVersion = 5;
// The first version whose rows say whether they were forwarded.
inline constexpr int kForwardedSchemaVersion = 4;
// The first version with the class lists: an older journal, read as it is, has none.
inline constexpr int kRosterSchemaVersion = 3;

// Brings a SQLite journal or spool up to kSchemaVersion, one transaction per
// version. A journal of a newer version is left untouched and refused.
std::optional<Failure> migrate_sqlite(QSqlDatabase& database, const std::string& file);

// The server's schema is the set-up script's; students may not change it, so
// it is only read: its version, none when it has no journal schema.
std::optional<int> server_schema_version(QSqlDatabase& database);

}  // namespace journal
