/*
 * Computes a formula by rewriting its text. Letters are first replaced by the digits of their
 * slots; evaluate() then takes one bracket pair at a time, lets reduce_segment() shrink the
 * content and puts the result in the pair's place, until no ")" is left and the remainder is
 * reduced the same way. The first error from apply() stops the evaluation and is handed back
 * through the error string passed down by reference.
 */
#include "evaluator.h"

#include <array>
#include <cmath>
#include <optional>

#include "decimal_text.h"

namespace inermo {

std::string substitute_letters(std::string_view typed, const DimensionTable& table) {
    std::string text;
    text.reserve(typed.size() * 4);
    for (char c : typed) {
        if (c >= 'a' && c <= 'j') {
            // The first character is the sign position; dimensions are never negative.
            text += plain_number_text(table[c]).substr(1);
        } else {
            text += c;
        }
    }
    return text;
}

namespace {

// Operators of one level rank equally and go left to right: "8/2*4" gives 16, and "2^3^2" is 8^2 =
// 64.
constexpr std::array<std::string_view, 3> kOperatorLevels = {"^", "*/", "+-"};

// The blank belongs to a number because result_text() puts one before a positive result; without
// it the scan in "2+ 12" would miss the 12.
bool is_number_character(char c) {
    return (c >= '0' && c <= '9') || c == '.' || c == '_' || c == ' ';
}

float read_operand(std::string text) {
    if (!text.empty() && text[0] == '_') text[0] = '-';
    return read_decimal(text);
}

// The result of one operation, or the error that stops the evaluation.
std::optional<float> apply(char op, float left, float right, std::string& error) {
    switch (op) {
        case '*':
            return saturate(static_cast<double>(left * right));
        case '/':
            if (right == 0.0F) {
                error = kDivisionByZero;
                return std::nullopt;
            }
            return saturate(static_cast<double>(left / right));
        case '+':
            return saturate(static_cast<double>(left + right));
        case '-':
            return saturate(static_cast<double>(left - right));
        case '^':
            // A negative base has no real power for a fractional exponent, whatever its size.
            if (left < 0.0F && (std::fabs(right) < 1.0F || std::trunc(right) != right)) {
                error = kNegativeBase;
                return std::nullopt;
            }
            if (left == 0.0F && right < 0.0F) {
                error = kDivisionByZero;
                return std::nullopt;
            }
            return saturate(static_cast<double>(std::pow(left, right)));
        default:
            return 0.0F;
    }
}

// Reduces one bracket-free segment in place; false on an error.
bool reduce_segment(std::string& segment, std::string& error) {
    // Each pass removes one operator and result_text() brings none back, neither a "-" nor an
    // exponent's sign, so the inner loop ends. In "2+3*4" the product is written first, giving "2+
    // 12", and the next level turns that into " 14".
    for (std::string_view level : kOperatorLevels) {
        for (;;) {
            const std::size_t q = segment.find_first_of(level);
            if (q == std::string::npos) break;
            std::size_t left_end = q;
            while (left_end > 0 && is_number_character(segment[left_end - 1])) --left_end;
            std::size_t right_end = q;
            while (right_end + 1 < segment.size() && is_number_character(segment[right_end + 1])) {
                ++right_end;
            }
            // A missing left operand is an empty text and reads as 0, which makes a leading minus
            // work: "-5+3" becomes "_5+3", then "_2".
            const float left = read_operand(segment.substr(left_end, q - left_end));
            const float right = read_operand(segment.substr(q + 1, right_end - q));
            const std::optional<float> result = apply(segment[q], left, right, error);
            if (!result) return false;
            segment.replace(left_end, right_end - left_end + 1, result_text(*result));
        }
    }
    return true;
}

}  // namespace

Evaluation evaluate(std::string_view substituted) {
    Evaluation outcome;
    std::string work(substituted);
    for (;;) {
        const std::size_t close = work.find(')');
        if (close == std::string::npos) break;
        // A ")" without a "(" closes a bracket that opens before the first character.
        const std::size_t open = work.rfind('(', close);
        // Without a "(" both indexes are 0: "2+3)*4" becomes " 5*4".
        const std::size_t first = open == std::string::npos ? 0 : open + 1;
        const std::size_t start = open == std::string::npos ? 0 : open;
        std::string segment = work.substr(first, close - first);
        if (!reduce_segment(segment, outcome.error)) return outcome;
        work.replace(start, close - start + 1, segment);
    }
    if (!reduce_segment(work, outcome.error)) return outcome;
    // read_decimal() stops at "_", so "_3" would read as 0 without this.
    if (!work.empty() && work[0] == '_') work[0] = '-';
    outcome.value = read_decimal(work);
    return outcome;
}

}  // namespace inermo
