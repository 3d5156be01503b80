#include "store.h"

#include <unistd.h>

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <atomic>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "schema.h"

namespace journal {

namespace {

std::atomic<unsigned> next_connection{0};

QString text(const std::string& value) {
    return bound_text(value);
}

Failure folder_failure(const std::filesystem::path& folder, const std::error_code& error) {
    FailureKind kind = FailureKind::cannot_open;
    if (error.value() == EACCES || error.value() == EPERM || error.value() == EROFS) {
        kind = FailureKind::read_only;
    } else if (error.value() == ENOSPC || error.value() == EDQUOT) {
        kind = FailureKind::no_space;
    }
    return Failure{kind, folder.string() + ": " + error.message()};
}

// SQLite's primary result codes that have a kind of their own.
constexpr int kSqliteReadOnly = 8;
constexpr int kSqliteIoError = 10;
constexpr int kSqliteFull = 13;
constexpr int kSqliteCantOpen = 14;

}  // namespace

QString bound_text(const std::string& value) {
    QString bound = value.empty() ? QStringLiteral("") : QString::fromStdString(value);
    bound.replace(QChar(0), QChar(0xFFFD));
    return bound;
}

Store::Store(Dialect dialect, std::string target)
    : dialect_(dialect),
      target_(std::move(target)),
      connection_name_(QStringLiteral("journal-%1").arg(next_connection.fetch_add(1))) {}

Store::~Store() {
    close();
}

QSqlDatabase Store::database() const {
    return QSqlDatabase::database(connection_name_, false);
}

void Store::close() {
    if (!QSqlDatabase::contains(connection_name_)) return;
    {
        QSqlDatabase db = QSqlDatabase::database(connection_name_, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(connection_name_);
    open_ = false;
}

std::optional<Failure> Store::open() {
    close();
    auto failure = dialect_ == Dialect::sqlite ? open_sqlite() : open_server();
    if (failure) {
        close();
        return failure;
    }
    open_ = true;
    return std::nullopt;
}

std::optional<Failure> Store::open_sqlite() {
    const std::filesystem::path file(target_);
    const std::filesystem::path folder = file.parent_path();
    if (!folder.empty()) {
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        if (error) return folder_failure(folder, error);
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_name_);
    if (!db.isValid()) {
        return Failure{FailureKind::other, "the Qt SQLite driver (libqt6sql6-sqlite) is missing"};
    }
    db.setDatabaseName(text(target_));
    // Several programs may write one journal at once: wait for the lock, do not fail.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
    if (!db.open()) {
        Failure failure = last_failure(db.lastError());
        if (!folder.empty() && access(folder.c_str(), W_OK) != 0) {
            failure.kind = FailureKind::read_only;
        }
        return failure;
    }
    QSqlQuery query(db);
    // WAL keeps readers and the writer apart; FULL makes every commit durable.
    if (!query.exec(QStringLiteral("PRAGMA journal_mode=WAL")) || !query.next()) {
        return last_failure(query.lastError());
    }
    if (query.value(0).toString().compare(QStringLiteral("wal"), Qt::CaseInsensitive) != 0) {
        return Failure{FailureKind::read_only, target_ + ": WAL mode refused (" +
                                                   query.value(0).toString().toStdString() + ")"};
    }
    query.finish();
    if (!query.exec(QStringLiteral("PRAGMA synchronous=FULL"))) {
        return last_failure(query.lastError());
    }
    return migrate_sqlite(db, target_);
}

std::optional<Failure> Store::open_server() {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connection_name_);
    if (!db.isValid()) {
        return Failure{FailureKind::other, "the Qt PostgreSQL driver (libqt6sql6-psql) is missing"};
    }
    // The whole libpq string goes through as the driver's options.
    db.setConnectOptions(text(target_));
    if (!db.open()) {
        return Failure{FailureKind::unreachable, db.lastError().text().toStdString()};
    }
    return check_server_schema(db);
}

Failure sqlite_failure(const QSqlError& error, const std::string& target) {
    Failure failure{FailureKind::other, error.text().toStdString()};
    if (!target.empty()) failure.detail = target + ": " + failure.detail;
    bool numeric = false;
    int code = error.nativeErrorCode().toInt(&numeric) & 0xff;
    if (!numeric) {
        // The driver gives no code for a failed commit, only SQLite's message.
        const QString message = error.driverText() + ' ' + error.databaseText();
        const std::pair<const char*, int> messages[] = {
            {"database or disk is full", kSqliteFull},
            {"readonly database", kSqliteReadOnly},
            {"unable to open database file", kSqliteCantOpen},
            {"disk I/O error", kSqliteIoError}};
        code = 0;
        for (const auto& [text, message_code] : messages) {
            if (message.contains(QLatin1String(text))) code = message_code;
        }
    }
    switch (code) {
        case kSqliteFull:
            failure.kind = FailureKind::no_space;
            break;
        case kSqliteReadOnly:
            failure.kind = FailureKind::read_only;
            break;
        case kSqliteCantOpen:
            failure.kind = FailureKind::cannot_open;
            break;
        case kSqliteIoError:
            failure.kind = FailureKind::write_error;
            break;
        default:
            break;
    }
    return failure;
}

Failure Store::last_failure(const QSqlError& error) const {
    if (dialect_ == Dialect::sqlite) return sqlite_failure(error, target_);
    Failure failure{FailureKind::other, error.text().toStdString()};
    const QString state = error.nativeErrorCode();  // the SQLSTATE
    if (error.type() == QSqlError::ConnectionError || !database().isOpen()) {
        failure.kind = FailureKind::unreachable;
    } else if (state.startsWith(QLatin1String("22")) || state.startsWith(QLatin1String("23"))) {
        // A data exception or a broken constraint: the entry itself, not the server.
        failure.kind = FailureKind::refused;
    }
    return failure;
}

QString Store::time_column(const char* column) const {
    if (dialect_ == Dialect::sqlite) return QString::fromLatin1(column);
    return QStringLiteral("to_char(%1 AT TIME ZONE 'UTC', 'YYYY-MM-DD\"T\"HH24:MI:SS.MS\"Z\"')")
        .arg(QString::fromLatin1(column));
}

std::optional<Failure> Store::write(const Entry& entry) {
    return write_all(std::span<const Entry>(&entry, 1));
}

std::optional<Failure> Store::write_all(std::span<const Entry> entries) {
    if (!open_) {
        if (auto failure = open()) return failure;
    }
    auto failure = write_in_transaction(entries);
    // A server connection that failed once is made anew: it may have been cut.
    if (failure && dialect_ == Dialect::postgresql) close();
    return failure;
}

namespace {

void prepare_insert(QSqlQuery& query, const Entry& entry) {
    if (const auto* start = std::get_if<RunStart>(&entry)) {
        query.prepare(QStringLiteral(
            "INSERT INTO runs (run_id, program, surname, variant, host, login, started_at, replay)"
            " VALUES (?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT DO NOTHING"));
        for (const std::string* value :
             {&start->run_id, &start->program, &start->surname, &start->variant, &start->host,
              &start->login, &start->started_at, &start->replay}) {
            query.addBindValue(text(*value));
        }
    } else if (const auto* step = std::get_if<Step>(&entry)) {
        query.prepare(
            QStringLiteral("INSERT INTO steps (run_id, step_no, at, subject, input, result)"
                           " VALUES (?, ?, ?, ?, ?, ?) ON CONFLICT DO NOTHING"));
        query.addBindValue(text(step->run_id));
        query.addBindValue(step->number);
        for (const std::string* value : {&step->at, &step->subject, &step->input, &step->result}) {
            query.addBindValue(text(*value));
        }
    } else {
        const auto& end = std::get<RunEnd>(entry);
        query.prepare(
            QStringLiteral("INSERT INTO run_ends (run_id, ended_at, outcome, detail)"
                           " VALUES (?, ?, ?, ?) ON CONFLICT DO NOTHING"));
        for (const std::string* value : {&end.run_id, &end.ended_at, &end.outcome, &end.detail}) {
            query.addBindValue(text(*value));
        }
    }
}

}  // namespace

std::optional<Failure> Store::write_in_transaction(std::span<const Entry> entries) {
    QSqlDatabase db = database();
    if (!db.transaction()) return last_failure(db.lastError());
    QSqlQuery query(db);
    for (const Entry& entry : entries) {
        prepare_insert(query, entry);
        if (!query.exec()) {
            const Failure failure = last_failure(query.lastError());
            db.rollback();
            return failure;
        }
    }
    if (!db.commit()) {
        const Failure failure = last_failure(db.lastError());
        db.rollback();
        return failure;
    }
    return std::nullopt;
}

}  // namespace journal
