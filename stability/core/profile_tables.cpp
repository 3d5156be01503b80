#include "profile_tables.h"

#include <array>

#include "course_file.h"
#include "text_file.h"
#include "utf8.h"

namespace buckra {
namespace {

// The lines of a text, without their line ends ("\n" or "\r\n").
std::vector<std::string_view> text_lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (line.ends_with('\r')) line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

template <typename Record>
void append_records(const std::vector<std::string>& values, std::vector<Record>& out);

template <>
void append_records(const std::vector<std::string>& v, std::vector<ChannelRecord>& out) {
    for (std::size_t k = 0; k + 8 <= v.size(); k += 8) {
        out.push_back({v[k], v[k + 1], v[k + 2], v[k + 3], v[k + 4], v[k + 5], v[k + 6], v[k + 7]});
    }
}

template <>
void append_records(const std::vector<std::string>& v, std::vector<IBeamRecord>& out) {
    for (std::size_t k = 0; k + 7 <= v.size(); k += 7) {
        out.push_back({v[k], v[k + 1], v[k + 2], v[k + 3], v[k + 4], v[k + 5], v[k + 6]});
    }
}

template <>
void append_records(const std::vector<std::string>& v, std::vector<AngleRecord>& out) {
    for (std::size_t k = 0; k + 5 <= v.size(); k += 5) {
        out.push_back({v[k], v[k + 1], v[k + 2], v[k + 3], v[k + 4]});
    }
}

const std::array<std::string_view, 3> kLineContents = {"швеллеры", "двутавры", "уголки"};

}  // namespace

SplitLine split_comma_terminated(std::string_view line) {
    SplitLine result;
    if (line.empty()) {
        result.problem = "строка пуста";
        return result;
    }
    if (!line.ends_with(',')) {
        result.problem = "строка не оканчивается запятой";
        return result;
    }
    std::size_t prev = 0;
    while (prev < line.size()) {
        const auto comma = line.find(',', prev);
        result.values.emplace_back(line.substr(prev, comma - prev));
        prev = comma + 1;
    }
    return result;
}

ProfileTablesResult parse_profile_tables(std::string_view file_bytes,
                                         const std::string& file_name) {
    if (auto error = unsupported_text_encoding(file_bytes, file_name)) return *error;
    const std::string text = host::decode_utf8_or_windows1251(file_bytes);
    const auto lines = text_lines(text);
    if (lines.size() < 3) {
        return DataError{file_name, "в файле " + std::to_string(lines.size()) +
                                        " строк(и) вместо трёх (швеллеры, двутавры, уголки)."};
    }
    ProfileTables tables;
    constexpr std::array<std::size_t, 3> kRecordSizes = {8, 7, 5};
    for (std::size_t n = 0; n < 3; ++n) {
        const auto where =
            "строка " + std::to_string(n + 1) + " (" + std::string(kLineContents[n]) + "): ";
        const SplitLine split = split_comma_terminated(lines[n]);
        if (!split.problem.empty()) return DataError{file_name, where + split.problem + "."};
        if (split.values.size() % kRecordSizes[n] != 0) {
            return DataError{file_name, where + "число значений " +
                                            std::to_string(split.values.size()) +
                                            " не кратно размеру записи " +
                                            std::to_string(kRecordSizes[n]) + "."};
        }
        if (n == 0) append_records(split.values, tables.channels);
        if (n == 1) append_records(split.values, tables.ibeams);
        if (n == 2) append_records(split.values, tables.angles);
    }
    return tables;
}

ProfileTablesResult read_profile_tables(const std::filesystem::path& data_folder) {
    const auto path = data_folder / kProfileTablesFile;
    auto bytes = read_course_file(path, kCourseTextBound);
    if (auto* error = std::get_if<DataError>(&bytes)) return *error;
    return parse_profile_tables(std::get<std::string>(bytes), path.string());
}

}  // namespace buckra
