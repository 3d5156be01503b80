// Hands the run's record to the results journal: the start once the task is
// shown, each recalculation of a complete set, and the outcome when the window
// closes. The journal's writer works on its own thread; nothing here waits for it.
#pragma once

#include <memory>
#include <string>

#include "column_exercise.h"
#include "config.h"
#include "writer.h"

namespace buckra::app {

class RunJournal {
  public:
    explicit RunJournal(const journal::Config& config);
    ~RunJournal();

    // After every event of the screen.
    void after_event(const ColumnExercise& exercise);
    // Once, when the run ends.
    void record_end(const ColumnExercise& exercise);

  private:
    std::unique_ptr<journal::Writer> writer_;  // none when the journal is off
    std::string run_id_;
    int seen_recalculations_ = 0;
    int steps_ = 0;
    bool ended_ = false;
};

}  // namespace buckra::app
