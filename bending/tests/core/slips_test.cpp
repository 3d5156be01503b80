// Each known slip of the question table, given the value that mistake makes,
// is named; a right answer never is; unreadable text is a hint.
#include <gtest/gtest.h>

#include "judging.h"
#include "questions.h"
#include "solution.h"
#include "variant_table.h"

namespace epyura {
namespace {

Variant with_beam(Beam beam) {
    Variant v;
    v.beam = std::move(beam);
    return v;
}

// The worked example: RA 35, RB 25; Qy 35/25/5/−25; Mz 0/30/0; z0 1.5, Mz 31.25; №20а.
Variant page() {
    return *variant_for_surname("ААШАРРААА");
}

// A cantilever fixed at the left: q = 4 down over 2 м, F = 10 down at the free end 3 м.
// RA = 18, MA = −10·3 − 8·1 = −38.
Variant cantilever() {
    Beam b;
    b.supports = Supports::cantilever;
    b.nodes = {0, 2, 3};
    b.forces = {{3, -10}};
    b.distributed = {{0, 2, -4}};
    return with_beam(b);
}

// q = 10 down over 4 м and a clockwise M = 8 at 2 м: RB = (80 + 8)/4 = 22, RA = 18.
Variant with_couple() {
    Beam b;
    b.supports = Supports::two_supports;
    b.nodes = {0, 2, 4};
    b.support_b = 4;
    b.couples = {{2, 8}};
    b.distributed = {{0, 4, -10}};
    return with_beam(b);
}

struct SlipCase {
    const char* name;
    Variant (*variant)();
    Asks asks;
    int section;
    const char* typed;
    std::optional<Slip> slip;  // nullopt: wrong with no slip named
};

const Question& find(const std::vector<Question>& qs, Asks asks, int section) {
    for (const Question& q : qs) {
        if (q.asks == asks && q.section == section) return q;
    }
    ADD_FAILURE() << "no such question";
    return qs.front();
}

class Slips : public ::testing::TestWithParam<SlipCase> {};

TEST_P(Slips, WrongValueNamesItsSlip) {
    const SlipCase& c = GetParam();
    const Variant v = c.variant();
    const Solution s = solve(v.beam);
    const std::vector<Question> qs = question_sequence(v, s);
    const Judgement j = judge(find(qs, c.asks, c.section), c.typed, v, s);
    EXPECT_EQ(j.verdict, Verdict::wrong);
    EXPECT_EQ(j.slip, c.slip);
    if (c.slip) {
        EXPECT_FALSE(j.message.empty());
    } else {
        EXPECT_TRUE(j.message.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, Slips,
    ::testing::Values(
        SlipCase{"RA_sign", page, Asks::reaction_a, -1, "-35", Slip::sign_reversed},
        SlipCase{"RA_other", page, Asks::reaction_a, -1, "25", Slip::other_reaction},
        // Without F only q's 40/2 is left; without q, F·3/4.
        SlipCase{"RA_no_F", page, Asks::reaction_a, -1, "20", Slip::force_left_out},
        SlipCase{"RA_no_q", page, Asks::reaction_a, -1, "15", Slip::load_left_out},
        SlipCase{"RA_newtons", page, Asks::reaction_a, -1, "35000", Slip::newtons},
        SlipCase{"RA_tenfold", page, Asks::reaction_a, -1, "350", Slip::tenfold},
        SlipCase{"RA_tenth", page, Asks::reaction_a, -1, "3.5", Slip::tenth},
        SlipCase{"RA_unknown", page, Asks::reaction_a, -1, "36", std::nullopt},
        SlipCase{"RB_other", page, Asks::reaction_b, -1, "35", Slip::other_reaction},
        SlipCase{"RB_no_q", page, Asks::reaction_b, -1, "5", Slip::load_left_out},
        SlipCase{"RA_no_M", with_couple, Asks::reaction_a, -1, "20", Slip::couple_left_out},
        SlipCase{"RA_cantilever_no_other", cantilever, Asks::reaction_a, -1, "0", std::nullopt},
        SlipCase{"MA_sign", cantilever, Asks::fixed_moment, -1, "38", Slip::sign_reversed},
        // Arms from the free end: −10·0 − 8·2.
        SlipCase{"MA_arms", cantilever, Asks::fixed_moment, -1, "-16", Slip::arms_from_free_end},
        SlipCase{"MA_no_F", cantilever, Asks::fixed_moment, -1, "-8", Slip::force_left_out},
        SlipCase{"MA_no_q", cantilever, Asks::fixed_moment, -1, "-30", Slip::load_left_out},
        // Qy just right of F at 1 м is 5: left of it 25, without RA −30, without q 15.
        SlipCase{"Q_sign", page, Asks::shear_start, 1, "-5", Slip::sign_reversed},
        SlipCase{"Q_other_side", page, Asks::shear_start, 1, "25", Slip::other_side},
        SlipCase{"Q_no_RA", page, Asks::shear_start, 1, "-30", Slip::reaction_left_out},
        SlipCase{"Q_no_q", page, Asks::shear_start, 1, "15", Slip::load_left_out},
        // Mz just left of 1 м is 30: q·z² without the half gives 25, without RA −5.
        SlipCase{"M_sign", page, Asks::moment_end, 0, "-30", Slip::sign_reversed},
        SlipCase{"M_half", page, Asks::moment_end, 0, "25", Slip::half_dropped},
        SlipCase{"M_no_RA", page, Asks::moment_end, 0, "-5", Slip::reaction_left_out},
        SlipCase{"M_no_q", page, Asks::moment_end, 0, "35", Slip::load_left_out},
        // Mz just right of the couple is 24, just left 16.
        SlipCase{"M_other_side", with_couple, Asks::moment_start, 1, "16", Slip::other_side},
        SlipCase{"z0_from_start", page, Asks::zero_shear, 1, "0.5", Slip::from_section_start},
        SlipCase{"z0_from_right", page, Asks::zero_shear, 1, "2.5", Slip::from_right_end},
        SlipCase{"Mz0_half", page, Asks::moment_at_zero_shear, 1, "20", Slip::half_dropped},
        SlipCase{"Mz0_no_F", page, Asks::moment_at_zero_shear, 1, "41.25", Slip::force_left_out},
        SlipCase{"Mmax_signed", page, Asks::largest_moment, -1, "-31.25", Slip::signed_largest},
        SlipCase{"Mmax_border", page, Asks::largest_moment, -1, "30", Slip::largest_at_border},
        // Required 195.3 см³: №22 is what leaving out the "а" numbers gives.
        SlipCase{"ibeam_no_a", page, Asks::ibeam, -1, "22", Slip::without_a_profiles},
        SlipCase{"ibeam_heavier", page, Asks::ibeam, -1, "24", Slip::heavier_profile},
        SlipCase{"ibeam_weaker", page, Asks::ibeam, -1, "20", Slip::weaker_profile}),
    [](const ::testing::TestParamInfo<SlipCase>& info) { return info.param.name; });

struct ReadCase {
    const char* typed;
    Verdict verdict;
};

class Reading : public ::testing::TestWithParam<ReadCase> {};

TEST_P(Reading, ReactionOfThePage) {
    const Variant v = page();
    const Solution s = solve(v.beam);
    const Judgement j = judge(question_sequence(v, s).front(), GetParam().typed, v, s);
    EXPECT_EQ(j.verdict, GetParam().verdict) << GetParam().typed;
    if (j.verdict == Verdict::hint) {
        EXPECT_FALSE(j.message.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, Reading,
                         ::testing::Values(
                             // 0.5 % of 35 is 0.175.
                             ReadCase{"35", Verdict::right}, ReadCase{"35.17", Verdict::right},
                             ReadCase{"34.83", Verdict::right}, ReadCase{"35.18", Verdict::wrong},
                             ReadCase{"(80+60)/4", Verdict::right},
                             ReadCase{" 35 ", Verdict::right}, ReadCase{"35,0", Verdict::hint},
                             ReadCase{"", Verdict::hint}, ReadCase{"RA", Verdict::hint},
                             ReadCase{"1/0", Verdict::hint}));

TEST(Reading, ToleranceFloorNearZero) {
    // Mz at the hinge B is 0: the floor 0.01 takes ±0.01 and no more.
    const Variant v = page();
    const Solution s = solve(v.beam);
    const std::vector<Question> qs = question_sequence(v, s);
    const Question& m_b = find(qs, Asks::moment_end, 1);
    EXPECT_EQ(judge(m_b, "0.01", v, s).verdict, Verdict::right);
    EXPECT_EQ(judge(m_b, "-0.01", v, s).verdict, Verdict::right);
    EXPECT_EQ(judge(m_b, "0.011", v, s).verdict, Verdict::wrong);
    // z0 within 0.005 м.
    const Question& z0 = find(qs, Asks::zero_shear, 1);
    EXPECT_EQ(judge(z0, "1.505", v, s).verdict, Verdict::right);
    EXPECT_EQ(judge(z0, "1.506", v, s).verdict, Verdict::wrong);
}

TEST(Reading, EachQuestionStatesItsUnitAndTolerance) {
    const Variant v = page();
    const std::vector<Question> qs = question_sequence(v, solve(v.beam));
    EXPECT_EQ(answer_terms(find(qs, Asks::reaction_a, -1)),
              "Ответ в кН; допуск 0.5 %, но не меньше 0.01 кН");
    EXPECT_EQ(answer_terms(find(qs, Asks::moment_end, 0)),
              "Ответ в кН·м; допуск 0.5 %, но не меньше 0.01 кН·м");
    EXPECT_EQ(answer_terms(find(qs, Asks::zero_shear, 1)), "Ответ в м; допуск 0.005 м");
    EXPECT_EQ(answer_terms(qs.back()), "Номер двутавра из таблицы, например 20а");
}

TEST(Reading, ProfileNumberSpellings) {
    const Variant v = page();
    const Solution s = solve(v.beam);
    const Question q = question_sequence(v, s).back();
    for (const char* right : {"20а", "20a", "20А", "№20а", "№ 20 а", " 20a "}) {
        EXPECT_EQ(judge(q, right, v, s).verdict, Verdict::right) << right;
    }
    // Not a number of the table, or no number at all: told, not counted.
    for (const char* hint : {"21", "", "двадцать", "20аа", "20а5", "20.5"}) {
        EXPECT_EQ(judge(q, hint, v, s).verdict, Verdict::hint) << hint;
    }
}

}  // namespace
}  // namespace epyura
