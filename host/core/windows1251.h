// The Windows-1251 code page, in which the course files and the surname rules
// live, against the UTF-8 the programs hold.
#pragma once

#include <string>
#include <string_view>

namespace host {

// Every byte is a character of the code page; the one unused byte becomes U+FFFD.
std::string windows1251_to_utf8(std::string_view bytes);

// The code of one character in the code page; characters the code page lacks
// become "?" (63), as the system's own conversion writes them.
unsigned char windows1251_code(char32_t c);

// Upper case as the code page knows it (Latin and Cyrillic letters).
char32_t windows1251_upper(char32_t c);

}  // namespace host
