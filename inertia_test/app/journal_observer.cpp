#include "journal_observer.h"

#include <charconv>

#include "run_record.h"
#include "task_setup.h"

namespace inermo::app {

void JournalObserver::test_started(float seed) {
    // The shortest text that reads back as the same float.
    char digits[32];
    const auto written = std::to_chars(digits, digits + sizeof digits, seed);
    // The test asks no surname: the recorder puts the login name in its place.
    recorder_.start({"inermo", "", std::to_string(kTaskCount) + " заданий",
                     "seed=" + std::string(digits, written.ptr)});
}

void JournalObserver::attempt_judged(const Attempt& attempt) {
    recorder_.step("Задание " + std::to_string(attempt.task) + ", " + attempt.label,
                   attempt.formula, attempt.verdict);
}

void JournalObserver::test_ended(const RunResult& result) {
    recorder_.end(outcome_word(result), outcome_detail(result));
}

}  // namespace inermo::app
