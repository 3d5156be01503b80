#include "conversions.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace buckra::script {
namespace {

bool is_blank(char c) {
    return c == ' ' || c == '\t';
}
bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

int digit_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 99;
}

NumberText number(Value v) {
    return NumberText{NumberReading::Number, std::move(v)};
}

NumberText read_radix(std::string_view digits, int radix, bool negative) {
    if (digits.empty()) return {};
    std::uint64_t bits = 0;
    for (char c : digits) {
        int d = digit_value(c);
        if (d >= radix) return {};
        bits = bits * static_cast<unsigned>(radix) + static_cast<unsigned>(d);
        if (bits > 0xFFFFFFFFull) return NumberText{NumberReading::TooLarge, {}};
    }
    auto value = integer_from_bits(bits);
    if (!value) return NumberText{NumberReading::TooLarge, {}};
    if (!negative) return number(*value);
    std::int64_t n = value->type() == ValueType::Integer ? value->as_integer() : value->as_long();
    auto negated = integral_value(-n);
    if (!negated) return number(Value::from_double(-static_cast<double>(n)));
    return number(*negated);
}

}  // namespace

std::optional<Value> integral_value(std::int64_t n) {
    if (n >= std::numeric_limits<std::int16_t>::min() &&
        n <= std::numeric_limits<std::int16_t>::max())
        return Value::from_integer(static_cast<std::int16_t>(n));
    if (n >= std::numeric_limits<std::int32_t>::min() &&
        n <= std::numeric_limits<std::int32_t>::max())
        return Value::from_long(static_cast<std::int32_t>(n));
    return std::nullopt;
}

std::optional<Value> integer_from_bits(std::uint64_t bits) {
    if (bits <= 0xFFFFu)
        return Value::from_integer(static_cast<std::int16_t>(static_cast<std::uint16_t>(bits)));
    if (bits <= 0xFFFFFFFFu)
        return Value::from_long(static_cast<std::int32_t>(static_cast<std::uint32_t>(bits)));
    return std::nullopt;
}

NumberText read_number_text(std::string_view text, bool integral_types) {
    while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.size() >= 2 && text[0] == '&') {
        char radix = text[1];
        if (radix == 'h' || radix == 'H') return read_radix(text.substr(2), 16, negative);
        if (radix == 'o' || radix == 'O') return read_radix(text.substr(2), 8, negative);
        return {};
    }
    // Validate the decimal form ourselves: the standard readers would also
    // take "inf", "nan" and hexadecimal floats.
    std::size_t i = 0;
    std::size_t mantissa_digits = 0;
    bool integral = true;
    while (i < text.size() && is_digit(text[i])) ++i, ++mantissa_digits;
    if (i < text.size() && text[i] == '.') {
        integral = false;
        ++i;
        while (i < text.size() && is_digit(text[i])) ++i, ++mantissa_digits;
    }
    if (mantissa_digits == 0) return {};
    bool negative_exponent = false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        integral = false;
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            negative_exponent = text[i] == '-';
            ++i;
        }
        std::size_t exponent_digits = 0;
        while (i < text.size() && is_digit(text[i])) ++i, ++exponent_digits;
        if (exponent_digits == 0) return {};
    }
    if (i != text.size()) return {};

    if (integral && integral_types && text.size() <= 18) {
        std::int64_t n = 0;
        std::from_chars(text.data(), text.data() + text.size(), n);
        if (negative) n = -n;
        if (auto v = integral_value(n)) return number(*v);
        return number(Value::from_double(static_cast<double>(n)));
    }
    double d = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), d);
    if (ec == std::errc::result_out_of_range) {
        // Too small to hold is zero; too large is an overflow.
        if (!negative_exponent) return NumberText{NumberReading::TooLarge, {}};
        d = 0;
    } else if (ec != std::errc() || ptr != text.data() + text.size() || !std::isfinite(d)) {
        return NumberText{NumberReading::TooLarge, {}};
    }
    return number(Value::from_double(negative ? -d : d));
}

double round_half_even(double x) {
    double floor = std::floor(x);
    double fraction = x - floor;
    if (fraction > 0.5) return floor + 1;
    if (fraction < 0.5) return floor;
    return std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
}

