#include "accessible_names.h"

#include <gtest/gtest.h>

#include <set>

namespace {

bool has_cyrillic(const std::string& text) {
    return text.find_first_of("\xD0\xD1") != std::string::npos;
}

// Every control a screen reader can land on says in Russian what it is, and no two
// say the same: the results table's cells are told apart by row and segment.
TEST(AccessibleNames, EveryControlHasItsOwnRussianName) {
    std::set<std::string> names;
    for (const tensiq::DesignControl& control : tensiq::exercise_design()) {
        if (control.kind == tensiq::ControlKind::rule) continue;
        const std::string name = tensiq::accessible_name(control);
        EXPECT_TRUE(has_cyrillic(name)) << control.name << ": \"" << name << "\"";
        // The two buttons at one place are shown one at a time, with their captions.
        if (control.kind == tensiq::ControlKind::label) continue;
        EXPECT_TRUE(names.insert(name).second) << control.name << ": \"" << name << "\"";
    }
}

TEST(AccessibleNames, ResultCellsNameRowAndSegment) {
    const tensiq::DesignControl* cell = tensiq::design_control("Text20");
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(tensiq::accessible_name(*cell), "Nлевый, второй участок");
    EXPECT_FALSE(tensiq::accessible_description(*cell).empty());
}

TEST(AccessibleNames, InputFieldTellsHowToAnswer) {
    const tensiq::DesignControl* input = tensiq::design_control("Text8");
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(tensiq::accessible_name(*input), "Поле для ввода");
    EXPECT_NE(tensiq::accessible_description(*input).find("Enter"), std::string::npos);
}

}  // namespace
