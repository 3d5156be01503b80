#pragma once

#include <string>
#include <string_view>

namespace inermo {

inline constexpr int kTaskCount = 13;

// The short text shown before the formula line and before the result.
using AnswerLabel = std::string_view;

inline constexpr AnswerLabel kLabelJz = "Jz=";
inline constexpr AnswerLabel kLabelJy = "Jy=";
inline constexpr AnswerLabel kLabelYc = "Yцт=";
inline constexpr AnswerLabel kLabelZc = "Zцт=";
inline constexpr AnswerLabel kLabelFormula = "Формула:";

// The expected value that marks a task closed by its own sub-steps.
inline constexpr float kSkippedTask = -1234.0F;

// What setting up a task yields for the question the driver then asks.
struct TaskSetup {
    float expected = 0.0F;
    AnswerLabel label = kLabelJz;

    bool skipped() const { return expected == kSkippedTask; }
};

// The relative acceptance test: |1 - value/expected| < 0.01, worked out in double precision so
// that a value exactly 1 % off is rejected. An expected value of exactly 0 cannot be met
// relatively; it is met by any value within 0.01 of it.
inline bool is_accepted(float value, float expected) {
    constexpr double kTolerance = 0.01;
    if (expected == 0.0F) return value > -kTolerance && value < kTolerance;
    const double deviation = 1.0 - static_cast<double>(value) / static_cast<double>(expected);
    return deviation > -kTolerance && deviation < kTolerance;
}

}  // namespace inermo
