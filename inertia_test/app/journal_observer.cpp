#include "journal_observer.h"

#include "run_record.h"
#include "task_setup.h"

namespace inermo::app {

void JournalObserver::test_started(float seed) {
    // The test asks no surname: the recorder puts the login name in its place.
    recorder_.start({"inermo", "", std::to_string(kTaskCount) + " заданий", replay_text(seed)});
}

void JournalObserver::attempt_judged(const Attempt& attempt) {
    recorder_.step(attempt_subject(attempt), attempt.formula, attempt.verdict);
}

void JournalObserver::test_ended(const RunResult& result) {
    recorder_.end(outcome_word(result), outcome_detail(result));
}

}  // namespace inermo::app
