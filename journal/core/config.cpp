/*
 * Works out where the journal is written. load_config starts from default paths, lays one
 * configuration file over them and then the environment, so a later source wins. apply_config_text
 * splits the file into keys and values; set_switch and set_server check theirs, and a bad value
 * becomes a warning in Config instead of an error. A server string passes through
 * clean_connection_string, which parses it with a libpq loaded at run time and rebuilds it without
 * the password.
 */
#include "config.h"

#include <dlfcn.h>
#include <libpq-fe.h>

#include <cstdlib>
#include <variant>

#include "bounded_file.h"
#include "xdg_folders.h"

namespace journal {

namespace {

// An unset variable and an empty one look the same to the caller, so an empty one overrides
// nothing in load_config.
std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

// The result is a view into the caller's text and lives no longer than it. Stripping '\r' lets
// files with CRLF line ends read like the others.
std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// "on"/"off" and their usual spellings; nullopt-like -1 for anything else.
int switch_value(std::string_view value) {
    // The comparison is exact, so "On" or "TRUE" is not recognised and ends in a warning.
    for (std::string_view on : {"on", "yes", "true", "1"})
        if (value == on) return 1;
    for (std::string_view off : {"off", "no", "false", "0"})
        if (value == off) return 0;
    return -1;
}

void set_switch(std::string_view value, std::string_view where, Config& config) {
    const int state = switch_value(value);
    if (state < 0) {
        config.warnings.push_back(std::string(where) + ": \"" + std::string(value) +
                                  "\" - ни on, ни off; журнал остаётся включённым");
        return;
    }
    config.enabled = state == 1;
}

// An empty value is a valid choice: it removes a server named earlier and brings back the SQLite
// journal.
void set_server(std::string_view value, std::string_view where, Config& config) {
    if (value.empty()) {
        config.server.clear();
        return;
    }
    std::string problem;
    bool had_password = false;
    std::string cleaned = clean_connection_string(value, problem, had_password);
    if (had_password) {
        config.warnings.push_back(std::string(where) +
                                  ": пароль пропущен; его место - ~/.pgpass или PGPASSWORD");
    }
    // Empty can only mean failure here, since a string that parses always comes back with at least
    // connect_timeout in it.
    if (cleaned.empty()) {
        // Kept as it is not: the records then go to the local journal instead.
        config.warnings.push_back(std::string(where) + ": строка подключения к серверу неверна (" +
                                  problem + "); записи идут в журнал на этом компьютере");
        // This also drops a server taken from the file when the variable that overrides it is
        // wrong.
        config.server.clear();
        return;
    }
    config.server = std::move(cleaned);
}

// libpq is opened only when a server string is to be read: a program that keeps
// its journal in SQLite then starts without libpq and what it pulls in.
struct Libpq {
    decltype(&PQconninfoParse) parse = nullptr;
    decltype(&PQconninfoFree) free_options = nullptr;
    decltype(&PQfreemem) free_memory = nullptr;
};

const Libpq* libpq() {
    // The static is filled once, on the first call, and later calls reuse the outcome, a failed
    // load included. The library is never closed, so the function pointers stay valid until the
    // process ends.
    static const Libpq functions = [] {
        Libpq found;
        void* library = dlopen("libpq.so.5", RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr) return found;
        found.parse =
            reinterpret_cast<decltype(&PQconninfoParse)>(dlsym(library, "PQconninfoParse"));
        found.free_options =
            reinterpret_cast<decltype(&PQconninfoFree)>(dlsym(library, "PQconninfoFree"));
        found.free_memory = reinterpret_cast<decltype(&PQfreemem)>(dlsym(library, "PQfreemem"));
        return found;
    }();
    // A library lacking one of the three functions counts as no library, so callers need to test
    // only the returned pointer.
    const bool complete = functions.parse && functions.free_options && functions.free_memory;
    return complete ? &functions : nullptr;
}

// libpq's parse errors quote the string, password and all: every quoted part
// goes, and the message is bounded.
std::string without_quoted_parts(std::string_view message) {
    std::string out;
    bool quoted = false;
    for (char c : message) {
        // Each quote switches between copying and skipping, and the opening one leaves a
        // placeholder: missing "=" after "abc" becomes missing "…" after "…". If a quote is never
        // closed, the rest of the message is dropped.
        if (c == '"') {
            if (!quoted) out += "\"…\"";
            quoted = !quoted;
            continue;
        }
        if (!quoted) out += c;
    }
    if (out.size() > 200) out = out.substr(0, 200) + "…";
    return out;
}

std::string quoted_conninfo_value(std::string_view value) {
    std::string out = "'";
    for (char c : value) {
        // Inside a quoted libpq value a backslash must precede both the quote and the backslash
        // itself: it's becomes 'it\'s'.
        if (c == '\'' || c == '\\') out += '\\';
        out += c;
    }
    out += '\'';
    return out;
}

}  // namespace

// For example, host=lab password=x becomes host='lab' connect_timeout='5', with had_password set.
// The text is parsed and rebuilt, not edited, because a URI may carry the password too.
std::string clean_connection_string(std::string_view text, std::string& problem,
                                    bool& had_password) {
    had_password = false;
    const Libpq* pq = libpq();
    if (pq == nullptr) {
        problem = "не установлена libpq (пакет libpq5)";
        return {};
    }
    char* error = nullptr;
    // libpq needs a terminated string, which a string_view does not promise.
    const std::string input(text);
    PQconninfoOption* options = pq->parse(input.c_str(), &error);
    if (options == nullptr) {
        // libpq returns neither options nor a message when memory runs out.
        problem = error != nullptr ? without_quoted_parts(trimmed(error)) : "не хватило памяти";
        // The message belongs to libpq and is released by its own function, after problem has
        // taken its copy.
        pq->free_memory(error);
        return {};
    }
    std::string cleaned;
    bool has_timeout = false;
    for (PQconninfoOption* option = options; option->keyword != nullptr; ++option) {
        // libpq lists every option it knows, and those the string does not name have a null value.
        if (option->val == nullptr) continue;
        const std::string_view keyword = option->keyword;
        if (keyword == "password") {
            had_password = true;
            continue;
        }
        if (keyword == "connect_timeout") has_timeout = true;
        const std::string_view value = option->val;
        // Qt's driver turns every ';' of the options into a blank.
        if (value.find(';') != std::string_view::npos) {
            problem = "значение содержит \";\"";
            // The option list has to be freed on this early return as well; keyword and value
            // point into it and must not be used afterwards.
            pq->free_options(options);
            return {};
        }
        if (!cleaned.empty()) cleaned += ' ';
        cleaned += std::string(keyword) + '=' + quoted_conninfo_value(value);
    }
    pq->free_options(options);
    // A timeout given in the string is kept, and five seconds apply only when there is none.
    if (!has_timeout) cleaned += (cleaned.empty() ? "" : " ") + std::string("connect_timeout='5'");
    return cleaned;
}

// config.source must be set before the call, because the warnings name it with the line number.
// When a key is repeated, the later line wins.
void apply_config_text(std::string_view text, Config& config) {
    std::size_t line_number = 0;
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A last line without a line break leaves nothing to read, which ends the loop.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // Counted before blank and comment lines are skipped, so the numbers in warnings match the
        // file.
        ++line_number;
        // A '#' starts a comment wherever it stands, within quotes too, so no value can contain
        // one.
        if (const auto hash = line.find('#'); hash != std::string_view::npos) {
            line = line.substr(0, hash);
        }
        line = trimmed(line);
        if (line.empty()) continue;
        const std::string where = config.source + ":" + std::to_string(line_number);
        // Only the first '=' divides the line: "server = host=lab dbname=x" gives the key "server"
        // and the value "host=lab dbname=x".
        const auto equals = line.find('=');
        if (equals == std::string_view::npos) {
            config.warnings.push_back(where + ": строка не вида \"ключ = значение\"");
            continue;
        }
        const std::string_view key = trimmed(line.substr(0, equals));
        const std::string_view value = trimmed(line.substr(equals + 1));
        if (key == "journal") {
            set_switch(value, where, config);
        } else if (key == "server") {
            set_server(value, where, config);
        } else if (key == "database") {
            config.database = std::string(value);
        } else if (key == "spool") {
            config.spool = std::string(value);
        } else if (key == "fallback") {
            config.fallback = std::string(value);
        } else {
            config.warnings.push_back(where + ": неизвестный ключ \"" + std::string(key) + "\"");
        }
    }
}

