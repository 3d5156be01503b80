#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "variants.h"

namespace progib {

// What a question asks; the table in questions.cpp gives each its text, unit,
// tolerance and known slips.
enum class Asks {
    rigidity,             // EJz
    support_a,            // RA of a beam on two supports
    support_b,            // RB
    clamp_force,          // RA of the cantilever's clamp
    clamp_couple,         // MA of the clamp
    initial_rotation,     // θ0 from v = 0 at B (v0 = 0 is given)
    deflection,           // v at a named point
    rotation,             // θ at support B or at the cantilever's free end
    greatest_deflection,  // v with the greatest magnitude
    greatest_place,       // its z
    stiffness,            // the choice "выполнено" / "не выполнено"
};

// The known slips a wrong value is compared with.
enum class Slip {
    sign,                     // the sign reversed
    jz_in_cm4,                // Jz left in см⁴
    power_of_ten,             // a unit off by a power of ten
    thousandths_left_out,     // a rotation typed in рад instead of 10⁻³ рад
    degrees,                  // degrees for radians
    not_divided_by_rigidity,  // EJ·v or EJ·θ typed
    term_left_out,            // one load or reaction left out of the sums
    cut_load_not_closed,      // the opposite load after q's end left out
    other_support,            // the lever arms taken about the wrong support
    lever_from_free_end,      // the clamp's moment with levers from the free end
    from_right_end,           // z measured from the right end
};

// One question of the table, before it is posed for a task.
struct QuestionRow {
    Asks asks = Asks::rigidity;
    std::string_view unit;         // shown beside the input; empty for the choice
    std::string_view caption;      // the results table's row
    double scale = 1;              // SI value × scale = the value typed
    double relative = 0.01;        // relative tolerance
    double floor = 0;              // absolute tolerance near zero, in the typed unit
    bool place_tolerance = false;  // the tolerance is 0.01·l instead
    std::span<const Slip> slips;
};

std::span<const QuestionRow> question_table();
const QuestionRow& row_of(Asks asks);

// A wrong value that a known slip gives, with the sentence naming it.
struct SlipValue {
    double value = 0;  // in the typed unit
    std::string message;
};

// A question as the student's task poses it.
struct PosedQuestion {
    int number = 0;  // 1-based, in the run's sequence
    Asks asks = Asks::rigidity;
    double z = 0;         // the section asked about (deflections, rotations)
    std::string text;     // the message line
    std::string subject;  // "EJz", "v(1.2)": what is asked, for the journal
    std::string caption;  // the results table's row, "v(1.2), мм"
    std::string unit;
    double expected = 0;   // in the typed unit (the stiffness question: 1 met, 0 not met)
    double tolerance = 0;  // absolute, in the typed unit
    double relative = 0;   // the relative part, which also bounds a slip's value
    std::vector<SlipValue> slips;
    bool is_choice() const { return asks == Asks::stiffness; }
};

// The named points whose deflection is asked: the quarter points of the span
// (of the cantilever: those inside it), F's point when it is none of them, and
// an overhang's end.
std::vector<double> named_points(const Beam& beam);

// The whole sequence for the task, numbered from 1.
std::vector<PosedQuestion> pose_questions(const Task& task);

// The texts of the stiffness choice.
inline constexpr std::string_view kCheckMet = "выполнено";
inline constexpr std::string_view kCheckNotMet = "не выполнено";

}  // namespace progib
