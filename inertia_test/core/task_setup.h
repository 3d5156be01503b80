#pragma once

#include <string_view>

namespace inermo {

// The short text shown before the formula line and before the result.
using AnswerLabel = std::string_view;

inline constexpr AnswerLabel kLabelJz = "Jz=";
inline constexpr AnswerLabel kLabelJy = "Jy=";
inline constexpr AnswerLabel kLabelYc = "Yцт=";
inline constexpr AnswerLabel kLabelZc = "Zцт=";
inline constexpr AnswerLabel kLabelFormula = "Формула:";

// Whether the driver still asks its question after the set-up.
enum class TaskState {
    kAsk,
    kClosed,  // the task's own sub-steps ended it (and counted it as failed)
};

// What setting up a task yields for the question the driver then asks.
struct TaskSetup {
    float expected = 0.0F;
    AnswerLabel label = kLabelJz;
    TaskState state = TaskState::kAsk;

    static TaskSetup closed() { return {0.0F, kLabelJz, TaskState::kClosed}; }
    bool skipped() const { return state == TaskState::kClosed; }
};

}  // namespace inermo
