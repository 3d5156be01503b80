// Reading a whole file only when it is no larger than its reader expects, so
// that a huge or endless file cannot make a program slow or large.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <variant>

namespace host {

struct FileMissing {};
struct FileNotRegular {};  // a folder, a device, a pipe
struct FileTooLarge {
    std::uintmax_t size = 0;
    std::uintmax_t bound = 0;
};
struct FileUnreadable {};

using FileFault = std::variant<FileMissing, FileNotRegular, FileTooLarge, FileUnreadable>;
using FileContents = std::variant<std::string, FileFault>;

// The file's bytes, or why they were not read. The size is checked before a
// byte is read, and no more than that size is read should the file grow.
FileContents read_bounded_file(const std::filesystem::path& path, std::uintmax_t max_bytes);

// At most `count` bytes from the start of the file (for a header check); empty
// when the file cannot be opened.
std::string read_file_head(const std::filesystem::path& path, std::size_t count);

}  // namespace host
