/*
 * Converts between single-precision numbers and the plain decimal text in which formulas are
 * rewritten. Reading filters the characters into a digit string, parses it as double and narrows
 * it through saturate(); writing saturates first, prints, then spells out any exponent. No state
 * is kept between calls. The written forms can be read back by read_decimal(), except that a
 * leading "_" must first be turned into "-" by the caller.
 */
#include "decimal_text.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "number_form.h"

namespace inermo {

// NaN is caught first because it fails both comparisons. The limits are tested before the cast, so
// an infinite value becomes the largest float of its sign and never reaches the printed text.
float saturate(double value) {
    constexpr double kMax = std::numeric_limits<float>::max();
    if (std::isnan(value)) return 0.0F;
    if (value > kMax) return std::numeric_limits<float>::max();
    if (value < -kMax) return -std::numeric_limits<float>::max();
    return static_cast<float>(value);
}

float read_decimal(std::string_view text) {
    std::string number;
    bool negative = false;
    bool seen_sign_position = false;
    bool seen_point = false;
    for (char c : text) {
        if (c == ' ') continue;
        // A sign counts only ahead of the first digit or point: in "5-3" the "-" ends the reading
        // at 5.
        if (!seen_sign_position && (c == '-' || c == '+')) {
            negative = c == '-';
            seen_sign_position = true;
            continue;
        }
        seen_sign_position = true;
        if (c >= '0' && c <= '9') {
            number += c;
        } else if (c == '.' && !seen_point) {
            seen_point = true;
            number += c;
        } else {
            break;
        }
    }
    double value = 0.0;
    const char* first = number.data();
    const char* last = number.data() + number.size();
    auto [end, error] = std::from_chars(first, last, value);
    if (error == std::errc::result_out_of_range) {
        // A digit before the point means the text was too large; otherwise it was too small.
        value = number.find_first_of("123456789") < number.find('.')
                    ? std::numeric_limits<double>::infinity()
                    : 0.0;
    } else if (error != std::errc{}) {
        // Reached when no digit was collected, as for "" or ".".
        value = 0.0;
    }
    return saturate(negative ? -value : value);
}

namespace {

// "-1.234567E+07" to "-12345670", " 3.333333E-02" to " .03333333".
std::string expand_exponent(const std::string& text) {
    const std::size_t e = text.find_first_of("ED");
    if (e == std::string::npos) return text;
    const char sign = text.empty() ? ' ' : text[0];
    const std::string mantissa = text.substr(1, e - 1);
    int exponent = 0;
    std::string_view exponent_text(text.data() + e + 1, text.size() - e - 1);
    // from_chars() accepts a "-" but no "+", so "+07" would leave the exponent at 0.
    if (!exponent_text.empty() && exponent_text[0] == '+') exponent_text.remove_prefix(1);
    std::from_chars(exponent_text.data(), exponent_text.data() + exponent_text.size(), exponent);

    std::string digits;
    int point = 0;  // digits before the point
    bool before_point = true;
    for (char c : mantissa) {
        if (c == '.') {
            before_point = false;
        } else {
            digits += c;
            if (before_point) ++point;
        }
    }
    // For "1.234567E+07" point goes from 1 to 8, one more than the seven digits, so one zero is
    // appended. For "3.333333E-02" it becomes -1, so one zero goes between the point and the
    // digits.
    point += exponent;
    std::string plain;
    if (point <= 0) {
        plain.append(1, '.').append(static_cast<std::size_t>(-point), '0').append(digits);
    } else if (static_cast<std::size_t>(point) >= digits.size()) {
        plain.append(digits).append(static_cast<std::size_t>(point) - digits.size(), '0');
    } else {
        plain.append(digits).insert(static_cast<std::size_t>(point), 1, '.');
    }
    // Trailing zeros after a point carry nothing.
    if (plain.find('.') != std::string::npos) {
        while (!plain.empty() && plain.back() == '0') plain.pop_back();
        if (!plain.empty() && plain.back() == '.') plain.pop_back();
    }
    std::string signed_plain;
    signed_plain.reserve(plain.size() + 2);
    signed_plain.push_back(sign);
    signed_plain.append(plain.empty() ? std::string_view("0") : std::string_view(plain));
    return signed_plain;
}

}  // namespace

std::string plain_number_text(float value) {
    return expand_exponent(screen::number_text(saturate(value)));
}

std::string result_text(float value) {
    std::string text = plain_number_text(value);
    // A "-" kept here would be found as an operator by the evaluator's next search.
    if (!text.empty() && text[0] == '-') text[0] = '_';
    return text;
}

}  // namespace inermo
