/*
 * Turns one exercise run into entries for the journal's Writer and folds the writer's reports back
 * into a single Saving state. The program's thread calls start, then step and end, then finish;
 * each entry is counted in submitted_ before it is queued. take_report runs on the writer's
 * thread, counts stored records and derives the state from the difference. mutex_ guards the
 * counters and the state on both sides, and log lines and the listener are called only after it is
 * released.
 */
#include "recorder.h"

#include <syslog.h>

#include <QString>

#include "run_identity.h"

namespace journal {

namespace {

// An overlong text keeps bound - 1 units and gets an ellipsis, so the result is exactly bound
// units: with a bound of 64, 63 units and "…".
std::string clipped(std::string text, int bound) {
    const QString value = QString::fromStdString(text);
    // UTF-16 units are never fewer than the server's characters: clipping by them is safe.
    if (value.size() <= bound) return text;
    return (value.left(bound - 1) + QChar(0x2026)).toStdString();
}

}  // namespace

std::string exit_note(int unsaved) {
    // Zero or a negative count gives an empty note. Otherwise the wait is shown in whole seconds:
    // 3000 ms / 1000 = 3.
    if (unsaved <= 0) return {};
    return "Ещё не сохранено записей журнала: " + std::to_string(unsaved) +
           ". При выходе программа подождёт их до " + std::to_string(kExitWait.count() / 1000) +
           " секунд, а остальное сохранит на этом компьютере и отправит при следующем запуске.";
}

void Recorder::system_log(int priority, const std::string& line) {
    // The line goes in as an argument, not as the format, so a percent sign in a path or a
    // database message is printed as it stands.
    syslog(LOG_USER | priority, "%s", line.c_str());
}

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

Recorder::Recorder(const Config& config, Listener listener, Writer::Timing timing, Log log)
    : listener_(std::move(listener)), log_(std::move(log)) {
    // Without a writer every recording call returns at once and the state stays off; writer_
    // doubles as the "enabled" flag.
    if (!config.enabled) return;
    // Set before the writer is built, because its thread may report into saving_ from then on.
    saving_.state = SavingState::saving;
    writer_ = std::make_unique<Writer>(
        config, [this](const Report& report) { take_report(report); }, timing);
}

// Members die in reverse order of declaration, so writer_ goes first, while the counters, the
// mutex and the listener that its last reports use still exist.
Recorder::~Recorder() = default;

void Recorder::start(const RunInfo& info) {
    if (!writer_ || started()) return;
    {
        // take_report compares run_id_ on the writer's thread, hence the lock. A non-empty id is
        // also what started() tests, so a second start() changes nothing.
        std::lock_guard lock(mutex_);
        run_id_ = new_run_id();
    }
    program_ = clipped(info.program, TextBounds::program);
    const std::string login = clipped(login_name(), TextBounds::login);
    // Only a wholly empty surname is replaced by the login; one made of spaces is recorded as
    // typed.
    submit(RunStart{run_id_, program_,
                    info.surname.empty() ? login : clipped(info.surname, TextBounds::surname),
                    clipped(info.variant, TextBounds::variant),
                    clipped(host_name(), TextBounds::host), login, utc_now(),
                    clipped(info.replay, TextBounds::replay)});
}

void Recorder::step(std::string subject, std::string input, std::string result) {
    if (!writer_ || !started()) return;
    submit(Step{run_id_, ++steps_, utc_now(), clipped(std::move(subject), TextBounds::subject),
                clipped(std::move(input), TextBounds::input),
                clipped(std::move(result), TextBounds::result)});
}

void Recorder::end(std::string_view outcome, std::string detail) {
    if (!writer_ || !started() || ended_) return;
    // The first outcome stands: an end() with kOutcomeLeft at the exit does not replace an earlier
    // kOutcomeSolved.
    ended_ = true;
    submit(RunEnd{run_id_, utc_now(), clipped(std::string(outcome), TextBounds::outcome),
                  clipped(std::move(detail), TextBounds::detail)});
}

void Recorder::submit(Entry entry) {
    {
        // Counting comes before queueing, since the report may arrive before writer_->submit
        // returns and stored_ would then run ahead of submitted_. A failed state is kept here:
        // only a report of a stored record clears it.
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
    // Read before the wait, as the count shrinks while the writer works. With nothing unsaved the
    // writer is not asked to finish at all.
    result.unsaved = unsaved();
    if (result.unsaved == 0) return result;
    const Writer::Handover handover = writer_->finish(limit);
    result.lost = handover.lost;
    // Capped so that handed stays a part of unsaved: 2 unsaved and 3 handed over give 2.
    result.handed = std::min(handover.handed, result.unsaved);
    if (log_ && result.lost > 0) {
        log_(LOG_ERR, program_ + ": results journal: " + std::to_string(result.lost) +
                          " records of run " + run_id_ + " could not be stored anywhere");
    } else if (log_ && result.handed > 0) {
        log_(LOG_NOTICE, program_ + ": results journal: " + std::to_string(result.handed) +
                             " records of run " + run_id_ + " left in " +
                             "the fallback file; the next start delivers them");
    }
    return result;
}

void Recorder::take_report(const Report& report) {
    Saving now;
    std::vector<std::pair<int, std::string>> lines;  // logged outside the lock
    {
        std::lock_guard lock(mutex_);
        // Comes before the run check, so the notice is kept whichever run the report belongs to.
        if (!report.moved_aside.empty()) {
            saving_.notice = "Файл журнала был повреждён и отложен (" + report.moved_aside +
                             "), начат новый журнал.";
            lines.emplace_back(LOG_WARNING, program_ +
                                                ": results journal: a damaged file was "
                                                "moved aside to " +
                                                report.moved_aside + "; a new one was started");
        }
        // Reports of other runs (an earlier run's fallback being delivered) are not this run's.
        if (report.run_id != run_id_) {
            // insert().second is true only for a kind not seen before. Both branches share
            // logged_, so a kind logged for an earlier run is not logged again for this one.
            if (report.failure && logged_.insert(report.failure->kind).second) {
                lines.emplace_back(LOG_WARNING,
                                   program_ + ": results journal: " + describe(*report.failure));
            }
            now = saving_;
            report_lines(lines);
            return;
        }
        if (report.stored) {
            ++stored_;
            // Never reset: one record in the spool or the fallback makes the final state kept, not
            // saved, for the rest of the run.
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
        if (report.failure && logged_.insert(report.failure->kind).second) {
            lines.emplace_back(LOG_WARNING,
                               program_ + ": results journal: " + saving_.detail +
                                   "; waiting records: " + std::to_string(saving_.unsaved));
        }
        // Kept in the spool because the server would not take it: said once per kind.
        if (report.server_failure && logged_.insert(report.server_failure->kind).second) {
            lines.emplace_back(LOG_WARNING,
                               program_ + ": results journal: " + describe(*report.server_failure) +
                                   "; the records wait in this computer's spool");
        }
        // With 5 submitted and 4 stored the state is saving; at 5 of 5 it becomes saved or kept. A
        // report without a stored place gives failed, whatever the counts.
        if (!report.stored) {
            saving_.state = SavingState::failed;
        } else if (saving_.unsaved > 0) {
            saving_.state = SavingState::saving;
        } else {
            saving_.state = kept_locally_ ? SavingState::kept : SavingState::saved;
        }
        now = saving_;
    }
    // Outside the lock, because a listener that calls saving() or unsaved() would otherwise
    // deadlock on the same mutex.
    report_lines(lines);
    if (listener_) listener_(now);
}

void Recorder::report_lines(const std::vector<std::pair<int, std::string>>& lines) const {
    if (!log_) return;
    for (const auto& [priority, line] : lines) log_(priority, line);
}

}  // namespace journal
