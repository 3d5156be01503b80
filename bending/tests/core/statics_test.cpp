// Every answer of a variant checked by statics that does not use the core's
// formulas: equilibrium of the whole beam, of the part right of each cut, and
// Mz as the integral of Qy.
#include <gtest/gtest.h>

#include <cmath>

#include "questions.h"
#include "right_part_statics.h"
#include "solution.h"
#include "variant_table.h"

namespace epyura {
namespace {

// One key per layout, each with other lengths, loads and directions, and the
// overhang and cantilever layouts once more with q over their other span.
const std::array<int, kColumnCount> kRows[] = {
    {0, 2, 3, 0, 1, 6, 0, 5, 0}, {1, 4, 1, 6, 7, 2, 3, 2, 1}, {2, 7, 6, 1, 3, 5, 6, 4, 2},
    {3, 1, 2, 7, 5, 0, 4, 6, 3}, {4, 3, 5, 2, 2, 7, 1, 1, 6}, {5, 6, 0, 4, 4, 3, 7, 3, 5},
    {6, 0, 7, 5, 6, 1, 5, 7, 0}, {7, 5, 4, 3, 0, 4, 2, 0, 7}, {3, 0, 0, 0, 7, 7, 7, 1, 7},
    {5, 7, 7, 7, 0, 0, 0, 6, 1}, {6, 3, 3, 3, 3, 3, 3, 2, 5}, {7, 2, 6, 5, 1, 6, 7, 5, 4},
};

class Statics : public ::testing::TestWithParam<std::array<int, kColumnCount>> {};

TEST_P(Statics, WholeBeamIsInEquilibrium) {
    const Variant v = variant_for_rows(GetParam());
    const Reactions r = reactions(v.beam);
    for (double z0 : {0.0, v.beam.length() / 3, v.beam.length()}) {
        const test::Loads sum = test::all_loads(v.beam, r, z0);
        EXPECT_NEAR(sum.force, 0, 1e-9);   // ΣY = 0
        EXPECT_NEAR(sum.moment, 0, 1e-9);  // ΣM = 0 about z0
    }
}

TEST_P(Statics, EveryAnswerFromThePartRightOfTheCut) {
    const Variant v = variant_for_rows(GetParam());
    const Solution s = solve(v.beam);
    const Reactions& r = s.reactions;
    for (const Question& q : question_sequence(v, s)) {
        SCOPED_TRACE(q.subject);
        switch (q.asks) {
            case Asks::shear_start:
            case Asks::moment_start:
            case Asks::shear_end:
            case Asks::moment_end: {
                const bool end = q.asks == Asks::shear_end || q.asks == Asks::moment_end;
                const InternalForces f = test::from_right_part(v.beam, r, q.z, end);
                const bool shear = q.asks == Asks::shear_start || q.asks == Asks::shear_end;
                EXPECT_NEAR(q.expected, shear ? f.shear : f.moment, 1e-9);
                break;
            }
            case Asks::zero_shear:
                EXPECT_NEAR(test::from_right_part(v.beam, r, q.expected, true).shear, 0, 1e-9);
                break;
            case Asks::moment_at_zero_shear:
                EXPECT_NEAR(q.expected, test::from_right_part(v.beam, r, q.z, true).moment, 1e-9);
                break;
            case Asks::largest_moment: {
                // The largest |Mz| over a fine grid, never above the answer and close to it.
                double largest = 0;
                for (double z = 0; z <= v.beam.length() + 1e-9; z += 0.001) {
                    for (bool left : {true, false}) {
                        const double m = test::from_right_part(v.beam, r, z, left).moment;
                        largest = std::max(largest, std::abs(m));
                    }
                }
                EXPECT_LE(largest, q.expected + 1e-9);
                EXPECT_NEAR(largest, q.expected, 0.01);
                break;
            }
            default:
                break;
        }
    }
}

TEST_P(Statics, MomentIsTheIntegralOfShear) {
    const Variant v = variant_for_rows(GetParam());
    const Solution s = solve(v.beam);
    for (const SectionSolution& section : s.sections) {
        const double area = test::shear_integral(v.beam, s.reactions, section.from, section.to);
        EXPECT_NEAR(section.end.moment - section.start.moment, area, 1e-6)
            << section.from << " … " << section.to;
        if (section.zero_shear) {
            const double part =
                test::shear_integral(v.beam, s.reactions, section.from, *section.zero_shear);
            EXPECT_NEAR(section.moment_at_zero_shear - section.start.moment, part, 1e-6);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Variants, Statics, ::testing::ValuesIn(kRows));

}  // namespace
}  // namespace epyura
