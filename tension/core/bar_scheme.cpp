#include "bar_scheme.h"

#include <vector>

#include "utf8.h"

namespace tensiq {
namespace {

// Rows 1..10 of the variants, one column per quantity.
constexpr float kSchemeTable[kSchemeRows][BarScheme::kQuantityCount] = {
    {10, 25, -30, -32, 24, 0, 0.5f, 2.3f, 1.5f}, {-10, 0, 29, 30, 0, -10, 0.6f, 2.2f, 1.6f},
    {12, -26, 20, 0, -26, 12, 0.7f, 2.1f, 1.7f}, {-12, 27, -28, 28, 0, -14, 0.8f, 2, 1.8f},
    {-14, 0, 27, 26, -28, 0, 0.9f, 1.9f, 1.9f},  {16, -28, 20, -24, 0, 16, 1, 1.8f, 2},
    {12, 29, -26, 0, -30, 18, 1.1f, 1.7f, 2.1f}, {-18, 0, 25, 22, 10, -20, 1.2f, 1.6f, 2.2f},
    {20, -30, 0, 20, -32, 0, 1.3f, 1.5f, 2.3f},  {0, 31, -24, -18, 15, 22, 1.4f, 1.4f, 2.4f},
};

// The Windows-1251 code of a capital Russian letter А..Я (U+0410..U+042F), or -1.
int cp1251_capital(char32_t cp) {
    if (cp >= 0x0410 && cp <= 0x042F) return static_cast<int>(cp - 0x0410) + 192;
    return -1;
}

}  // namespace

float BarScheme::value(std::size_t position) const {
    switch (position) {
        case 0:
            return P1;
        case 1:
            return P2;
        case 2:
            return P3;
        case 3:
            return q1;
        case 4:
            return q2;
        case 5:
            return q3;
        case 6:
            return L1;
        case 7:
            return L2;
        case 8:
            return L3;
        default:
            return 0;
    }
}

float scheme_table_value(std::size_t row, std::size_t position) {
    if (row < 1 || row > kSchemeRows || position >= BarScheme::kQuantityCount) return 0;
    return kSchemeTable[row - 1][position];
}

std::optional<int> letter_row(int cp1251_code) {
    if (cp1251_code < 192 || cp1251_code > 223) return std::nullopt;
    if (cp1251_code >= 222) return 9;  // Ю and Я join the row of Ш Щ Ъ
    return (cp1251_code - 192) / 3 + 1;
}

SurnameChoice choose_scheme(std::string_view surname_utf8) {
    SurnameChoice choice;
    if (surname_utf8.empty()) return choice;

    // Only the characters that can reach the key are decoded.
    const std::vector<char32_t> characters =
        host::decode_utf8(surname_utf8, BarScheme::kQuantityCount);
    std::vector<char32_t> key;
    while (key.size() < BarScheme::kQuantityCount) {
        const std::size_t missing = BarScheme::kQuantityCount - key.size();
        for (std::size_t i = 0; i < missing && i < characters.size(); ++i) {
            key.push_back(characters[i]);
        }
    }
    for (char32_t cp : key) host::append_utf8(choice.key, cp);

    BarScheme scheme;
    float* fields[BarScheme::kQuantityCount] = {&scheme.P1, &scheme.P2, &scheme.P3,
                                                &scheme.q1, &scheme.q2, &scheme.q3,
                                                &scheme.L1, &scheme.L2, &scheme.L3};
    for (std::size_t j = 0; j < BarScheme::kQuantityCount; ++j) {
        const std::optional<int> row = letter_row(cp1251_capital(key[j]));
        if (!row) return choice;
        choice.rows[j] = *row;
        *fields[j] = scheme_table_value(static_cast<std::size_t>(*row), j);
    }
    choice.scheme = scheme;
    return choice;
}

}  // namespace tensiq
