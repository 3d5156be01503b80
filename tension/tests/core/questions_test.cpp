#include "questions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "bar_scheme.h"
#include "elongation_check.h"
#include "exercise_run.h"
#include "forces.h"

namespace tensiq {
namespace {

// Row 1 of every quantity (the surname Б): N1 runs from 10 to -6, N2 from 19 to
// 74.2, N3 is 44.2 all along (q3 = 0).
const BarScheme kRowOne{10, 25, -30, -32, 24, 0, 0.5f, 2.3f, 1.5f};
// The surname Г: P1 = -10 (row 2), the rest of row 1.
const BarScheme kNegativeP1{-10, 25, -30, -32, 24, 0, 0.5f, 2.3f, 1.5f};
// The surname ЖААПААААА: P1 = 12, q1 = -24, L1 = 0.5, so N1 falls from 12 to 0 at
// the joint.
const BarScheme kZeroAtJoint{12, 25, -30, -24, 24, 0, 0.5f, 2.3f, 1.5f};

// The value cells of the row-one scheme as right answers to questions 4, 5, 11,
// 12, 18 and 19 fill them.
ResultsTable row_one_cells() {
    ResultsTable results;
    results.near_value = {"10", "19", "44.2"};
    results.far_value = {"-6", "74.2", "44.2"};
    return results;
}

struct CheckCase {
    const char* label;
    int question;
    const BarScheme* scheme;
    std::string typed;
    bool right;
};

// Failures name the case instead of dumping its bytes.
void PrintTo(const CheckCase& c, std::ostream* os) {
    *os << c.label;
}

class CheckAnswerTest : public ::testing::TestWithParam<CheckCase> {};

TEST_P(CheckAnswerTest, Verdict) {
    const CheckCase& c = GetParam();
    ResultsTable results = row_one_cells();
    EXPECT_EQ(check_answer(c.question, c.typed, *c.scheme, results), c.right)
        << "question " << c.question << ": \"" << c.typed << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Questions, CheckAnswerTest,
    ::testing::Values(
        CheckCase{"q1_zero", 1, &kRowOne, "0", true},
        CheckCase{"q1_zero_point_zero", 1, &kRowOne, "0.0", true},
        CheckCase{"q1_blanks_around", 1, &kRowOne, " 0 ", true},
        CheckCase{"q1_empty", 1, &kRowOne, "", false},
        CheckCase{"q1_not_a_number", 1, &kRowOne, "x1", false},
        CheckCase{"q1_number_then_text", 1, &kRowOne, "0a", false},
        CheckCase{"q1_nonzero", 1, &kRowOne, "0.0001", false},
        CheckCase{"q2_point", 2, &kRowOne, "0.5", true},
        CheckCase{"q2_comma_reads_zero", 2, &kRowOne, "0,5", false},
        CheckCase{"q2_fraction_reads_one", 2, &kRowOne, "1/2", false},
        CheckCase{"q2_blanks_skipped", 2, &kRowOne, " 0 .5", true},
        CheckCase{"q2_outside_tolerance", 2, &kRowOne, "0.50003", false},
        CheckCase{"q2_beyond_single_range", 2, &kRowOne, "1E300", false},
        CheckCase{"q6_beyond_single_range", 6, &kRowOne, "-1E300", false},
        CheckCase{"q8_within_tolerance", 8, &kRowOne, "0.50005", true},
        CheckCase{"q8_outside_tolerance", 8, &kRowOne, "0.5002", false},
        CheckCase{"q9", 9, &kRowOne, "2.8", true}, CheckCase{"q16", 16, &kRowOne, "4.3", true},
        CheckCase{"q3_worked_example", 3, &kRowOne, "P1-q1*x1", true},
        CheckCase{"q3_wrong_sign", 3, &kRowOne, "P1+q1*x1", false},
        CheckCase{"q3_spaces", 3, &kRowOne, "P1 - q1*x1", false},
        CheckCase{"q4_negative_force", 4, &kNegativeP1, "-P1", true},
        CheckCase{"q4_negative_force_unsigned", 4, &kNegativeP1, "P1", false},
        CheckCase{"q5", 5, &kRowOne, "P1-q1*L1", true},
        CheckCase{"q6_near_end_larger", 6, &kRowOne, "10", true},
        CheckCase{"q6_either_sign", 6, &kRowOne, "-10", true},
        CheckCase{"q6_far_end_is_smaller", 6, &kRowOne, "6", false},
        CheckCase{"q13_far_end_larger", 13, &kRowOne, "74.2", true},
        CheckCase{"q13_near_end_is_smaller", 13, &kRowOne, "19", false},
        // Both ends carry 44.2: the near end is taken, with the same magnitude.
        CheckCase{"q20_equal_ends", 20, &kRowOne, "-44.2", true},
        CheckCase{"q7_exact", 7, &kRowOne, "N1MAX/G", true},
        CheckCase{"q7_lower_case", 7, &kRowOne, "n1max/g", false},
        CheckCase{"q7_spaces", 7, &kRowOne, "N1MAX / G", false},
        CheckCase{"q7_mixed_case", 7, &kRowOne, "N1max/G", false},
        CheckCase{"q14_other_segment_refused", 14, &kRowOne, "N1MAX/G", false},
        CheckCase{"q22_bracketed", 22, &kRowOne, "1/(E*F1)", true},
        CheckCase{"q22_reversed", 22, &kRowOne, "1/(F1*E)", true},
        CheckCase{"q22_two_divisions", 22, &kRowOne, "1/E/F1", true},
        CheckCase{"q22_trailing_space", 22, &kRowOne, "1/(E*F1) ", false},
        CheckCase{"q22_lower_case", 22, &kRowOne, "1/(e*f1)", false},
        CheckCase{"q24", 24, &kRowOne, "1/F3/E", true},
        CheckCase{"q10_bracket", 10, &kRowOne, "P1+P2-q1*L1+q2*(x2-L1)", true},
        CheckCase{"q12", 12, &kRowOne, "P1+P2-q1*L1+q2*L2", true},
        CheckCase{"q17_bracket", 17, &kRowOne, "P1+P2-P3-q1*L1+q2*L2+q3*(x3-L1-L2)", true},
        CheckCase{"q19", 19, &kRowOne, "P1+P2-P3-q1*L1+q2*L2", true},
        CheckCase{"q27_worked_example", 27, &kRowOne, "P1*L1*Z1-HF*q1*L1*L1*Z1", true},
        CheckCase{"q27_wrong_sign", 27, &kRowOne, "P1*L1*Z1+HF*q1*L1*L1*Z1", false},
        // Segment 3: |Z3| = 1/(44.2 * 1250); the stray P2*Z3 adds about 0.00045 to
        // 0.0012, far more than 0.1 % ...
        CheckCase{"q25_small_error_refused", 25, &kRowOne,
                  "P1*L3*Z3+P2*L3*Z3-P3*L3*Z3-q1*L1*L3*Z3+q2*L2*L3*Z3+P2*Z3", false},
        // ... and so is segment 2's stray P2*Z2 (about 0.00027).
        CheckCase{"q26_small_error_refused", 26, &kRowOne,
                  "P1*L2*Z2-q1*L1*L2*Z2+P2*L2*Z2+HF*q2*L2*L2*Z2+P2*Z2", false},
        CheckCase{"q26", 26, &kRowOne, "P1*L2*Z2-q1*L1*L2*Z2+P2*L2*Z2+HF*q2*L2*L2*Z2", true},
        CheckCase{"q25", 25, &kRowOne, "P1*L3*Z3+P2*L3*Z3-P3*L3*Z3-q1*L1*L3*Z3+q2*L2*L3*Z3", true},
        // The far end of segment 1 carries no force; the check still has a compliance,
        // from the force 12 at the free end, so a formula that is all Z1 is not enough.
        CheckCase{"q27_zero_far_force_right", 27, &kZeroAtJoint, "P1*L1*Z1-HF*q1*L1*L1*Z1", true},
        CheckCase{"q27_zero_far_force_wrong", 27, &kZeroAtJoint, "P2*P3*Z1", false},
        // The worked example's elongation is 1/7500, well inside 0.001 of 0: an empty
        // or blank field must still be wrong.
        CheckCase{"q27_empty", 27, &kRowOne, "", false},
        CheckCase{"q27_blank", 27, &kRowOne, "  ", false},
        CheckCase{"q25_empty", 25, &kRowOne, "", false},
        CheckCase{"q3_empty", 3, &kRowOne, "", false},
        CheckCase{"bracket_inside_too_long", 3, &kRowOne,
                  "P1-q1*(x1+L1+L1+L1+L1+L1+L1+L1+L1+L1+L1+L1+L1)", false}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(ExpectedValueTest, WorkedExampleOfTheRowOneScheme) {
    const ResultsTable cells = row_one_cells();
    EXPECT_FLOAT_EQ(static_cast<float>(expected_value(3, kRowOne, cells)), 2);
    EXPECT_FLOAT_EQ(static_cast<float>(expected_value(6, kRowOne, cells)), 10);
    EXPECT_FLOAT_EQ(static_cast<float>(expected_value(12, kRowOne, cells)), 74.2f);
    EXPECT_FLOAT_EQ(static_cast<float>(expected_value(13, kRowOne, cells)), 74.2f);
    EXPECT_FLOAT_EQ(static_cast<float>(expected_value(20, kRowOne, cells)), 44.2f);
    // F1 = -6 / 160000, |Z1| = 1/7500: (1/7500) * (10 * 0.5 - 0.5 * 32 * 0.25).
    EXPECT_NEAR(expected_value(27, kRowOne, cells), 1.0 / 7500, 1e-12);
}

TEST(CheckedSectionTest, AreaFromTheFarEndOrTheLargestForce) {
    // Far end -6: F1 = -6 / G, |Z1| = 1 / 7500.
    const SegmentSection usual = checked_section(kRowOne, 1);
    EXPECT_DOUBLE_EQ(usual.area, -6 / 160000.0);
    EXPECT_DOUBLE_EQ(std::fabs(usual.compliance), 1.0 / 7500);
    // Far end 0: the free end's 12 sets the area, Z1 = 1 / (12 * 1250).
    const SegmentSection zero_far = checked_section(kZeroAtJoint, 1);
    EXPECT_DOUBLE_EQ(zero_far.area, 12 / 160000.0);
    EXPECT_DOUBLE_EQ(zero_far.compliance, 1.0 / 15000);
    // A segment without any force keeps a zero compliance.
    const BarScheme unloaded{0, 0, 0, 0, 0, 0, 0.5f, 2.3f, 1.5f};
    EXPECT_EQ(checked_section(unloaded, 2).compliance, 0);
}

TEST(CheckAnswerResultsTest, RightAnswersFillTheirCells) {
    ResultsTable results;
    ASSERT_TRUE(check_answer(3, "P1-q1*x1", kRowOne, results));
    ASSERT_TRUE(check_answer(4, "P1", kRowOne, results));
    EXPECT_FALSE(results.diagram[0].has_value());
    ASSERT_TRUE(check_answer(5, "P1-q1*L1", kRowOne, results));
    ASSERT_TRUE(check_answer(6, "-10", kRowOne, results));
    ASSERT_TRUE(check_answer(7, "N1MAX/G", kRowOne, results));
    EXPECT_EQ(results.equation[0], "P1-q1*x1");
    EXPECT_EQ(results.near_formula[0], "P1");
    EXPECT_EQ(results.near_value[0], "10");
    EXPECT_EQ(results.far_formula[0], "P1-q1*L1");
    EXPECT_EQ(results.far_value[0], "-6");
    EXPECT_EQ(results.diagram[0], (DiagramSegment{10, -6}));
    EXPECT_EQ(results.largest_force[0], "-10");  // as typed, with its sign
    EXPECT_EQ(results.area_formula[0], "N1MAX/G");
    EXPECT_TRUE(results.equation[1].empty());
    EXPECT_FALSE(results.diagram[1].has_value());
}

TEST(CheckAnswerResultsTest, WrongAnswersWriteNothing) {
    ResultsTable results;
    EXPECT_FALSE(check_answer(4, "P2", kRowOne, results));
    EXPECT_FALSE(check_answer(3, "P1+q1*x1", kRowOne, results));
    EXPECT_TRUE(results.near_value[0].empty());
    EXPECT_TRUE(results.equation[0].empty());
}

TEST(QuestionTableTest, NumbersKindsAndOpeningWords) {
    for (int n = 1; n <= kQuestionCount; ++n) {
        const Question& q = question(n);
        EXPECT_EQ(q.number, n);
        const std::string prefix = "ВОПРОС №" + std::to_string(n) + ":";
        EXPECT_NE(std::string(q.text).find(prefix), std::string::npos) << n;
        EXPECT_EQ(q.kind == AnswerKind::text, !q.accepted_texts.empty()) << n;
    }
    EXPECT_EQ(question(28).number, 1);
    EXPECT_EQ(question(0).number, 1);
    EXPECT_EQ(question(1).text,
              "Поставьте курсор в поле для ввода. ВОПРОС №1: Укажите левый предел измерения x1 "
              "на первом участке. Внимание! Пределы измерения набираются ЦИФРАМИ");
}

TEST(FreeEndElongationTest, FromTheAnsweredLargestForces) {
    ResultsTable results;
    results.largest_force = {"10", "74.2", "44.2"};
    // Each segment's integral of N over E * (largest / G), in centimetres.
    const double segment1 = (10 * 0.5 - 32 * 0.25 / 2) / (200000000.0 * 10 / 160000);
    const double segment2 = (19 * 2.3 + 24 * 2.3 * 2.3 / 2) / (200000000.0 * 74.2 / 160000);
    const double segment3 = (44.2 * 1.5) / (200000000.0 * 44.2 / 160000);
    EXPECT_NEAR(free_end_elongation(kRowOne, results), (segment1 + segment2 + segment3) * 100,
                1e-6);
    // A largest force of 0 leaves its segment out.
    results.largest_force = {"0", "74.2", "44.2"};
    EXPECT_NEAR(free_end_elongation(kRowOne, results), (segment2 + segment3) * 100, 1e-6);
}

}  // namespace
}  // namespace tensiq

namespace tensiq {
namespace {

// The elongation questions over several schemes: the right formula in any order is
// right; a formula missing HF, with one sign reversed or one load forgotten, a bare
// 0, a word and an empty field are wrong.
// КАРАНДАШ: N1 -12..-28, N2 -3..-45, N3 -25..-43.
const BarScheme kKarandash{-12, 25, 20, -32, -28, -10, 0.5f, 1.5f, 1.8f};
// ИВАНОВ: N1 12..30.2, N2 55.2..-9.2, N3 -39.2 all along (q3 = 0).
const BarScheme kIvanov{12, 25, -30, 26, -28, 0, 0.7f, 2.3f, 1.5f};
// ЫААЖААААА: no force at all on segment 1 (P1 = q1 = 0), so Z1 = 0.
const BarScheme kUnloadedFirst{0, 25, -30, 0, 24, 0, 0.5f, 2.3f, 1.5f};
// АААПЖАЖЫА: N2 runs from 18.2 to -18.2, so segment 2 does not stretch at all; its
// lengths 0.7 and 1.4 are not exact in single precision, which leaves a residue.
const BarScheme kBalancedSecond{10, 25, -30, -24, -26, 0, 0.7f, 1.4f, 1.5f};

INSTANTIATE_TEST_SUITE_P(
    Elongations, CheckAnswerTest,
    ::testing::Values(
        CheckCase{"karandash_27", 27, &kKarandash, "-P1*L1*Z1-HF*q1*L1*L1*Z1", true},
        CheckCase{"karandash_27_reordered", 27, &kKarandash, "-HF*L1*q1*L1*Z1-Z1*L1*P1", true},
        CheckCase{"karandash_27_no_hf", 27, &kKarandash, "-P1*L1*Z1-q1*L1*L1*Z1", false},
        CheckCase{"karandash_27_one_sign", 27, &kKarandash, "P1*L1*Z1-HF*q1*L1*L1*Z1", false},
        CheckCase{"karandash_27_all_signs", 27, &kKarandash, "P1*L1*Z1+HF*q1*L1*L1*Z1", false},
        CheckCase{"karandash_27_load_forgotten", 27, &kKarandash, "-P1*L1*Z1", false},
        CheckCase{"karandash_27_zero", 27, &kKarandash, "0", false},
        CheckCase{"karandash_27_word", 27, &kKarandash, "абв", false},
        CheckCase{"karandash_27_empty", 27, &kKarandash, "", false},
        // The same value without the compliance: 1/3500 written as a product of loads.
        CheckCase{"karandash_27_other_compliance", 27, &kKarandash, "-P1*L1*Z2-HF*q1*L1*L1*Z2",
                  false},
        CheckCase{"karandash_26", 26, &kKarandash, "-P1*L2*Z2-q1*L1*L2*Z2+P2*L2*Z2-HF*q2*L2*L2*Z2",
                  true},
        CheckCase{"karandash_26_reordered", 26, &kKarandash,
                  "Z2*L2*P2-Z2*L2*P1-HF*q2*L2*L2*Z2-L1*q1*L2*Z2", true},
        CheckCase{"karandash_26_no_hf", 26, &kKarandash,
                  "-P1*L2*Z2-q1*L1*L2*Z2+P2*L2*Z2-q2*L2*L2*Z2", false},
        CheckCase{"karandash_26_load_forgotten", 26, &kKarandash,
                  "-P1*L2*Z2-q1*L1*L2*Z2-HF*q2*L2*L2*Z2", false},
        CheckCase{"karandash_25", 25, &kKarandash,
                  "-P1*L3*Z3+P2*L3*Z3+P3*L3*Z3-q1*L1*L3*Z3-q2*L2*L3*Z3-HF*q3*L3*L3*Z3", true},
        CheckCase{"karandash_25_one_sign", 25, &kKarandash,
                  "-P1*L3*Z3+P2*L3*Z3-P3*L3*Z3-q1*L1*L3*Z3-q2*L2*L3*Z3-HF*q3*L3*L3*Z3", false},
        CheckCase{"ivanov_27", 27, &kIvanov, "P1*L1*Z1+HF*q1*L1*L1*Z1", true},
        CheckCase{"ivanov_27_no_hf", 27, &kIvanov, "P1*L1*Z1+q1*L1*L1*Z1", false},
        CheckCase{"ivanov_26", 26, &kIvanov, "P1*L2*Z2+q1*L1*L2*Z2+P2*L2*Z2-HF*q2*L2*L2*Z2", true},
        CheckCase{"ivanov_26_one_sign", 26, &kIvanov,
                  "P1*L2*Z2+q1*L1*L2*Z2-P2*L2*Z2-HF*q2*L2*L2*Z2", false},
        // q3 = 0: its term may be left out or written, with either sign.
        CheckCase{"ivanov_25", 25, &kIvanov, "P1*L3*Z3+P2*L3*Z3-P3*L3*Z3+q1*L1*L3*Z3-q2*L2*L3*Z3",
                  true},
        CheckCase{"ivanov_25_reordered", 25, &kIvanov,
                  "q1*L1*L3*Z3-q2*L2*L3*Z3-P3*L3*Z3+P2*L3*Z3+P1*L3*Z3-HF*q3*L3*L3*Z3", true},
        CheckCase{"ivanov_25_load_forgotten", 25, &kIvanov,
                  "P1*L3*Z3+P2*L3*Z3-P3*L3*Z3-q2*L2*L3*Z3", false},
        CheckCase{"ivanov_25_zero", 25, &kIvanov, "0", false},
        // A segment without force stretches by 0: only a formula with Z1 that is 0.
        CheckCase{"unloaded_27", 27, &kUnloadedFirst, "P1*L1*Z1+HF*q1*L1*L1*Z1", true},
        CheckCase{"unloaded_27_zero", 27, &kUnloadedFirst, "0", false},
        CheckCase{"unloaded_27_no_compliance", 27, &kUnloadedFirst, "P1*L1+HF*q1*L1*L1", false},
        CheckCase{"unloaded_27_other_loads", 27, &kUnloadedFirst, "P2*L1+HF*q2*L1*L1*Z1", false},
        CheckCase{"unloaded_27_empty", 27, &kUnloadedFirst, "", false},
        // A word is worth 0 too, but names no compliance.
        CheckCase{"unloaded_27_word", 27, &kUnloadedFirst, "абв", false},
        // 0 with Z1 named is right only at the scheme's numbers: Z1 is no elongation.
        CheckCase{"unloaded_27_compliance_alone", 27, &kUnloadedFirst, "Z1", false},
        // Segment 2 stretches by 0 up to rounding; written in any order that is right.
        CheckCase{"balanced_26", 26, &kBalancedSecond,
                  "P1*L2*Z2-q1*L1*L2*Z2+P2*L2*Z2-HF*q2*L2*L2*Z2", true},
        CheckCase{"balanced_26_reordered", 26, &kBalancedSecond,
                  "Z2*L2*P2+Z2*L2*P1-Z2*L2*L1*q1-Z2*L2*L2*q2*HF", true},
        CheckCase{"balanced_26_no_hf", 26, &kBalancedSecond,
                  "P1*L2*Z2-q1*L1*L2*Z2+P2*L2*Z2-q2*L2*L2*Z2", false},
        CheckCase{"balanced_26_one_sign", 26, &kBalancedSecond,
                  "P1*L2*Z2-q1*L1*L2*Z2+P2*L2*Z2+HF*q2*L2*L2*Z2", false},
        CheckCase{"balanced_26_zero", 26, &kBalancedSecond, "0", false},
        CheckCase{"balanced_26_word", 26, &kBalancedSecond, "абв", false},
        CheckCase{"balanced_26_empty", 26, &kBalancedSecond, "", false},
        CheckCase{"ivanov_27_word", 27, &kIvanov, "абв", false},
        CheckCase{"ivanov_26_empty", 26, &kIvanov, "", false}),
    [](const auto& info) { return std::string(info.param.label); });

// АААХТАПМА: P1 + P2 + q1·L1 + q2·L2 = 10 + 25 + 22 − 57 = 0 at the far end of
// segment 2, which single precision leaves as a residue of about 4e-6.
TEST(ZeroForceTest, ShownAsZeroInCellsAndDiagram) {
    const BarScheme scheme{10, 25, -30, 22, -30, 0, 1, 1.9f, 1.5f};
    ASSERT_NE(far_end_force(scheme, 2), 0.0f);
    EXPECT_EQ(force_text(far_end_force(scheme, 2)), "0");
    EXPECT_EQ(force_text(-0.0), "0");
    EXPECT_EQ(force_text(-0.0001), "0");
    EXPECT_EQ(force_text(0.00011), "0.00011");
    EXPECT_EQ(force_text(-44.2), "-44.2");

    ResultsTable results;
    ASSERT_TRUE(check_answer(11, "P1+P2+q1*L1", scheme, results));
    ASSERT_TRUE(check_answer(12, "P1+P2+q1*L1-q2*L2", scheme, results));
    EXPECT_EQ(results.far_value[1], "0");
    EXPECT_EQ(results.diagram[1], (DiagramSegment{57, 0}));
    // The check itself still compares values: the residue is within 0.0001 of 0.
    ASSERT_TRUE(check_answer(13, "57", scheme, results));
}

}  // namespace
}  // namespace tensiq

namespace tensiq {
namespace {

// ЦАШЕЭБЧАЗ: P1 = -18, q1 = 30, L1 = 1.2, so P1·L1 + HF·q1·L1² = 0: segment 1
// does not stretch, though both its loads act.
const BarScheme kBalancedFirst{-18, 25, 0, 30, 15, 0, 1.2f, 2.3f, 1.7f};

struct VerdictCase {
    const char* label;
    int question;
    const BarScheme* scheme;
    std::string typed;
    Verdict verdict;
};

void PrintTo(const VerdictCase& c, std::ostream* os) {
    *os << c.label;
}

class VerdictTest : public ::testing::TestWithParam<VerdictCase> {};

TEST_P(VerdictTest, AsAFunctionOfTheSymbols) {
    const VerdictCase& c = GetParam();
    ResultsTable results = row_one_cells();
    EXPECT_EQ(judge_answer(c.question, c.typed, *c.scheme, results), c.verdict)
        << "question " << c.question << ": \"" << c.typed << '"';
}

using V = Verdict;
INSTANTIATE_TEST_SUITE_P(
    Elongations, VerdictTest,
    ::testing::Values(
        VerdictCase{"balanced_right", 27, &kBalancedFirst, "-P1*L1*Z1+HF*q1*L1*L1*Z1", V::right},
        VerdictCase{"balanced_reordered", 27, &kBalancedFirst, "HF*q1*L1*L1*Z1-Z1*L1*P1", V::right},
        // Worth 0 at the scheme's numbers, but not the elongation of the symbols.
        VerdictCase{"balanced_compliance_alone", 27, &kBalancedFirst, "Z1", V::numbers_only},
        VerdictCase{"balanced_compliance_less_itself", 27, &kBalancedFirst, "Z1-Z1",
                    V::numbers_only},
        VerdictCase{"balanced_number_added", 27, &kBalancedFirst, "Z1*0+0.0001", V::numbers_only},
        VerdictCase{"balanced_signs_reversed", 27, &kBalancedFirst, "P1*L1*Z1-HF*q1*L1*L1*Z1",
                    V::numbers_only},
        VerdictCase{"balanced_doubled", 27, &kBalancedFirst,
                    "-P1*L1*Z1+HF*q1*L1*L1*Z1-P1*L1*Z1+HF*q1*L1*L1*Z1", V::numbers_only},
        // A load of another segment, or of none, is no part of this elongation.
        VerdictCase{"balanced_other_load", 27, &kBalancedFirst, "-P1*L1*Z1+HF*q1*L1*L1*Z1+P3*L1*Z1",
                    V::numbers_only},
        // A wrong value stays wrong (and counts), whatever the symbols.
        VerdictCase{"balanced_value_wrong", 27, &kBalancedFirst, "-P1*L1*Z1", V::wrong},
        VerdictCase{"balanced_no_compliance", 27, &kBalancedFirst, "P1-P1", V::wrong},
        // No load acts on segment 1: either sign, or one load left out, is right ...
        VerdictCase{"unloaded_plus", 27, &kUnloadedFirst, "P1*L1*Z1+HF*q1*L1*L1*Z1", V::right},
        VerdictCase{"unloaded_minus", 27, &kUnloadedFirst, "-P1*L1*Z1-HF*q1*L1*L1*Z1", V::right},
        VerdictCase{"unloaded_one_left_out", 27, &kUnloadedFirst, "P1*L1*Z1", V::right},
        // ... but not every load left out, nor the formula doubled.
        VerdictCase{"unloaded_compliance_alone", 27, &kUnloadedFirst, "Z1", V::numbers_only},
        VerdictCase{"unloaded_compliance_less_itself", 27, &kUnloadedFirst, "Z1-Z1",
                    V::numbers_only},
        VerdictCase{"unloaded_doubled", 27, &kUnloadedFirst,
                    "P1*L1*Z1+HF*q1*L1*L1*Z1+P1*L1*Z1+HF*q1*L1*L1*Z1", V::numbers_only},
        VerdictCase{"unloaded_half_missing", 27, &kUnloadedFirst, "P1*L1*Z1+q1*L1*L1*Z1",
                    V::numbers_only},
        // Segment 2 of АААПЖАЖЫА does not stretch either.
        VerdictCase{"balanced_second_right", 26, &kBalancedSecond,
                    "P1*L2*Z2-q1*L1*L2*Z2+P2*L2*Z2-HF*q2*L2*L2*Z2", V::right},
        VerdictCase{"balanced_second_compliance_alone", 26, &kBalancedSecond, "Z2",
                    V::numbers_only},
        VerdictCase{"balanced_second_signs_reversed", 26, &kBalancedSecond,
                    "-P1*L2*Z2+q1*L1*L2*Z2-P2*L2*Z2+HF*q2*L2*L2*Z2", V::numbers_only},
        // q3 = 0 on ИВАНОВ: its term left out, or written with either sign.
        VerdictCase{"zero_load_left_out", 25, &kIvanov,
                    "P1*L3*Z3+P2*L3*Z3-P3*L3*Z3+q1*L1*L3*Z3-q2*L2*L3*Z3", V::right},
        VerdictCase{"zero_load_minus", 25, &kIvanov,
                    "P1*L3*Z3+P2*L3*Z3-P3*L3*Z3+q1*L1*L3*Z3-q2*L2*L3*Z3-HF*q3*L3*L3*Z3", V::right},
        VerdictCase{"zero_load_without_hf", 25, &kIvanov,
                    "P1*L3*Z3+P2*L3*Z3-P3*L3*Z3+q1*L1*L3*Z3-q2*L2*L3*Z3-q3*L3*L3*Z3",
                    V::numbers_only},
        VerdictCase{"force_question_never_numbers_only", 3, &kRowOne, "P1", V::wrong}),
    [](const auto& info) { return std::string(info.param.label); });

// The elongation tolerance at its edges: 0.09 % off is right, 0.11 % is not, on
// either side, for each of the three questions.
TEST(ElongationToleranceTest, BoundaryAtOneTenthPercent) {
    for (int n = 25; n <= 27; ++n) {
        const Question& q = question(n);
        for (double expected : {1.0 / 7500, -0.00028571428571428574, 0.0013600000381469724}) {
            SCOPED_TRACE(::testing::Message() << "question " << n << ", expected " << expected);
            EXPECT_TRUE(elongation_agrees(q, expected * 1.0009, expected, 0));
            EXPECT_TRUE(elongation_agrees(q, expected * 0.9991, expected, 0));
            EXPECT_FALSE(elongation_agrees(q, expected * 1.0011, expected, 0));
            EXPECT_FALSE(elongation_agrees(q, expected * 0.9989, expected, 0));
            // The rounding allowance widens it by exactly its amount.
            const double allowance = std::fabs(expected) * 0.0002;
            EXPECT_TRUE(elongation_agrees(q, expected * 1.0011, expected, allowance));
            EXPECT_FALSE(elongation_agrees(q, expected * 1.0013, expected, allowance));
        }
    }
}

// The same edges for the value of a right formula: the compliance scaled by
// 1 ± 0.0009 or 1 ± 0.0011 scales the value by as much.
TEST(ElongationToleranceTest, BoundaryThroughTheCheck) {
    for (int n = 25; n <= 27; ++n) {
        const Question& q = question(n);
        const int segment = q.segment;
        FormulaNames names = formula_names(q, kKarandash);
        const double expected = expected_value(q, kKarandash, ResultsTable{});
        const std::string forms[] = {
            "", "-P1*L1*Z1-HF*q1*L1*L1*Z1", "-P1*L2*Z2-q1*L1*L2*Z2+P2*L2*Z2-HF*q2*L2*L2*Z2",
            "-P1*L3*Z3+P2*L3*Z3+P3*L3*Z3-q1*L1*L3*Z3-q2*L2*L3*Z3-HF*q3*L3*L3*Z3"};
        const std::string& form = forms[segment];
        for (double factor : {1.0009, 0.9991, 1.0011, 0.9989}) {
            SCOPED_TRACE(::testing::Message() << "question " << n << ", factor " << factor);
            names.compliances[static_cast<std::size_t>(segment - 1)] =
                checked_section(kKarandash, segment).compliance * factor;
            const std::optional<FormulaReading> reading =
                read_formula(form, FormulaSum::products, names);
            ASSERT_TRUE(reading);
            const bool inside = std::fabs(factor - 1) < 0.001;
            EXPECT_EQ(elongation_agrees(q, reading->value, expected, 0), inside);
        }
    }
}

}  // namespace
}  // namespace tensiq