Config load_config() {
    Config config;
    config.database = (host::suite_data_folder() / "journal.sqlite").string();
    config.spool = (host::suite_data_folder() / "journal-spool.sqlite").string();
    config.fallback = (host::suite_state_folder() / "journal-fallback.sqlite").string();

    // A file named by the variable is taken as it is; if it cannot be read, the usual folders are
    // not searched in its place.
    std::filesystem::path file = environment(kConfEnv);
    if (file.empty()) {
        // The first file found is the only one read: settings from several folders are not merged.
        for (const auto& folder : host::config_search_folders()) {
            std::error_code error;
            const auto candidate = folder / "mechanics-course" / "journal.conf";
            // With an error_code a folder that cannot be examined is passed over instead of
            // throwing.
            if (std::filesystem::is_regular_file(candidate, error)) {
                file = candidate;
                break;
            }
        }
    }
    if (!file.empty()) {
        // A configuration is a few lines; a huge file is not one, and is not read.
        constexpr std::uintmax_t kMaxConfigBytes = 64 * 1024;
        host::FileContents contents = host::read_bounded_file(file, kMaxConfigBytes);
        if (auto* text = std::get_if<std::string>(&contents)) {
            // Set before parsing, since the warnings of apply_config_text begin with it.
            config.source = file.string();
            apply_config_text(*text, config);
        } else if (std::holds_alternative<host::FileTooLarge>(
                       std::get<host::FileFault>(contents))) {
            config.warnings.push_back(file.string() +
                                      ": больше 64 КиБ; действуют значения по умолчанию");
        } else {
            config.warnings.push_back(file.string() +
                                      ": не читается; действуют значения по умолчанию");
        }
    }
    if (const std::string value = environment(kEnabledEnv); !value.empty()) {
        set_switch(value, kEnabledEnv, config);
    }
    // Asks getenv directly, because here an empty variable differs from an unset one: it turns off
    // the server named in the file.
    if (const char* value = std::getenv(kServerEnv); value != nullptr) {
        set_server(trimmed(value), kServerEnv, config);
    }
    if (const std::string value = environment(kDatabaseEnv); !value.empty())
        config.database = value;
    if (const std::string value = environment(kSpoolEnv); !value.empty()) config.spool = value;
    if (const std::string value = environment(kFallbackEnv); !value.empty())
        config.fallback = value;
    return config;
}

}  // namespace journal
