#pragma once

#include <memory>
#include <string>

#include "config.h"
#include "test_observer.h"
#include "writer.h"

namespace inermo::app {

// Hands the test's record to the results journal: the start after the title
// screen, every judged attempt, and the final report's counters. It hears the
// test on the test's own thread and only queues: the writer has a thread of its own.
class RunJournal final : public TestObserver {
  public:
    explicit RunJournal(const journal::Config& config);
    ~RunJournal() override;

    void test_started() override;
    void attempt_judged(const Attempt& attempt) override;
    void test_ended(const RunResult& result) override;

  private:
    std::unique_ptr<journal::Writer> writer_;  // none when the journal is off
    std::string run_id_;
    int steps_ = 0;
};

}  // namespace inermo::app
