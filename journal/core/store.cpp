/*
 * Opens a journal, either a SQLite file or a PostgreSQL database, and writes entries to it in
 * transactions. Opening for writing brings a SQLite file up to the current schema, while a
 * server's schema is only checked; opening for reading changes neither. Driver errors are turned
 * into a Failure whose kind steers what follows: a damaged file is moved aside and a new one
 * begun, a full disk gets its WAL truncated, and a failed server connection is dropped to be made
 * anew. Each Store owns one named Qt connection, which close() must release before another is
 * opened.
 */
#include "store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <system_error>
#include <thread>
#include <utility>

#include "schema.h"

namespace journal {

namespace {

// Qt keeps connections by name for the whole process, and adding a name again replaces the earlier
// connection, so each Store takes its own number.
std::atomic<unsigned> next_connection{0};

QString text(const std::string& value) {
    return bound_text(value);
}

// Tells apart a folder that may not be written and a full disk or quota; any other error stays
// cannot_open.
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
constexpr int kSqliteBusy = 5;
constexpr int kSqliteReadOnly = 8;
constexpr int kSqliteIoError = 10;
constexpr int kSqliteCorrupt = 11;
constexpr int kSqliteFull = 13;
constexpr int kSqliteCantOpen = 14;
constexpr int kSqliteNotADatabase = 26;

// SQLite says "unable to open" or "disk I/O error" for a read-only mount or an
// already full disk as well: the file system tells which it is.
void refine_by_file_system(Failure& failure, const std::filesystem::path& file) {
    // Only the vague kinds are looked into; one that already names its cause, such as damaged, is
    // kept.
    if (failure.kind != FailureKind::cannot_open && failure.kind != FailureKind::write_error &&
        failure.kind != FailureKind::other) {
        return;
    }
    // A bare file name has no parent, and statvfs needs a path, so the current folder stands in.
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    struct statvfs facts {};
    // Without an answer from the file system the kind stays as SQLite's code gave it.
    if (statvfs(folder.c_str(), &facts) != 0) return;
    if ((facts.f_flag & ST_RDONLY) != 0) {
        failure.kind = FailureKind::read_only;
    } else if (facts.f_bavail == 0) {
        // f_bavail counts the blocks open to ordinary users, so it can be 0 while some are still
        // reserved for root.
        failure.kind = FailureKind::no_space;
    } else if (access(folder.c_str(), W_OK) != 0 ||
               (access(file.c_str(), F_OK) == 0 && access(file.c_str(), W_OK) != 0)) {
        // An existing file must be writable as well as its folder; one not yet created is judged
        // by the folder alone.
        failure.kind = FailureKind::read_only;
    }
}

// Held while a damaged journal is checked again and moved aside, so that two
// programs that both found it damaged do not move the new one aside as well.
class MoveLock {
  public:
    // The lock is on a file of its own because the journal itself is renamed: a lock on that would
    // go away with the old file. flock waits until the other holder is done.
    explicit MoveLock(const std::string& target)
        : fd_(::open((target + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
        if (fd_ >= 0) flock(fd_, LOCK_EX);
    }
    // Closing the descriptor releases the lock. The lock file stays, because deleting it would let
    // a third program lock a new file of that name while a second still holds the old one.
    ~MoveLock() {
        if (fd_ >= 0) ::close(fd_);
    }
    // A copy would close the same descriptor twice.
    MoveLock(const MoveLock&) = delete;
    MoveLock& operator=(const MoveLock&) = delete;

  private:
    int fd_;
};

}  // namespace

// QTemporaryDir deletes its folder when it is destroyed, so the private copy lasts as long as
// read_copy_ holds it.
struct Store::ReadCopy {
    QTemporaryDir folder;
};

// An empty value becomes an empty, non-null string, since a null QString is bound as SQL NULL,
// which the NOT NULL columns refuse. U+0000 is replaced by U+FFFD because PostgreSQL's text cannot
// hold it.
QString bound_text(const std::string& value) {
    QString bound = value.empty() ? QStringLiteral("") : QString::fromStdString(value);
    bound.replace(QChar(0), QChar(0xFFFD));
    return bound;
}

// Nothing is opened yet: the first open(), open_for_reading() or write does that.
Store::Store(Dialect dialect, std::string target)
    : dialect_(dialect),
      target_(std::move(target)),
      connection_name_(QStringLiteral("journal-%1").arg(next_connection.fetch_add(1))) {}

Store::~Store() {
    close();
}

// Hands out the path once and clears it, so one move is reported one time.
std::string Store::take_moved_aside() {
    return std::exchange(moved_aside_, std::string());
}

// The false keeps Qt from opening a closed connection by itself, which would pass by the checks
// and settings of open().
QSqlDatabase Store::database() const {
    return QSqlDatabase::database(connection_name_, false);
}

void Store::close() {
    if (!QSqlDatabase::contains(connection_name_)) return;
    {
        // The handle lives in a block of its own: removeDatabase() needs every QSqlDatabase and
        // query of that name gone, or Qt warns that the connection is still in use.
        QSqlDatabase db = QSqlDatabase::database(connection_name_, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(connection_name_);
    open_ = false;
    // The copy goes last, when no connection has its files open any more.
    read_copy_.reset();
}

// Closing first makes this a fresh start from any state, also from a store opened for reading.
// After a failure nothing stays half open.
std::optional<Failure> Store::open() {
    close();
    auto failure = dialect_ == Dialect::sqlite ? open_sqlite() : open_server(false);
    if (failure) {
        close();
        return failure;
    }
    open_ = true;
    return std::nullopt;
}

std::optional<Failure> Store::open_for_reading() {
    close();
    std::optional<Failure> failure;
    if (dialect_ == Dialect::postgresql) {
        failure = open_server(true);
    } else {
        std::error_code error;
        // Checked before SQLite is asked, so that a missing journal gets its own message.
        if (!std::filesystem::is_regular_file(target_, error)) {
            failure = Failure{FailureKind::cannot_open,
                              target_ + ": журнала здесь нет (ещё ничего не записано)"};
        } else {
            failure = open_sqlite_read(target_);
            if (failure && (failure->kind == FailureKind::cannot_open ||
                            failure->kind == FailureKind::read_only)) {
                // A journal in WAL mode needs its -shm beside it even to be read: in a
                // folder that may not be written, a private copy is read instead.
                close();
                // Commits not yet checkpointed are only in the -wal, so it is copied too, under
                // the name SQLite looks for beside the copy; the -shm is left out, as SQLite can
                // rebuild it from the WAL. If copying fails, the failure of the first attempt is
                // the one returned.
                read_copy_ = std::make_unique<ReadCopy>();
                const std::filesystem::path copy =
                    std::filesystem::path(read_copy_->folder.path().toStdString()) /
                    "journal.sqlite";
                std::filesystem::copy_file(target_, copy, error);
                if (!error && std::filesystem::exists(target_ + "-wal")) {
                    std::filesystem::copy_file(target_ + "-wal", copy.string() + "-wal", error);
                }
                if (!error) failure = open_sqlite_read(copy.string());
            }
        }
    }
    if (failure) {
        close();
        return failure;
    }
    open_ = true;
    return std::nullopt;
}

// `file` may be the private copy, but messages name target_, the path the user knows.
std::optional<Failure> Store::open_sqlite_read(const std::string& file) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_name_);
    if (!db.isValid()) {
        return Failure{FailureKind::other, "нет драйвера SQLite для Qt (пакет libqt6sql6-sqlite)"};
    }
    db.setDatabaseName(text(file));
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=10000"));
    if (!db.open()) return last_failure(db.lastError());
    QSqlQuery query(db);
    // max() gives one row even for an empty table; its NULL reads as 0 and is refused below as a
    // version under 1.
    if (!query.exec(QStringLiteral("SELECT max(version) FROM journal_schema")) || !query.next()) {
        Failure failure = last_failure(query.lastError());
        // A missing journal_schema table has no result code of its own, so a failure still of kind
        // other here is taken to mean some other program's database.
        if (failure.kind == FailureKind::other) {
            failure = Failure{FailureKind::not_journal, target_ + ": это не журнал результатов"};
        }
        return failure;
    }
    const int version = query.value(0).toInt();
    query.finish();
    // Older versions are accepted, because a read-only connection cannot migrate them.
    // schema_version_ then tells callers such as list_roster() which tables to expect.
    if (version < 1 || version > kSchemaVersion) {
        return Failure{FailureKind::schema, target_ + ": журнал версии " + std::to_string(version) +
                                                ", программа читает версии с 1 по " +
                                                std::to_string(kSchemaVersion)};
    }
    // LIMIT 0 reads no rows, but the statement cannot be prepared unless all three tables exist.
    if (!query.exec(QStringLiteral("SELECT 1 FROM runs, steps, run_ends LIMIT 0"))) {
        return Failure{FailureKind::not_journal, target_ + ": это не журнал результатов"};
    }
    schema_version_ = version;
    return std::nullopt;
}

namespace {

// Whether the file is damaged, asked through a read-only connection, which
// changes nothing (a writing one would recover or remove the -wal and -shm that
// are to be moved aside with it). `thorough` checks every page; otherwise only
// the header and the schema are read.
bool looks_damaged(const std::string& file, bool thorough) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return false;
    // The probe has names of its own, so it never replaces a Store's connection.
    static std::atomic<unsigned> next_probe{0};
    const QString name = QStringLiteral("journal-probe-%1").arg(next_probe.fetch_add(1));
    bool damaged = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(QString::fromStdString(file));
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=10000"));
        if (db.open()) {
            QSqlQuery query(db);
            const QString check = thorough ? QStringLiteral("PRAGMA quick_check(1)")
                                           : QStringLiteral("SELECT count(*) FROM sqlite_master");
            if (!query.exec(check)) {
                // Only damage counts: a busy or unreadable file gives false, so a sound journal is
                // not moved for a passing trouble. The empty target keeps sqlite_failure() from
                // consulting the file system.
                damaged = sqlite_failure(query.lastError(), "").kind == FailureKind::damaged;
            } else if (thorough && query.next()) {
                // quick_check answers the single row "ok", or else describes the first fault it
                // met.
                damaged = query.value(0).toString() != QStringLiteral("ok");
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return damaged;
}

}  // namespace

std::optional<Failure> Store::open_sqlite() {
    // A file that is no database is moved aside before a writing connection touches it.
    if (looks_damaged(target_, false)) {
        if (auto moved = move_damaged_aside()) return moved;
    }
    // The quick look above misses damage deeper in the file, which may show only while opening or
    // migrating. Then the file is moved and opened once more; a second failure is returned, so
    // this cannot loop.
    auto failure = open_sqlite_once();
    if (!failure || failure->kind != FailureKind::damaged) return failure;
    close();
    if (auto moved = move_damaged_aside()) return moved;
    return open_sqlite_once();
}

// Returns nothing both when the file was moved and when it turned out to be sound; in either case
// the caller simply opens target_ again. The connection must be closed before this is called.
std::optional<Failure> Store::move_damaged_aside() {
    const MoveLock lock(target_);
    // Another program may have moved it aside and started a new one meanwhile.
    if (!looks_damaged(target_, true)) return std::nullopt;
    // Gives names such as "journal.sqlite.damaged-20261230T083640Z"; a second one within the same
    // second gets "-2" at the end, so an earlier file is not overwritten.
    const std::string stamp = QDateTime::currentDateTimeUtc()
                                  .toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"))
                                  .toStdString();
    std::string aside = target_ + ".damaged-" + stamp;
    for (int n = 2; std::filesystem::exists(aside); ++n) {
        aside = target_ + ".damaged-" + stamp + "-" + std::to_string(n);
    }
    std::error_code error;
    std::filesystem::rename(target_, aside, error);
    if (error) {
        return Failure{FailureKind::damaged,
                       target_ + ": файл повреждён, и его не удаётся отложить: " + error.message()};
    }
    // The side files belong to the damaged database and follow it under its new name; left behind,
    // they would lie beside the new journal as if they were its own.
    for (const char* suffix : {"-wal", "-shm"}) {
        if (std::filesystem::exists(target_ + suffix)) {
            std::filesystem::rename(target_ + suffix, aside + suffix, error);
        }
    }
    moved_aside_ = aside;
    return std::nullopt;
}

// One attempt, in a fixed order: folder, connection, WAL, durability, then migration, so that the
// schema is already written under the final settings. The caller closes the connection after a
// failure.
std::optional<Failure> Store::open_sqlite_once() {
    const std::filesystem::path file(target_);
    const std::filesystem::path folder = file.parent_path();
    if (!folder.empty()) {
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        if (error) return folder_failure(folder, error);
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_name_);
    if (!db.isValid()) {
        return Failure{FailureKind::other, "нет драйвера SQLite для Qt (пакет libqt6sql6-sqlite)"};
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
    // Switching a new journal to WAL takes a lock that SQLite does not wait for:
    // programs starting at once each wait their turn here (at most 10 s).
    bool switched = false;
    for (int attempt = 0; attempt < 100 && !switched; ++attempt) {
        switched = query.exec(QStringLiteral("PRAGMA journal_mode=WAL")) && query.next();
        // The low byte is the primary code, so extended forms count as busy too: 517 & 0xff is 5.
        // Any other error ends the loop at once, as waiting would not help.
        if (switched || (query.lastError().nativeErrorCode().toInt() & 0xff) != kSqliteBusy) break;
        query.finish();
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    if (!switched) return last_failure(query.lastError());
    if (query.value(0).toString().compare(QStringLiteral("wal"), Qt::CaseInsensitive) != 0) {
        return Failure{FailureKind::read_only, target_ + ": режим WAL не включается (" +
                                                   query.value(0).toString().toStdString() + ")"};
    }
    query.finish();
    if (!query.exec(QStringLiteral("PRAGMA synchronous=FULL"))) {
        return last_failure(query.lastError());
    }
    // A WAL that once filled the disk gives its space back at the next checkpoint.
    if (!query.exec(QStringLiteral("PRAGMA journal_size_limit=1048576"))) {
        return last_failure(query.lastError());
    }
    query.finish();
    if (auto failure = migrate_sqlite(db, target_)) return failure;
    // migrate_sqlite() either reached this version or returned a failure above.
    schema_version_ = kSchemaVersion;
    return std::nullopt;
}

// Never changes the server's schema. Reading accepts versions from 1 up to the program's own,
// writing only the same one: with the program at 5, a server at 4 can be read but not written, and
// one at 6 is refused for both.
std::optional<Failure> Store::open_server(bool reading) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connection_name_);
    if (!db.isValid()) {
        return Failure{FailureKind::other,
                       "нет драйвера PostgreSQL для Qt (пакет libqt6sql6-psql)"};
    }
    // The whole libpq string goes through as the driver's options.
    db.setConnectOptions(text(target_));
    if (!db.open()) {
        return Failure{FailureKind::unreachable, db.lastError().text().toStdString()};
    }
    const auto version = server_schema_version(db);
    if (!version) {
        return Failure{FailureKind::schema,
                       "на сервере нет схемы журнала (запустите course-journal-setup)"};
    }
    if (*version > kSchemaVersion || (reading ? *version < 1 : *version != kSchemaVersion)) {
        return Failure{FailureKind::schema, "схема журнала на сервере версии " +
                                                std::to_string(*version) + ", у программы " +
                                                std::to_string(kSchemaVersion) +
                                                " (запустите course-journal-setup снова)"};
    }
    schema_version_ = *version;
    return std::nullopt;
}

// Sorts an SQLite error by its primary result code, then lets the file system sharpen a vague kind
// when a target is given. A code without a kind of its own stays other.
Failure sqlite_failure(const QSqlError& error, const std::string& target) {
    Failure failure{FailureKind::other, error.text().toStdString()};
    if (!target.empty()) failure.detail = target + ": " + failure.detail;
    bool numeric = false;
    // Extended codes carry the primary one in their low byte: 778, a failed write, gives 10, the
    // I/O error. Text that is no number leaves `numeric` false and goes by the message instead.
    int code = error.nativeErrorCode().toInt(&numeric) & 0xff;
    if (!numeric) {
        // The driver gives no code for a failed commit, only SQLite's message.
        const QString message = error.driverText() + ' ' + error.databaseText();
        const std::pair<const char*, int> messages[] = {
            {"database or disk is full", kSqliteFull},
            {"readonly database", kSqliteReadOnly},
            {"unable to open database file", kSqliteCantOpen},
            {"disk I/O error", kSqliteIoError},
            {"database disk image is malformed", kSqliteCorrupt},
            {"file is not a database", kSqliteNotADatabase}};
        code = 0;
        for (const auto& [text, message_code] : messages) {
            if (message.contains(QLatin1String(text))) code = message_code;
        }
    }
    switch (code) {
        case kSqliteCorrupt:
        case kSqliteNotADatabase:
            failure.kind = FailureKind::damaged;
            break;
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
    if (!target.empty()) refine_by_file_system(failure, target);
    return failure;
}

// For a server the connection is judged first: once it is lost, the SQLSTATE says nothing about
// the entry. Otherwise classes 22 and 23 mean refused, for example 23514, a failed CHECK, and
// sending the same entry again would not help.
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

// Gives the SQL that reads a time as text in one form from either database, such as
// "2026-12-30T08:36:40.120Z". SQLite already holds text; on the server the conversion to UTC keeps
// the session's time zone out. The name goes into the SQL unquoted, so it must be a fixed column
// name.
QString Store::time_column(const char* column) const {
    if (dialect_ == Dialect::sqlite) return QString::fromLatin1(column);
    return QStringLiteral("to_char(%1 AT TIME ZONE 'UTC', 'YYYY-MM-DD\"T\"HH24:MI:SS.MS\"Z\"')")
        .arg(QString::fromLatin1(column));
}

std::optional<Failure> Store::write(const Entry& entry, Origin origin) {
    return write_all(std::span<const Entry>(&entry, 1), origin);
}

// The entries are stored all together or not at all. A closed store is opened first, so callers
// need not call open() themselves.
std::optional<Failure> Store::write_all(std::span<const Entry> entries, Origin origin) {
    if (!open_) {
        if (auto failure = open()) return failure;
    }
    auto failure = write_in_transaction(entries, origin);
    // A server connection that failed once is made anew: it may have been cut.
    if (failure && dialect_ == Dialect::postgresql) close();
    // A full disk: the WAL gives back what it holds beyond the last commit, so
    // that it does not fill again the space the student frees.
    if (failure && failure->kind == FailureKind::no_space && dialect_ == Dialect::sqlite &&
        is_open()) {
        // is_open() was tested because the checkpoint needs the same live connection. Its own
        // result is ignored: the caller gets the failure that led here.
        QSqlQuery checkpoint(database());
        checkpoint.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    }
    // A journal found damaged while writing is moved aside, and the entries go to a new one.
    if (failure && failure->kind == FailureKind::damaged) {
        // Only sqlite_failure() gives this kind, so a server store does not come here. The
        // transaction was not committed, so all the entries are written again, once; a second
        // failure goes to the caller.
        close();
        if (auto moved = move_damaged_aside()) return moved;
        if (auto reopened = open()) return reopened;
        failure = write_in_transaction(entries, origin);
    }
    return failure;
}

namespace {

// A forwarded entry names its mark; a direct one leaves the column's default (false).
void prepare_insert(QSqlQuery& query, const Entry& entry, Origin origin) {
    // The extra column and its placeholder are added together or not at all, which keeps the
    // counts of columns and values equal.
    const bool forwarded = origin == Origin::forwarded;
    const QString mark_column = forwarded ? QStringLiteral(", forwarded") : QString();
    const QString mark_value = forwarded ? QStringLiteral(", ?") : QString();
    if (const auto* start = std::get_if<RunStart>(&entry)) {
        // ON CONFLICT DO NOTHING lets an entry be sent again, say after a commit whose answer was
        // lost: the row already there stays and no error arises.
        query.prepare(QStringLiteral("INSERT INTO runs (run_id, program, surname, variant, host,"
                                     " login, started_at, replay%1)"
                                     " VALUES (?, ?, ?, ?, ?, ?, ?, ?%2) ON CONFLICT DO NOTHING")
                          .arg(mark_column, mark_value));
        for (const std::string* value :
             {&start->run_id, &start->program, &start->surname, &start->variant, &start->host,
              &start->login, &start->started_at, &start->replay}) {
            query.addBindValue(text(*value));
        }
    } else if (const auto* step = std::get_if<Step>(&entry)) {
        query.prepare(
            QStringLiteral("INSERT INTO steps (run_id, step_no, at, subject, input, result%1)"
                           " VALUES (?, ?, ?, ?, ?, ?%2) ON CONFLICT DO NOTHING")
                .arg(mark_column, mark_value));
        query.addBindValue(text(step->run_id));
        query.addBindValue(step->number);
        for (const std::string* value : {&step->at, &step->subject, &step->input, &step->result}) {
            query.addBindValue(text(*value));
        }
    } else {
        // Takes whatever is neither a start nor a step; a further kind of Entry would make
        // std::get throw here.
        const auto& end = std::get<RunEnd>(entry);
        query.prepare(QStringLiteral("INSERT INTO run_ends (run_id, ended_at, outcome, detail%1)"
                                     " VALUES (?, ?, ?, ?%2) ON CONFLICT DO NOTHING")
                          .arg(mark_column, mark_value));
        for (const std::string* value : {&end.run_id, &end.ended_at, &end.outcome, &end.detail}) {
            query.addBindValue(text(*value));
        }
    }
    // Bound last, because its placeholder stands last in all three statements.
    if (forwarded) query.addBindValue(true);
}

}  // namespace

std::optional<Failure> Store::write_in_transaction(std::span<const Entry> entries, Origin origin) {
    QSqlDatabase db = database();
    if (!db.transaction()) return last_failure(db.lastError());
    QSqlQuery query(db);
    for (const Entry& entry : entries) {
        // Prepared anew for each entry, since neighbours may go to different tables.
        prepare_insert(query, entry, origin);
        if (!query.exec()) {
            const Failure failure = last_failure(query.lastError());
            db.rollback();
            return failure;
        }
    }
    if (!db.commit()) {
        // Taken before the rollback, which could replace the driver's last error with its own. The
        // rollback is still needed: SQLite can keep a transaction open after a failed commit, and
        // the next one could not begin.
        const Failure failure = last_failure(db.lastError());
        db.rollback();
        return failure;
    }
    return std::nullopt;
}

}  // namespace journal
