#include "beam.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "independent_beam.h"
#include "variants.h"

namespace progib::testing {
namespace {

double rounded(double value, int decimals) {
    const double factor = std::pow(10.0, decimals);
    return std::round(value * factor) / factor;
}

// The worked example of the topic: a simple beam of 4 м under q = 10 кН/м, I-beam № 20.
Beam example_beam() {
    Beam beam;
    beam.kind = BeamKind::simple;
    beam.length = 4;
    beam.span = 4;
    beam.load = DistributedLoad{0, 4, -10};
    beam.rigidity = rigidity(1840);
    return beam;
}

TEST(ExamplePage, RigidityReactionsAndInitialParameter) {
    const SolvedBeam solved(example_beam());
    EXPECT_DOUBLE_EQ(solved.beam().rigidity, 3680);
    EXPECT_DOUBLE_EQ(solved.reactions().a, 20);
    EXPECT_DOUBLE_EQ(solved.reactions().b, 20);
    EXPECT_EQ(solved.start().v0, 0);
    // "EJθ0 = −26.67", "θA = −7.25·10⁻³ рад", "θB = +7.25·10⁻³ рад".
    EXPECT_EQ(rounded(solved.start().theta0 * 3680, 2), -26.67);
    EXPECT_EQ(rounded(solved.rotation(0) * 1e3, 2), -7.25);
    EXPECT_EQ(rounded(solved.rotation(4) * 1e3, 2), 7.25);
}

TEST(ExamplePage, ShapeOfTheDeflectedAxisAndTheGreatestDeflection) {
    const SolvedBeam solved(example_beam());
    // The page's table "z, м / v, мм".
    const double page[][2] = {{0, 0},       {0.5, -3.52}, {1, -6.45},   {1.5, -8.39}, {2, -9.06},
                              {2.5, -8.39}, {3, -6.45},   {3.5, -3.52}, {4, 0}};
    for (const auto& [z, v_mm] : page) {
        EXPECT_EQ(rounded(solved.deflection(z) * 1e3, 2) + 0.0, v_mm) << "z = " << z;
    }
    const GreatestDeflection greatest = greatest_deflection(solved);
    EXPECT_NEAR(greatest.z, 2, 1e-9);
    // "5ql⁴/(384EJ) = 9.06·10⁻³ м".
    EXPECT_NEAR(greatest.value, -5.0 * 10 * 256 / (384 * 3680), 1e-12);
    EXPECT_EQ(rounded(greatest.value * 1e3, 2), -9.06);
    // "[v] = 4/200 = 0.02 м = 20 мм > 9.06 мм — условие выполнено."
    EXPECT_LT(std::fabs(greatest.value), 4.0 / 200);
}

TEST(ExamplePage, AddedForceChangesOnlyItsTermAndRA) {
    Beam beam = example_beam();
    beam.force = PointForce{1, -20};
    const SolvedBeam solved(beam);
    EXPECT_DOUBLE_EQ(solved.reactions().a, 35);  // "R A станет равной 35 кН"
    // The term −20(z − 1)³/6 for z > 1, the rest as before with the new RA and θ0.
    const SolvedBeam plain(example_beam());
    for (double z : {0.5, 1.0, 2.5, 3.75}) {
        const double ej = 3680;
        const double expected = solved.start().theta0 * ej * z + 35 * z * z * z / 6 -
                                10 * std::pow(z, 4) / 24 -
                                (z > 1 ? 20 * std::pow(z - 1, 3) / 6 : 0);
        EXPECT_NEAR(solved.deflection(z) * ej, expected, 1e-9) << z;
    }
}

// The formulas of the method against twice-integrated M/EJ from the cut's own
// equilibrium, with the boundary conditions, on variants of every kind and load.
class IntegratedAxis : public ::testing::TestWithParam<VariantRows> {};

TEST_P(IntegratedAxis, AgreesWithTheInitialParameterFormulas) {
    const Task task = make_task(GetParam());
    const SolvedBeam solved(task.beam);
    const IndependentAxis axis(task.beam);
    double largest = 0;
    for (int i = 0; i <= 200; ++i) {
        largest = std::max(largest, std::fabs(axis.deflection(task.beam.length * i / 200)));
    }
    const double largest_rotation = axis.largest_rotation();
    const double largest_moment = axis.largest_moment();
    for (int i = 0; i <= 200; ++i) {
        const double z = task.beam.length * i / 200;
        EXPECT_NEAR(solved.deflection(z), axis.deflection(z), 1e-6 * largest) << "z = " << z;
        EXPECT_NEAR(solved.rotation(z), axis.rotation(z), 1e-6 * largest_rotation) << "z = " << z;
        EXPECT_NEAR(solved.moment(z), axis.moment_right_of(z), 1e-9 * largest_moment)
            << "z = " << z;
    }
    // The greatest deflection by a fine search of v(z).
    const GreatestDeflection greatest = greatest_deflection(solved);
    double best_z = 0, best_v = 0;
    for (int i = 0; i <= 100000; ++i) {
        const double z = task.beam.length * i / 100000;
        const double v = axis.deflection(z);
        if (std::fabs(v) > std::fabs(best_v)) {
            best_v = v;
            best_z = z;
        }
    }
    EXPECT_NEAR(greatest.z, best_z, 1e-4 * task.beam.length);
    EXPECT_NEAR(greatest.value, best_v, 1e-6 * std::fabs(best_v));
}

// Rows: kind, length, section, ratio, load set, F, F's place, q and its extent, M and its place.
INSTANTIATE_TEST_SUITE_P(
    Variants, IntegratedAxis,
    ::testing::Values(VariantRows{0, 1, 2, 0, 5, 2, 1, 13, 3},   // simple: F, part q, M at B
                      VariantRows{0, 3, 0, 1, 2, 4, 3, 8, 0},    // simple: F at 3l/4, q to l
                      VariantRows{1, 0, 4, 0, 5, 0, 3, 6, 5},    // overhang: F at the end, q, M
                      VariantRows{1, 2, 7, 1, 1, 0, 0, 19, 0},   // overhang: q over the span half
                      VariantRows{2, 1, 3, 0, 5, 3, 0, 15, 2},   // cantilever: F, q, M inside
                      VariantRows{2, 3, 1, 1, 3, 1, 3, 0, 1}));  // cantilever: F at the end, M

}  // namespace
}  // namespace progib::testing