double round_to_digits(double x, int digits) {
    if (x == 0 || !std::isfinite(x)) return x;
    constexpr int kSignificant = 15;
    // d.dddddddddddddde+XX: the same digits CStr shows.
    std::array<char, 64> buffer{};
    auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(x),
                                std::chars_format::scientific, kSignificant - 1);
    std::string_view text(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()));
    std::size_t e_at = text.find('e');
    int exponent = 0;
    std::from_chars(text.data() + e_at + 1 + (text[e_at + 1] == '+' ? 1 : 0),
                    text.data() + text.size(), exponent);
    std::string mantissa;  // the 15 digits without the point
    for (char c : text.substr(0, e_at))
        if (is_digit(c)) mantissa += c;

    long long keep = static_cast<long long>(exponent) + 1 + digits;  // digits kept
    if (keep >= kSignificant) return x;
    if (keep < 0) return 0;
    std::string kept = mantissa.substr(0, static_cast<std::size_t>(keep));
    std::string_view rest = std::string_view(mantissa).substr(static_cast<std::size_t>(keep));
    bool above_half = rest[0] > '5' ||
                      (rest[0] == '5' && rest.find_first_not_of('0', 1) != std::string_view::npos);
    bool exactly_half = rest[0] == '5' && !above_half;
    bool last_odd = !kept.empty() && ((kept.back() - '0') % 2 == 1);
    bool up = above_half || (exactly_half && last_odd);
    // Rebuild kept digits (plus one when rounding up) as an integer scaled
    // by 10^(exponent + 1 - keep), in text so that no binary error enters.
    if (kept.empty()) kept.push_back('0');
    if (up) {
        int i = static_cast<int>(kept.size()) - 1;
        while (i >= 0 && kept[static_cast<std::size_t>(i)] == '9')
            kept[static_cast<std::size_t>(i--)] = '0';
        if (i < 0)
            kept.insert(kept.begin(), '1');
        else
            ++kept[static_cast<std::size_t>(i)];
    }
    std::string rebuilt = kept + "e" + std::to_string(-static_cast<long long>(digits));
    double r = 0;
    std::from_chars(rebuilt.data(), rebuilt.data() + rebuilt.size(), r);
    return x < 0 ? -r : r;
}

std::string format_number(double x, int digits) {
    if (x == 0) return "0";  // also for -0
    std::array<char, 64> buffer{};
    // d.ddd...e-XX rounded to the digits shown: which digits, and where the point goes.
    auto scientific = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(x),
                                    std::chars_format::scientific, digits - 1);
    std::string_view printed(buffer.data(),
                             static_cast<std::size_t>(scientific.ptr - buffer.data()));
    const std::size_t e_at = printed.find('e');
    int exponent = 0;
    std::from_chars(printed.data() + e_at + 1 + (printed[e_at + 1] == '+' ? 1 : 0),
                    printed.data() + printed.size(), exponent);
    std::string mantissa;  // the significant digits without the point and trailing zeros
    for (char c : printed.substr(0, e_at))
        if (is_digit(c)) mantissa += c;
    while (mantissa.size() > 1 && mantissa.back() == '0') mantissa.pop_back();
    const long long after_point = static_cast<long long>(mantissa.size()) - 1 - exponent;
    if (exponent < 0) {
        std::string text = x < 0 ? "-" : "";
        if (after_point <= digits) {
            text += "0.";
            text.append(static_cast<std::size_t>(-exponent - 1), '0');
            return text + mantissa;
        }
        text += mantissa.substr(0, 1);
        if (mantissa.size() > 1) text.append(".").append(mantissa, 1);
        text += exponent > -10 ? "E-0" : "E-";
        return text + std::to_string(-exponent);
    }
    auto general = std::to_chars(buffer.data(), buffer.data() + buffer.size(), x,
                                 std::chars_format::general, digits);
    std::string text(buffer.data(), general.ptr);
    for (char& c : text)
        if (c == 'e') c = 'E';
    return text;
}

}  // namespace buckra::script
