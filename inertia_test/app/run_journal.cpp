#include "run_journal.h"

#include "failure_log.h"
#include "run_identity.h"
#include "run_record.h"
#include "task_setup.h"

namespace inermo::app {

RunJournal::RunJournal(const journal::Config& config) {
    if (!config.enabled) return;
    // No place on screen for it: failures go to standard error.
    writer_ = std::make_unique<journal::Writer>(config, journal::failures_to_stderr("inermo"));
}

RunJournal::~RunJournal() = default;

void RunJournal::test_started() {
    if (!writer_ || !run_id_.empty()) return;
    run_id_ = journal::new_run_id();
    // The test asks no surname: the login name stands for it.
    const std::string login = journal::login_name();
    writer_->submit(journal::RunStart{run_id_, "inermo", login,
                                      std::to_string(kTaskCount) + " заданий", journal::host_name(),
                                      login, journal::utc_now()});
}

void RunJournal::attempt_judged(const Attempt& attempt) {
    if (!writer_ || run_id_.empty()) return;
    writer_->submit(journal::Step{run_id_, ++steps_, journal::utc_now(),
                                  "Задание " + std::to_string(attempt.task) + ", " + attempt.label,
                                  attempt.formula, attempt.verdict});
}

void RunJournal::test_ended(const RunResult& result) {
    if (!writer_ || run_id_.empty()) return;
    writer_->submit(journal::RunEnd{run_id_, journal::utc_now(), std::string(outcome_word(result)),
                                    outcome_detail(result)});
}

}  // namespace inermo::app
