#include "run_journal.h"

#include "run_identity.h"

namespace tensiq::app {

RunJournal::RunJournal(const journal::Config& config) {
    if (!config.enabled) return;
    writer_ = std::make_unique<journal::Writer>(config, [this](const journal::Report& report) {
        // From the writer's thread to the screen's.
        QMetaObject::invokeMethod(
            this, [this, report] { take_report(report); }, Qt::QueuedConnection);
    });
    saving_.state = SavingState::saving;
}

RunJournal::~RunJournal() = default;

void RunJournal::record_start(const ExerciseRun& run) {
    if (!writer_ || !run_id_.empty() || !run.scheme()) return;
    run_id_ = journal::new_run_id();
    writer_->submit(journal::RunStart{run_id_, "tensiq", run.exercise_screen().surname,
                                      scheme_text(*run.scheme()), journal::host_name(),
                                      journal::login_name(), journal::utc_now()});
}

void RunJournal::record_submission(const ExerciseRun& run) {
    if (!writer_ || run_id_.empty() || !run.last_submission()) return;
    const Submission& submission = *run.last_submission();
    writer_->submit(journal::Step{run_id_, ++steps_, journal::utc_now(),
                                  submission_subject(submission), submission.typed,
                                  submission_result(submission)});
    const RunOutcome outcome = run.outcome();
    // A solved test is recorded as soon as it is solved, so that the closing
    // text can say so; what follows it is still recorded as steps.
    if (outcome.kind != RunEndKind::left && !ended_) record_end(run);
}

void RunJournal::record_end(const ExerciseRun& run) {
    if (!writer_ || run_id_.empty() || ended_) return;
    ended_ = true;
    const RunOutcome outcome = run.outcome();
    writer_->submit(journal::RunEnd{run_id_, journal::utc_now(),
                                    std::string(outcome_word(outcome.kind)),
                                    outcome_detail(outcome)});
}

void RunJournal::take_report(const journal::Report& report) {
    const Saving next = tracker_.on_report(
        report.stored.has_value(), report.number == journal::kEndNumber,
        report.failure ? journal::student_reason(*report.failure) : std::string());
    if (next.state == saving_.state && next.reason == saving_.reason) return;
    saving_ = next;
    emit saving_changed(saving_);
}

}  // namespace tensiq::app
