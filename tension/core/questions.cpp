#include "questions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "elongation_check.h"
#include "forces.h"
#include "formula.h"
#include "number_text.h"

namespace tensiq {
namespace {

constexpr double kForceTolerance = 0.0001;
// Elongations are judged relative to their value: 0.1 %.
constexpr double kElongationShare = 0.001;

constexpr std::string_view kArea1[] = {"N1MAX/G"};
constexpr std::string_view kArea2[] = {"N2MAX/G"};
constexpr std::string_view kArea3[] = {"N3MAX/G"};
constexpr std::string_view kCompliance1[] = {"1/(E*F1)", "1/(F1*E)", "1/F1/E", "1/E/F1"};
constexpr std::string_view kCompliance2[] = {"1/(E*F2)", "1/(F2*E)", "1/F2/E", "1/E/F2"};
constexpr std::string_view kCompliance3[] = {"1/(E*F3)", "1/(F3*E)", "1/F3/E", "1/E/F3"};

constexpr std::string_view kTexts[kQuestionCount] = {
    "Поставьте курсор в поле для ввода. ВОПРОС №1: Укажите левый предел измерения x1 на первом "
    "участке. Внимание! Пределы измерения набираются ЦИФРАМИ",
    "ВОПРОС №2: Укажите правый предел измерения x1 на первом участке",
    "ВОПРОС №3: Запишите уравнение продольной силы N1 на участке Х1",
    "ВОПРОС №4: Найдите значение N1 при x=0",
    "ВОПРОС №5: Найдите значение N1 при x=L1",
    "ВОПРОС №6: Найдите максимальное значение N1 по абсолютной величине в числовом виде",
    "ВОПРОС №7: Введите уравнение площади F1 на первом участке, максимальное значение N1 "
    "обозначается N1MAX",
    "ВОПРОС №8: Укажите левый предел измерения x2 на втором участке",
    "ВОПРОС №9: Укажите правый предел измерения x2 на втором участке",
    "ВОПРОС №10: Запишите уравнение продольной силы N2 на участке Х2",
    "ВОПРОС №11: Найдите значение N2 при x=L1",
    "ВОПРОС №12: Найдите значение N2 при x=L1+L2",
    "ВОПРОС №13: Найдите максимальное значение N2 по абсолютной величине в числовом виде",
    "ВОПРОС №14: Введите уравнение площади F2 на втором участке, максимальное значение N2 "
    "обозначается N2MAX",
    "ВОПРОС №15: Укажите левый предел измерения x3 на третьем участке",
    "ВОПРОС №16: Укажите правый предел измерения x3 на третьем участке",
    "ВОПРОС №17: Запишите уравнение продольной силы N3 на участке Х3",
    "ВОПРОС №18: Найдите значение N3 при x=L1+L2",
    "ВОПРОС №19: Найдите значение N3 при x=L1+L2+L3",
    "ВОПРОС №20: Найдите максимальное значение N3 по абсолютной величине в числовом виде",
    "ВОПРОС №21: Введите уравнение площади F3 на третьем участке, максимальное значение N3 "
    "обозначается N3MAX",
    "ВОПРОС №22: Запишите выражение для нахождения коэффициента податливости Z1 на первом участке",
    "ВОПРОС №23: Запишите выражение для нахождения коэффициента податливости Z2 на втором участке",
    "ВОПРОС №24: Запишите выражение для нахождения коэффициента податливости Z3 на третьем участке",
    "ВОПРОС №25: Напишите уравнение для нахождения удлинения третьего участка. Удлинение зависит "
    "от нагрузок 1-го, 2-го и 3-го участков, действующих по длине третьего. HF=0.5",
    "ВОПРОС №26: Напишите уравнение для нахождения приращения удлинения второго участка. Удлинение "
    "зависит от нагрузок 1-го и 2-го участков, действующих по длине второго. HF=0.5",
    "ВОПРОС №27: Напишите уравнение для нахождения приращения удлинения первого участка. Не "
    "забудьте, что HF=0.5, Z1 - коэффициент податливости",
};

using A = Asks;
using C = Comparison;
using K = AnswerKind;
using W = Writes;
// clang-format off
const std::array<Question, kQuestionCount> kQuestions = {{
//   n    text         segment, what it asks, how read, how compared, tolerance, accepted texts,
//                    what a right answer writes, whether a wrong answer keeps the typed formula
    {1,  kTexts[0],  1, A::left_limit,    K::zero,       C::exact,             0,                {},           W::nothing},
    {2,  kTexts[1],  1, A::right_limit,   K::number,     C::within_single,     0.00001,          {},           W::nothing},
    {3,  kTexts[2],  1, A::equation,      K::formula,    C::within,            kForceTolerance,  {},           W::equation},
    {4,  kTexts[3],  1, A::near_force,    K::formula,    C::as_shown,          kForceTolerance,  {},           W::near_end},
    {5,  kTexts[4],  1, A::far_force,     K::formula,    C::as_shown,          kForceTolerance,  {},           W::far_end},
    {6,  kTexts[5],  1, A::largest_force, K::number,     C::magnitude,         kForceTolerance,  {},           W::largest_force},
    {7,  kTexts[6],  1, A::area,          K::text,       C::spelling,          0,                kArea1,       W::area},
    {8,  kTexts[7],  2, A::left_limit,    K::number,     C::within,            0.0001,           {},           W::nothing},
    {9,  kTexts[8],  2, A::right_limit,   K::number,     C::within,            0.0001,           {},           W::nothing},
    {10, kTexts[9],  2, A::equation,      K::formula,    C::within,            kForceTolerance,  {},           W::equation},
    {11, kTexts[10], 2, A::near_force,    K::formula,    C::within,            kForceTolerance,  {},           W::near_end},
    {12, kTexts[11], 2, A::far_force,     K::formula,    C::within,            kForceTolerance,  {},           W::far_end},
    {13, kTexts[12], 2, A::largest_force, K::number,     C::magnitude,         kForceTolerance,  {},           W::largest_force},
    {14, kTexts[13], 2, A::area,          K::text,       C::spelling,          0,                kArea2,       W::area},
    {15, kTexts[14], 3, A::left_limit,    K::number,     C::within,            0.0001,           {},           W::nothing},
    {16, kTexts[15], 3, A::right_limit,   K::number,     C::within,            0.0001,           {},           W::nothing},
    {17, kTexts[16], 3, A::equation,      K::formula,    C::within,            kForceTolerance,  {},           W::equation},
    {18, kTexts[17], 3, A::near_force,    K::formula,    C::within,            kForceTolerance,  {},           W::near_end},
    {19, kTexts[18], 3, A::far_force,     K::formula,    C::within,            kForceTolerance,  {},           W::far_end},
    {20, kTexts[19], 3, A::largest_force, K::number,     C::magnitude,         kForceTolerance,  {},           W::largest_force},
    {21, kTexts[20], 3, A::area,          K::text,       C::spelling,          0,                kArea3,       W::area},
    {22, kTexts[21], 1, A::compliance,    K::text,       C::spelling,          0,                kCompliance1, W::nothing},
    {23, kTexts[22], 2, A::compliance,    K::text,       C::spelling,          0,                kCompliance2, W::nothing},
    {24, kTexts[23], 3, A::compliance,    K::text,       C::spelling,          0,                kCompliance3, W::nothing},
    {25, kTexts[24], 3, A::elongation,    K::elongation, C::relative_naming_z, kElongationShare, {},           W::nothing,             true},
    {26, kTexts[25], 2, A::elongation,    K::elongation, C::relative_naming_z, kElongationShare, {},           W::nothing,             true},
    {27, kTexts[26], 1, A::elongation,    K::elongation, C::relative_naming_z, kElongationShare, {},           W::free_end_elongation, true},
}};
// clang-format on

std::size_t cell(int segment) {
    return static_cast<std::size_t>(segment - 1);
}

float read_cell(const std::string& text) {
    return to_single(read_typed_number(text));
}

// A force as its value cell would show it without the zero rule, read back: the
// check of the end forces compares these.
float as_written(double value) {
    return read_cell(single_text(to_single(value)));
}

void write_results(const Question& q, std::string_view typed, double value, const BarScheme& scheme,
                   ResultsTable& results) {
    const std::size_t k = cell(q.segment);
    switch (q.writes) {
        case Writes::equation:
            results.equation[k] = std::string(typed);
            break;
        case Writes::near_end:
            results.near_formula[k] = std::string(typed);
            results.near_value[k] = force_text(value);
            break;
        case Writes::far_end:
            results.far_formula[k] = std::string(typed);
            results.far_value[k] = force_text(value);
            results.diagram[k] =
                DiagramSegment{read_cell(results.near_value[k]), read_cell(results.far_value[k])};
            break;
        case Writes::largest_force:
            results.largest_force[k] = force_text(value);
            break;
        case Writes::area:
            results.area_formula[k] = std::string(q.accepted_texts[0]);
            break;
        case Writes::free_end_elongation:
            results.free_end_elongation = double_text(free_end_elongation(scheme, results));
            break;
        case Writes::nothing:
            break;
    }
}

bool compare_number(const Question& q, double value, double expected) {
    switch (q.compare) {
        case Comparison::exact:
            return value == expected;
        case Comparison::within_single: {
            const float difference = to_single(value) - to_single(expected);
            return std::fabs(difference) <= static_cast<float>(q.tolerance);
        }
        case Comparison::magnitude: {
            const float typed_magnitude = std::fabs(to_single(value));
            const float expected_magnitude = std::fabs(to_single(expected));
            return std::fabs(expected_magnitude - typed_magnitude) <=
                   static_cast<float>(q.tolerance);
        }
        case Comparison::as_shown:
            return std::fabs(static_cast<double>(as_written(value)) -
                             static_cast<double>(as_written(expected))) <= q.tolerance;
        case Comparison::within:
            return std::fabs(value - expected) <= q.tolerance;
        case Comparison::relative_naming_z:
        case Comparison::spelling:
            break;
    }
    return false;
}

// The elongation rule at the scheme's numbers: the segment's compliance named,
// and the value within 0.1 % of the expected one, plus what rounding of the
// single-precision loads can leave where the elongation is 0, so that there an
// equivalent formula written in another order is right too.
bool elongation_right_at_scheme(const Question& q, const FormulaReading& reading, double expected,
                                const BarScheme& s) {
    if (!reading.names_compliance[cell(q.segment)]) return false;
    const double compliance = checked_section(s, q.segment).compliance;
    return elongation_agrees(q, reading.value, expected,
                             elongation_rounding(s, q.segment, compliance));
}

}  // namespace

FormulaNames formula_names(const Question& q, const BarScheme& scheme) {
    FormulaNames names{scheme, {}, {}};
    if (q.asks == Asks::elongation) {
        const SegmentSection section = checked_section(scheme, q.segment);
        names.areas[cell(q.segment)] = section.area;
        names.compliances[cell(q.segment)] = section.compliance;
    }
    return names;
}

const Question& question(int number) {
    if (number < 1 || number > kQuestionCount) return kQuestions[0];
    return kQuestions[static_cast<std::size_t>(number - 1)];
}

double expected_value(const Question& q, const BarScheme& s, const ResultsTable& results) {
    switch (q.asks) {
        case Asks::left_limit:
            return near_end(s, q.segment);
        case Asks::right_limit:
            return far_end(s, q.segment);
        case Asks::equation:
            return segment_force(s, q.segment, mid_point(s, q.segment));
        case Asks::near_force:
            return near_end_force(s, q.segment);
        case Asks::far_force:
            return far_end_force(s, q.segment);
        case Asks::largest_force: {
            const std::size_t k = cell(q.segment);
            const float near_shown = read_cell(results.near_value[k]);
            const float far_shown = read_cell(results.far_value[k]);
            const float force = std::fabs(far_shown) > std::fabs(near_shown)
                                    ? far_end_force(s, q.segment)
                                    : near_end_force(s, q.segment);
            return std::fabs(force);
        }
        case Asks::elongation:
            return segment_elongation(s, q.segment, checked_section(s, q.segment).compliance);
        case Asks::area:
        case Asks::compliance:
            break;
    }
    return 0;
}

double expected_value(int number, const BarScheme& s, const ResultsTable& results) {
    return expected_value(question(number), s, results);
}

SegmentSection checked_section(const BarScheme& scheme, int segment) {
    double force = far_end_force(scheme, segment);
    if (!(std::fabs(force) > kForceTolerance)) {
        force = std::max<double>(std::fabs(near_end_force(scheme, segment)), std::fabs(force));
    }
    const double compliance = compliance_for_force(force);
    return {compliance == 0 ? 0 : force / kAllowableStress, compliance};
}

double free_end_elongation(const BarScheme& scheme, const ResultsTable& results) {
    double total = 0;
    for (int segment : {2, 1, 3}) {
        const double largest = read_typed_number(results.largest_force[cell(segment)]);
        total += segment_elongation(scheme, segment, compliance_for_force(largest));
    }
    return total * 100;
}

float shown_force(double force) {
    if (!(std::fabs(force) > kForceTolerance)) return 0;
    return to_single(force);
}

std::string force_text(double force) {
    return single_text(shown_force(force));
}

std::string check_rule(const Question& q) {
    switch (q.compare) {
        case Comparison::exact:
            return "exact";
        case Comparison::spelling:
            return "exact spelling";
        case Comparison::relative_naming_z:
            return "within " + double_text(q.tolerance * 100) +
                   "% of the expected value and naming Z" + std::to_string(q.segment) +
                   "; an expected 0 takes 0 up to the rounding of the loads; and as a function: "
                   "at " +
                   std::to_string(kElongationTrials) +
                   " further random values of the loads (a zero load of the scheme written with "
                   "either sign or left out), lengths, areas and compliance (HF = 0.5) within " +
                   double_text(q.tolerance * 100) +
                   "% of the elongation they give; a formula right only at the scheme's numbers "
                   "is refused with a hint and not counted as an error";
        case Comparison::magnitude:
            return double_text(q.tolerance) + " by magnitude";
        case Comparison::as_shown:
            return double_text(q.tolerance) + " as the cells show it";
        case Comparison::within:
        case Comparison::within_single:
            break;
    }
    return double_text(q.tolerance);
}

Verdict judge_answer(int n, std::string_view typed, const BarScheme& s, ResultsTable& results) {
    const Question& q = question(n);
    double value = 0;
    Verdict verdict = Verdict::wrong;
    const auto right_if = [](bool right) { return right ? Verdict::right : Verdict::wrong; };
    switch (q.kind) {
        case AnswerKind::zero: {
            const std::optional<float> number = read_exact_single(typed);
            verdict = right_if(number && *number == expected_value(q, s, results));
            break;
        }
        case AnswerKind::number:
            value = read_typed_number(typed);
            verdict = right_if(compare_number(q, value, expected_value(q, s, results)));
            break;
        case AnswerKind::formula:
        case AnswerKind::elongation: {
            // An empty field evaluates to 0, which a small expected value would be
            // near enough to: no answer is never right.
            if (typed.find_first_not_of(" \t\r\n") == std::string_view::npos) break;
            const FormulaSum sum =
                q.kind == AnswerKind::elongation ? FormulaSum::products : FormulaSum::folded;
            const std::optional<FormulaReading> reading =
                read_formula(typed, sum, formula_names(q, s));
            if (!reading) break;
            value = reading->value;
            const double expected = expected_value(q, s, results);
            if (q.compare != Comparison::relative_naming_z) {
                verdict = right_if(compare_number(q, value, expected));
            } else if (elongation_right_at_scheme(q, *reading, expected, s)) {
                verdict =
                    elongation_as_function(q, typed, s) ? Verdict::right : Verdict::numbers_only;
            }
            break;
        }
        case AnswerKind::text:
            for (std::string_view accepted : q.accepted_texts) {
                if (typed == accepted) verdict = Verdict::right;
            }
            break;
    }
    if (verdict == Verdict::right) write_results(q, typed, value, s, results);
    return verdict;
}

bool check_answer(int n, std::string_view typed, const BarScheme& s, ResultsTable& results) {
    return judge_answer(n, typed, s, results) == Verdict::right;
}

}  // namespace tensiq
