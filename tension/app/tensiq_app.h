#pragma once

#include <QObject>
#include <memory>

#include "exercise_run.h"
#include "exercise_window.h"
#include "exit_confirmation.h"
#include "recorder.h"
#include "rules_screen.h"

namespace tensiq::app {

// The program's three screens around one run of the exercise: it forwards the
// student's actions to the run and shows exactly the screen the run is on.
class TensiqApp : public QObject {
    Q_OBJECT
  public:
    TensiqApp();

    // Shows the rules screen; the exercise screen already holds the start prompt.
    void start();

    const ExerciseRun& run() const { return run_; }
    RulesScreen& rules_screen() { return rules_; }
    ExerciseWindow& exercise_window();
    ExitConfirmation& exit_confirmation();

  signals:
    // The run is over: the program must end now.
    void ended();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void show_current_screen();
    void after_answer();
    // The results journal: the start once the scheme is chosen, every judged
    // submission, the end; its saving state comes back here on this thread.
    journal::Recorder& run_journal();
    void record_submission();
    void record_end();
    void take_saving(const journal::Saving& saving);

    ExerciseRun run_;
    // Opened once the rules screen is on the display (or when the test begins, if
    // that comes first): its configuration and thread are not needed before.
    std::unique_ptr<journal::Recorder> journal_;
    RulesScreen rules_;
    // Built when first needed, so that the rules screen comes up without waiting for them.
    std::unique_ptr<ExerciseWindow> exercise_;
    std::unique_ptr<ExitConfirmation> confirm_;
    bool ended_ = false;
};

}  // namespace tensiq::app
