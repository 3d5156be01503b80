// Feeds arbitrary text to one context, the way the exercise does: the
// declaration first, then each line alternately as code, as a statement
// behind "qwe=", and as an expression. Any crash, sanitizer report or
// inconsistent result is a fault.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "diagnostics.h"
#include "script_context.h"

namespace {

// The internal error stands for a state the engine should never reach (a value
// of an unexpected type, an unbalanced stack): always a fault.
constexpr int kInternalError = static_cast<int>(buckra::script::ErrorCode::InternalError);

void check(const std::optional<buckra::script::ScriptError>& error) {
    if (error && error->number == kInternalError) std::abort();
}

void check(const buckra::script::Evaluation& e) {
    check(e.error);
    if (e.ok()) {
        // Every value has a CStr text and, where numeric, a finite double.
        std::string text = buckra::script::to_cstr(e.value);
        auto number = buckra::script::to_double(e.value);
        if (number && (*number != *number)) std::abort();
        (void)text;
    } else if (e.error->number <= 0 || e.error->message.empty() || !e.value.is_empty()) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    buckra::script::ScriptContext context;
    if (context.add_code("DIM k(1), B(1), D(1), F(1), J1(1), Z(1), J2(1), T(1), H(1), n(1)"))
        std::abort();
    std::string_view input(reinterpret_cast<const char*>(data), size);
    int mode = 0;
    while (!input.empty()) {
        std::size_t end = input.find('\n');
        std::string_view line = input.substr(0, end);
        input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
        switch (mode++ % 3) {
            case 0:
                check(context.add_code(line));
                break;
            case 1:
                check(context.execute_statement("qwe=" + std::string(line)));
                check(context.evaluate("qwe"));
                break;
            default:
                check(context.evaluate(line));
                break;
        }
    }
    // The whole input at once as well, newlines and all.
    (void)context.add_code(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
