#include "accessible_names.h"

#include <gtest/gtest.h>

namespace {

struct NameCase {
    const char* control;
    const char* name;  // empty: read out by its own caption
};

class AccessibleNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(AccessibleNameTest, RoleInRussian) {
    EXPECT_EQ(buckra::accessible_text(GetParam().control).name, GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Controls, AccessibleNameTest,
                         ::testing::Values(NameCase{"Text1", "Фамилия"},
                                           NameCase{"Command1", "Ввести фамилию"},
                                           NameCase{"Combo1_1", "Профиль, группа 2"},
                                           NameCase{"Text3_0", "Ширина полосы, группа 1"},
                                           NameCase{"Text4_1", "Формула C1"},
                                           NameCase{"Text4_4", "Формула I2"},
                                           NameCase{"Command8_2", "Формула F: ввести или изменить"},
                                           // Beyond the design's rows and groups, and captions that
                                           // speak for themselves.
                                           NameCase{"Text4_5", ""}, NameCase{"Combo1_2", ""},
                                           NameCase{"Text4_", ""}, NameCase{"Label8", ""}),
                         [](const auto& info) {
                             std::string name = info.param.control;
                             for (char& c : name) {
                                 if (c == '_') c = 'u';
                             }
                             return name + "_" + std::to_string(info.index);
                         });

}  // namespace
