// The built-in functions a formula may call: the language's math functions
// and conversions. None of them reaches anything outside the engine.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "script_context.h"

namespace buckra::script {

struct Builtin;

// The function of that name (folded to lower case), or nullptr.
const Builtin* find_builtin(std::string_view key);

// Calls it; a wrong argument count is the language's error 450.
Value call_builtin(const Builtin& builtin, std::span<const Value> arguments, std::size_t position,
                   std::string_view spelling);

}  // namespace buckra::script
