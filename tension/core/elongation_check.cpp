#include "elongation_check.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <random>

#include "forces.h"

namespace tensiq {
namespace {

constexpr std::uint64_t kTrialSeed = 0x5EED'E1A5'7105'0001;
constexpr std::size_t kLoadCount = 6;  // P1 P2 P3 q1 q2 q3

// Draws from the engine itself, whose sequence the standard fixes, so that
// the trials are the same with every standard library.
class Draws {
  public:
    explicit Draws(int segment) : engine_(kTrialSeed + static_cast<std::uint64_t>(segment)) {}
    double uniform(double low, double high) {
        const double unit = static_cast<double>(engine_() >> 11) * 0x1.0p-53;
        return low + (high - low) * unit;
    }
    // A whole number from low to high, as the scheme's loads are.
    float whole(int low, int high) {
        return static_cast<float>(std::floor(uniform(low, high + 1.0)));
    }

  private:
    std::mt19937_64 engine_;
};

// The loads by their position 0..5 in BarScheme::value (P1 P2 P3 q1 q2 q3).
float& load_of(BarScheme& s, std::size_t j) {
    float* loads[kLoadCount] = {&s.P1, &s.P2, &s.P3, &s.q1, &s.q2, &s.q3};
    return *loads[j];
}

// Whether load j acts along the segment: segment 1 carries P1 and q1, segment 2
// also P2 and q2, segment 3 every load.
bool acts_on(int segment, std::size_t j) {
    const int load_segment = static_cast<int>(j % 3) + 1;
    return load_segment <= segment;
}

std::size_t cell(int segment) {
    return static_cast<std::size_t>(segment - 1);
}

std::optional<double> value_of(std::string_view typed, const FormulaNames& names) {
    const std::optional<FormulaReading> reading = read_formula(typed, FormulaSum::products, names);
    if (!reading) return std::nullopt;
    return reading->value;
}

double elongation_of(const FormulaNames& names, int segment) {
    return segment_elongation(names.scheme, segment, names.compliances[cell(segment)]);
}

bool agrees_at(const Question& q, double value, const FormulaNames& names) {
    const double compliance = names.compliances[cell(q.segment)];
    return elongation_agrees(q, value, elongation_of(names, q.segment),
                             elongation_rounding(names.scheme, q.segment, compliance));
}

// How the formula writes one zero load of the scheme: +1 or -1 by its sign, 0
// left out; nullopt when no sign makes the trial agree.
std::optional<int> zero_load_sign(const Question& q, std::string_view typed,
                                  const FormulaNames& trial, std::size_t j, float magnitude) {
    FormulaNames with = trial;
    load_of(with.scheme, j) = magnitude;  // the formula sees |load| whatever its sign
    const std::optional<double> value = value_of(typed, with);
    if (!value) return std::nullopt;
    if (agrees_at(q, *value, with)) return 1;
    FormulaNames negative = with;
    load_of(negative.scheme, j) = -magnitude;
    if (agrees_at(q, *value, negative)) return -1;
    if (agrees_at(q, *value, trial)) return 0;
    return std::nullopt;
}

}  // namespace

bool elongation_agrees(const Question& q, double value, double expected, double rounding) {
    return std::fabs(value - expected) <= q.tolerance * std::fabs(expected) + rounding;
}

double elongation_rounding(const BarScheme& s, int segment, double compliance) {
    const double length = far_end(s, segment) - near_end(s, segment);
    // Each load's share of the force, as large as it may be before terms cancel.
    double loads = 0;
    for (std::size_t j = 0; j < kLoadCount; ++j) {
        if (!acts_on(segment, j)) continue;
        const double load = std::fabs(static_cast<double>(s.value(j)));
        loads += j < 3 ? load : load * s.value(6 + j - 3);
    }
    return 1e-6 * std::fabs(compliance) * length * loads;
}

std::array<FormulaNames, kElongationTrials> elongation_trials(const BarScheme& scheme,
                                                              int segment) {
    Draws draws(segment);
    std::array<FormulaNames, kElongationTrials> trials;
    for (FormulaNames& trial : trials) {
        BarScheme& s = trial.scheme;
        for (std::size_t j = 0; j < kLoadCount; ++j) {
            const float magnitude = draws.whole(5, 40);
            const float scheme_load = scheme.value(j);
            load_of(s, j) = scheme_load > 0 ? magnitude : scheme_load < 0 ? -magnitude : 0;
        }
        s.L1 = draws.whole(5, 25) / 10;
        s.L2 = draws.whole(5, 25) / 10;
        s.L3 = draws.whole(5, 25) / 10;
        // The area and compliance 1 / (E F) for a force of 5 to 80.
        const double area = draws.uniform(5, 80) / kAllowableStress;
        trial.areas[cell(segment)] = area;
        trial.compliances[cell(segment)] = 1 / (area * kElasticModulus);
    }
    return trials;
}

bool elongation_as_function(const Question& q, std::string_view typed, const BarScheme& scheme) {
    bool segment_loaded = false;
    for (std::size_t j = 0; j < kLoadCount; ++j) {
        if (scheme.value(j) != 0 && acts_on(q.segment, j)) segment_loaded = true;
    }
    Draws magnitudes(q.segment + 10);
    std::array<std::optional<int>, kLoadCount> signs{};  // of the scheme's zero loads
    for (const FormulaNames& trial : elongation_trials(scheme, q.segment)) {
        const std::optional<double> value = value_of(typed, trial);
        if (!value || !agrees_at(q, *value, trial)) return false;

        // Each zero load alone, then all of them together with the signs found.
        FormulaNames together = trial;
        FormulaNames together_expected = trial;
        bool zero_load_written = false;
        for (std::size_t j = 0; j < kLoadCount; ++j) {
            if (scheme.value(j) != 0) continue;
            const float magnitude = magnitudes.whole(5, 40);
            const std::optional<int> sign = zero_load_sign(q, typed, trial, j, magnitude);
            if (!sign || (signs[j] && *signs[j] != *sign)) return false;
            signs[j] = sign;
            if (*sign != 0 && acts_on(q.segment, j)) zero_load_written = true;
            load_of(together.scheme, j) = magnitude;
            load_of(together_expected.scheme, j) = static_cast<float>(*sign) * magnitude;
        }
        const std::optional<double> joint = value_of(typed, together);
        if (!joint || !agrees_at(q, *joint, together_expected)) return false;
        if (!segment_loaded && !zero_load_written) return false;
    }
    return true;
}

}  // namespace tensiq
