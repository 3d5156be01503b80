/*
 * Turns what a run yields into short record texts and reads one of them back. replay_text and
 * read_replay_text are two halves of one format and share its words, so a change to either word
 * also changes what older records mean. The outcome functions take the finished RunResult and
 * choose their wording by the task number it stopped at.
 */
#include "run_record.h"

#include <array>
#include <charconv>
#include <cmath>

#include "number_form.h"
#include "task_setup.h"
#include "task_table.h"

namespace inermo {

std::string attempt_subject(const Attempt& attempt) {
    return "Задание " + std::to_string(attempt.task) + ", " +
           (attempt.part.empty() ? attempt.label : attempt.part);
}

namespace {
constexpr std::string_view kSeedWord = "seed=";
constexpr std::string_view kEveryAttemptWord = "attempts=all";
}  // namespace

std::string replay_text(float seed) {
    char digits[32];
    // to_chars writes no terminating zero, so the text is cut at written.ptr; the shortest form of
    // a float fits in 32 characters.
    const auto written = std::to_chars(digits, digits + sizeof digits, seed);
    return std::string(kSeedWord) + std::string(digits, written.ptr) + " " +
           std::string(kEveryAttemptWord);
}

ReplayInfo read_replay_text(std::string_view text) {
    ReplayInfo info;
    while (!text.empty()) {
        const std::size_t blank = text.find(' ');
        const std::string_view word = text.substr(0, blank);
        // Without a further blank the rest becomes empty and ends the loop. Two blanks in a row
        // give an empty word, which matches neither branch.
        text = blank == std::string_view::npos ? std::string_view() : text.substr(blank + 1);
        if (word == kEveryAttemptWord) {
            info.every_attempt = true;
        } else if (word.starts_with(kSeedWord)) {
            float seed = 0;
            const char* first = word.data() + kSeedWord.size();
            const char* last = word.data() + word.size();
            const auto [end, error] = std::from_chars(first, last, seed);
            // The number must fill the whole word: "seed=12x" stops before last and leaves
            // info.seed as it was, as do "seed=" and infinities.
            if (error == std::errc() && end == last && std::isfinite(seed)) info.seed = seed;
        }
    }
    return info;
}

std::string report_counters_text(const ScoreBoard& scores) {
    const auto percent = [](float counter, float tasks) {
        const std::array<float, 1> value{counter * 100 / tasks};
        // The report's own field, without its padding.
        std::string text = screen::formatted_text("###", value);
        return text.substr(text.find_first_not_of(' ')) + " %";
    };
    return "выполнено " + screen::number_text(scores.total).substr(1) + ", не выполнено " +
           screen::number_text(float(kTaskCount) - scores.total).substr(1) + "; общая " +
           percent(scores.total, float(kTaskCount)) + ", простые " +
           percent(scores.simple_figures, float(tasks_in(TaskGroup::kSimple))) + ", двойные " +
           percent(scores.double_figures, float(tasks_in(TaskGroup::kDouble))) + ", сложные " +
           percent(scores.complex_figures, float(tasks_in(TaskGroup::kComplex)));
}

std::string_view outcome_word(const RunResult& result) {
    // run_test sets 14 just before it shows the report, so a run closed while the report is up
    // still counts as finished.
    return result.last_task > kTaskCount ? "finished" : "left";
}

std::string outcome_detail(const RunResult& result) {
    if (result.last_task > kTaskCount) return report_counters_text(result.scores);
    if (result.last_task == 0) return "оставлен до начала теста";
    // The counters of a run left early would read as marks it never earned.
    return "оставлен на задании " + std::to_string(result.last_task) + "; не выполнено до него: " +
           screen::number_text(float(kTaskCount) - result.scores.total).substr(1);
}

}  // namespace inermo
