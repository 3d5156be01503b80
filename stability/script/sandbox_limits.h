// The sandbox bounds: no text, expression, string or array may grow past
// these, so that no input can exhaust the stack or the memory.
#pragma once

#include <cstddef>

namespace buckra::script {

// Longest source text accepted by one call (a formula is a few dozen).
inline constexpr std::size_t kMaxSourceLength = 64 * 1024;
// Deepest nesting of parentheses, signs and Not in one expression.
inline constexpr int kMaxNestingDepth = 500;
// Longest name, as the language allows.
inline constexpr std::size_t kMaxIdentifierLength = 255;
// Longest string value a concatenation may build.
inline constexpr std::size_t kMaxStringLength = 64 * 1024;
// Most characters all variables of a context may hold together.
inline constexpr std::size_t kMaxStoredText = 16 * 1024 * 1024;
// Most elements one array declaration may hold.
inline constexpr std::size_t kMaxArrayElements = 100000;
// Most array elements of a context together.
inline constexpr std::size_t kMaxStoredElements = 1000000;
// Most dimensions of one array, and most arguments of one call.
inline constexpr std::size_t kMaxArrayDimensions = 60;
inline constexpr std::size_t kMaxArguments = kMaxArrayDimensions;

}  // namespace buckra::script
