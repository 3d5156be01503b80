#pragma once

#include <string>
#include <variant>

namespace journal {

// A run is recorded in three kinds of entry, each stored on its own, so that a
// run is kept step by step even when the program ends abruptly. Entries are
// only ever inserted: a run's end is an entry of its own, not a change of its start.
// All texts are UTF-8; times are UTC in ISO 8601 with milliseconds ("…T08:36:40.123Z").

struct RunStart {
    std::string run_id;   // random, unique (new_run_id)
    std::string program;  // "tensiq", "buckra", "inermo"
    std::string surname;  // as typed; inermo, which asks none, gives the login name
    std::string variant;  // the scheme or variant the run works on
    std::string host;
    std::string login;
    std::string started_at;
    // What re-judging needs beyond the surname and the steps ("seed=…" for inermo).
    std::string replay;
    friend bool operator==(const RunStart&, const RunStart&) = default;
};

struct Step {
    std::string run_id;
    int number = 0;  // 1, 2, … within the run; with run_id a unique key
    std::string at;
    std::string subject;  // question, task or the chosen profiles
    std::string input;    // what the student typed
    std::string result;   // the verdict or result line
    friend bool operator==(const Step&, const Step&) = default;
};

struct RunEnd {
    std::string run_id;
    std::string ended_at;
    std::string outcome;  // a short word: "solved", "failed", "left", "finished", …
    std::string detail;   // the outcome's figures, as a teacher reads them
    friend bool operator==(const RunEnd&, const RunEnd&) = default;
};

using Entry = std::variant<RunStart, Step, RunEnd>;

// The longest text (in characters) the server takes in each field; it refuses
// longer ones, and the recorder clips to these before sending.
struct TextBounds {
    static constexpr int run_id = 64;
    static constexpr int program = 32;
    static constexpr int surname = 64;
    static constexpr int variant = 200;
    static constexpr int host = 255;
    static constexpr int login = 64;
    static constexpr int replay = 200;
    static constexpr int subject = 300;
    static constexpr int input = 2000;  // buckra's five formulas in one step
    static constexpr int result = 500;
    static constexpr int outcome = 32;
    static constexpr int detail = 500;
};

const std::string& run_id_of(const Entry& entry);

// Which entry of its run this is, for reports: 0 the start, n the step n, kEndNumber the end.
inline constexpr int kEndNumber = -1;
int entry_number(const Entry& entry);

}  // namespace journal
