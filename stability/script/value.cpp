/*
 * Turns a script Value into the text, the number or the type name that the language gives it. Each
 * function switches on type() and reads the value through the accessor of that same case, because
 * std::get throws for any other alternative. The layout of digits and the reading of numeric text
 * are left to the helpers of conversions.h.
 */
#include <string>

#include "conversions.h"
#include "script_context.h"

namespace buckra::script {

std::string to_cstr(const Value& value) {
    switch (value.type()) {
        case ValueType::Empty:
            return {};
        case ValueType::Boolean:
            return value.as_boolean() ? "True" : "False";
        case ValueType::Integer:
            return std::to_string(value.as_integer());
        case ValueType::Long:
            return std::to_string(value.as_long());
        case ValueType::Single:
            // A single has its own digit count: 0.1f written with a double's 15 digits would come
            // out as 0.100000001490116.
            return format_number(value.as_single(), kSingleDigits);
        case ValueType::Double:
            return format_number(value.as_double(), kDoubleDigits);
        case ValueType::String:
            return value.as_string();
        case ValueType::Null:
            return "Null";
    }
    return {};
}

std::optional<double> to_double(const Value& value) {
    switch (value.type()) {
        case ValueType::Empty:
            return 0.0;
        case ValueType::Boolean:
            return value.as_boolean() ? -1.0 : 0.0;
        case ValueType::Integer:
            return value.as_integer();
        case ValueType::Long:
            return value.as_long();
        case ValueType::Single:
            return value.as_single();
        case ValueType::Double:
            return value.as_double();
        case ValueType::String: {
            NumberText text = read_number_text(value.as_string(), false);
            if (text.reading != NumberReading::Number) return std::nullopt;
            // The text was read into a Value with a type of its own, so the function calls itself
            // to turn that into a double. Text that doesn't read as a number has already left with
            // nullopt.
            return to_double(text.value);
        }
        case ValueType::Null:
            return std::nullopt;
    }
    return std::nullopt;
}

std::string_view type_name(const Value& value) {
    switch (value.type()) {
        case ValueType::Empty:
            return "Empty";
        case ValueType::Boolean:
            return "Boolean";
        case ValueType::Integer:
            return "Integer";
        case ValueType::Long:
            return "Long";
        case ValueType::Single:
            return "Single";
        case ValueType::Double:
            return "Double";
        case ValueType::String:
            return "String";
        case ValueType::Null:
            return "Null";
    }
    return "Empty";
}

}  // namespace buckra::script
