#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "solution.h"
#include "variant_table.h"

namespace epyura {

// What a question asks.
enum class Asks {
    reaction_a,            // RA
    reaction_b,            // RB
    fixed_moment,          // MA of a cantilever's fixed end
    shear_start,           // Qy just right of a section's start
    shear_end,             // Qy just left of its end
    moment_start,          // Mz just right of a section's start
    moment_end,            // Mz just left of its end
    zero_shear,            // z0, where Qy = 0 in the section
    moment_at_zero_shear,  // Mz at z0
    largest_moment,        // |Mz|max along the beam
    ibeam,                 // the I-beam number from the strength condition
};

// How a typed value is compared with the expected one.
enum class Tolerance {
    relative,  // 0.5 % of the expected value, at least 0.01 (кН or кН·м)
    length,    // within 0.005 м
    exact,     // the profile number as it stands in the table
};

// A known slip: a wrong answer that a named mistake gives.
enum class Slip {
    sign_reversed,
    other_reaction,      // the other support's reaction: arms measured from the wrong support
    arms_from_free_end,  // a fixed end's moment with arms from the free end
    force_left_out,      // F left out
    load_left_out,       // q left out
    couple_left_out,     // M left out
    reaction_left_out,   // a reaction left out of the cut-off part
    other_side,          // the value on the other side of the point
    half_dropped,        // q's moment taken as q·z² instead of q·z²/2
    newtons,             // in Н or Н·м instead of кН
    tenfold,             // ten times too large
    tenth,               // ten times too small
    from_section_start,  // z0 measured from the section's start
    from_right_end,      // z0 measured from the right end
    signed_largest,      // |Mz|max typed with a minus
    largest_at_border,   // the largest |Mz| at section borders, missing the extremum
    without_a_profiles,  // the lightest profile when the "а" numbers are left out
    heavier_profile,     // a profile that passes, but a lighter one does too
    weaker_profile,      // a profile whose Wz is below the required one
};

struct SlipRow {
    Slip slip;
    std::string_view message;  // one short sentence naming the mistake
};

// One row of the question table: everything about a kind of question.
struct QuestionKind {
    Asks asks;
    std::string_view unit;  // as shown after the question: "кН", "кН·м", "м", ""
    Tolerance tolerance;
    std::span<const SlipRow> slips;  // in the order they are tried
};
const QuestionKind& question_kind(Asks asks);
std::span<const QuestionKind> question_table();

// The cells of the results that a right answer fills (see Results in exercise_run.h).
enum class Cell { none, shear_start, shear_end, moment_start, moment_end };

// One question of the student's sequence.
struct Question {
    Asks asks = Asks::reaction_a;
    int section = -1;  // 0-based; -1 for the questions about the whole beam
    double z = 0;      // the cross-section asked about (zero_shear: where z0 lies)
    double expected = 0;
    std::string expected_text;  // the profile number ("20а"), for Asks::ibeam
    std::string text;           // shown to the student
    std::string subject;        // what is asked, in a few words, for the journal
};

// The questions in the order asked: the reactions, then section by section the
// values just right of each point where Qy or Mz jumps and just left of the
// next point (Qy of an unloaded section once, as it is constant), z0 and Mz
// there where Qy changes sign, |Mz|max and the I-beam.
std::vector<Question> question_sequence(const Variant& variant, const Solution& solution);

// The roman number of a section: "I", "II", "III".
std::string_view section_name(int section);

// A value as the screens and the key write it: at most three decimals, no
// trailing zeros, a minus sign "−" for the screens (ascii "-" with ascii = true).
std::string value_text(double value, bool ascii = false);

// The wrong value a slip gives for a question, or nullopt where the slip does
// not apply or gives the right value itself.
std::optional<double> slip_value(Slip slip, const Question& question, const Variant& variant,
                                 const Solution& solution);

// Whether the typed value is within the question's tolerance of a value.
bool within_tolerance(const Question& question, double typed, double value);

// The tolerance in words, for the key: "0.5 %, не меньше 0.01", "0.005 м", "точно".
std::string_view tolerance_text(Tolerance tolerance);

// The unit and tolerance of a question as the screen states them beside the input line:
// "Ответ в кН; допуск 0.5 %, но не меньше 0.01 кН".
std::string answer_terms(const Question& question);

}  // namespace epyura
