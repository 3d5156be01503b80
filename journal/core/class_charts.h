#pragma once

#include <string>
#include <vector>

#include "class_statistics.h"

namespace journal {

// The class's charts as plain data: what the window shows with Qt Charts and
// the printed report draws, from the same numbers.
struct ChartPoint {
    std::string label;  // a category or an x value as shown under the axis
    double value = 0;
    friend bool operator==(const ChartPoint&, const ChartPoint&) = default;
};

enum class ChartKind { bars, line };

struct ChartData {
    ChartKind kind = ChartKind::bars;
    std::string title;
    std::string axis_x;
    std::string axis_y;
    std::vector<ChartPoint> points;
    bool percent = false;  // values are shares, 0…100
};

// Wrong-answer share by question, in %; a label is the question's number with
// the exercise's letter when several exercises are shown ("t3", "i12").
ChartData wrong_share_chart(const QuestionReport& report);
// How many students needed 1, 2, … runs for their first success (all exercises
// asked for together).
ChartData attempts_chart(const ClassProgress& progress);
ChartData runs_per_day_chart(const DayCounts& days);
ChartData inermo_chart(const FigureCounts& percentages);

// A question's short name under a bar: its number, or its text when it has none.
std::string question_label(const QuestionStatistics& question, bool with_program);

}  // namespace journal
