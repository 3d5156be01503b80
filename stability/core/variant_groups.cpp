#include "variant_groups.h"

#include "bounded_file.h"
#include "course_file.h"
#include "text_file.h"
#include "utf8.h"

namespace buckra {

std::optional<GroupKind> group_kind(char code) {
    switch (code) {
        case '1':
            return GroupKind{ProfileKind::Strips, "полос", "полосы"};
        case '2':
            return GroupKind{ProfileKind::Angles, "уголоков", "уголки"};
        case '3':
            return GroupKind{ProfileKind::IBeams, "двутавров", "двутавры"};
        case '4':
            return GroupKind{ProfileKind::Channels, "швеллеров", "щвеллеры"};
        default:
            return std::nullopt;
    }
}

VariantGroupsResult parse_variant_groups(std::string_view file_bytes,
                                         const std::string& file_name) {
    if (auto error = unsupported_text_encoding(file_bytes, file_name)) return *error;
    const std::string text = host::decode_utf8_or_windows1251(file_bytes);
    std::string_view line = text;
    line = line.substr(0, line.find('\n'));
    if (line.ends_with('\r')) line.remove_suffix(1);

    const std::u32string chars = host::utf8_to_u32(line);
    const auto length = std::to_string(chars.size());
    if (chars.empty()) return DataError{file_name, "строка кодов групп пуста."};
    if (chars.size() % 2 != 0) {
        return DataError{file_name, "в строке кодов нечётное число символов (" + length + ")."};
    }
    if (chars.size() > 2 * kVariantCount) {
        return DataError{file_name, "строка кодов длиннее 48 символов (" + length + ")."};
    }
    if (chars.size() < 2 * kVariantCount) {
        return DataError{file_name, "коды групп заданы только для " +
                                        std::to_string(chars.size() / 2) + " вариантов из 24."};
    }
    VariantGroups groups;
    for (int variant = 0; variant < kVariantCount; ++variant) {
        for (int group = 0; group < 2; ++group) {
            const char32_t c = chars[2 * variant + group];
            if (c > 0x7F || !group_kind(static_cast<char>(c))) {
                return DataError{file_name, "недопустимый код группы «" +
                                                host::u32_to_utf8(std::u32string(1, c)) +
                                                "» у варианта " + std::to_string(variant + 1) +
                                                " (допустимы 1, 2, 3, 4)."};
            }
            groups.codes[group][variant] = static_cast<char>(c);
        }
    }
    return groups;
}

VariantGroupsResult read_variant_groups(const std::filesystem::path& data_folder) {
    const auto path = data_folder / kVariantGroupsFile;
    auto bytes = read_course_file(path, kCourseTextBound);
    if (auto* error = std::get_if<DataError>(&bytes)) return *error;
    return parse_variant_groups(std::get<std::string>(bytes), path.string());
}

std::filesystem::path scheme_picture_path(int variant_number) {
    return std::filesystem::path("zadania_buckra") / (std::to_string(variant_number + 1) + ".gif");
}

std::optional<DataError> check_scheme_picture(const std::filesystem::path& data_folder,
                                              int variant_number) {
    const auto path = data_folder / scheme_picture_path(variant_number);
    if (auto error = check_course_file(path, kSchemePictureBound)) return error;
    const std::string head = host::read_file_head(path, 6);
    if (head != "GIF87a" && head != "GIF89a") {
        return DataError{path.string(), "файл не является рисунком GIF."};
    }
    return std::nullopt;
}

}  // namespace buckra
