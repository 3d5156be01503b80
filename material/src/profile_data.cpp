#include "profile_data.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace material {

CsvTable parse_csv(std::string_view text) {
    CsvTable table;
    CsvRow row;
    std::string field;
    bool in_quotes = false;
    bool row_has_content = false;
    auto end_row = [&] {
        row.push_back(field);
        field.clear();
        if (row_has_content) {
            if (table.header.empty()) {
                table.header = row;
            } else {
                table.rows.push_back(row);
            }
        }
        row.clear();
        row_has_content = false;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (in_quotes) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                in_quotes = false;
            } else {
                field += c;
            }
            continue;
        }
        if (c == '"') {
            in_quotes = true;
            row_has_content = true;
        } else if (c == ',') {
            row.push_back(field);
            field.clear();
            row_has_content = true;
        } else if (c == '\n') {
            end_row();
        } else if (c != '\r') {
            field += c;
            row_has_content = true;
        }
    }
    if (row_has_content || !field.empty()) {
        row_has_content = true;
        end_row();
    }
    return table;
}

std::string shift_decimal_left(std::string_view decimal) {
    if (decimal.empty()) {
        return {};
    }
    std::string digits;
    std::size_t int_digits = 0;
    bool seen_point = false;
    for (const char c : decimal) {
        if (c == '.' && !seen_point) {
            seen_point = true;
        } else if (c >= '0' && c <= '9') {
            digits += c;
            if (!seen_point) {
                ++int_digits;
            }
        } else {
            return {};
        }
    }
    if (digits.empty()) {
        return {};
    }
    // Dividing by ten moves the point one digit to the left.
    while (int_digits < 1 + 1) {
        digits.insert(digits.begin(), '0');
        ++int_digits;
    }
    --int_digits;
    std::string whole = digits.substr(0, int_digits);
    std::string fraction = digits.substr(int_digits);
    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size() - 1));
    while (!fraction.empty() && fraction.back() == '0') {
        fraction.pop_back();
    }
    return fraction.empty() ? whole : whole + "." + fraction;
}

namespace {

class Columns {
  public:
    Columns(const CsvTable& table, std::string name) : table_(table), name_(std::move(name)) {}

    std::size_t index(const std::string& column) const {
        const auto it = std::find(table_.header.begin(), table_.header.end(), column);
        if (it == table_.header.end()) {
            throw std::runtime_error(name_ + ": no column " + column);
        }
        return static_cast<std::size_t>(it - table_.header.begin());
    }

    const std::string& value(const CsvRow& row, const std::string& column) const {
        const std::size_t i = index(column);
        if (i >= row.size()) {
            throw std::runtime_error(name_ + ": a row has no value in column " + column);
        }
        return row[i];
    }

    // A number kept as it stands in the table (cm, cm2, cm4).
    std::string number(const CsvRow& row, const std::string& column) const {
        const std::string& v = value(row, column);
        if (shift_decimal_left(v).empty()) {
            throw std::runtime_error(name_ + ": column " + column + " holds \"" + v +
                                     "\", not a number");
        }
        return v;
    }

    std::string millimetres_as_cm(const CsvRow& row, const std::string& column) const {
        return shift_decimal_left(number(row, column));
    }

  private:
    const CsvTable& table_;
    std::string name_;
};

void append_record(std::string& line, const std::vector<std::string>& values) {
    for (const auto& v : values) {
        line += v;
        line += ',';
    }
}

}  // namespace

ProfileLines make_profile_lines(const CsvTable& channels, const CsvTable& ibeams,
                                const CsvTable& angles) {
    ProfileLines out;

    const Columns ch(channels, "channels.csv");
    for (const auto& row : channels.rows) {
        append_record(out.channels,
                      {ch.value(row, "number"), ch.millimetres_as_cm(row, "b_mm"),
                       ch.millimetres_as_cm(row, "d_mm"), ch.millimetres_as_cm(row, "t_mm"),
                       ch.number(row, "F_cm2"), ch.number(row, "Jx_cm4"), ch.number(row, "Jy_cm4"),
                       ch.number(row, "z0_cm")});
        ++out.channel_count;
    }

    const Columns ib(ibeams, "ibeams.csv");
    for (const auto& row : ibeams.rows) {
        append_record(out.ibeams, {ib.value(row, "number"), ib.millimetres_as_cm(row, "b_mm"),
                                   ib.millimetres_as_cm(row, "d_mm"),
                                   ib.millimetres_as_cm(row, "t_mm"), ib.number(row, "F_cm2"),
                                   ib.number(row, "Jx_cm4"), ib.number(row, "Jy_cm4")});
        ++out.ibeam_count;
    }

    // The exercise lists angle sizes by comparing each row with the one
    // before it, so the rows of one size must stand together; a table that
    // scatters them is regrouped in the order of first appearance.
    const Columns an(angles, "angles.csv");
    std::vector<std::string> size_order;
    std::map<std::string, std::vector<const CsvRow*>> by_size;
    for (const auto& row : angles.rows) {
        const std::string size = an.value(row, "b_mm");
        if (an.value(row, "z0_cm").empty()) {
            out.skipped.push_back("angle " + size + "x" + an.value(row, "d_mm") +
                                  ": no z0 in the table");
            continue;
        }
        if (by_size.find(size) == by_size.end()) {
            size_order.push_back(size);
        }
        by_size[size].push_back(&row);
    }
    for (const auto& size : size_order) {
        for (const CsvRow* row : by_size[size]) {
            append_record(out.angles, {an.millimetres_as_cm(*row, "b_mm"),
                                       an.millimetres_as_cm(*row, "d_mm"), an.number(*row, "F_cm2"),
                                       an.number(*row, "Jx_cm4"), an.number(*row, "z0_cm")});
            ++out.angle_count;
        }
    }
    return out;
}

namespace {

// A table's decimal text as a floating-point literal of the same value.
std::string double_literal(const std::string& decimal) {
    return decimal.find('.') == std::string::npos ? decimal + ".0" : decimal;
}

std::string string_literal(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

}  // namespace

std::string make_profile_source(const CsvTable& channels, const CsvTable& ibeams) {
    std::string out =
        "// Made by material_make_profiles from material/profiles/*.csv; do not edit.\n"
        "#include \"course_profiles.h\"\n\n"
        "namespace course_profiles {\nnamespace {\n\n"
        "constexpr IBeam kIBeams[] = {\n";
    const Columns ib(ibeams, "ibeams.csv");
    for (const auto& row : ibeams.rows) {
        out += "    {" + string_literal(ib.value(row, "number"));
        for (const char* column : {"h_mm", "b_mm", "d_mm", "t_mm", "F_cm2", "Jx_cm4", "Jy_cm4"}) {
            out += ", " + double_literal(ib.number(row, column));
        }
        out += "},\n";
    }
    out += "};\n\nconstexpr Channel kChannels[] = {\n";
    const Columns ch(channels, "channels.csv");
    for (const auto& row : channels.rows) {
        out += "    {" + string_literal(ch.value(row, "number"));
        for (const char* column :
             {"h_mm", "b_mm", "d_mm", "t_mm", "F_cm2", "Jx_cm4", "Jy_cm4", "z0_cm"}) {
            out += ", " + double_literal(ch.number(row, column));
        }
        out += "},\n";
    }
    out +=
        "};\n\n}  // namespace\n\n"
        "std::span<const IBeam> ibeams() { return kIBeams; }\n"
        "std::span<const Channel> channels() { return kChannels; }\n\n"
        "}  // namespace course_profiles\n";
    return out;
}

}  // namespace material
