#pragma once

#include <span>
#include <string>
#include <string_view>

#include "bar_scheme.h"
#include "exercise_run.h"
#include "formula.h"

namespace tensiq {

// How a typed answer is read.
enum class AnswerKind {
    zero,        // a number as a whole, which must be exactly 0
    number,      // a number read the lenient way
    formula,     // a force formula, judged by its value
    elongation,  // an elongation formula (products only), judged by its value
    text,        // one of a few fixed spellings, character by character
};

// What a question asks of its segment.
enum class Asks {
    left_limit,     // the coordinate of the segment's near end (towards the free end)
    right_limit,    // the coordinate of its far end
    equation,       // the force equation N(x), judged at the mid-point
    near_force,     // the force at the near end
    far_force,      // the force at the far end
    largest_force,  // the larger absolute force of the two ends
    area,           // the area formula
    compliance,     // the compliance formula
    elongation,     // the segment's elongation
};

// How the value read is compared with the expected one.
enum class Comparison {
    exact,          // equal
    within,         // within the tolerance
    within_single,  // within the tolerance, difference and bound in single precision
    magnitude,      // absolute values within the tolerance, in single precision
    as_shown,       // within the tolerance once both are written as text and read back
    // Within tolerance × |expected| plus the rounding of the loads (which decides
    // only where the value is 0), only a formula that names the segment's
    // compliance Z, and also as a function of the symbols (elongation_check.h).
    relative_naming_z,
    spelling,  // one of the accepted texts
};

// What a right answer writes into the results table.
enum class Writes {
    nothing,
    equation,       // row "N": the formula as typed
    near_end,       // row "Nлевый" and the left value cell
    far_end,        // row "Nправый", the right value cell and the segment's diagram line
    largest_force,  // "N1MAX =" …: the number read
    area,           // " F1=" …: the accepted spelling
    // The elongation of the free end, from the answered largest forces.
    free_end_elongation,
};

struct Question {
    int number = 0;
    std::string_view text;  // shown in the message line while the question is asked
    int segment = 1;        // 1..3 from the free end: the column of the results it belongs to
    Asks asks = Asks::left_limit;
    AnswerKind kind = AnswerKind::zero;
    Comparison compare = Comparison::exact;
    double tolerance = 0;
    std::span<const std::string_view> accepted_texts;  // Comparison::spelling
    Writes writes = Writes::nothing;
    // The long elongation formulas: a wrong answer puts the typed text back into the field.
    bool keeps_typed_formula = false;
};

// Question 1..27; any other number gives question 1, as the test judges it.
const Question& question(int number);

// The value a right answer has (kinds other than text). The largest-force questions
// pick the segment end by the value cells of `results`, as the student's answers filled them.
double expected_value(const Question& question, const BarScheme& scheme,
                      const ResultsTable& results);
double expected_value(int number, const BarScheme& scheme, const ResultsTable& results);

// The area and compliance that the elongation question of a segment judges with:
// from the force at the segment's far end, or from its largest end force when the
// far end carries none (a zero compliance would accept any formula).
struct SegmentSection {
    double area = 0;
    double compliance = 0;
};
SegmentSection checked_section(const BarScheme& scheme, int segment);

// The elongation of the free end in centimetres, from the largest forces as
// answered in the results table.
double free_end_elongation(const BarScheme& scheme, const ResultsTable& results);

// A force as the screen and the answer key show it: a value within the force
// tolerance of 0 is a plain 0, never a rounding residue or "-0".
float shown_force(double force);
std::string force_text(double force);

// The names a formula typed for the question may use: the elongation questions
// also know their segment's checked area and compliance.
FormulaNames formula_names(const Question& question, const BarScheme& scheme);

// The rule of a question's check in words, for the answer key.
std::string check_rule(const Question& question);

// The verdict on a typed answer. `numbers_only`: an elongation formula whose value
// is right at the scheme's numbers but that is not the elongation as a function of
// the scheme's symbols (`Z1-Z1` where the segment does not stretch); it is refused
// with a hint and not counted as an error.
enum class Verdict { right, wrong, numbers_only };

// Judges the typed answer to question 1..27; a right answer also writes the cells
// the question fills (and the free-end elongation after the last question).
Verdict judge_answer(int number, std::string_view typed, const BarScheme& scheme,
                     ResultsTable& results);

// Whether judge_answer finds the answer right.
bool check_answer(int number, std::string_view typed, const BarScheme& scheme,
                  ResultsTable& results);

}  // namespace tensiq
