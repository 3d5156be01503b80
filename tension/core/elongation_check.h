#pragma once

#include <array>
#include <string_view>

#include "bar_scheme.h"
#include "formula.h"
#include "questions.h"

namespace tensiq {

// Whether an elongation formula's value agrees with the expected one: within the
// question's share of it, plus `rounding` (what single-precision loads leave where
// the elongation is 0).
bool elongation_agrees(const Question& question, double value, double expected, double rounding);

// The rounding allowance of a segment's elongation: a millionth of the sum of the
// loads acting on it (the distributed ones times their lengths) times its length
// and the compliance, which bounds what single precision leaves where terms cancel.
double elongation_rounding(const BarScheme& scheme, int segment, double compliance);

// How many further assignments of the named quantities a formula is tried at.
inline constexpr int kElongationTrials = 5;

// The assignments an elongation formula is tried at, besides the scheme: every
// load, length, area and compliance of the segment drawn afresh (the same draws
// for every run), loads keeping the sign of the scheme's; a zero load of the
// scheme stays 0 here (elongation_as_function tries it separately).
std::array<FormulaNames, kElongationTrials> elongation_trials(const BarScheme& scheme, int segment);

// Whether the formula is the segment's elongation as a function of the names it
// may use, not only at the scheme's numbers: at every trial it agrees with the
// elongation computed for the trial's values. A zero load of the scheme may be
// left out or written with either sign, but not every load of a segment that
// carries none may be left out (`Z1-Z1` is not an elongation).
bool elongation_as_function(const Question& question, std::string_view typed,
                            const BarScheme& scheme);

}  // namespace tensiq
