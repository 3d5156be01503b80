#include "surname.h"

#include <gtest/gtest.h>

namespace epyura {
namespace {

struct KeyCase {
    const char* surname;
    const char* key;   // nullptr: refused
    const char* rows;  // the rows 1..8 as digits
};

class SurnameKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(SurnameKeys, FormsTheKeyOrRefuses) {
    const KeyCase& c = GetParam();
    const std::optional<SurnameKey> key = surname_key(c.surname);
    if (!c.key) {
        EXPECT_FALSE(key) << c.surname;
        return;
    }
    ASSERT_TRUE(key) << c.surname;
    EXPECT_EQ(key->key, c.key);
    std::string rows;
    for (int row : key->rows) rows += static_cast<char>('1' + row);
    EXPECT_EQ(rows, c.rows);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SurnameKeys,
    ::testing::Values(
        // Four letters a row: А..Г row 1, Д..З row 2, … Ь..Я row 8.
        KeyCase{"АБВГДЕЖЗИ", "АБВГДЕЖЗИ", "111122223"}, KeyCase{"ЬЭЮЯ", "ЬЭЮЯЬЭЮЯЬ", "888888888"},
        // A short surname repeats from its start; a long one is cut after nine letters.
        KeyCase{"ЛИ", "ЛИЛИЛИЛИЛ", "333333333"},
        KeyCase{"КОНСТАНТИНОПОЛЬСКИЙ", "КОНСТАНТИ", "344551453"},
        // Ё counts as Е; blanks around the surname are dropped.
        KeyCase{"  ЁЖ\n", "ЁЖЁЖЁЖЁЖЁ", "222222222"}, KeyCase{"", nullptr, ""},
        KeyCase{"   ", nullptr, ""}, KeyCase{"иванов", nullptr, ""}, KeyCase{"IVANOV", nullptr, ""},
        KeyCase{"ИВАН ОВ", nullptr, ""}, KeyCase{"ПЕТРОВ-ВОДКИН", nullptr, ""},
        KeyCase{"\xff\xfe", nullptr, ""},
        // Only the first nine letters count: a digit after them is not looked at.
        KeyCase{"АААААААААБ7", "ААААААААА", "111111111"}));

}  // namespace
}  // namespace epyura
