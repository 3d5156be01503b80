#pragma once

#include <array>
#include <cmath>
#include <string_view>

namespace inermo {

// The groups the final report marks apart.
enum class TaskGroup { kSimple, kDouble, kComplex };

// The figure a task draws and sets up.
enum class Figure {
    kWideRectangle,  // A along the horizontal axis is the longer side
    kTallRectangle,  // A is the shorter side
    kCircle,
    kHoledRectangle,  // a rectangular or a round hole, drawn at random
    kCentredStack,    // three stacked rectangles, centred, with centroid and distance steps
    kAlignedStack,    // the same aligned left or right at random
};

// The quantity the driver's question asks for.
enum class Asked {
    kJz,
    kJy,
    kJzOrJy,  // drawn at random with the figure
};

// How a typed value meets the value sought.
enum class Comparison {
    kRelative,           // |1 - value/sought| < 0.01
    kRelativeMagnitude,  // the same for the value's absolute value
};

struct TaskRow {
    int number;
    Figure figure;
    Asked asks;
    Comparison comparison;
    TaskGroup group;
};

inline constexpr std::array<TaskRow, 13> kTasks = {{
    {1, Figure::kWideRectangle, Asked::kJz, Comparison::kRelative, TaskGroup::kSimple},
    {2, Figure::kWideRectangle, Asked::kJy, Comparison::kRelative, TaskGroup::kSimple},
    {3, Figure::kTallRectangle, Asked::kJz, Comparison::kRelative, TaskGroup::kSimple},
    {4, Figure::kTallRectangle, Asked::kJy, Comparison::kRelative, TaskGroup::kSimple},
    {5, Figure::kCircle, Asked::kJz, Comparison::kRelative, TaskGroup::kSimple},
    {6, Figure::kCircle, Asked::kJy, Comparison::kRelative, TaskGroup::kSimple},
    {7, Figure::kHoledRectangle, Asked::kJzOrJy, Comparison::kRelative, TaskGroup::kDouble},
    {8, Figure::kHoledRectangle, Asked::kJzOrJy, Comparison::kRelative, TaskGroup::kDouble},
    {9, Figure::kHoledRectangle, Asked::kJzOrJy, Comparison::kRelative, TaskGroup::kDouble},
    {10, Figure::kHoledRectangle, Asked::kJzOrJy, Comparison::kRelative, TaskGroup::kDouble},
    {11, Figure::kCentredStack, Asked::kJz, Comparison::kRelative, TaskGroup::kComplex},
    {12, Figure::kAlignedStack, Asked::kJy, Comparison::kRelative, TaskGroup::kComplex},
    {13, Figure::kAlignedStack, Asked::kJz, Comparison::kRelative, TaskGroup::kComplex},
}};

inline constexpr int kTaskCount = static_cast<int>(kTasks.size());

// Task 1-13.
constexpr const TaskRow& task_row(int number) {
    return kTasks.at(static_cast<std::size_t>(number - 1));
}

constexpr int tasks_in(TaskGroup group) {
    int count = 0;
    for (const TaskRow& row : kTasks) count += row.group == group ? 1 : 0;
    return count;
}

// The final report's line of each group, in the order it prints them.
struct GroupRow {
    TaskGroup group;
    std::string_view report_format;
};

inline constexpr std::array<GroupRow, 3> kGroups = {{
    {TaskGroup::kSimple, "   Оценка по простым фигурам      :###%"},
    {TaskGroup::kDouble, "   Оценка по двойным фигурам      :###%"},
    {TaskGroup::kComplex, "   Оценка по сложным фигурам      :###%"},
}};

// The acceptance test, worked out in double precision so that a value exactly 1 % off is
// rejected. A sought value of exactly 0 cannot be met relatively (a distance can be 0 when the
// centroid lies in a side's middle); it is met by any value within 0.01 of it.
inline bool is_accepted(float value, float sought, Comparison comparison = Comparison::kRelative) {
    constexpr double kTolerance = 0.01;
    const double typed = comparison == Comparison::kRelativeMagnitude
                             ? std::fabs(static_cast<double>(value))
                             : static_cast<double>(value);
    if (sought == 0.0F) return typed > -kTolerance && typed < kTolerance;
    const double deviation = 1.0 - typed / static_cast<double>(sought);
    return deviation > -kTolerance && deviation < kTolerance;
}

}  // namespace inermo
