#pragma once

// The forms of an elongation formula that the fairness table judges: right ones
// in several spellings, and throwaway ones that only a check of the value at the
// scheme's numbers would take.

#include <algorithm>
#include <string>
#include <vector>

#include "bar_scheme.h"

namespace tensiq::testing {

// One term of a segment's elongation: the load it carries and its factors.
struct ElongationTerm {
    float load;
    std::vector<std::string> factors;
};

inline std::vector<ElongationTerm> elongation_terms(const BarScheme& s, int segment) {
    switch (segment) {
        case 3:
            return {{s.P1, {"P1", "L3", "Z3"}},       {s.P2, {"P2", "L3", "Z3"}},
                    {s.P3, {"P3", "L3", "Z3"}},       {s.q1, {"q1", "L1", "L3", "Z3"}},
                    {s.q2, {"q2", "L2", "L3", "Z3"}}, {s.q3, {"HF", "q3", "L3", "L3", "Z3"}}};
        case 2:
            return {{s.P1, {"P1", "L2", "Z2"}},
                    {s.q1, {"q1", "L1", "L2", "Z2"}},
                    {s.P2, {"P2", "L2", "Z2"}},
                    {s.q2, {"HF", "q2", "L2", "L2", "Z2"}}};
        default:
            return {{s.P1, {"P1", "L1", "Z1"}}, {s.q1, {"HF", "q1", "L1", "L1", "Z1"}}};
    }
}

// How a zero load's term is written: with "+", with "-", or left out.
enum class ZeroLoads { plus, minus, left_out };

struct FormOptions {
    ZeroLoads zero_loads = ZeroLoads::plus;
    bool reversed = false;        // terms and factors in the opposite order
    bool signs_reversed = false;  // every sign the other way
};

inline std::string elongation_form(const BarScheme& s, int segment, FormOptions options) {
    std::vector<ElongationTerm> terms = elongation_terms(s, segment);
    if (options.reversed) {
        std::reverse(terms.begin(), terms.end());
        for (ElongationTerm& t : terms) std::reverse(t.factors.begin(), t.factors.end());
    }
    std::string text;
    for (const ElongationTerm& t : terms) {
        bool negative = t.load < 0;
        if (t.load == 0) {
            if (options.zero_loads == ZeroLoads::left_out) continue;
            negative = options.zero_loads == ZeroLoads::minus;
        }
        if (options.signs_reversed) negative = !negative;
        if (negative) {
            text += "-";
        } else if (!text.empty()) {
            text += "+";
        }
        for (std::size_t i = 0; i < t.factors.size(); ++i) {
            text += (i ? "*" : "") + t.factors[i];
        }
    }
    return text;
}

// Whether any load acting on the segment is not 0.
inline bool segment_loaded(const BarScheme& s, int segment) {
    for (const ElongationTerm& t : elongation_terms(s, segment)) {
        if (t.load != 0) return true;
    }
    return false;
}

}  // namespace tensiq::testing
