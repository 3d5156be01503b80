#pragma once

#include <string>
#include <string_view>

namespace inermo {

// The decimal reading of a number text: blanks are ignored, an optional leading sign, digits with
// at most one point; the reading stops at the first character that cannot continue the number.
// An empty or non-numeric text reads as 0. Magnitudes beyond single precision read as the largest
// single-precision value of that sign.
float read_decimal(std::string_view text);

// The text that stands for a partial result in the working text: the short print form ("-" or a
// blank, at most seven significant digits), always without an exponent so that reading it back
// gives the same number, and with "_" in place of a leading "-".
std::string result_text(float value);

// The same before the "_" replacement: blank or "-", then plain decimal digits.
std::string plain_number_text(float value);

// Single-precision values out of range are carried on as the largest value of their sign.
float saturate(double value);

}  // namespace inermo
