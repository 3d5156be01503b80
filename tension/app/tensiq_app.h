#pragma once

#include <QObject>
#include <memory>

#include "exercise_run.h"
#include "exercise_window.h"
#include "exit_confirmation.h"
#include "rules_screen.h"
#include "run_journal.h"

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

  private:
    void show_current_screen();
    void after_answer();

    ExerciseRun run_;
    RunJournal journal_{journal::load_config()};
    RulesScreen rules_;
    // Built when first needed, so that the rules screen comes up without waiting for them.
    std::unique_ptr<ExerciseWindow> exercise_;
    std::unique_ptr<ExitConfirmation> confirm_;
    bool ended_ = false;
};

}  // namespace tensiq::app
