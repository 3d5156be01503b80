#pragma once

#include <QSqlDatabase>
#include <QString>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "entry.h"
#include "failure.h"

namespace journal {

enum class Dialect { sqlite, postgresql };

// How an entry reaches a journal: written as it happens, or forwarded later
// from the spool, which the row then says (its `forwarded` column).
enum class Origin { direct, forwarded };

// A text as it is bound to a statement: never null (an empty text is stored as
// empty), and without NUL characters, which the server's text type cannot hold:
// each becomes U+FFFD, so that no typed text can block a record.
QString bound_text(const std::string& value);

// A SQLite error with its kind (full, read-only, …); `target` names the file.
Failure sqlite_failure(const QSqlError& error, const std::string& target);

// One connection to a journal: a SQLite file (the journal or the spool) or the
// server. A Store belongs to the thread that opened it, as Qt SQL connections do.
class Store {
  public:
    // `target` is the SQLite file's path or the server's connection string.
    Store(Dialect dialect, std::string target);
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    // Connects for writing and brings the schema up (SQLite) or checks it
    // (server). A SQLite file that is damaged or no database is moved aside
    // whole (with its -wal and -shm) as "<file>.damaged-<UTC time>", and a new
    // journal is started in its place; moved_aside() then names the old one.
    std::optional<Failure> open();
    // Connects for reading only: a SQLite file is opened read-only (no WAL
    // switch, no schema made, nothing written), must be a journal of a known
    // version, and is read from a private copy when its folder is read-only.
    std::optional<Failure> open_for_reading();
    bool is_open() const { return open_; }
    void close();

    // The schema version of the open journal (kSchemaVersion once opened for writing).
    int schema_version() const { return schema_version_; }
    // The file a damaged journal was moved to by the last open(); empty if none.
    // Taking it clears it.
    std::string take_moved_aside();

    // One entry in one transaction; an entry already stored is not stored twice
    // (the run id and the step number are the key), which makes forwarding safe to repeat.
    std::optional<Failure> write(const Entry& entry, Origin origin = Origin::direct);
    // Several entries in one transaction: all of them or none.
    std::optional<Failure> write_all(std::span<const Entry> entries,
                                     Origin origin = Origin::direct);

    Dialect dialect() const { return dialect_; }
    const std::string& target() const { return target_; }
    QSqlDatabase database() const;

    // A text column holding a time, written as entries hold times.
    QString time_column(const char* column) const;
    // The failure of the last statement on this connection.
    Failure last_failure(const QSqlError& error) const;

  private:
    std::optional<Failure> open_sqlite();
    std::optional<Failure> open_sqlite_once();
    std::optional<Failure> open_sqlite_read(const std::string& file);
    std::optional<Failure> open_server(bool reading);
    std::optional<Failure> write_in_transaction(std::span<const Entry> entries, Origin origin);
    std::optional<Failure> move_damaged_aside();

    Dialect dialect_;
    std::string target_;
    QString connection_name_;
    bool open_ = false;
    int schema_version_ = 0;
    std::string moved_aside_;
    struct ReadCopy;
    std::unique_ptr<ReadCopy> read_copy_;  // the private copy a read-only folder is read from
};

}  // namespace journal
