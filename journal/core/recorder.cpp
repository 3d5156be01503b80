#include "recorder.h"

#include "run_identity.h"

namespace journal {

std::string question_subject(int question, std::string_view asked) {
    return "Вопрос " + std::to_string(question) + ". " + std::string(asked);
}

std::string step_result(Verdict verdict, std::string_view value) {
    std::string_view word = "верно";
    if (verdict == Verdict::wrong) word = "неверно";
    if (verdict == Verdict::hint) word = "подсказка";
    return std::string(word) + " " + std::string(value);
}

Recorder::Recorder(const Config& config, Listener listener)
    : Recorder(config, std::move(listener), Writer::Timing{}) {}

Recorder::Recorder(const Config& config, Listener listener, Writer::Timing timing)
    : listener_(std::move(listener)) {
    if (!config.enabled) return;
    saving_.state = SavingState::saving;
    writer_ = std::make_unique<Writer>(
        config, [this](const Report& report) { take_report(report); }, timing);
}

Recorder::~Recorder() = default;

void Recorder::start(const RunInfo& info) {
    if (!writer_ || started()) return;
    {
        std::lock_guard lock(mutex_);
        run_id_ = new_run_id();
    }
    program_ = info.program;
    const std::string login = login_name();
    submit(RunStart{run_id_, info.program, info.surname.empty() ? login : info.surname,
                    info.variant, host_name(), login, utc_now(), info.replay});
}

void Recorder::step(std::string subject, std::string input, std::string result) {
    if (!writer_ || !started()) return;
    submit(Step{run_id_, ++steps_, utc_now(), std::move(subject), std::move(input),
                std::move(result)});
}

void Recorder::end(std::string_view outcome, std::string detail) {
    if (!writer_ || !started() || ended_) return;
    ended_ = true;
    submit(RunEnd{run_id_, utc_now(), std::string(outcome), std::move(detail)});
}

void Recorder::submit(Entry entry) {
    {
        std::lock_guard lock(mutex_);
        ++submitted_;
        saving_.unsaved = submitted_ - stored_;
        if (saving_.state != SavingState::failed) saving_.state = SavingState::saving;
    }
    writer_->submit(std::move(entry));
}

Saving Recorder::saving() const {
    std::lock_guard lock(mutex_);
    return saving_;
}

int Recorder::unsaved() const {
    std::lock_guard lock(mutex_);
    return submitted_ - stored_;
}

ExitResult Recorder::finish(std::chrono::milliseconds limit) {
    ExitResult result;
    if (!writer_) return result;
    result.unsaved = unsaved();
    if (result.unsaved == 0) return result;
    const Writer::Handover handover = writer_->finish(limit);
    result.lost = handover.lost;
    result.handed = std::min(handover.handed, result.unsaved);
    return result;
}

void Recorder::take_report(const Report& report) {
    Saving now;
    {
        std::lock_guard lock(mutex_);
        // Reports of other runs (an earlier run's fallback being delivered) are not this run's.
        if (report.run_id != run_id_) return;
        if (report.stored) {
            ++stored_;
            if (*report.stored == Place::spool || *report.stored == Place::fallback) {
                kept_locally_ = true;
            }
            if (report.number == kEndNumber) saving_.end_stored = true;
            saving_.reason.clear();
            saving_.detail.clear();
        } else if (report.failure) {
            saving_.reason = student_reason(*report.failure);
            saving_.detail = describe(*report.failure);
        }
        saving_.unsaved = submitted_ - stored_;
        if (!report.stored) {
            saving_.state = SavingState::failed;
        } else if (saving_.unsaved > 0) {
            saving_.state = SavingState::saving;
        } else {
            saving_.state = kept_locally_ ? SavingState::kept : SavingState::saved;
        }
        now = saving_;
    }
    if (listener_) listener_(now);
}

}  // namespace journal
