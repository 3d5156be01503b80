/*
 * Turns the state of the exercise into journal entries, holding back those that would repeat.
 * after_event opens the run at the first event with the task shown and then adds a step whenever
 * the recalculation counter has moved; record_end closes the run.
 */
#include "run_journal.h"

#include "failure_log.h"
#include "run_identity.h"
#include "run_record.h"

namespace buckra::app {

RunJournal::RunJournal(const journal::Config& config) {
    // Without a writer both recording methods return at once, so callers need not ask whether the
    // journal is on.
    if (!config.enabled) return;
    // No place on screen for it: failures go to standard error.
    writer_ = std::make_unique<journal::Writer>(config, journal::failures_to_stderr("buckra"));
}

RunJournal::~RunJournal() = default;

void RunJournal::after_event(const ColumnExercise& exercise) {
    if (!writer_ || ended_ || !exercise.task_shown()) return;
    if (run_id_.empty()) {
        run_id_ = journal::new_run_id();
        writer_->submit(journal::RunStart{run_id_, "buckra", exercise.form().text1.text,
                                          "вариант " + std::to_string(exercise.variant()),
                                          journal::host_name(), journal::login_name(),
                                          journal::utc_now()});
    }
    if (exercise.complete_recalculations() == seen_recalculations_) return;
    seen_recalculations_ = exercise.complete_recalculations();
    const Form1State& form = exercise.form();
    // Steps are numbered from 1 within the run.
    writer_->submit(journal::Step{run_id_, ++steps_, journal::utc_now(), profiles_text(form),
                                  formulas_text(form), result_text(form)});
}

void RunJournal::record_end(const ColumnExercise& exercise) {
    // A run that was never opened gets no end entry.
    if (!writer_ || run_id_.empty() || ended_) return;
    ended_ = true;
    const RunOutcome outcome = run_outcome(exercise);
    writer_->submit(journal::RunEnd{run_id_, journal::utc_now(), outcome.word, outcome.detail});
}

}  // namespace buckra::app
