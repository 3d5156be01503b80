/*
 * Turns typed text into a verdict, with a sentence for the student where one applies. The I-beam
 * question is compared by profile number, the others by a value within the question's tolerance. A
 * wrong answer is then matched against the slips listed for its kind of question, while text that
 * cannot be judged leaves the verdict at its default, hint.
 */
#include "judging.h"

#include <cmath>
#include <cstdio>
#include <span>

#include "course_profiles.h"
#include "ibeam_choice.h"
#include "typed_number.h"

namespace epyura {
namespace {

constexpr std::string_view kProfileHint = "Введите номер двутавра из таблицы, например 20а.";

Judgement judge_profile(const Question& question, std::string_view typed, const Solution& s) {
    Judgement j;
    const std::optional<std::string> number = typed_profile_number(typed);
    if (!number) {
        j.message = std::string(kProfileHint);
        return j;
    }
    j.value_text = *number;
    const std::span<const course_profiles::IBeam> table = course_profiles::ibeams();
    std::optional<std::size_t> index;
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i].number == *number) index = i;
    }
    if (!index) {
        // A well-formed number that the table lacks is a hint too, but value_text already holds
        // it, while value stays 0.
        j.message = "Двутавра №" + *number + " нет в таблице. " + std::string(kProfileHint);
        return j;
    }
    j.value = section_modulus_cm3(table[*index]);
    if (*number == question.expected_text) {
        j.verdict = Verdict::right;
        return j;
    }
    j.verdict = Verdict::wrong;
    if (j.value < s.required_modulus) {
        j.slip = Slip::weaker_profile;
    } else {
        // The lightest of the numbers without "а" is what leaving them out gives.
        std::optional<std::size_t> plain;
        for (std::size_t i = 0; i < table.size(); ++i) {
            if (table[i].number.ends_with("а") ||
                section_modulus_cm3(table[i]) < s.required_modulus) {
                continue;
            }
            if (!plain || table[i].area_cm2 < table[*plain].area_cm2) plain = i;
        }
        // Leaving out "а" explains the choice only if the right number has that letter: with "20а"
        // expected and "22" the lightest plain profile that passes, "22" is this slip and "24" is
        // heavier_profile.
        const bool expected_has_a = question.expected_text.ends_with("а");
        j.slip =
            expected_has_a && plain == index ? Slip::without_a_profiles : Slip::heavier_profile;
    }
    for (const SlipRow& row : question_kind(question.asks).slips) {
        if (row.slip == *j.slip) j.message = std::string(row.message);
    }
    return j;
}

}  // namespace

Judgement judge(const Question& question, std::string_view typed, const Variant& variant,
                const Solution& solution) {
    if (question.asks == Asks::ibeam) return judge_profile(question, typed, solution);

    Judgement j;
    const host::TypedNumber read = host::read_typed_number(typed);
    if (!read.ok()) {
        j.message = read.message;
        return j;
    }
    j.value = read.value;
    char text[32];
    std::snprintf(text, sizeof text, "%.10g", read.value);
    j.value_text = text;
    if (within_tolerance(question, read.value, question.expected)) {
        j.verdict = Verdict::right;
        return j;
    }
    j.verdict = Verdict::wrong;
    for (const SlipRow& row : question_kind(question.asks).slips) {
        const std::optional<double> slip = slip_value(row.slip, question, variant, solution);
        // The tolerance is taken around the slip's value: with 20 expected, 200.5 is within 1 of
        // the tenfold 200. The first row that matches wins; if none does, slip stays unset and the
        // message empty.
        if (slip && within_tolerance(question, read.value, *slip)) {
            j.slip = row.slip;
            j.message = std::string(row.message);
            break;
        }
    }
    return j;
}

}  // namespace epyura
