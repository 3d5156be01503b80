/*
 * Reads files into strings with a limit on size. read_bounded_file asks the file system first and
 * opens just a regular file within the bound, while read_file_head skips those questions and cuts
 * off at its count.
 */
#include "bounded_file.h"

#include <fstream>
#include <system_error>

namespace host {

FileContents read_bounded_file(const std::filesystem::path& path, std::uintmax_t max_bytes) {
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    // A failed status query, for instance through a folder that may not be searched, also counts
    // as missing.
    if (error || !std::filesystem::exists(status)) return FileFault{FileMissing{}};
    if (!std::filesystem::is_regular_file(status)) return FileFault{FileNotRegular{}};
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) return FileFault{FileUnreadable{}};
    if (size > max_bytes) return FileFault{FileTooLarge{size, max_bytes}};

    std::ifstream in(path, std::ios::binary);
    if (!in) return FileFault{FileUnreadable{}};
    std::string bytes(static_cast<std::size_t>(size), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A file that shrank meanwhile gives fewer bytes; the zero padding is dropped and the short
    // read is no fault, as it does not set badbit.
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    if (in.bad()) return FileFault{FileUnreadable{}};
    // Bytes added after the size was taken are not read: the bound holds.
    return bytes;
}

std::string read_file_head(const std::filesystem::path& path, std::size_t count) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    std::string bytes(count, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(count));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

}  // namespace host
