#pragma once

#include <string>

namespace journal {

// Why a store could not take an entry. The detail is the database's own text
// (it never holds a password: our connection strings carry none).
enum class FailureKind {
    no_space,     // the disk or the database is full
    read_only,    // the folder or file may not be written
    cannot_open,  // the file or its folder cannot be opened or created
    unreachable,  // the server cannot be reached or refuses the login
    schema,       // the database holds a schema this program does not know
    write_error,  // the disk failed to write
    refused,      // the server refused the entry itself (its data or a reference)
    damaged,      // the SQLite file is damaged (or is no database) and could not be moved aside
    not_journal,  // a file read as a journal holds no journal
    other,
};

struct Failure {
    FailureKind kind = FailureKind::other;
    std::string detail;
    friend bool operator==(const Failure&, const Failure&) = default;
};

// A short Russian phrase for the student's screen: "на диске нет места", …
std::string student_reason(const Failure& failure);
// The kind and the detail in one line, for the teacher's tools and stderr.
std::string describe(const Failure& failure);

}  // namespace journal
