#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "config.h"
#include "writer.h"

namespace journal {

// The one way an exercise program records its run. A program keeps one
// Recorder for its one run and tells it, from its own thread:
//
//   journal::Recorder recorder(journal::load_config(), on_saving);
//   recorder.start({"progib", surname_as_typed, "вариант 7", ""});
//   recorder.step(journal::question_subject(1, "Реакция опоры A, кН"), typed,
//                 journal::step_result(journal::Verdict::right, "12.5"));
//   …
//   recorder.end(journal::kOutcomeSolved, "решены все 9 вопросов");
//
// and, when the student leaves (the exit confirmation):
//
//   confirmation_note = journal::exit_note(recorder.unsaved());  // empty when nothing waits
//   recorder.end(journal::kOutcomeLeft, "оставлен на вопросе 4, ошибок 2");
//   const journal::ExitResult result = recorder.finish();  // waits at most kExitWait
//
// Nothing here blocks the screen but finish(): entries are queued to the
// journal's writer thread (writer.h). With the journal off (journal = off) every
// call does nothing and saving() stays SavingState::off.
//
// Step texts of the question-by-question exercises (ellipsa, epyura, progib),
// which `course-journal verify` reads back: subject question_subject(n, what is
// asked), input the text exactly as typed, result step_result(verdict, value).
// The end's outcome is kOutcomeSolved, kOutcomeFailed (the fifth error) or
// kOutcomeLeft; verify checks it against the replayed steps.
//
// A closing text follows saving(): "saved" (journal or server), "kept" (on this
// computer, sent on later), "failed" (with a reason, retried) — and `notice`
// once a damaged journal was moved aside. The listener hears every change on
// the writer's thread. Failures also go to the system log, once per kind.
// What finish() cannot store in time goes to Config::fallback, which the next
// start of any exercise delivers; the destructor does the same.

// The run's start. The surname is recorded exactly as typed (not trimmed, not
// case-folded): re-judging derives the variant from it as the program did.
struct RunInfo {
    std::string program;  // "tensiq", "buckra", "inermo", "ellipsa", "epyura", "progib"
    std::string surname;  // as typed; empty: the login name stands for it (inermo asks none)
    std::string variant;  // the scheme or variant, as a teacher reads it
    // What re-judging needs beyond the surname and the steps, as "key=value"
    // words ("seed=40000.25 attempts=all" for inermo: its seed, and that every
    // judged formula is a step; "P=900 L=4 mu=2" for buckra's drawn task);
    // empty for most programs.
    std::string replay;
};

// Where the run's records are. The closing text of an exercise follows it.
enum class SavingState {
    off,     // the journal is off: nothing is recorded
    saving,  // records are on their way (or none was made yet)
    saved,   // everything recorded so far is in the journal or on the server
    kept,    // everything is stored, part of it on this computer (the spool in front
             // of an absent server, or the fallback): it is sent on later
    failed,  // a record could not be stored and is tried again; `reason` says why
};

struct Saving {
    SavingState state = SavingState::off;
    std::string reason;  // failed: a short Russian phrase ("на диске нет места")
    std::string detail;  // failed: the kind and the database's own text, for logs
    // Said once a damaged journal was moved aside and a new one started, for
    // the rest of the run: "Файл журнала был повреждён …".
    std::string notice;
    int unsaved = 0;          // this run's records not yet stored anywhere
    bool end_stored = false;  // the run's end is stored (in any of the places)
    friend bool operator==(const Saving&, const Saving&) = default;
};

// What finish() did.
struct ExitResult {
    int unsaved = 0;  // the run's records that were not stored when finish() began
    int handed = 0;   // of those, written to the fallback ($XDG_STATE_HOME), which
                      // the next start of any exercise of this login delivers
    int lost = 0;     // neither: the fallback could not be written either
};

// How long an exit waits for the store before the fallback takes the rest.
inline constexpr std::chrono::milliseconds kExitWait{3000};

// The end outcomes of the question-by-question exercises.
inline constexpr std::string_view kOutcomeSolved = "solved";
inline constexpr std::string_view kOutcomeFailed = "failed";
inline constexpr std::string_view kOutcomeLeft = "left";

enum class Verdict { right, wrong, hint };

// The line an exit confirmation adds while records wait (empty when none does):
// how many, that leaving waits for them a little and keeps the rest on this computer.
std::string exit_note(int unsaved);

// "Вопрос 3. Изгибающий момент в сечении B"
std::string question_subject(int question, std::string_view asked);
// "верно 12.5", "неверно 12.5", "подсказка 12.5": the verdict, then the value
// the program computed from the typed text (or showed, for a hint).
std::string step_result(Verdict verdict, std::string_view value);

class Recorder {
  public:
    // Hears every change of saving(), on the writer's thread: a screen passes it
    // on to its own thread (QMetaObject::invokeMethod with Qt::QueuedConnection).
    using Listener = std::function<void(const Saving&)>;
    // Where the recorder's diagnostics go: the system log (journald) by default,
    // each kind of failure once per run, with its reason and the waiting records.
    using Log = std::function<void(int syslog_priority, const std::string& line)>;
    static void system_log(int priority, const std::string& line);

    explicit Recorder(const Config& config, Listener listener = {});
    Recorder(const Config& config, Listener listener, Writer::Timing timing, Log log = system_log);
    // Waits for the writer as finish() does: nothing queued is dropped.
    ~Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    bool enabled() const { return writer_ != nullptr; }

    // The run's start; only the first call counts. Machine, login and time are added here.
    void start(const RunInfo& info);
    bool started() const { return !run_id_.empty(); }
    const std::string& run_id() const { return run_id_; }

    // One judged step, numbered 1, 2, … in call order. Ignored before start();
    // still taken after end() (what a student does after solving is recorded too).
    // Every text is clipped to TextBounds (entry.h), the server's bounds.
    void step(std::string subject, std::string input, std::string result);

    // The run's end, once; later calls are ignored, as are calls before start().
    void end(std::string_view outcome, std::string detail);
    bool ended() const { return ended_; }

    // Thread-safe.
    Saving saving() const;
    // The run's records not yet stored anywhere: what an exit confirmation
    // mentions ("ещё не сохранено записей: 2").
    int unsaved() const;

    // For the exit: waits at most `limit` for every record to be stored, then
    // writes what is left to the fallback. Call end() first.
    ExitResult finish(std::chrono::milliseconds limit = kExitWait);

  private:
    void submit(Entry entry);
    void take_report(const Report& report);
    void report_lines(const std::vector<std::pair<int, std::string>>& lines) const;

    Listener listener_;
    Log log_;
    std::set<FailureKind> logged_;  // the kinds already in the system log for this run
    std::string run_id_;  // written under mutex_, which the writer's thread reads it under
    std::string program_;
    int steps_ = 0;
    bool ended_ = false;

    mutable std::mutex mutex_;  // guards what the writer's thread reports into
    int submitted_ = 0;
    int stored_ = 0;
    bool kept_locally_ = false;
    Saving saving_;

    std::unique_ptr<Writer> writer_;  // last: its thread reports into the members above
};

}  // namespace journal
