// UTF-8 as the programs hold their texts: decoding that never fails (a malformed
// byte is one character of its own), encoding, and character counts.
#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// Stands for a byte that does not start a well-formed UTF-8 character.
inline constexpr char32_t kMalformedCharacter = 0xFFFFFFFF;

// The character at text[pos], advancing pos past it; a malformed byte (a stray
// continuation, an overlong form, a surrogate, a cut sequence) is returned as
// kMalformedCharacter and advances pos by one. pos must be inside text.
char32_t next_character(std::string_view text, std::size_t& pos);

// The characters of a text, at most max_characters of them.
std::vector<char32_t> decode_utf8(
    std::string_view text, std::size_t max_characters = std::numeric_limits<std::size_t>::max());

// As decode_utf8, with each malformed byte as U+FFFD.
std::u32string utf8_to_u32(std::string_view text);

// A malformed character, or one beyond U+10FFFF, is written as U+FFFD.
void append_utf8(std::string& out, char32_t character);
std::string u32_to_utf8(std::u32string_view text);

bool is_valid_utf8(std::string_view bytes);

// Characters of a text, counting each malformed byte as one: what a text grid
// or a length bound counts.
std::size_t utf8_length(std::string_view text);

// The longest head of text holding at most max_characters characters; never
// cuts a well-formed character in two.
std::string_view utf8_prefix(std::string_view text, std::size_t max_characters);

}  // namespace host
