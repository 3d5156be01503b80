#pragma once

#include <QObject>
#include <memory>

#include "exercise_run.h"
#include "exercise_window.h"
#include "recorder.h"
#include "small_screens.h"

namespace ellipsa::app {

// The program's three screens around one run of the exercise: it forwards the
// student's actions to the run, records them in the results journal and shows
// exactly the screen the run is on.
class EllipsaApp : public QObject {
    Q_OBJECT
  public:
    EllipsaApp();

    void start();

    const ExerciseRun& run() const { return run_; }
    RulesScreen& rules_screen() { return rules_; }
    ExerciseWindow& exercise_window();
    ExitConfirmation& exit_confirmation();

  signals:
    void ended();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void show_current_screen();
    void after_answer();
    journal::Recorder& run_journal();
    void take_saving(const journal::Saving& saving);
    void record_answer();
    void record_end();

    ExerciseRun run_;
    // Opened once the rules screen is painted (or when the test begins, if sooner).
    std::unique_ptr<journal::Recorder> journal_;
    RulesScreen rules_;
    std::unique_ptr<ExerciseWindow> exercise_;
    std::unique_ptr<ExitConfirmation> confirm_;
    bool ended_ = false;
};

}  // namespace ellipsa::app
