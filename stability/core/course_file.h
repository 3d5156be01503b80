// Reading a course file with a size bound, so that a huge or endless file can
// make the program neither slow nor large. The real files are a few kilobytes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "data_error.h"

namespace buckra {

// data.txt and n.txt.
inline constexpr std::uintmax_t kCourseTextBound = 1024 * 1024;
// One scheme picture.
inline constexpr std::uintmax_t kSchemePictureBound = 4 * 1024 * 1024;

// The file's bytes, or a DataError naming the file and the fault (missing, not
// a file, larger than the bound, unreadable). Nothing beyond the bound is read.
std::variant<std::string, DataError> read_course_file(const std::filesystem::path& path,
                                                      std::uintmax_t bound);

// The fault of a file that exists, without reading more than its first bytes:
// a folder instead of a file, or one larger than the bound; nullopt when it may be read.
std::optional<DataError> check_course_file(const std::filesystem::path& path, std::uintmax_t bound);

// A DataError for text in a Unicode form the readers do not take (UTF-16,
// UTF-32), naming the form; nullopt for text that may be UTF-8 or Windows-1251.
std::optional<DataError> unsupported_text_encoding(std::string_view bytes,
                                                   const std::string& file_name);

}  // namespace buckra
