/*
 * Checks the bounded reader and the head reader on real files, in a temporary folder made before
 * each test and removed after it. A bounded read gives either the contents or a FileFault, itself
 * a variant of reasons, so the tests unwrap up to two layers; std::get throws on the wrong
 * alternative, which fails the test.
 */
#include "bounded_file.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

class BoundedFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The test's own name is part of the path, so tests of this fixture run side by side do
        // not share files.
        folder_ =
            std::filesystem::temp_directory_path() /
            ("host_bounded_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::filesystem::path write(const char* name, std::string_view bytes) {
        const auto path = folder_ / name;
        // The unnamed stream closes at the end of the statement, so the bytes are written out
        // before the path is returned.
        std::ofstream(path, std::ios::binary)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return path;
    }

    std::filesystem::path folder_;
};

TEST_F(BoundedFileTest, AFileWithinTheBoundIsReadWhole) {
    // Four bytes against a bound of 4: a file exactly at the bound is still read.
    const auto path = write("n.txt", "1,2\n");
    EXPECT_EQ(std::get<std::string>(host::read_bounded_file(path, 4)), "1,2\n");
}

TEST_F(BoundedFileTest, ALargerFileIsRefusedWithItsSize) {
    const auto path = write("data.txt", "12345");
    const auto fault = std::get<host::FileFault>(host::read_bounded_file(path, 4));
    const auto& too_large = std::get<host::FileTooLarge>(fault);
    EXPECT_EQ(too_large.size, 5u);
    EXPECT_EQ(too_large.bound, 4u);
}

TEST_F(BoundedFileTest, ASparseGiantIsRefusedBeforeAnyRead) {
    const auto path = folder_ / "huge.txt";
    { std::ofstream(path, std::ios::binary); }
    // The block above has created and closed an empty file, since resize_file works only on an
    // existing one.
    std::filesystem::resize_file(path, std::uintmax_t{1} << 32);  // 4 GiB, holes only
    const auto fault = std::get<host::FileFault>(host::read_bounded_file(path, 1 << 20));
    EXPECT_TRUE(std::holds_alternative<host::FileTooLarge>(fault));
}

TEST_F(BoundedFileTest, MissingFilesAndFoldersAreToldApart) {
    const auto missing = std::get<host::FileFault>(host::read_bounded_file(folder_ / "none", 10));
    EXPECT_TRUE(std::holds_alternative<host::FileMissing>(missing));
    const auto folder = std::get<host::FileFault>(host::read_bounded_file(folder_, 10));
    EXPECT_TRUE(std::holds_alternative<host::FileNotRegular>(folder));
}

TEST_F(BoundedFileTest, TheHeadIsReadAlone) {
    const auto path = write("1.gif", "GIF89a and the rest");
    EXPECT_EQ(host::read_file_head(path, 6), "GIF89a");
    // A missing file gives an empty head rather than a fault.
    EXPECT_EQ(host::read_file_head(folder_ / "none", 6), "");
}

}  // namespace
