#include "formula.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "forces.h"
#include "questions.h"
#include "utf8.h"

namespace tensiq {
namespace {

// A value with the precision it was computed in: a slot nobody wrote is a plain 0
// that widens nothing; loads, lengths and mid-points are single; HF, F and Z double.
struct Value {
    enum class Width { none, single, wide };
    double number = 0;
    Width width = Width::none;

    static Value single(float f) { return {f, Width::single}; }
    static Value wide(double d) { return {d, Width::wide}; }
};

template <typename Op>
Value combine(Value a, Value b, Op op) {
    const Value::Width width = std::max(a.width, b.width);
    if (width == Value::Width::wide) return {op(a.number, b.number), width};
    const float result = op(static_cast<float>(a.number), static_cast<float>(b.number));
    return {result, width};
}

Value add(Value a, Value b) {
    return combine(a, b, [](auto x, auto y) { return x + y; });
}
Value multiply(Value a, Value b) {
    return combine(a, b, [](auto x, auto y) { return x * y; });
}
Value negate(Value a) {
    return {-a.number, a.width};
}
Value absolute(Value a) {
    return {std::fabs(a.number), a.width};
}

constexpr char32_t kNone = 0;  // a position that never held a character
constexpr int kOperatorCount = 30;
constexpr int kProductCount = 34;
constexpr int kSummedProducts = 30;
constexpr int kSlotCount = 40;  // every slot index the steps below can reach
constexpr int kMaxMainNames = 23;

// The characters of the formula by position from 1. A rebuilt text overwrites the
// first positions; the positions beyond its end keep what a longer text left there.
class CharacterPositions {
  public:
    explicit CharacterPositions(std::vector<char32_t> text)
        : held_(std::move(text)), length_(held_.size()) {}

    std::size_t length() const { return length_; }
    char32_t at(std::size_t position) const {
        return position >= 1 && position <= held_.size() ? held_[position - 1] : kNone;
    }
    void drop_first() {
        for (std::size_t i = 1; i < length_; ++i) held_[i - 1] = held_[i];
        --length_;
    }
    void overwrite(const std::vector<char32_t>& text) {
        if (text.size() > held_.size()) held_.resize(text.size(), kNone);
        std::copy(text.begin(), text.end(), held_.begin());
        length_ = text.size();
    }

  private:
    std::vector<char32_t> held_;
    std::size_t length_;
};

bool is_pair(char32_t a, char32_t b, char first, char second) {
    return a == static_cast<char32_t>(first) && b == static_cast<char32_t>(second);
}

// Names allowed inside a bracket group: coordinates and lengths, with their sign.
std::optional<Value> inner_name(char32_t a, char32_t b, const BarScheme& s) {
    const bool digit_ok = b == U'1' || b == U'2' || b == U'3';
    if (!digit_ok) return std::nullopt;
    const int segment = static_cast<int>(b - U'0');
    if (a == U'X' || a == U'x') return Value::single(mid_point(s, segment));
    if (a == U'L' || a == U'l')
        return Value::single(s.value(5 + static_cast<std::size_t>(segment)));
    return std::nullopt;
}

struct Groups {
    Value s1;
    Value s2;
};

// Names of the main formula; every one stands for an absolute value.
std::optional<Value> main_name(char32_t a, char32_t b, const FormulaNames& names,
                               const Groups& groups) {
    const BarScheme& s = names.scheme;
    if (is_pair(a, b, 'H', 'F') || is_pair(a, b, 'h', 'f')) return Value::wide(kHalf);
    if (is_pair(a, b, 'X', '1') || is_pair(a, b, 'x', '1')) {
        return Value::single(std::fabs(mid_point(s, 1)));
    }
    if (is_pair(a, b, 'c', 'k')) return absolute(groups.s1);
    if (is_pair(a, b, 'C', '2')) return absolute(groups.s2);
    if (b != U'1' && b != U'2' && b != U'3') return std::nullopt;
    const auto index = static_cast<std::size_t>(b - U'1');
    switch (a) {
        case U'P':
        case U'p':
            return Value::single(std::fabs(s.value(index)));
        case U'q':
        case U'Q':
            return Value::single(std::fabs(s.value(3 + index)));
        case U'L':
        case U'l':
            return Value::single(s.value(6 + index));
        case U'Z':
        case U'z':
            return Value::wide(std::fabs(names.compliances[index]));
        case U'F':
        case U'f':
            return Value::wide(std::fabs(names.areas[index]));
        default:
            return std::nullopt;
    }
}

class Evaluation {
  public:
    Evaluation(std::string_view text, FormulaSum sum, const FormulaNames& names)
        : chars_(host::decode_utf8(text)), sum_(sum), names_(names) {}

    std::optional<FormulaReading> run() {
        bool leading_minus = false;
        if (chars_.length() >= 1 && chars_.at(1) == U'-') {
            chars_.drop_first();
            leading_minus = true;
        }
        if (has_open_bracket()) {
            if (!reduce_group(groups_.s1, U'c', U'k')) return std::nullopt;
            if (has_open_bracket() && !reduce_group(groups_.s2, U'C', U'2')) return std::nullopt;
        }

        const std::size_t n = chars_.length();
        if (n % 3 == 2 && n <= 3 * kMaxMainNames - 1) name_count_ = static_cast<int>((n + 1) / 3);
        for (int i = 1; i <= name_count_; ++i) {
            const auto p = static_cast<std::size_t>(3 * i);
            const char32_t first = chars_.at(p - 2);
            const char32_t second = chars_.at(p - 1);
            if (auto v = main_name(first, second, names_, groups_)) {
                slot(i) = *v;
                if ((first == U'Z' || first == U'z') && second >= U'1' && second <= U'3') {
                    reading_.names_compliance[static_cast<std::size_t>(second - U'1')] = true;
                }
            }
        }
        if (leading_minus) slot(1) = negate(slot(1));

        for (int i = 1; i <= kOperatorCount; ++i) {
            operators_[static_cast<std::size_t>(i)] = chars_.at(static_cast<std::size_t>(3 * i));
        }
        const std::size_t negations = std::min<std::size_t>(n, kOperatorCount);
        for (std::size_t i = 1; i <= negations; ++i) {
            if (op(static_cast<int>(i)) == U'-')
                slot(static_cast<int>(i) + 1) = negate(slot(static_cast<int>(i) + 1));
        }
        reading_.value = sum_ == FormulaSum::products ? sum_of_products() : folded_sum();
        return reading_;
    }

