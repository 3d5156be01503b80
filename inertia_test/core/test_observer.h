#pragma once

#include <string>

#include "score_board.h"

namespace inermo {

struct RunResult;

// One judged formula of a task, as the results journal records it: the task's
// question, and for the complex figures also each try of their sub-steps, so
// that the run can be replayed from its seed key for key.
struct Attempt {
    int task = 0;
    std::string label;    // the AnswerLabel, "Jz=" …
    std::string formula;  // as typed, letters kept
    std::string verdict;  // what the verdict line says
    // The sub-step of a complex figure the formula answers ("расстояние h до
    // стороны B"); empty for the task's question and the centroid (its own label).
    std::string part;
};

// Hears the run as it goes, on the test's own thread; by default hears nothing.
class TestObserver {
  public:
    virtual ~TestObserver() = default;
    // `seed`: the time of day the random generator was seeded from, which gives
    // the run's dimensions again (inermo_replay --seed).
    virtual void test_started(float /*seed*/) {}
    virtual void attempt_judged(const Attempt& /*attempt*/) {}
    virtual void test_ended(const RunResult& /*result*/) {}
};

}  // namespace inermo
