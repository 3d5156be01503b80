#pragma once

#include <optional>
#include <string>

#include "config.h"
#include "failure.h"
#include "store.h"

namespace journal {

// The journal a teacher's tool reads: the server named by --server or the
// configuration, else the SQLite file named by --database or the configuration.
struct JournalSource {
    Dialect dialect = Dialect::sqlite;
    std::string target;  // file or connection string (without a password)
};
// `problem` is set when the choice cannot be used (an unparsable server string).
JournalSource choose_source(const Config& config, const std::string& database_option,
                            const std::string& server_option, std::string& problem);

// Opens the source for reading; a SQLite journal that does not exist yet is a
// failure here, not a file to create.
std::optional<Failure> open_for_reading(Store& store);

// "the journal /path/journal.sqlite" or "the server host='lab' …", for messages.
std::string source_name(const JournalSource& source);

}  // namespace journal
