#pragma once

#include "task_table.h"

namespace inermo {

// The four score counters, each starting at the number of tasks it covers and lowered by 1 for
// every failed or skipped task. Reals, as the final report divides them.
struct ScoreBoard {
    float total = kTaskCount;
    float simple_figures = tasks_in(TaskGroup::kSimple);
    float double_figures = tasks_in(TaskGroup::kDouble);
    float complex_figures = tasks_in(TaskGroup::kComplex);

    float& of(TaskGroup group) {
        switch (group) {
            case TaskGroup::kSimple:
                return simple_figures;
            case TaskGroup::kDouble:
                return double_figures;
            case TaskGroup::kComplex:
                break;
        }
        return complex_figures;
    }
    float of(TaskGroup group) const { return const_cast<ScoreBoard&>(*this).of(group); }
};

// A failed or skipped task: lowers total and the counter of the task's group.
inline void count_failed_task(ScoreBoard& scores, int task) {
    scores.total -= 1;
    scores.of(task_row(task).group) -= 1;
}

}  // namespace inermo
