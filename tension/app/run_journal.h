#pragma once

#include <QObject>
#include <memory>
#include <string>

#include "config.h"
#include "exercise_run.h"
#include "writer.h"

namespace tensiq::app {

// Hands the run's record to the results journal: the start once the scheme is
// chosen, every judged submission, and the end. The journal's writer works on
// its own thread; what it reports comes back here on the screen's thread as a
// Saving, which the closing text must follow.
class RunJournal : public QObject {
    Q_OBJECT
  public:
    explicit RunJournal(const journal::Config& config);
    ~RunJournal() override;

    void record_start(const ExerciseRun& run);
    void record_submission(const ExerciseRun& run);
    // Once per run: after the fifth error, or when the program ends.
    void record_end(const ExerciseRun& run);

    const Saving& saving() const { return saving_; }

  signals:
    void saving_changed(const tensiq::Saving& saving);

  private:
    void take_report(const journal::Report& report);

    std::unique_ptr<journal::Writer> writer_;  // none when the journal is off
    std::string run_id_;
    int steps_ = 0;
    bool ended_ = false;
    SavingTracker tracker_;
    Saving saving_;
};

}  // namespace tensiq::app
