/*
 * Rebuilds a student's task from the surname alone and writes it as tab-separated lines. The steps
 * depend on each other in order: the surname gives the key and its rows, the rows give the
 * variant, its beam is solved, and the questions are drawn from the variant and the solution.
 */
#include "answer_key.h"

#include "course_profiles.h"
#include "ibeam_choice.h"
#include "questions.h"
#include "solution.h"
#include "surname.h"
#include "variant_table.h"

namespace epyura {

std::string answer_key(std::string_view surname) {
    const std::optional<SurnameKey> key = surname_key(surname);
    if (!key) return {};
    const Variant variant = variant_for_rows(key->rows);
    const Solution solution = solve(variant.beam);

    std::string text = "key\t" + key->key + "\nrows\t";
    for (std::size_t i = 0; i < kColumnCount; ++i) {
        // Rows are counted from 0 in the code and from 1 in the printed key.
        text += (i ? " " : "") + std::to_string(variant.rows[i] + 1);
    }
    text += "\ntask\t" + variant_text(variant) + "\n";
    if (variant.search_steps > 0) {
        text +=
            "note\tthe letters' rows gave an unsound task; the rows above are the sound "
            "one the search reached\n";
    }
    const std::vector<Question> questions = question_sequence(variant, solution);
    for (std::size_t i = 0; i < questions.size(); ++i) {
        const Question& q = questions[i];
        const QuestionKind& kind = question_kind(q.asks);
        text += std::to_string(i + 1) + "\t" + q.subject + "\t";
        // The I-beam question expects a text, so its answer bypasses the number formatting.
        text += q.asks == Asks::ibeam ? q.expected_text : value_text(q.expected, true);
        text += "\t" + std::string(kind.unit) + "\t" + std::string(tolerance_text(kind.tolerance));
        text += "\n";
    }
    text += "Wz required, cm3\t" + value_text(solution.required_modulus, true) + "\n";
    // The chosen I-beam is an optional index into the profile table; without a choice the line is
    // left out.
    if (solution.ibeam) {
        const course_profiles::IBeam& beam = course_profiles::ibeams()[*solution.ibeam];
        text += "Wz of " + std::string(beam.number) + " (2*Jx/h), cm3\t" +
                value_text(section_modulus_cm3(beam), true) + "\n";
    }
    return text;
}

}  // namespace epyura
