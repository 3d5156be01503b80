#pragma once

#include <QObject>
#include <memory>

#include "exercise_run.h"
#include "exercise_window.h"
#include "exit_confirmation.h"
#include "recorder.h"
#include "rules_screen.h"

namespace progib::app {

// The program's three screens around one run: it forwards the student's
// actions to the run, records them in the results journal and shows exactly
// the screen the run is on.
class ProgibApp : public QObject {
    Q_OBJECT
  public:
    ProgibApp();

    void start();

    const ExerciseRun& run() const { return run_; }
    RulesScreen& rules_screen() { return rules_; }
    // Built when first needed, so that the rules screen comes up without waiting for them.
    ExerciseWindow& exercise_window();
    ExitConfirmation& exit_confirmation();

  signals:
    void ended();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void show_current_screen();
    // Records the answer the run just judged and shows what follows from it.
    void after_judging();
    journal::Recorder& run_journal();
    void record_end();
    void take_saving(const journal::Saving& saving);

    ExerciseRun run_;
    // Opened once the rules screen is on the display, or when the test begins.
    std::unique_ptr<journal::Recorder> journal_;
    RulesScreen rules_;
    std::unique_ptr<ExerciseWindow> exercise_;
    std::unique_ptr<ExitConfirmation> confirm_;
    bool ended_ = false;
};

}  // namespace progib::app
