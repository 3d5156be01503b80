#pragma once

#include "recorder.h"
#include "test_observer.h"

namespace inermo::app {

// Passes the test's events to the results journal's recorder: the start after
// the title screen (with the seed, from which the run can be judged again),
// every judged attempt, and the final report's counters. It hears the test on
// the test's own thread; the recorder only queues.
class JournalObserver final : public TestObserver {
  public:
    explicit JournalObserver(journal::Recorder& recorder) : recorder_(recorder) {}

    void test_started(float seed) override;
    void attempt_judged(const Attempt& attempt) override;
    void test_ended(const RunResult& result) override;

  private:
    journal::Recorder& recorder_;
};

}  // namespace inermo::app
