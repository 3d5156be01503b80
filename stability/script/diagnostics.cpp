/*
 * Turns an error code, a position and an optional piece of source into a ScriptError and throws it
 * wrapped in a ScriptFailure. The text comes from a linear search of kErrorMessages, which a
 * compile-time check keeps free of repeated codes.
 */
#include "diagnostics.h"

#include <string>

namespace buckra::script {
namespace {

constexpr bool each_code_once() {
    for (std::size_t i = 0; i < kErrorMessages.size(); ++i)
        for (std::size_t j = i + 1; j < kErrorMessages.size(); ++j)
            if (kErrorMessages[i].code == kErrorMessages[j].code) return false;
    return true;
}
static_assert(each_code_once(), "an error code has two messages");

std::string_view message_of(ErrorCode code) {
    for (const ErrorMessage& entry : kErrorMessages)
        if (entry.code == code) return entry.text;
    // Reached for a code that has no entry in the table: the static_assert above rules out
    // repeated codes, not absent ones.
    return "Internal error";
}

// Long tokens are cut so that a message stays readable.
constexpr std::size_t kNearLimit = 40;

}  // namespace

ScriptError make_error(ErrorCode code, std::size_t position, std::string_view near) {
    std::string message(message_of(code));
    if (!near.empty()) {
        message += ": '";
        message += near.substr(0, kNearLimit);
        if (near.size() > kNearLimit) message += "...";
        message += "'";
    }
    return ScriptError{static_cast<int>(code), std::move(message), position};
}

void fail(ErrorCode code, std::size_t position, std::string_view near) {
    throw ScriptFailure{make_error(code, position, near)};
}

}  // namespace buckra::script
