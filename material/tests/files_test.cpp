// The files the build makes and installs: every page the launcher's viewer
// asks for, the profile file and the variants' group codes and pictures, in
// the build's output and in an installed tree.
#include <gif_lib.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>

#include "pages.h"
#include "profile_data.h"
#include "scheme_table.h"
#include "topics.h"

namespace fs = std::filesystem;

namespace {

struct GifSize {
    int width = 0, height = 0;
};

// Decodes the whole file, so a truncated or corrupt picture fails too.
std::optional<GifSize> read_gif(const fs::path& path) {
    int error = 0;
    GifFileType* gif = DGifOpenFileName(path.string().c_str(), &error);
    if (gif == nullptr) return std::nullopt;
    std::optional<GifSize> size;
    if (DGifSlurp(gif) == GIF_OK && gif->ImageCount >= 1) {
        size = GifSize{gif->SWidth, gif->SHeight};
    }
    DGifCloseFile(gif, &error);
    return size;
}

std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> page_names() {
    std::vector<std::string> names;
    std::string list = MATERIAL_PAGES;
    std::size_t start = 0;
    while (start <= list.size()) {
        const auto bar = list.find('|', start);
        names.push_back(
            list.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    return names;
}

class CourseFiles : public ::testing::TestWithParam<const char*> {
  protected:
    fs::path root() const { return GetParam(); }
};

TEST_P(CourseFiles, EveryPageOfTheViewerIsAGifFillingItsWidth) {
    // Every page the launcher's viewer asks for, from its own table: the build makes each
    // one, and no other.
    std::set<std::string> asked;
    for (const velmora::Topic& topic : velmora::topics()) {
        for (const bool teoria : {true, false}) {
            const auto name = velmora::page_file(topic.code, teoria);
            ASSERT_TRUE(name) << topic.code;
            asked.emplace(*name);
        }
    }
    const std::vector<std::string> built = page_names();
    EXPECT_EQ(std::set<std::string>(built.begin(), built.end()), asked);
    for (const std::string& name : asked) {
        const fs::path path = root() / "pict" / fs::u8path(name);
        const auto size = read_gif(path);
        ASSERT_TRUE(size.has_value()) << path << " is missing or not a readable GIF";
        EXPECT_EQ(size->width, 737) << name;
        // Taller than the viewer's visible 500 px, short enough for its scroll range.
        EXPECT_GT(size->height, 500) << name;
        EXPECT_LE(size->height, 7053) << name;
    }
}

TEST_P(CourseFiles, GroupCodesHoldTwentyFourPairs) {
    std::string line = read_file(root() / "Prog/zadania_buckra/n.txt");
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    ASSERT_EQ(line.size(), 48u) << line;
    int equal_pairs = 0;
    for (std::size_t k = 0; k < 24; ++k) {
        const char g0 = line[2 * k], g1 = line[2 * k + 1];
        EXPECT_TRUE(g0 >= '1' && g0 <= '4' && g1 >= '1' && g1 <= '4') << "variant " << k;
        equal_pairs += g0 == g1;
    }
    EXPECT_GE(equal_pairs, 4);
}

TEST_P(CourseFiles, EveryVariantHasASchemePictureThatFitsItsPlace) {
    for (int k = 1; k <= 24; ++k) {
        const fs::path path = root() / "Prog/zadania_buckra" / (std::to_string(k) + ".gif");
        const auto size = read_gif(path);
        ASSERT_TRUE(size.has_value()) << path;
        // The picture sits left of the group frames and inside the task frame.
        EXPECT_LE(size->width, 144) << path;
        EXPECT_LE(size->height, 136) << path;
    }
}

std::size_t csv_rows(const char* file, bool drop_rows_without_centroid) {
    const auto table = material::parse_csv(read_file(fs::path(MATERIAL_PROFILES) / file));
    std::size_t z0 = table.header.size();
    for (std::size_t i = 0; i < table.header.size(); ++i) {
        if (table.header[i] == "z0_cm") z0 = i;
    }
    std::size_t n = 0;
    for (const auto& row : table.rows) {
        n += !(drop_rows_without_centroid && (z0 >= row.size() || row[z0].empty()));
    }
    return n;
}

TEST_P(CourseFiles, ProfileFileHasARecordForEveryRowOfTheTables) {
    const auto file = material::parse_profile_file(read_file(root() / "Prog/data.txt"));
    EXPECT_EQ(file.channels.size(), csv_rows("channels.csv", false));
    EXPECT_EQ(file.ibeams.size(), csv_rows("ibeams.csv", false));
    // An angle without its centroid distance cannot be used in a formula.
    EXPECT_EQ(file.angles.size(), csv_rows("angles.csv", true));
    EXPECT_EQ(file.angles.size() + 1, csv_rows("angles.csv", false));

    // Channel 6.5 of the table: 36 mm, 4.4 mm, 7.2 mm become cm.
    EXPECT_EQ(
        file.channels.at(1).values,
        (std::vector<std::string>{"6.5", "3.6", "0.44", "0.72", "7.51", "48.6", "8.7", "1.24"}));
    EXPECT_EQ(file.ibeams.at(1).values,
              (std::vector<std::string>{"12", "6.4", "0.48", "0.73", "14.7", "350", "27.9"}));
    EXPECT_EQ(file.angles.at(0).values,
              (std::vector<std::string>{"2", "0.3", "1.13", "0.4", "0.6"}));
}

TEST_P(CourseFiles, EveryAngleAgreesWithTheGeometryOfItsTwoLegs) {
    // An equal angle b × b × d is nearly two rectangles; the fillets add
    // under 2 % to the area and shift the moment and the centroid by less
    // than 2.5 %. A misprinted figure (once Jx = 83.58 for 80 × 10, where
    // 88.58 is right) lies well outside.
    const auto file = material::parse_profile_file(read_file(root() / "Prog/data.txt"));
    ASSERT_GT(file.angles.size(), 50u);
    for (const auto& angle : file.angles) {
        ASSERT_EQ(angle.values.size(), 5u);
        const double b = std::stod(angle.values[0]), d = std::stod(angle.values[1]);
        const double f = std::stod(angle.values[2]), jx = std::stod(angle.values[3]);
        const double z0 = std::stod(angle.values[4]);
        const double leg = b * d, rest = (b - d) * d, area = leg + rest;
        const double centroid = (leg * b / 2 + rest * d / 2) / area;
        const double moment = d * b * b * b / 12 + leg * std::pow(b / 2 - centroid, 2) +
                              (b - d) * d * d * d / 12 + rest * std::pow(d / 2 - centroid, 2);
        const std::string size = angle.values[0] + " x " + angle.values[1];
        EXPECT_NEAR(f / area, 1, 0.03) << size << ": F " << f;
        EXPECT_NEAR(jx / moment, 1, 0.03) << size << ": Jx " << jx;
        EXPECT_NEAR(z0 / centroid, 1, 0.03) << size << ": z0 " << z0;
    }
}

INSTANTIATE_TEST_SUITE_P(BuildAndInstall, CourseFiles,
                         ::testing::Values(MATERIAL_BUILD_DIR, MATERIAL_INSTALL_DIR),
                         [](const auto& info) { return info.index == 0 ? "Build" : "Installed"; });

}  // namespace
