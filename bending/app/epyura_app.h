#pragma once

#include <QObject>
#include <memory>

#include "exercise_run.h"
#include "exercise_window.h"
#include "recorder.h"
#include "small_screens.h"

namespace epyura::app {

// The program's three screens around one run: it forwards the student's
// actions to the run, records them in the results journal and shows exactly
// the screen the run is on.
class EpyuraApp : public QObject {
    Q_OBJECT
  public:
    EpyuraApp();
    ~EpyuraApp() override;

    void start();

    const ExerciseRun& run() const { return run_; }
    RulesScreen& rules_screen() { return rules_; }
    ExerciseWindow& exercise_window() { return exercise_; }
    ExitConfirmation& exit_confirmation() { return confirm_; }

  signals:
    void ended();
    // The fifth error: the message box is about to open (the screen tests close it).
    void failure_message_shown();

  private:
    void show_current_screen();
    void after_answer();
    journal::Recorder& recorder();
    void take_saving(const journal::Saving& saving);
    void record_end();

    ExerciseRun run_;
    std::unique_ptr<journal::Recorder> journal_;
    RulesScreen rules_;
    ExerciseWindow exercise_;
    ExitConfirmation confirm_;
    bool ended_ = false;
};

}  // namespace epyura::app
