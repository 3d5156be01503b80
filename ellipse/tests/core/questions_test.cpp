#include "questions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "answer_key.h"
#include "variant_table.h"

namespace ellipsa {
namespace {

// The page's angle: F = 40, zc = 3, yc = 4, Jz = 533.33, Jy = 333.33, Jzy = −240,
// α0 = 33.69°, Ju = 693.33, Jv = 173.33, iu = 4.16, iv = 2.08.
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

struct Case {
    int question;
    const char* typed;
    Verdict verdict;
    const char* message_part;  // a piece of the message, "" for none
};

// clang-format off
const Case kPageCases[] = {
    // Tolerances: 0.5 % of 40 is 0.2.
    {1, "40.19", Verdict::right, ""},
    {1, "40.21", Verdict::wrong, ""},
    {1, "4000", Verdict::wrong, "мм²"},
    {1, "24", Verdict::wrong, "не учтена"},
    {1, "16", Verdict::wrong, "не учтена"},
    {2, "3.014", Verdict::right, ""},
    {2, "4", Verdict::wrong, "координата yc"},
    {2, "30", Verdict::wrong, "миллиметрах"},
    {2, "1", Verdict::wrong, "не учтена"},  // the upright plate alone
    {3, "3", Verdict::wrong, "координата zc"},
    {4, "533.33", Verdict::right, ""},
    {4, "333.33", Verdict::wrong, "момент Jy"},
    {4, "1173.33", Verdict::wrong, "исходной оси z"},   // 533.33 + 40·4²
    {4, "293.33", Verdict::wrong, "переносные"},        // 288 + 5.33
    {4, "5333333", Verdict::wrong, "мм⁴"},
    {5, "693.33", Verdict::wrong, "исходной оси y"},    // 333.33 + 40·3²
    {6, "-240", Verdict::right, ""},
    {6, "-244", Verdict::right, ""},  // within 0.5 % of Jz + Jy = 4.33
    {6, "-245", Verdict::wrong, ""},
    {6, "240", Verdict::wrong, "Знак"},  // also what the initial axes give: the sign comes first
    {6, "0", Verdict::wrong, "a·c·F"},
    {7, "33.69", Verdict::right, ""},
    {7, "arctg(2.4)/2", Verdict::right, ""},
    {7, "213.69", Verdict::right, ""},   // the same axis half a turn on
    {7, "-146.31", Verdict::right, ""},
    {7, "33.9", Verdict::wrong, ""},
    {7, "-33.69", Verdict::wrong, "Знак угла"},
    {7, "67.38", Verdict::wrong, "2α0"},
    {7, "0.588", Verdict::wrong, "радианах"},
    {8, "693.33", Verdict::right, ""},
    {8, "173.33", Verdict::wrong, "Jmin"},
    {8, "745.74", Verdict::wrong, "пополам"},  // 433.33 + √(200² + 240²)
    {9, "693.33", Verdict::wrong, "Jmax"},
    {10, "4.16", Verdict::right, ""},
    {10, "17.33", Verdict::wrong, "корень"},
    {10, "26.33", Verdict::wrong, "разделить"},
    {10, "41.6", Verdict::wrong, "миллиметрах"},
    {10, "2.08", Verdict::wrong, "радиус iv"},
    {11, "4.16", Verdict::wrong, "радиус iu"},
    // Texts that are no number are hints, not errors.
    {1, "40,0", Verdict::hint, ""},
    {1, "", Verdict::hint, ""},
    {1, "F", Verdict::hint, ""},
    {2, "1/0", Verdict::hint, ""},
    {11, "sqrt(-1)", Verdict::hint, ""},
};
// clang-format on

TEST(Questions, ThePagesSlipsAndTolerances) {
    const Section section = page_section();
    const SectionProperties p = section_properties(section);
    for (const Case& c : kPageCases) {
        const Judgement j = judge(question(c.question), c.typed, section, p);
        EXPECT_EQ(j.verdict, c.verdict) << c.question << ": " << c.typed << " " << j.message;
        if (c.verdict == Verdict::hint) {
            EXPECT_FALSE(j.message.empty()) << c.typed;
        } else if (*c.message_part == '\0') {
            EXPECT_EQ(j.message, "") << c.question << ": " << c.typed;
        } else {
            EXPECT_NE(j.message.find(c.message_part), std::string::npos)
                << c.question << ": " << c.typed << " gave «" << j.message << "»";
        }
    }
}

// The floor of 0.01 cm where a centroid lies near the initial axis.
TEST(Questions, TheCentroidsFloor) {
    SectionProperties p;
    p.zc = 0.5;
    EXPECT_DOUBLE_EQ(tolerance(question(2), p), 0.01);
    EXPECT_TRUE(within(question(2), 0.509, 0.5, p));
    EXPECT_FALSE(within(question(2), 0.511, 0.5, p));
    p.zc = 10;
    EXPECT_DOUBLE_EQ(tolerance(question(2), p), 0.05);
}

// Every slip of every question, in sections where it gives a value of its own:
// typed, that value is wrong and named by its slip (or by an earlier slip of the
// table that gives the same value there).
TEST(Questions, EverySlipIsNamed) {
    const Rows variants[] = {
        {0, 6, 2, 2, 6, 0, 0, 0, 0},  // the page's angle
        {0, 0, 3, 5, 7, 0, 0, 0, 0},  // Jz < Jy
        {3, 3, 6, 8, 0, 3, 0, 0, 0},  // a mirrored zed
        {5, 2, 7, 3, 8, 1, 0, 0, 0},  // a turned I-beam
        {9, 8, 1, 4, 2, 0, 0, 0, 0},  // a turned channel
    };
    std::set<std::pair<int, int>> named;  // (question, slip's place in its table)
    for (const Rows& rows : variants) {
        const Task task = *task_for_rows(rows);
        const SectionProperties p = section_properties(task.section);
        for (const Question& q : questions()) {
            const double right = expected_value(q.quantity, p);
            for (std::size_t i = 0; i < q.slips.size(); ++i) {
                const std::optional<double> slipped =
                    slip_value(q.slips[i].slip, q, task.section, p);
                if (!slipped || within(q, *slipped, right, p)) continue;
                const Judgement j = judge(q, exact_text(*slipped), task.section, p);
                EXPECT_EQ(j.verdict, Verdict::wrong) << q.number << " slip " << i;
                bool by_earlier = false;
                for (std::size_t k = 0; k < i; ++k) {
                    by_earlier = by_earlier || j.message == q.slips[k].message;
                }
                EXPECT_TRUE(j.message == q.slips[i].message || by_earlier)
                    << q.number << " slip " << i << " gave «" << j.message << "»";
                if (j.message == q.slips[i].message) named.insert({q.number, static_cast<int>(i)});
            }
        }
    }
    for (const Question& q : questions()) {
        for (std::size_t i = 0; i < q.slips.size(); ++i) {
            EXPECT_TRUE(named.count({q.number, static_cast<int>(i)}))
                << "question " << q.number << ": slip «" << q.slips[i].message << "» never shown";
        }
    }
}

// Where Jz < Jy the angle of tg 2α0 is the v axis's: the slip says so.
TEST(Questions, TheMinorAxisAngle) {
    const Task task = *task_for_rows({0, 0, 3, 5, 7, 0, 0, 0, 0});
    const SectionProperties p = section_properties(task.section);
    ASSERT_LT(p.jz, p.jy);
    const Judgement j = judge(question(7), exact_text(p.tangent_angle), task.section, p);
    EXPECT_EQ(j.verdict, Verdict::wrong);
    EXPECT_NE(j.message.find("оси v"), std::string::npos) << j.message;
    EXPECT_EQ(judge(question(7), exact_text(p.tangent_angle + 90), task.section, p).verdict,
              Verdict::right);
}

TEST(Questions, ValueText) {
    const struct {
        double value;
        const char* text;
    } cases[] = {{40, "40"},           {3.0000001, "3"}, {533.3333, "533.33"}, {-240, "-240"},
                 {33.690067, "33.69"}, {2.5, "2.5"},     {-0.001, "0"},        {0.005, "0.01"}};
    for (const auto& c : cases) EXPECT_EQ(value_text(c.value), c.text) << c.value;
}

}  // namespace
}  // namespace ellipsa
