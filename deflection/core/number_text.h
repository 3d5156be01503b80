#pragma once

#include <string>

namespace progib {

// A number as the screens and the key write it: a decimal point, at most
// `digits` significant digits, no trailing zeros, no "-0".
std::string number_text(double value, int digits = 6);

// "в 5 раз", "в 2 раза", "в 0.5 раза": a factor with the word's right form.
std::string times_text(double factor);

}  // namespace progib
