/*
 * Picks the database a tool reads and words its name for messages. A server option wins over a
 * database option, and either wins over the configuration, where a server again comes first.
 */
#include "journal_source.h"

#include <filesystem>

namespace journal {

JournalSource choose_source(const Config& config, const std::string& database_option,
                            const std::string& server_option, std::string& problem) {
    if (!server_option.empty()) {
        bool had_password = false;
        std::string cleaned = clean_connection_string(server_option, problem, had_password);
        // A problem already reported is kept; the password message fills only an empty one.
        if (had_password && problem.empty()) {
            problem =
                "пароль не указывают в командной строке: он берётся из ~/.pgpass или PGPASSWORD";
        }
        // With a password in the option, the target stays empty.
        return {Dialect::postgresql, had_password ? std::string() : cleaned};
    }
    if (!database_option.empty()) return {Dialect::sqlite, database_option};
    if (config.uses_server()) return {Dialect::postgresql, config.server};
    return {Dialect::sqlite, config.database};
}

std::optional<Failure> open_for_reading(Store& store) {
    return store.open_for_reading();
}

std::string source_name(const JournalSource& source) {
    return (source.dialect == Dialect::sqlite ? "журнал " : "сервер ") + source.target;
}

}  // namespace journal
