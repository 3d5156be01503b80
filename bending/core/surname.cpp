/*
 * Trims the typed text, decodes it and walks the nine key places, wrapping over the letters when
 * there are fewer. One unsuitable letter among them refuses the whole surname.
 */
#include "surname.h"

#include <vector>

#include "utf8.h"

namespace epyura {
namespace {

// The letter's place 0..31 in А..Я, Ё taken as Е; -1 for any other character.
int letter_index(char32_t c) {
    // Ё lies outside the contiguous Unicode range А..Я, so it is folded before the range test.
    if (c == U'Ё') c = U'Е';
    if (c >= U'А' && c <= U'Я') return static_cast<int>(c - U'А');
    return -1;
}

bool is_blank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

}  // namespace

std::optional<SurnameKey> surname_key(std::string_view surname) {
    while (!surname.empty() && is_blank(surname.front())) surname.remove_prefix(1);
    while (!surname.empty() && is_blank(surname.back())) surname.remove_suffix(1);
    // An empty text must stop here, because letters.size() is a divisor below.
    if (surname.empty()) return std::nullopt;

    const std::vector<char32_t> letters = host::decode_utf8(surname, kKeyLength);
    SurnameKey result;
    for (std::size_t i = 0; i < kKeyLength; ++i) {
        const char32_t c = letters[i % letters.size()];
        const int index = letter_index(c);
        if (index < 0) return std::nullopt;
        // Ш has index 24, and 24 / 4 gives row 6.
        result.rows[i] = index / (32 / kLetterRows);
        // The key keeps Ё as typed; only its row is that of Е.
        host::append_utf8(result.key, c);
    }
    return result;
}

}  // namespace epyura
