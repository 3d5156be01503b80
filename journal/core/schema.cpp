#include "schema.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <string>
#include <vector>

#include "question_summary.h"
#include "store.h"

namespace journal {

namespace {

struct Migration {
    int version;
    std::vector<QString> statements;
};

// Each version's statements; a new version appends a migration, never edits one.
// Built at first use: the summary's statements are made from the exercises' rules.
const std::vector<Migration>& sqlite_migrations() {
    static const std::vector<Migration> migrations = {
        {1,
         {
             "CREATE TABLE runs ("
             " run_id TEXT PRIMARY KEY,"
             " program TEXT NOT NULL,"
             " surname TEXT NOT NULL,"
             " variant TEXT NOT NULL,"
             " host TEXT NOT NULL,"
             " login TEXT NOT NULL,"
             " started_at TEXT NOT NULL)",
             "CREATE INDEX runs_by_start ON runs (started_at)",
             "CREATE TABLE steps ("
             " run_id TEXT NOT NULL REFERENCES runs (run_id),"
             " step_no INTEGER NOT NULL CHECK (step_no > 0),"
             " at TEXT NOT NULL,"
             " subject TEXT NOT NULL,"
             " input TEXT NOT NULL,"
             " result TEXT NOT NULL,"
             " PRIMARY KEY (run_id, step_no))",
             "CREATE TABLE run_ends ("
             " run_id TEXT PRIMARY KEY REFERENCES runs (run_id),"
             " ended_at TEXT NOT NULL,"
             " outcome TEXT NOT NULL,"
             " detail TEXT NOT NULL)",
         }},
        {2,
         {
             "ALTER TABLE runs ADD COLUMN replay TEXT NOT NULL DEFAULT ''",
             // The server's own facts; a local journal or spool leaves them empty.
             "ALTER TABLE runs ADD COLUMN arrived_at TEXT",
             "ALTER TABLE runs ADD COLUMN inserted_by TEXT",
             "ALTER TABLE runs ADD COLUMN client_addr TEXT",
             "ALTER TABLE steps ADD COLUMN arrived_at TEXT",
             "ALTER TABLE steps ADD COLUMN inserted_by TEXT",
             "ALTER TABLE steps ADD COLUMN client_addr TEXT",
             "ALTER TABLE run_ends ADD COLUMN arrived_at TEXT",
             "ALTER TABLE run_ends ADD COLUMN inserted_by TEXT",
             "ALTER TABLE run_ends ADD COLUMN client_addr TEXT",
         }},
        // The teacher's class lists, and what the class statistics look runs up by.
        {3,
         {
             "CREATE TABLE roster ("
             " group_name TEXT NOT NULL,"
             " surname TEXT NOT NULL,"
             " given_name TEXT NOT NULL,"
             " login TEXT NOT NULL,"
             " surname_key TEXT NOT NULL,"
             " given_key TEXT NOT NULL,"
             " PRIMARY KEY (group_name, surname_key, given_key))",
             "CREATE INDEX runs_by_surname ON runs (surname, login)",
             "CREATE INDEX runs_by_program ON runs (program, started_at)",
         }},
        // Whether a row was forwarded from a spool; kept alike on every journal.
        {4,
         {
             "ALTER TABLE runs ADD COLUMN forwarded INTEGER NOT NULL DEFAULT 0",
             "ALTER TABLE steps ADD COLUMN forwarded INTEGER NOT NULL DEFAULT 0",
             "ALTER TABLE run_ends ADD COLUMN forwarded INTEGER NOT NULL DEFAULT 0",
         }},
        // The question statistics' summary, filled from the steps there and kept by a trigger.
        {5, sqlite_summary_schema()},
    };
    return migrations;
}

// A read-only or full disk shows at the migration's first write: its kind is kept.
Failure failure_of(const QSqlError& error, const std::string& file) {
    return sqlite_failure(error, file);
}

}  // namespace

std::optional<Failure> migrate_sqlite(QSqlDatabase& database, const std::string& file) {
    QSqlQuery query(database);
    if (!query.exec("CREATE TABLE IF NOT EXISTS journal_schema (version INTEGER NOT NULL)")) {
        return failure_of(query.lastError(), file);
    }
    const auto rollback = [&query, &file](const QSqlError& error) {
        const Failure failure = failure_of(error, file);
        query.finish();
        query.exec("ROLLBACK");
        return failure;
    };
    for (const Migration& migration : sqlite_migrations()) {
        // The version is read under the write lock (BEGIN IMMEDIATE), so that
        // programs starting at once on a new journal migrate it once, one after another.
        if (!query.exec("BEGIN IMMEDIATE")) return failure_of(query.lastError(), file);
        if (!query.exec("SELECT version FROM journal_schema")) return rollback(query.lastError());
        int version = 0;
        if (query.next()) version = query.value(0).toInt();
        query.finish();
        if (version > kSchemaVersion) {
            query.exec("ROLLBACK");
            return Failure{FailureKind::schema,
                           file + ": версия " + std::to_string(version) +
                               " новее, чем у программы: " + std::to_string(kSchemaVersion)};
        }
        if (migration.version <= version) {
            if (!query.exec("COMMIT")) return rollback(query.lastError());
            continue;
        }
        for (const QString& statement : migration.statements) {
            if (!query.exec(statement)) return rollback(query.lastError());
        }
        const bool recorded = version == 0
                                  ? query.exec("INSERT INTO journal_schema (version) VALUES (" +
                                               QString::number(migration.version) + ")")
                                  : query.exec("UPDATE journal_schema SET version = " +
                                               QString::number(migration.version));
        if (!recorded || !query.exec("COMMIT")) return rollback(query.lastError());
    }
    return std::nullopt;
}

std::optional<int> server_schema_version(QSqlDatabase& database) {
    QSqlQuery query(database);
    if (!query.exec("SELECT max(version) FROM journal_schema") || !query.next() ||
        query.value(0).isNull()) {
        return std::nullopt;
    }
    return query.value(0).toInt();
}

}  // namespace journal
