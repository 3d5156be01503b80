#pragma once

#include <string>

namespace progib {

// A number as the screens and the key write it: a decimal point, at most
// `digits` significant digits, no trailing zeros, no "-0".
std::string number_text(double value, int digits = 6);

}  // namespace progib
