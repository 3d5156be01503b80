/*
 * Turns a bending moment into a required Wz, picks the table's I-beam by it, and brings a typed
 * profile number to one spelling for comparison.
 */
#include "ibeam_choice.h"

#include <string>

#include "utf8.h"

namespace epyura {

double section_modulus_cm3(const course_profiles::IBeam& beam) {
    // h_mm / 10 turns mm into cm: Jx = 2000 см⁴ and h = 200 мм give 2·2000/20 = 200 см³.
    return 2 * beam.jx_cm4 / (beam.h_mm / 10);
}

double required_modulus_cm3(double largest_moment_knm) {
    // кН·м / (МПа = 10³ кН/м²) gives м³; 10⁶ см³ in a м³.
    return largest_moment_knm / (kAllowableStressMpa * 1e3) * 1e6;
}

std::optional<std::size_t> lightest_ibeam(double required_cm3,
                                          std::span<const course_profiles::IBeam> table) {
    std::optional<std::size_t> best;
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (section_modulus_cm3(table[i]) < required_cm3) continue;
        // Area stands in for weight; the strict < keeps the earlier row when two areas are equal.
        if (!best || table[i].area_cm2 < table[*best].area_cm2) best = i;
    }
    return best;
}

std::optional<std::string> typed_profile_number(std::string_view typed) {
    std::string digits;
    bool letter_a = false;
    for (char32_t c : host::utf8_to_u32(typed)) {
        if (c >= U'0' && c <= U'9') {
            if (letter_a) return std::nullopt;  // "20а5"
            digits.push_back(static_cast<char>(c));
        } else if (c == U'а' || c == U'А' || c == U'a' || c == U'A') {
            if (digits.empty() || letter_a) return std::nullopt;
            letter_a = true;
        } else if (c == U' ' || c == U'№' || c == U'\t') {
            if (!digits.empty() && c == U'№') return std::nullopt;
        } else {
            return std::nullopt;
        }
    }
    if (digits.empty() || digits.size() > 3) return std::nullopt;
    // The limit of three counts digits only, as this Cyrillic "а" takes two bytes in UTF-8; a
    // typed Latin or capital letter ends up as it too.
    if (letter_a) digits += "а";
    return digits;
}

}  // namespace epyura
