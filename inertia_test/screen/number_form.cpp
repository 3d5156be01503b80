#include "number_form.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string_view>

namespace inermo::screen {
namespace {

// Longest plain form, in digits, before the exponent form takes over.
constexpr int kSignificantDigits = 7;

// The value rounded to seven significant digits: the digits without trailing zeros, and the
// decimal exponent e with value = 0.digits * 10^e.
struct Digits {
    std::string digits;
    int exponent = 0;
};

Digits seven_digits(double magnitude) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.*e", kSignificantDigits - 1, magnitude);
    // buffer: "d.ddddddE+xx"
    Digits d;
    d.digits += buffer[0];
    d.digits.append(buffer + 2, kSignificantDigits - 1);
    d.exponent = std::atoi(buffer + kSignificantDigits + 2) + 1;
    while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
    return d;
}

// Below the normal range a single-precision value holds fewer than seven digits: the shortest
// digits that still stand for the same value are the ones it holds (1/10^38 is 1E-38, not
// 9.999999E-39).
Digits subnormal_digits(float magnitude) {
    char buffer[32];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific);
    if (error != std::errc{}) return seven_digits(magnitude);
    // buffer: "d[.ddd]e-xx"
    const std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
    const std::size_t e = text.find('e');
    Digits d;
    for (const char c : text.substr(0, e)) {
        if (c != '.') d.digits += c;
    }
    if (d.digits.size() > static_cast<std::size_t>(kSignificantDigits))
        return seven_digits(magnitude);
    d.exponent = std::atoi(std::string(text.substr(e + 1)).c_str()) + 1;
    while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
    return d;
}

std::string unsigned_form(double magnitude) {
    const auto single = static_cast<float>(magnitude);
    const Digits d = single < std::numeric_limits<float>::min() ? subnormal_digits(single)
                                                                : seven_digits(magnitude);
    const int k = static_cast<int>(d.digits.size());
    const int e = d.exponent;
    if (e > 0 && e <= kSignificantDigits) {
        if (e >= k) return d.digits + std::string(e - k, '0');
        return d.digits.substr(0, e) + "." + d.digits.substr(e);
    }
    if (e <= 0 && k - e <= kSignificantDigits) return "." + std::string(-e, '0') + d.digits;
    std::string text = d.digits.substr(0, 1);
    if (k > 1) text += "." + d.digits.substr(1);
    const int shown = e - 1;
    char exponent[16];
    std::snprintf(exponent, sizeof exponent, "E%c%02d", shown < 0 ? '-' : '+', std::abs(shown));
    return text + exponent;
}

struct Field {
    int integer_places = 0;
    int decimals = -1;  // -1: no point
};

std::string field_text(const Field& field, float value) {
    const double v = std::isfinite(value) ? value : 0.0;
    const int decimals = field.decimals < 0 ? 0 : field.decimals;
    const double scale = std::pow(10.0, decimals);
    // Halves round away from zero, as the fixed formats have always shown them.
    const double scaled = std::floor(std::fabs(v) * scale + 0.5);
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, scaled / scale);
    std::string digits = buffer;
    const bool negative = v < 0 && scaled > 0;
    if (field.decimals >= 0) {
        if (digits.rfind("0.", 0) == 0 && field.integer_places - (negative ? 1 : 0) < 1) {
            digits.erase(0, 1);  // no room for the leading zero
        }
    }
    std::string text = (negative ? "-" : "") + digits;
    const int width = field.integer_places + (field.decimals >= 0 ? 1 + field.decimals : 0);
    if (static_cast<int>(text.size()) > width) return "%" + text;
    return std::string(width - text.size(), ' ') + text;
}

// Reads a field starting at pos ("#" or ".#"), or returns false.
bool read_field(std::string_view format, std::size_t& pos, Field& field) {
    std::size_t p = pos;
    Field f;
    while (p < format.size() && format[p] == '#') {
        ++f.integer_places;
        ++p;
    }
    if (p + 1 < format.size() && format[p] == '.' && format[p + 1] == '#') {
        ++p;
        f.decimals = 0;
        while (p < format.size() && format[p] == '#') {
            ++f.decimals;
            ++p;
        }
    }
    if (f.integer_places == 0 && f.decimals < 0) return false;
    field = f;
    pos = p;
    return true;
}

}  // namespace

std::string number_text(float value) {
    if (std::isnan(value) || value == 0.0f) return " 0";
    const double v = std::isinf(value) ? std::copysign(3.402823e38, value) : value;
    return (v < 0 ? "-" : " ") + unsigned_form(std::fabs(v));
}

std::string print_number_text(float value) {
    return number_text(value) + " ";
}

std::string formatted_text(std::string_view format, std::span<const float> values) {
    std::string out;
    std::size_t next_value = 0;
    while (true) {
        bool any_field = false;
        std::size_t pos = 0;
        while (pos < format.size()) {
            Field field;
            std::size_t field_end = pos;
            if (read_field(format, field_end, field)) {
                if (next_value >= values.size()) return out;
                any_field = true;
                out += field_text(field, values[next_value++]);
                pos = field_end;
            } else {
                out += format[pos++];
            }
        }
        if (!any_field || next_value >= values.size()) return out;
    }
}

}  // namespace inermo::screen
