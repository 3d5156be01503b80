// The public face of the VBScript engine: values, errors and the one global
// context that a run keeps. Everything here is plain C++ with no toolkit, so
// the exercise and its tests can drive the engine headless.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace buckra::script {

// A failure to parse or to run, with the language's own error number
// (13 type mismatch, 6 overflow, 11 division by zero, 9 subscript out of
// range, 5 invalid procedure call, 1002 syntax error, ...). position is the
// offset in the text that was passed in where the failure was found.
struct ScriptError {
    int number = 0;
    std::string message;
    std::size_t position = 0;
};

enum class ValueType { Empty, Boolean, Integer, Long, Single, Double, String, Null };

// A scalar variant value as the language has them. Arrays live only in
// variables; an expression never yields a whole array.
class Value {
  public:
    Value() = default;  // Empty

    static Value from_boolean(bool b) { return Value(Storage(std::in_place_index<1>, b)); }
    static Value from_integer(std::int16_t i) { return Value(Storage(std::in_place_index<2>, i)); }
    static Value from_long(std::int32_t l) { return Value(Storage(std::in_place_index<3>, l)); }
    static Value from_single(float f) { return Value(Storage(std::in_place_index<4>, f)); }
    static Value from_double(double d) { return Value(Storage(std::in_place_index<5>, d)); }
    static Value from_string(std::string s) {
        return Value(Storage(std::in_place_index<6>, std::move(s)));
    }
    // Null: no valid data. It passes through arithmetic and comparisons.
    static Value null() { return Value(Storage(std::in_place_index<7>)); }

    ValueType type() const { return static_cast<ValueType>(storage_.index()); }
    bool is_empty() const { return type() == ValueType::Empty; }
    bool is_null() const { return type() == ValueType::Null; }

    // Valid only for the matching type().
    bool as_boolean() const { return std::get<1>(storage_); }
    std::int16_t as_integer() const { return std::get<2>(storage_); }
    std::int32_t as_long() const { return std::get<3>(storage_); }
    float as_single() const { return std::get<4>(storage_); }
    double as_double() const { return std::get<5>(storage_); }
    const std::string& as_string() const { return std::get<6>(storage_); }

    friend bool operator==(const Value&, const Value&) = default;

  private:
    struct NullTag {
        friend bool operator==(NullTag, NullTag) = default;
    };
    using Storage = std::variant<std::monostate, bool, std::int16_t, std::int32_t, float, double,
                                 std::string, NullTag>;
    explicit Value(Storage s) : storage_(std::move(s)) {}
    Storage storage_;
};

// The text the language's CStr gives ("Null" for Null, which CStr itself
// refuses with error 94, as a value is printed): "" for Empty, "True"/"False", integers
// in decimal, doubles with up to 15 significant digits (singles 7), written
// plainly while that needs at most as many digits after the point ("0.5",
// "0.00001"), else with an exponent ("1.99999997764826E-02", "1E+15").
std::string to_cstr(const Value& value);

// The number a value stands for, as CDbl would take it (Empty is 0, True is
// -1, numeric text is read); nullopt where CDbl would fail (also Null).
std::optional<double> to_double(const Value& value);

// The language's TypeName of a value: "Empty", "Boolean", "Integer", "Long",
// "Single", "Double", "String", "Null".
std::string_view type_name(const Value& value);

struct Evaluation {
    Value value;
    std::optional<ScriptError> error;
    bool ok() const { return !error; }
};

struct Globals;

// One global module: variables keep their values until reset(). Names are
// case-insensitive; assigning to a new name creates it. No statement or
// function reaches anything outside the context.
class ScriptContext {
  public:
    ScriptContext();
    ~ScriptContext();
    ScriptContext(ScriptContext&&) noexcept;
    ScriptContext& operator=(ScriptContext&&) noexcept;
    ScriptContext(const ScriptContext&) = delete;
    ScriptContext& operator=(const ScriptContext&) = delete;

    // Statements (Dim declarations and assignments) separated by newlines or
    // ":". The whole text is parsed before any of it runs; on a run-time
    // error the statements before the failing one keep their effect.
    std::optional<ScriptError> add_code(std::string_view source);

    // The same for one statement (or a ":"-separated list), e.g. "qwe=2*b(0)".
    std::optional<ScriptError> execute_statement(std::string_view statement);

    // The value of one expression; "=" here is the comparison.
    Evaluation evaluate(std::string_view expression);

    // Forgets every variable.
    void reset();

  private:
    Globals& globals();  // also after a move, when globals_ is gone
    std::unique_ptr<Globals> globals_;
};

}  // namespace buckra::script
