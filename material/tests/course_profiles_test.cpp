// The compiled profile tables hold the CSV tables' rows, in order, value for value.
#include "course_profiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "profile_data.h"

namespace {

material::CsvTable read_table(const std::string& name) {
    std::ifstream in(std::string(MATERIAL_PROFILES_DIR) + "/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return material::parse_csv(text.str());
}

std::size_t column(const material::CsvTable& table, const std::string& name) {
    const auto it = std::find(table.header.begin(), table.header.end(), name);
    EXPECT_NE(it, table.header.end()) << name;
    return static_cast<std::size_t>(it - table.header.begin());
}

double number(const material::CsvTable& table, const material::CsvRow& row,
              const std::string& name) {
    return std::stod(row.at(column(table, name)));
}

TEST(CourseProfiles, IBeamsAreTheTableRowsInOrder) {
    const auto table = read_table("ibeams.csv");
    const auto rows = course_profiles::ibeams();
    ASSERT_EQ(rows.size(), table.rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& row = table.rows[i];
        SCOPED_TRACE(row.at(0));
        EXPECT_EQ(rows[i].number, row.at(column(table, "number")));
        EXPECT_EQ(rows[i].h_mm, number(table, row, "h_mm"));
        EXPECT_EQ(rows[i].b_mm, number(table, row, "b_mm"));
        EXPECT_EQ(rows[i].d_mm, number(table, row, "d_mm"));
        EXPECT_EQ(rows[i].t_mm, number(table, row, "t_mm"));
        EXPECT_EQ(rows[i].area_cm2, number(table, row, "F_cm2"));
        EXPECT_EQ(rows[i].jx_cm4, number(table, row, "Jx_cm4"));
        EXPECT_EQ(rows[i].jy_cm4, number(table, row, "Jy_cm4"));
    }
}

TEST(CourseProfiles, ChannelsAreTheTableRowsInOrder) {
    const auto table = read_table("channels.csv");
    const auto rows = course_profiles::channels();
    ASSERT_EQ(rows.size(), table.rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& row = table.rows[i];
        SCOPED_TRACE(row.at(0));
        EXPECT_EQ(rows[i].number, row.at(column(table, "number")));
        EXPECT_EQ(rows[i].h_mm, number(table, row, "h_mm"));
        EXPECT_EQ(rows[i].area_cm2, number(table, row, "F_cm2"));
        EXPECT_EQ(rows[i].jx_cm4, number(table, row, "Jx_cm4"));
        EXPECT_EQ(rows[i].jy_cm4, number(table, row, "Jy_cm4"));
        EXPECT_EQ(rows[i].z0_cm, number(table, row, "z0_cm"));
    }
}

TEST(CourseProfiles, AProfileWithTheCyrillicLetter) {
    const auto rows = course_profiles::ibeams();
    const auto it = std::find_if(rows.begin(), rows.end(),
                                 [](const auto& beam) { return beam.number == "20а"; });
    ASSERT_NE(it, rows.end());
    EXPECT_EQ(it->h_mm, 200.0);
    EXPECT_EQ(it->jx_cm4, 2030.0);
}

}  // namespace