  private:
    bool has_open_bracket() const {
        for (std::size_t i = 1; i <= chars_.length(); ++i) {
            if (chars_.at(i) == U'(') return true;
        }
        return false;
    }

    // Reduces the first bracket group of the current text to the two-character name
    // given, leaving its sum in `sum`. False when the inside is too long to keep.
    bool reduce_group(Value& sum, char32_t name_first, char32_t name_second) {
        const std::size_t n = chars_.length();
        std::size_t open = 0;
        std::size_t close = 0;
        for (std::size_t i = 1; i <= n; ++i) {
            if (chars_.at(i) == U'(') open = i;
            if (chars_.at(i) == U')') {
                close = i;
                break;
            }
        }
        const std::size_t inner_length = close > open + 1 ? close - open - 1 : 0;
        if (inner_length > kMaxBracketInner) return false;
        for (std::size_t i = 0; i < inner_length; ++i) inner_[i + 1] = chars_.at(open + 1 + i);

        if (inner_length == 2) name_count_ = 1;
        if (inner_length == 5) name_count_ = 2;
        if (inner_length == 8) name_count_ = 3;
        for (int i = 1; i <= name_count_; ++i) {
            const auto p = static_cast<std::size_t>(3 * i);
            if (auto v = inner_name(inner_[p - 2], inner_[p - 1], names_.scheme)) slot(i) = *v;
        }
        if (inner_[3] == U'-') slot(2) = negate(slot(2));
        if (inner_[6] == U'-') slot(3) = negate(slot(3));
        sum = add(add(slot(1), slot(2)), slot(3));

        std::vector<char32_t> rebuilt;
        for (std::size_t i = 1; i + 1 <= open; ++i) rebuilt.push_back(chars_.at(i));
        rebuilt.push_back(name_first);
        rebuilt.push_back(name_second);
        for (std::size_t i = close + 1; i <= n; ++i) rebuilt.push_back(chars_.at(i));
        chars_.overwrite(rebuilt);
        return true;
    }

    // Force questions: a chain of products folds into its last slot, then nine slots count.
    double folded_sum() {
        for (int i = 1; i <= 8; ++i) {
            if (op(i) == U'*') {
                slot(i + 1) = multiply(slot(i), slot(i + 1));
                slot(i) = Value{};
            }
        }
        Value total;
        for (int i = 1; i <= 9; ++i) total = add(total, slot(i));
        return total.number;
    }

    // Elongation questions: only products of two to five factors count.
    double sum_of_products() {
        std::array<Value, kProductCount + 1> products{};
        int i = 1;
        while (i <= kOperatorCount) {
            const auto star = [&](int k) { return op(k) == U'*'; };
            int factors = 0;
            if (star(i) && star(i + 1) && star(i + 2) && star(i + 3)) {
                factors = 5;
            } else if (star(i) && star(i + 1) && star(i + 2)) {
                factors = 4;
            } else if (star(i) && star(i + 1)) {
                factors = 3;
            } else if (star(i) && !star(i - 1) && !star(i + 1)) {
                factors = 2;
            }
            if (factors == 0) {
                ++i;
                continue;
            }
            Value product = slot(i);
            for (int k = 1; k < factors; ++k) product = multiply(product, slot(i + k));
            products[static_cast<std::size_t>(i + factors - 1)] = product;
            i += factors - 1;
        }
        Value total;
        for (int k = 1; k <= kSummedProducts; ++k)
            total = add(total, products[static_cast<std::size_t>(k)]);
        return total.number;
    }

    Value& slot(int i) { return slots_[static_cast<std::size_t>(i)]; }
    char32_t op(int i) const {
        return i >= 1 && i <= kOperatorCount ? operators_[static_cast<std::size_t>(i)] : kNone;
    }

    CharacterPositions chars_;
    FormulaSum sum_;
    FormulaReading reading_;
    const FormulaNames& names_;
    std::array<char32_t, kMaxBracketInner + 1> inner_{};  // positions 1..36
    std::array<Value, kSlotCount + 1> slots_{};
    std::array<char32_t, kOperatorCount + 1> operators_{};
    int name_count_ = 0;
    Groups groups_;
};

}  // namespace

std::optional<FormulaReading> read_formula(std::string_view text, FormulaSum sum,
                                           const FormulaNames& names) {
    return Evaluation(text, sum, names).run();
}

std::optional<double> evaluate_formula(std::string_view text, int question,
                                       const FormulaNames& names) {
    const FormulaSum sum = tensiq::question(question).kind == AnswerKind::elongation
                               ? FormulaSum::products
                               : FormulaSum::folded;
    const std::optional<FormulaReading> reading = read_formula(text, sum, names);
    if (!reading) return std::nullopt;
    return reading->value;
}

}  // namespace tensiq
