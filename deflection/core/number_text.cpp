#include "number_text.h"

#include <cmath>
#include <cstdio>

namespace progib {

std::string number_text(double value, int digits) {
    if (!std::isfinite(value)) return "?";
    char buffer[64];
    // Whole numbers beyond the digits (EJ of a large section) are written out, never as 4e+04.
    if (std::fabs(value) >= std::pow(10.0, digits)) {
        std::snprintf(buffer, sizeof buffer, "%.0f", value);
    } else {
        std::snprintf(buffer, sizeof buffer, "%.*g", digits, value);
    }
    std::string text = buffer;
    if (text.find_first_not_of("-0.") == std::string::npos) return "0";
    return text;
}

std::string times_text(double factor) {
    const long whole = std::lround(factor);
    const bool fraction = std::fabs(factor - static_cast<double>(whole)) > 1e-9;
    const bool few = whole % 10 >= 2 && whole % 10 <= 4 && whole % 100 / 10 != 1;
    return "в " + number_text(factor, 6) + (fraction || few ? " раза" : " раз");
}

}  // namespace progib
