/*
 * Checks how the course's text files become data: profile tables from data.txt, group codes from
 * n.txt, and the picture of a variant's scheme. The parsers are first tried on strings in memory;
 * later tests fill a CourseFolder, damage one thing in it and load it again. Parsers and loaders
 * return a variant holding either the data or a DataError, so the tests first ask which one came
 * back and then search the Russian message for a fragment.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "course_data.h"
#include "course_file.h"
#include "course_fixture.h"
#include "profile_tables.h"
#include "variant_groups.h"

namespace buckra {
namespace {

using testing::CourseFolder;

// A parse error is recorded as a test failure and empty tables are returned. ADD_FAILURE is used
// because the fatal ASSERT macros need a function returning void. The calling test therefore keeps
// running and must check sizes before it indexes a table.
ProfileTables tables_of(std::string_view text) {
    auto result = parse_profile_tables(text, "data.txt");
    if (auto* error = std::get_if<DataError>(&result)) {
        ADD_FAILURE() << error->message();
        return {};
    }
    return std::get<ProfileTables>(result);
}

// The three lines hold channels, I-beams and angles, with 8, 7 and 5 values to a record. The comma
// that ends a line closes its last value and does not open an empty ninth one.
TEST(ProfileTablesReader, OneChannelRecordTakesTheValuesInFileOrder) {
    const ProfileTables t =
        tables_of("5,3.2,.44,.7,6.16,22.8,5.61,1.16,\n10,1,2,3,4,5,6,\n2,.3,1,2,3,\n");
    ASSERT_EQ(t.channels.size(), 1u);
    EXPECT_EQ(t.channels[0].number, "5");
    EXPECT_EQ(t.channels[0].b, "3.2");
    EXPECT_EQ(t.channels[0].f, "6.16");
    EXPECT_EQ(t.channels[0].z, "1.16");
    ASSERT_EQ(t.ibeams.size(), 1u);
    EXPECT_EQ(t.ibeams[0].j2, "6");
    ASSERT_EQ(t.angles.size(), 1u);
    EXPECT_EQ(t.angles[0].d, ".3");
    EXPECT_EQ(t.angles[0].z, "3");
}

// Sixteen values are two channel records of eight, so the second starts at the value 9. The I-beam
// line starts with two commas: number and b are empty but still count towards its seven values,
// and the blanks around 2 are kept.
TEST(ProfileTablesReader, SixteenValuesGiveTwoRecordsAndEmptyValuesAndBlanksStay) {
    const ProfileTables t =
        tables_of("1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,\n,, 2 ,3,4,5,6,\na,b,c,d,e,\n");
    ASSERT_EQ(t.channels.size(), 2u);
    EXPECT_EQ(t.channels[1].number, "9");
    EXPECT_EQ(t.channels[1].z, "16");
    EXPECT_EQ(t.ibeams[0].number, "");
    EXPECT_EQ(t.ibeams[0].b, "");
    EXPECT_EQ(t.ibeams[0].d, " 2 ");
}

TEST(ProfileTablesReader, ReadsWindows1251AndUtf8ProfileNumbers) {
    // "18а" with the letter as the single byte 0xE0, and with CRLF line ends.
    const ProfileTables cp1251 =
        tables_of("1,2,3,4,5,6,7,8,\r\n18\xE0,2,3,4,5,6,7,\r\n1,2,3,4,5,\r\n");
    EXPECT_EQ(cp1251.ibeams[0].number, "18а");
    // The seventh value ends at the comma, so the carriage return after it neither joins the value
    // nor counts as an eighth.
    EXPECT_EQ(cp1251.ibeams[0].j2, "7");
    const ProfileTables utf8 = tables_of(testing::standard_data_text());
    EXPECT_EQ(utf8.channels.size(), 6u);
    EXPECT_EQ(utf8.ibeams.size(), 23u);
    EXPECT_EQ(utf8.ibeams[5].number, "18а");
    EXPECT_EQ(utf8.angles.size(), 7u);
}

// Each text breaks one rule of the layout: no comma at the end, 6 values where records take 7, 11
// where they take 5, a blank line, or fewer than three lines. The faults are named by line number
// and profile kind where a line is to blame.
TEST(ProfileTablesReader, RefusesMalformedFilesNamingTheFileAndTheFault) {
    struct Case {
        const char* text;
        const char* problem;
    };
    const Case cases[] = {
        {"1,2,3,4,5,6,7,8\n1,2,3,4,5,6,7,\n1,2,3,4,5,\n",
         "строка 1 (швеллеры): строка не оканчивается запятой"},
        {"1,2,3,4,5,6,7,8,\n1,2,3,4,5,6,\n1,2,3,4,5,\n",
         "строка 2 (двутавры): число значений 6 не кратно размеру записи 7"},
        {"1,2,3,4,5,6,7,8,\n1,2,3,4,5,6,7,\n1,2,3,4,5,6,7,8,9,10,11,\n",
         "строка 3 (уголки): число значений 11"},
        {"1,2,3,4,5,6,7,8,\n\n1,2,3,4,5,\n", "строка 2 (двутавры): строка пуста"},
        {"1,2,3,4,5,6,7,8,\n1,2,3,4,5,6,7,\n", "в файле 2 строк(и) вместо трёх"},
        {"", "в файле 0 строк(и)"},
    };
    for (const Case& c : cases) {
        auto result = parse_profile_tables(c.text, "/course/data.txt");
        const auto* error = std::get_if<DataError>(&result);
        ASSERT_NE(error, nullptr) << c.text;
        EXPECT_EQ(error->file, "/course/data.txt");
        // Only a fragment is compared, so the rest of the wording may change. The next check pins
        // the start, where the path must stand.
        EXPECT_NE(error->message().find(c.problem), std::string::npos) << error->message();
        EXPECT_TRUE(error->message().starts_with("Файл /course/data.txt: ")) << error->message();
    }
}

// The first argument of code() is the group and the second the variant, both from 0. Variant 1 has
// "34", so code(0, 1) is '3' and code(1, 1) is '4'. Variant 23 is the last of 24, and the line end
// after it is not taken for codes.
TEST(VariantGroupsReader, ReadsOnePairOfCodesPerVariant) {
    auto result = parse_variant_groups(
        testing::codes_line({{0, "12"}, {1, "34"}, {23, "41"}}) + "\r\n", "n.txt");
    ASSERT_TRUE(std::holds_alternative<VariantGroups>(result));
    const auto& groups = std::get<VariantGroups>(result);
    EXPECT_EQ(groups.code(0, 0), '1');
    EXPECT_EQ(groups.code(1, 0), '2');
    EXPECT_EQ(groups.code(0, 1), '3');
    EXPECT_EQ(groups.code(1, 1), '4');
    EXPECT_EQ(groups.code(0, 23), '4');
    EXPECT_EQ(groups.code(1, 23), '1');
}

TEST(VariantGroupsReader, RefusesLinesThatLeaveVariantsWithoutCodes) {
    struct Case {
        std::string line;
        const char* problem;
    };
    // A full line has 24 pairs, 48 characters. "1234" covers two variants, 47 characters leave
    // half a pair and 50 are one pair too many. Messages count variants from 1, so a bad code at
    // index 4 is reported for variant 5. The letter ж takes two bytes in UTF-8 but must be quoted
    // as one character.
    const Case cases[] = {
        {"1234", "коды групп заданы только для 2 вариантов из 24"},
        {std::string(47, '3'), "нечётное число символов (47)"},
        {std::string(50, '3'), "строка кодов длиннее 48 символов (50)"},
        {"", "строка кодов групп пуста"},
        {testing::codes_line({{4, "35"}}), "недопустимый код группы «5» у варианта 5"},
        {testing::codes_line({{6, "ж3"}}), "недопустимый код группы «ж» у варианта 7"},
    };
    for (const Case& c : cases) {
        auto result = parse_variant_groups(c.line, "/course/zadania_buckra/n.txt");
        const auto* error = std::get_if<DataError>(&result);
        ASSERT_NE(error, nullptr) << c.line;
        EXPECT_NE(error->message().find(c.problem), std::string::npos) << error->message();
        EXPECT_NE(error->message().find("/course/zadania_buckra/n.txt"), std::string::npos);
    }
}

TEST(CourseFiles, ReadFromTheDataFolderAndReportMissingFiles) {
    CourseFolder folder;
    folder.write_standard(testing::codes_line({}));
    auto loaded = load_course_data(folder.path());
    ASSERT_TRUE(std::holds_alternative<CourseData>(loaded));
    EXPECT_EQ(std::get<CourseData>(loaded).tables.ibeams.size(), 23u);

    // With data.txt still in place the error can come only from the codes file.
    folder.remove("zadania_buckra/n.txt");
    loaded = load_course_data(folder.path());
    ASSERT_TRUE(std::holds_alternative<DataError>(loaded));
    EXPECT_EQ(std::get<DataError>(loaded).file, (folder.path() / "zadania_buckra/n.txt").string());
    EXPECT_NE(std::get<DataError>(loaded).problem.find("не найден"), std::string::npos);

    // Now both files are missing and the error names data.txt, which fixes the order in which
    // faults are reported.
    folder.remove("data.txt");
    loaded = load_course_data(folder.path());
    ASSERT_TRUE(std::holds_alternative<DataError>(loaded));
    EXPECT_EQ(std::get<DataError>(loaded).file, (folder.path() / "data.txt").string());
}

// Variants count from 0 and pictures from 1, so variant 9 has 10.gif. The check returns an empty
// optional when the picture is accepted and a DataError otherwise.
TEST(SchemePicture, IsTheVariantPlusOneAndMustBeAGif) {
    EXPECT_EQ(scheme_picture_path(9), std::filesystem::path("zadania_buckra/10.gif"));
    EXPECT_EQ(scheme_picture_path(0), std::filesystem::path("zadania_buckra/1.gif"));
    CourseFolder folder;
    folder.write_standard(testing::codes_line({}));
    EXPECT_FALSE(check_scheme_picture(folder.path(), 9).has_value());
    // The name still ends in .gif, so the refusal has to come from the content.
    folder.write("zadania_buckra/10.gif", "not a picture");
    ASSERT_TRUE(check_scheme_picture(folder.path(), 9).has_value());
    EXPECT_NE(check_scheme_picture(folder.path(), 9)
                  ->message()
                  .find("10.gif: файл не является рисунком GIF"),
              std::string::npos);
    folder.remove("zadania_buckra/10.gif");
    EXPECT_NE(check_scheme_picture(folder.path(), 9)->problem.find("не найден"), std::string::npos);
}

// A file far beyond its bound is refused before it is read: the sparse files
// below would take a gigabyte of memory if they were.
TEST(CourseFiles, AFileOverItsBoundIsRefusedNamingTheFileAndTheBound) {
    CourseFolder folder;
    folder.write_standard(testing::codes_line({}));
    const std::string bound = std::to_string(kCourseTextBound);
    for (const char* name : {"data.txt", "zadania_buckra/n.txt"}) {
        SCOPED_TRACE(name);
        // A new folder for each name keeps the faults apart: a load returns a single error, and an
        // oversized data.txt left from the first round would hide the one in n.txt.
        CourseFolder big;
        big.write_standard(testing::codes_line({}));
        std::filesystem::resize_file(big.path() / name, kCourseTextBound + 1);
        auto loaded = load_course_data(big.path());
        ASSERT_TRUE(std::holds_alternative<DataError>(loaded));
        const DataError& error = std::get<DataError>(loaded);
        EXPECT_EQ(error.file, (big.path() / name).string());
        EXPECT_NE(error.problem.find("слишком велик"), std::string::npos) << error.problem;
        EXPECT_NE(error.problem.find(bound), std::string::npos) << error.problem;
    }
    // Exactly at the bound the file is read: the zeros padding it stand after its three lines.
    std::filesystem::resize_file(folder.path() / "data.txt", kCourseTextBound);
    // This calls the table reader directly, so the outcome depends on data.txt alone.
    EXPECT_TRUE(std::holds_alternative<ProfileTables>(read_profile_tables(folder.path())));

    // A gigabyte picture whose header is right is still refused, by its size.
    folder.write("zadania_buckra/3.gif", "GIF89a");
    std::filesystem::resize_file(folder.path() / "zadania_buckra/3.gif", 1024 * 1024 * 1024);
    // Variant 2 belongs to 3.gif, the file just enlarged.
    const auto picture = check_scheme_picture(folder.path(), 2);
    ASSERT_TRUE(picture.has_value());
    EXPECT_NE(picture->message().find("3.gif: файл слишком велик"), std::string::npos);
    EXPECT_NE(picture->problem.find(std::to_string(kSchemePictureBound)), std::string::npos);
}

TEST(CourseFiles, AFolderInPlaceOfAFileIsNamedAsSuch) {
    CourseFolder folder;
    folder.write_standard(testing::codes_line({}));
    folder.remove("data.txt");
    // The file had to be removed first, since create_directory fails where a file of that name
    // exists. The path now exists, so the message must differ from the one for a missing file.
    std::filesystem::create_directory(folder.path() / "data.txt");
    auto loaded = load_course_data(folder.path());
    ASSERT_TRUE(std::holds_alternative<DataError>(loaded));
    EXPECT_NE(std::get<DataError>(loaded).problem.find("это не файл"), std::string::npos);
}

// Widens ASCII text to UTF-16 by adding a zero high byte to each character: "1" becomes 31 00 in
// little-endian order and 00 31 in big-endian. Other characters would come out wrong. The byte
// order mark is written only on request.
std::string utf16(std::string_view ascii, bool big_endian, bool mark) {
    std::string out = mark ? (big_endian ? "\xFE\xFF" : "\xFF\xFE") : "";
    for (char c : ascii) {
        if (big_endian) out += '\0';
        out += c;
        if (!big_endian) out += '\0';
    }
    return out;
}

// UTF-16 text used to be read as Windows-1251 and blamed on a missing comma.
TEST(CourseFiles, AUtf16OrUtf32FileGetsAMessageNamingItsEncoding) {
    const std::string tables = "1,2,3,4,5,6,7,8,\n1,2,3,4,5,6,7,\n1,2,3,4,5,\n";
    struct Case {
        std::string bytes;
        const char* encoding;
    };
    // The big-endian case has no mark, so its encoding must be told from the zero bytes. The
    // UTF-32 LE mark begins with the same FF FE as the UTF-16 LE one and must not be mistaken for
    // it. Its length is given as 12 because the literal contains zeros, at which a plain
    // conversion would stop.
    const Case cases[] = {
        {utf16(tables, false, true), "UTF-16 LE"},
        {utf16(tables, true, false), "UTF-16 BE"},
        {std::string("\xFF\xFE\0\0"
                     "1\0\0\0"
                     ",\0\0\0",
                     12),
         "UTF-32 LE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.encoding);
        auto result = parse_profile_tables(c.bytes, "data.txt");
        ASSERT_TRUE(std::holds_alternative<DataError>(result));
        EXPECT_NE(std::get<DataError>(result).problem.find(c.encoding), std::string::npos)
            << std::get<DataError>(result).problem;
    }
    // The codes file must get the same diagnosis when loaded from disk, with its own path in the
    // error.
    CourseFolder folder;
    folder.write_standard(utf16(testing::codes_line({}), false, true));
    auto loaded = load_course_data(folder.path());
    ASSERT_TRUE(std::holds_alternative<DataError>(loaded));
    EXPECT_EQ(std::get<DataError>(loaded).file, (folder.path() / "zadania_buckra/n.txt").string());
    EXPECT_NE(std::get<DataError>(loaded).problem.find("UTF-16 LE"), std::string::npos);
}

}  // namespace
}  // namespace buckra
