#pragma once

#include <string>
#include <string_view>

namespace buckra {

// What a screen reader says of a control of Form1, by its design name ("Text4_2",
// "Combo1_0"): its role in Russian, since an entry box, a list or "Edit" tell
// nothing by themselves. Empty for a control read out by its own caption.
struct AccessibleText {
    std::string name;
    std::string description;
};
AccessibleText accessible_text(std::string_view control_name);

}  // namespace buckra
