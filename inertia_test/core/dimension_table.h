#pragma once

#include <array>

namespace inermo {

inline constexpr int kDimensionSlots = 10;

// The values bound to the letters a (slot 1) to j (slot 10) of a typed formula. All slots start
// at 0; each task renews only the slots it uses.
struct DimensionTable {
    std::array<float, kDimensionSlots> slots{};

    // Slot 1-10.
    float& slot(int number) { return slots.at(static_cast<std::size_t>(number - 1)); }
    float slot(int number) const { return slots.at(static_cast<std::size_t>(number - 1)); }
    // Letter 'a'-'j'.
    float& operator[](char letter) { return slot(letter - 'a' + 1); }
    float operator[](char letter) const { return slot(letter - 'a' + 1); }
};

}  // namespace inermo
