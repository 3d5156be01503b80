/*
 * Checks the strength calculation of a column section: section values and a task go in, and a
 * check with radius, coefficient, deviation and captions comes out, or none if the arithmetic
 * fails. The task is also changed, as phi_a may be refined for the next attempt, so the tests look
 * at it after the call.
 */
#include "section_check.h"

#include <gtest/gtest.h>

namespace buckra {
namespace {

// Leaves phi_a at its default, which the tests below rely on being 0.5.
ColumnTask task_of(float P, float L, double mu) {
    ColumnTask task;
    task.P = P;
    task.L = L;
    task.mu = mu;
    return task;
}

// The stress 800 / (0.75024 * 60e-4) is about 177721 kN/m², 11.076 % above 160000. The coefficient
// becomes the mean of 0.5 and 0.75024, that is 0.62512. The area then needed is 79.98 cm², shown
// cut to 79.
TEST(SectionCheck, SmallerMomentOfInertiaAndRefinementOfTheCoefficient) {
    // i = sqrt(1500e-8 / 60e-4) = 0.05 m, so the slenderness is 80.
    ColumnTask task = task_of(800, 4, 1);
    const auto outcome = section_check({1, 1, 60, 1500, 2000}, task);
    ASSERT_TRUE(outcome.check);
    EXPECT_NEAR(outcome.check->radius, 0.05, 1e-12);
    EXPECT_NEAR(outcome.check->phi, 0.75024, 5e-6);
    EXPECT_NEAR(outcome.check->deviation, 11.076, 5e-4);
    EXPECT_TRUE(outcome.check->refined);
    EXPECT_NEAR(task.phi_a, 0.62512, 5e-6);
    EXPECT_EQ(outcome.check->result_line, "Ошибка расчета  11%");
    EXPECT_EQ(outcome.check->area_caption, "Требуемая площадь сечения F =  79");
}

// Here I2 is the smaller, so the radius is sqrt(2000 / 100) = 4.4721 cm. Cutting -26.136 downwards
// to tenths gives -26.2, where cutting towards zero would give -26.1.
TEST(SectionCheck, LargerI1TakesI2AndCutsThePercentTowardsMinusInfinity) {
    ColumnTask task = task_of(900, 5, 0.7);
    const auto outcome = section_check({0, 0, 100, 2500, 2000}, task);
    ASSERT_TRUE(outcome.check);
    EXPECT_NEAR(outcome.check->radius, 0.044721, 1e-6);
    EXPECT_NEAR(outcome.check->deviation, -26.136, 5e-4);
    EXPECT_EQ(outcome.check->result_line, "Ошибка расчета -26.2%");
}

// Either distance being negative is enough. Unlike an arithmetic failure this still yields a
// check, which carries the message.
TEST(SectionCheck, NegativeDistanceCannotBeBuiltAndChangesNothing) {
    for (const SectionValues values :
         {SectionValues{1, -0.5, 60, 1500, 2000}, SectionValues{-1, 0, 60, 1500, 2000}}) {
        ColumnTask task = task_of(800, 4, 1);
        const auto outcome = section_check(values, task);
        ASSERT_TRUE(outcome.check);
        EXPECT_FALSE(outcome.check->realisable);
        EXPECT_EQ(outcome.check->result_line, "Сечение не может быть реализовано");
        EXPECT_TRUE(outcome.check->area_caption.empty());
        EXPECT_EQ(task.phi_a, 0.5);
    }
}

TEST(SectionCheck, DeviationWithinFivePercentKeepsTheCoefficient) {
    // With I = 25 F the radius stays 0.05 m whatever F is, so phi is fixed
    // and F can be chosen for a wanted deviation.
    ColumnTask probe = task_of(800, 4, 1);
    const double phi = section_check({0, 0, 60, 1500, 1500}, probe).check->phi;
    for (const double wanted : {4.99, -4.99, 4.9}) {
        // Solves the deviation for F: the stress 800 / (phi * F) must equal 160000 * (1 + wanted /
        // 100). The factor 1e4 turns m² into cm²; for 4.99 the area is about 63.5 cm².
        const double F = 800 / phi / (160000 * (1 + wanted / 100)) * 1e4;
        ColumnTask task = task_of(800, 4, 1);
        // The same task is used three times, so a coefficient that crept a little with each check
        // would show.
        for (int repeat = 0; repeat < 3; ++repeat) {
            const auto outcome = section_check({0, 0, F, 25 * F, 25 * F}, task);
            ASSERT_TRUE(outcome.check);
            EXPECT_NEAR(outcome.check->deviation, wanted, 1e-9);
            EXPECT_FALSE(outcome.check->refined);
            EXPECT_EQ(task.phi_a, 0.5);
            EXPECT_EQ(outcome.check->area_caption, "Требуемая площадь сечения F =  100");
        }
    }
}

TEST(SectionCheck, ArithmeticFailuresGiveNoCheckAndKeepTheCoefficient) {
    const SectionValues failing[] = {
        {0, 0, 0, 1500, 2000},    // no area
        {0, 0, -60, 1500, 2000},  // negative area under the root
        {0, 0, 60, -1500, 2000},  // negative moment
        {0, 0, 60, 0, 2000},      // zero radius
    };
    for (const SectionValues& values : failing) {
        ColumnTask task = task_of(800, 4, 1);
        EXPECT_FALSE(section_check(values, task).check) << values.F << " " << values.I1;
        EXPECT_EQ(task.phi_a, 0.5);
    }
}

}  // namespace
}  // namespace buckra
