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
    // Built when first needed, so that the rules screen comes up without waiting for them.
    ExerciseWindow& exercise_window();
    ExitConfirmation& exit_confirmation();

  signals:
    void ended();
    // The fifth error: the message box is about to open (the screen tests close it).
    void failure_message_shown();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void show_current_screen();
    void after_answer();
    journal::Recorder& recorder();
    void take_saving(const journal::Saving& saving);
    void record_end();

    ExerciseRun run_;
    // Opened once the rules screen is painted (or when the test begins, if that
    // comes first): its configuration and thread are not needed before.
    std::unique_ptr<journal::Recorder> journal_;
    RulesScreen rules_;
    std::unique_ptr<ExerciseWindow> exercise_;
    std::unique_ptr<ExitConfirmation> confirm_;
    bool ended_ = false;
};

}  // namespace epyura::app
