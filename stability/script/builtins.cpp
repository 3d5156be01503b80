#include "builtins.h"

#include <array>
#include <cmath>
#include <limits>

#include "conversions.h"
#include "diagnostics.h"
#include "operators.h"

namespace buckra::script {

using BuiltinBody = Value (*)(std::span<const Value>, std::size_t);

struct Builtin {
    std::string_view key;
    std::size_t min_arguments;
    std::size_t max_arguments;
    BuiltinBody body;
};

namespace {

// Abs, Fix, Int and Round keep an integral argument's type; Empty and
// Boolean count as Integer, text as Double.
Value keep_integral_type(const Value& v, std::int64_t (*on_integer)(std::int64_t),
                         double (*on_double)(double), std::size_t position) {
    std::int64_t n = 0;
    switch (v.type()) {
        case ValueType::Empty:
            n = 0;
            break;
        case ValueType::Boolean:
            n = v.as_boolean() ? -1 : 0;
            break;
        case ValueType::Integer:
            n = v.as_integer();
            break;
        case ValueType::Long:
            n = v.as_long();
            break;
        default:
            return checked_double(on_double(numeric(v, position)), position);
    }
    std::int64_t r = on_integer(n);
    bool was_long = v.type() == ValueType::Long;
    if (!was_long && r >= std::numeric_limits<std::int16_t>::min() &&
        r <= std::numeric_limits<std::int16_t>::max())
        return Value::from_integer(static_cast<std::int16_t>(r));
    if (r >= std::numeric_limits<std::int32_t>::min() &&
        r <= std::numeric_limits<std::int32_t>::max())
        return Value::from_long(static_cast<std::int32_t>(r));
    return Value::from_double(static_cast<double>(r));
}

std::int64_t same(std::int64_t n) {
    return n;
}

Value abs_of(std::span<const Value> a, std::size_t position) {
    if (a[0].is_null()) return Value::null();
    return keep_integral_type(
        a[0], [](std::int64_t n) { return n < 0 ? -n : n; }, [](double d) { return std::fabs(d); },
        position);
}

Value fix_of(std::span<const Value> a, std::size_t position) {
    if (a[0].is_null()) return Value::null();
    return keep_integral_type(
        a[0], same, [](double d) { return std::trunc(d); }, position);
}

Value int_of(std::span<const Value> a, std::size_t position) {
    if (a[0].is_null()) return Value::null();
    return keep_integral_type(
        a[0], same, [](double d) { return std::floor(d); }, position);
}

Value round_of(std::span<const Value> a, std::size_t position) {
    std::int32_t digits = a.size() > 1 ? to_long(a[1], position) : 0;
    if (digits < 0) fail(ErrorCode::InvalidProcedureCall, position);
    // A Boolean is already whole and keeps its type: Round(True) is True.
    if (a[0].type() == ValueType::Boolean) return a[0];
    switch (a[0].type()) {
        case ValueType::Single:
            return Value::from_single(
                static_cast<float>(round_to_digits(a[0].as_single(), digits)));
        case ValueType::Double:
        case ValueType::String:
            return checked_double(round_to_digits(numeric(a[0], position), digits), position);
        default:
            return keep_integral_type(
                a[0], same, [](double d) { return d; }, position);
    }
}

Value sgn_of(std::span<const Value> a, std::size_t position) {
    double d = numeric(a[0], position);
    return Value::from_integer(static_cast<std::int16_t>(d > 0 ? 1 : d < 0 ? -1 : 0));
}

Value atn_of(std::span<const Value> a, std::size_t position) {
    return checked_double(std::atan(numeric(a[0], position)), position);
}
Value cos_of(std::span<const Value> a, std::size_t position) {
    return checked_double(std::cos(numeric(a[0], position)), position);
}
Value sin_of(std::span<const Value> a, std::size_t position) {
    return checked_double(std::sin(numeric(a[0], position)), position);
}
Value tan_of(std::span<const Value> a, std::size_t position) {
    return checked_double(std::tan(numeric(a[0], position)), position);
}
Value exp_of(std::span<const Value> a, std::size_t position) {
    return checked_double(std::exp(numeric(a[0], position)), position);
}

Value log_of(std::span<const Value> a, std::size_t position) {
    double d = numeric(a[0], position);
    if (d <= 0) fail(ErrorCode::InvalidProcedureCall, position);
    return checked_double(std::log(d), position);
}

Value sqr_of(std::span<const Value> a, std::size_t position) {
    double d = numeric(a[0], position);
    if (d < 0) fail(ErrorCode::InvalidProcedureCall, position);
    return checked_double(std::sqrt(d), position);
}

Value cdbl_of(std::span<const Value> a, std::size_t position) {
    return checked_double(numeric(a[0], position), position);
}

Value csng_of(std::span<const Value> a, std::size_t position) {
    double d = numeric(a[0], position);
    if (!(std::fabs(d) <= std::numeric_limits<float>::max())) fail(ErrorCode::Overflow, position);
    return Value::from_single(static_cast<float>(d));
}

Value cint_of(std::span<const Value> a, std::size_t position) {
    std::int32_t n = to_long(a[0], position);
    if (n < std::numeric_limits<std::int16_t>::min() ||
        n > std::numeric_limits<std::int16_t>::max())
        fail(ErrorCode::Overflow, position);
    return Value::from_integer(static_cast<std::int16_t>(n));
}

Value clng_of(std::span<const Value> a, std::size_t position) {
    return Value::from_long(to_long(a[0], position));
}

Value cstr_of(std::span<const Value> a, std::size_t position) {
    if (a[0].is_null()) fail(ErrorCode::InvalidUseOfNull, position);
    return Value::from_string(to_cstr(a[0]));
}

Value isnull_of(std::span<const Value> a, std::size_t) {
    return Value::from_boolean(a[0].is_null());
}

Value cbool_of(std::span<const Value> a, std::size_t position) {
    if (a[0].type() == ValueType::String) {
        std::string lower = a[0].as_string();
        for (char& c : lower)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (lower == "true") return Value::from_boolean(true);
        if (lower == "false") return Value::from_boolean(false);
    }
    return Value::from_boolean(numeric(a[0], position) != 0);
}

constexpr std::array kBuiltins = {
    Builtin{"abs", 1, 1, abs_of},       Builtin{"atn", 1, 1, atn_of},
    Builtin{"cbool", 1, 1, cbool_of},   Builtin{"cdbl", 1, 1, cdbl_of},
    Builtin{"cint", 1, 1, cint_of},     Builtin{"clng", 1, 1, clng_of},
    Builtin{"csng", 1, 1, csng_of},     Builtin{"cos", 1, 1, cos_of},
    Builtin{"cstr", 1, 1, cstr_of},     Builtin{"exp", 1, 1, exp_of},
    Builtin{"fix", 1, 1, fix_of},       Builtin{"int", 1, 1, int_of},
    Builtin{"isnull", 1, 1, isnull_of}, Builtin{"log", 1, 1, log_of},
    Builtin{"round", 1, 2, round_of},   Builtin{"sgn", 1, 1, sgn_of},
    Builtin{"sin", 1, 1, sin_of},       Builtin{"sqr", 1, 1, sqr_of},
    Builtin{"tan", 1, 1, tan_of},
};

}  // namespace

const Builtin* find_builtin(std::string_view key) {
    for (const Builtin& b : kBuiltins)
        if (b.key == key) return &b;
    return nullptr;
}

Value call_builtin(const Builtin& builtin, std::span<const Value> arguments, std::size_t position,
                   std::string_view spelling) {
    if (arguments.size() < builtin.min_arguments || arguments.size() > builtin.max_arguments)
        fail(ErrorCode::WrongNumberOfArguments, position, spelling);
    return builtin.body(arguments, position);
}

}  // namespace buckra::script
