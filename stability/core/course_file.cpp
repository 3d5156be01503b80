#include "course_file.h"

#include <system_error>

#include "bounded_file.h"
#include "text_file.h"

namespace buckra {
namespace {

std::string too_large(std::uintmax_t size, std::uintmax_t bound) {
    return "файл слишком велик (" + std::to_string(size) + " байт, допустимо не более " +
           std::to_string(bound) + " байт).";
}

DataError fault_error(const std::filesystem::path& path, const host::FileFault& fault) {
    const std::string file = path.string();
    if (std::holds_alternative<host::FileMissing>(fault))
        return {file, "файл не найден или не читается."};
    if (std::holds_alternative<host::FileNotRegular>(fault))
        return {file, "это не файл (папка или устройство)."};
    if (const auto* large = std::get_if<host::FileTooLarge>(&fault))
        return {file, too_large(large->size, large->bound)};
    return {file, "файл не читается."};
}

}  // namespace

std::variant<std::string, DataError> read_course_file(const std::filesystem::path& path,
                                                      std::uintmax_t bound) {
    host::FileContents contents = host::read_bounded_file(path, bound);
    if (auto* bytes = std::get_if<std::string>(&contents)) return std::move(*bytes);
    return fault_error(path, std::get<host::FileFault>(contents));
}

std::optional<DataError> check_course_file(const std::filesystem::path& path,
                                           std::uintmax_t bound) {
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (error || !std::filesystem::exists(status)) return fault_error(path, host::FileMissing{});
    if (!std::filesystem::is_regular_file(status)) return fault_error(path, host::FileNotRegular{});
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) return fault_error(path, host::FileUnreadable{});
    if (size > bound) return fault_error(path, host::FileTooLarge{size, bound});
    return std::nullopt;
}

std::optional<DataError> unsupported_text_encoding(std::string_view bytes,
                                                   const std::string& file_name) {
    const auto encoding = host::unsupported_encoding(bytes);
    if (!encoding) return std::nullopt;
    return DataError{file_name, "файл записан в кодировке " + std::string(*encoding) +
                                    ", а читается только в Windows-1251 или UTF-8."};
}

}  // namespace buckra
