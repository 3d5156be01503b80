/*
 * Checks the Windows-1251 table in both directions, and its upper-casing, with samples from the
 * regular alphabet and from the letters placed outside it.
 */
#include "windows1251.h"

#include <gtest/gtest.h>

namespace {

TEST(Windows1251, BytesOfTheUpperHalfBecomeTheirLetters) {
    EXPECT_EQ(host::windows1251_to_utf8("\xC8\xE2\xE0\xED\xEE\xE2"), "Иванов");
    EXPECT_EQ(host::windows1251_to_utf8("\xA8\xB8\xB9"), "Ёё№");
    // 0x98 is the one byte the code page leaves unused.
    EXPECT_EQ(host::windows1251_to_utf8("\x98"), "\uFFFD");
}

TEST(Windows1251, CodesOfCharacters) {
    EXPECT_EQ(host::windows1251_code(U'А'), 0xC0);
    EXPECT_EQ(host::windows1251_code(U'я'), 0xFF);
    EXPECT_EQ(host::windows1251_code(U'Ё'), 0xA8);
    EXPECT_EQ(host::windows1251_code(U'Z'), 'Z');
    // A character the code page lacks becomes a question mark.
    EXPECT_EQ(host::windows1251_code(U'ß'), '?');
}

// The distance between cases varies, E6 to C6 but B8 to A8, so one fixed offset would not do.
TEST(Windows1251, UpperCase) {
    EXPECT_EQ(host::windows1251_upper(U'ж'), U'Ж');
    EXPECT_EQ(host::windows1251_upper(U'ё'), U'Ё');
    EXPECT_EQ(host::windows1251_upper(U'q'), U'Q');
    EXPECT_EQ(host::windows1251_upper(U'ґ'), U'Ґ');
    EXPECT_EQ(host::windows1251_upper(U'5'), U'5');
}

}  // namespace
