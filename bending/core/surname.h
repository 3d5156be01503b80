#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace epyura {

inline constexpr std::size_t kKeyLength = 9;
// The 32 capital letters А..Я (Ё read as Е) fall into eight rows of four.
inline constexpr int kLetterRows = 8;

// The nine-letter key of a surname and the row (0..7) each letter picks.
struct SurnameKey {
    std::string key;  // UTF-8
    std::array<int, kKeyLength> rows{};
};

// A short surname is repeated from its start, a long one cut after nine letters.
// Blanks around the surname are dropped; any character of the key other than a
// capital Russian letter refuses it (nullopt).
std::optional<SurnameKey> surname_key(std::string_view surname_utf8);

inline constexpr std::string_view kSurnameRefusal =
    "Фамилия введена неправильно: наберите её БОЛЬШИМИ РУССКИМИ БУКВАМИ.";

}  // namespace epyura
