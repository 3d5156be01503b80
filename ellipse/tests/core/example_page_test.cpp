// The worked example of the topic's page: an angle of two plates, 2×12 upright
// and 8×2 along the bottom, with the initial axes through its outer corner.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "properties.h"
#include "questions.h"
#include "variant_table.h"

namespace ellipsa {
namespace {

// Row 0 of letter 1 is the angle of two plates; rows 6, 2, 2, 6 of letters 2..5
// are the page's thickness 2, height 12, length 8 and thickness 2.
constexpr Rows kPageRows = {0, 6, 2, 2, 6, 0, 0, 0, 0};

Section page_section() {
    Part upright;
    upright.width = 2;
    upright.height = 12;
    Part bottom;
    bottom.z = 2;
    bottom.width = 8;
    bottom.height = 2;
    return {upright, bottom};
}

TEST(ExamplePage, TheVariantTableHoldsThePagesSection) {
    const std::optional<Task> task = task_for_rows(kPageRows);
    ASSERT_TRUE(task);
    EXPECT_EQ(task->used_rows, kPageRows);
    EXPECT_EQ(variant_text(*task), "уголок из двух листов: лист 2×12, лист 8×2");
    const std::optional<Task> by_surname = choose_task("АЖВВЖ");
    ASSERT_TRUE(by_surname);
    EXPECT_EQ(by_surname->key, "АЖВВЖАЖВВ");
    EXPECT_EQ(variant_text(*by_surname), variant_text(*task));
}

// Every figure the page prints, to the digits it prints them.
TEST(ExamplePage, ThePagesNumbers) {
    const SectionProperties p = section_properties(page_section());
    const struct {
        const char* printed;
        double value;
        int decimals;
    } figures[] = {
        {"40", p.area, 0},
        {"3.0", p.zc, 1},
        {"4.0", p.yc, 1},
        {"533.33", p.jz, 2},
        {"333.33", p.jy, 2},
        {"-240", p.jzy, 0},
        {"33.69", p.alpha0, 2},
        {"693.33", p.ju, 2},
        {"173.33", p.jv, 2},
        {"4.16", p.iu, 2},
        {"2.08", p.iv, 2},
        {"866.67", p.ju + p.jv, 2},
        {"866.67", p.jz + p.jy, 2},
        {"433.33", (p.jz + p.jy) / 2, 2},
        {"260", p.ju - (p.jz + p.jy) / 2, 0},
    };
    for (const auto& f : figures) {
        char text[32];
        std::snprintf(text, sizeof text, "%.*f", f.decimals, f.value);
        EXPECT_STREQ(text, f.printed) << f.value;
    }
    // tg 2α0 = 480 / 200 = 2.4, and 2α0 = 67.38°.
    EXPECT_NEAR(-2 * p.jzy / (p.jz - p.jy), 2.4, 1e-12);
    EXPECT_NEAR(2 * p.alpha0, 67.38, 0.005);
}

// The page checks which axis has the maximum by putting α0 into the formula of Ju:
// 369.23 + 102.56 + 221.54 = 693.33, and Juv vanishes there.
TEST(ExamplePage, TheSubstitutionOfTheAngle) {
    const SectionProperties p = section_properties(page_section());
    const double c = std::cos(radians(p.alpha0));
    const double s = std::sin(radians(p.alpha0));
    EXPECT_NEAR(p.jz * c * c, 369.23, 0.005);
    EXPECT_NEAR(p.jy * s * s, 102.56, 0.005);
    EXPECT_NEAR(-p.jzy * std::sin(radians(2 * p.alpha0)), 221.54, 0.005);
    const TurnedMoments turned = turned_moments(p.jz, p.jy, p.jzy, p.alpha0);
    EXPECT_NEAR(turned.ju, p.ju, 1e-9);
    EXPECT_NEAR(turned.jv, p.jv, 1e-9);
    EXPECT_NEAR(turned.juv, 0, 1e-9);
}

// The page's answers, typed as a student following the page would type them.
TEST(ExamplePage, ThePagesWorkingIsRight) {
    const Section section = page_section();
    const SectionProperties p = section_properties(section);
    const char* typed[kQuestionCount] = {
        "24 + 16",
        "(24*1 + 16*6)/40",
        "(24*6 + 16*1)/40",
        "2*12^3/12 + 24*2^2 + 8*2^3/12 + 16*(-3)^2",
        "12*2^3/12 + 24*(-2)^2 + 2*8^3/12 + 16*3^2",
        "24*(-2)*2 + 16*3*(-3)",
        "arctg(2.4)/2",
        "433.33 + sqrt(100^2 + 240^2)",
        "433.33 - 260",
        "sqrt(693.33/40)",
        "2.08",
    };
    for (int n = 1; n <= kQuestionCount; ++n) {
        const Judgement j = judge(question(n), typed[n - 1], section, p);
        EXPECT_EQ(j.verdict, Verdict::right) << n << ": " << typed[n - 1] << " " << j.message;
    }
}

}  // namespace
}  // namespace ellipsa
