#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace material {

// One row of a comma-separated table, quotes removed.
using CsvRow = std::vector<std::string>;

struct CsvTable {
    CsvRow header;
    std::vector<CsvRow> rows;
};

// Reads RFC-4180-style text: fields may be quoted, a doubled quote inside
// quotes is a literal quote. Blank lines are skipped.
CsvTable parse_csv(std::string_view text);

// Writes a decimal text divided by ten (millimetres to centimetres) without
// going through floating point, so "4.4" becomes "0.44" and "50" becomes "5".
// Returns an empty string when the text is not a plain decimal number.
std::string shift_decimal_left(std::string_view decimal);

// The three lines of the stability exercise's profile file, each value
// followed by a comma. `skipped` receives a note for every row left out.
struct ProfileLines {
    std::string channels;
    std::string ibeams;
    std::string angles;
    std::size_t channel_count = 0;
    std::size_t ibeam_count = 0;
    std::size_t angle_count = 0;
    std::vector<std::string> skipped;
};

// Fails with std::runtime_error naming the table and column when a needed
// column is missing or a value is not a number.
ProfileLines make_profile_lines(const CsvTable& channels, const CsvTable& ibeams,
                                const CsvTable& angles);

// A C++ source that defines the tables of course_profiles.h (I-beams and
// channels, every value copied as it stands, sizes in millimetres), so that the
// exercises read the same numbers as the data files without parsing them.
std::string make_profile_source(const CsvTable& channels, const CsvTable& ibeams);

}  // namespace material
