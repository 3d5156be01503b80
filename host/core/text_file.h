// Course text files come as UTF-8 or as Windows-1251; other Unicode forms are
// recognised so that a reader can name them instead of misreading them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace host {

// The name of a Unicode form the readers do not take ("UTF-16 LE", "UTF-16 BE",
// "UTF-32 LE", "UTF-32 BE"), told by its byte-order mark or, without one, by the
// zero bytes that every Latin or digit character of such a file carries;
// nullopt for text that may be UTF-8 or Windows-1251.
std::optional<std::string_view> unsupported_encoding(std::string_view bytes);

// Valid UTF-8 is taken as it is, anything else is read as Windows-1251; a
// leading UTF-8 byte-order mark is dropped.
std::string decode_utf8_or_windows1251(std::string_view bytes);

}  // namespace host
