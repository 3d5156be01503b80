#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "properties.h"
#include "section.h"
#include "typed_number.h"

namespace ellipsa {

// What a question asks for, in the order of the worked method.
enum class Quantity { area, zc, yc, jz, jy, jzy, alpha0, ju, jv, iu, iv };

// How far a typed value may lie from the expected one.
enum class ToleranceRule {
    relative,         // 0.5 %
    relative_or_cm,   // 0.5 %, at least 0.01 cm
    relative_or_sum,  // 0.5 %, at least 0.5 % of Jz + Jy
    angle,            // 0.2°, any whole number of half turns apart (an axis, not a ray)
};

// The known slips: each gives the value that a student who made it would type.
enum class Slip {
    square_millimetres,     // F in mm²
    part_left_out,          // one of the parts left out (any of them)
    millimetres,            // a length in mm
    quartic_millimetres,    // a moment in mm⁴
    other_axis,             // the quantity of the other axis: zc↔yc, Jz↔Jy, Ju↔Jv, iu↔iv
    initial_axes,           // about the initial axes instead of the central ones
    no_transfer_terms,      // the parts' own moments alone
    table_axes_kept,        // a turned profile's Jx and Jy taken as the table gives them
    sign_reversed,          // Jzy or α0 with the wrong sign
    double_angle,           // 2α0
    angle_in_radians,       // α0 in radians
    minor_axis_angle,       // the angle from tg 2α0 where it points to the v axis
    difference_not_halved,  // √((Jz − Jy)² + Jzy²) under the root
    no_square_root,         // J/F
    not_divided_by_area,    // √J
};

struct SlipRule {
    Slip slip = Slip::sign_reversed;
    std::string_view message;  // one short sentence for the student
};

struct Question {
    int number = 0;
    Quantity quantity = Quantity::area;
    std::string_view asks;    // "Площадь сечения F"
    std::string_view symbol;  // "F", as the input line and the results table label it
    std::string_view unit;    // "см²"
    ToleranceRule tolerance = ToleranceRule::relative;
    std::span<const SlipRule> slips;
    host::AngleUnit angles = host::AngleUnit::radians;  // how sin, cos, tg, arctg read
};

inline constexpr int kQuestionCount = 11;
std::span<const Question> questions();
// Question 1..11 (clamped).
const Question& question(int number);

double expected_value(Quantity quantity, const SectionProperties& p);
double tolerance(const Question& q, const SectionProperties& p);
// Whether value is within the question's tolerance about target (the relative
// part taken of the target).
bool within(const Question& q, double value, double target, const SectionProperties& p);

// The value a slip gives for this section and question (the first part's, for a
// part left out, which gives one value a part); nullopt where it does not apply
// (no turned profile, a minor-axis angle where Jz > Jy).
std::optional<double> slip_value(Slip slip, const Question& q, const Section& section,
                                 const SectionProperties& p);

enum class Verdict { right, wrong, hint };

struct Judgement {
    Verdict verdict = Verdict::hint;
    double value = 0;     // the value read (right and wrong)
    std::string message;  // hint: the reader's message; wrong: the slip's sentence or empty
};

// Reads the typed text as the question's number and judges it: a text that is
// not a number (or uses a comma) is a hint and counts no error; a number off the
// mark is wrong, with the first slip of the question's table that it matches.
Judgement judge(const Question& q, std::string_view typed, const Section& section,
                const SectionProperties& p);

// A value as the results table and the key's first column show it: at most two
// decimals, trailing zeros dropped ("40", "3", "533.33", "-240").
std::string value_text(double value);

}  // namespace ellipsa
