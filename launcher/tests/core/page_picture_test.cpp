/*
 * Writes small GIF files into a temporary folder, opens them as pages and compares the decoded
 * rows, palette and state with what was written. Opening gives either a page or a failure with its
 * reason, and decoding may still be running when the page is handed over, so the tests wait for
 * rows or for the end before they read them. Interlaced, truncated and refused files each have
 * their own tests. The last ones cover the shelf that keeps opened pages and the messages shown
 * for a failure.
 */
#include "page_picture.h"

#include <gif_lib.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <string>
#include <variant>

#include "gif_writer.h"
#include "page_shelf.h"
#include "temp_tree.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using testing::TempTree;

// Returns null after reporting the fault. ADD_FAILURE does not end the test, so callers assert the
// pointer before they use it.
std::unique_ptr<PagePicture> opened(const fs::path& file) {
    auto result = PagePicture::open(file, nullptr);
    if (auto* failure = std::get_if<PageOpenFailure>(&result)) {
        ADD_FAILURE() << "fault " << static_cast<int>(failure->fault);
        return nullptr;
    }
    return std::move(std::get<0>(result));
}

// A file that opens after all has already failed the test through the EXPECT above the return; the
// fallback value only avoids reading the wrong alternative of the variant, which would throw.
PageOpenFault fault_of(const fs::path& file) {
    auto result = PagePicture::open(file, nullptr);
    EXPECT_TRUE(std::holds_alternative<PageOpenFailure>(result));
    return std::holds_alternative<PageOpenFailure>(result) ? std::get<1>(result).fault
                                                           : PageOpenFault::missing;
}

// The palette index a banded picture has at a pixel: the band, with its mark at the
// column that follows the row.
int banded_index(int x, int y, int width) {
    // In a picture 37 wide, row 40 has its mark at column 3. The mark takes the next of the four
    // indices, so band 3 wraps to 0. A row or column out of place therefore shows even within one
    // band.
    const int band = testing::band_at_row(y);
    return x == y % width ? (band + 1) % 4 : band;
}

TEST(PagePicture, DecodesEveryRowWithItsPalette) {
    TempTree tree("pages");
    const fs::path file = tree.root() / "page.gif";
    ASSERT_TRUE(testing::write_banded_gif(file.string(), 37, 1500));
    std::vector<int> reports;
    auto result = PagePicture::open(file, [&] { reports.push_back(0); });
    ASSERT_TRUE(std::holds_alternative<std::unique_ptr<PagePicture>>(result));
    const auto& page = std::get<0>(result);
    // Asking for the full height waits for the last row, so that the state and every pixel can be
    // checked below.
    page->wait_for_rows(page->height());
    EXPECT_EQ(page->state(), DecodeState::complete);
    EXPECT_EQ(page->width(), 37);
    EXPECT_EQ(page->height(), 1500);
    EXPECT_EQ(page->rows_ready(), 1500);
    // A width of 37 is no multiple of 4, so a row needs padding: with both conditions the stride
    // is 40 or more, and rows have to be reached through row(y), not by multiplying with the
    // width.
    EXPECT_EQ(page->stride() % 4, 0u);
    EXPECT_GE(page->stride(), 37u);
    for (int y = 0; y < 1500; ++y) {
        for (int x = 0; x < 37; ++x) {
            ASSERT_EQ(page->row(y)[x], banded_index(x, y, 37)) << x << "," << y;
        }
    }
    // White, black, red, blue, and white for every unused entry.
    EXPECT_EQ(page->palette()[0], 0xFFFFFFFFu);
    EXPECT_EQ(page->palette()[1], 0xFF000000u);
    EXPECT_EQ(page->palette()[2], 0xFFFF0000u);
    EXPECT_EQ(page->palette()[3], 0xFF0000FFu);
    EXPECT_EQ(page->palette()[200], 0xFFFFFFFFu);
    EXPECT_GE(reports.size(), 2u);  // along the way and at the end
}

// A 4 x 2 picture with all 256 colours in its map, black first, and the file's
// background colour 0: the page keeps every colour as the file gives it.
bool write_full_palette_gif(const fs::path& file) {
    GifColorType colours[256];
    for (int i = 0; i < 256; ++i) {
        colours[i] = {static_cast<GifByteType>(i), static_cast<GifByteType>(255 - i), 7};
    }
    // The loop gave entry 0 the colour (0, 255, 7); it becomes black here, the case in which a
    // background index of 0 could be mistaken for an unused entry.
    colours[0] = {0, 0, 0};
    int error = 0;
    GifFileType* gif = EGifOpenFileName(file.c_str(), false, &error);
    if (!gif) return false;
    ColorMapObject* map = GifMakeMapObject(256, colours);
    // The pixels use both ends of the palette and index 128, the first that no longer fits a
    // signed byte.
    GifPixelType rows[2][4] = {{0, 1, 2, 255}, {0, 0, 128, 0}};
    bool ok = map && EGifPutScreenDesc(gif, 4, 2, 8, 0, map) == GIF_OK &&
              EGifPutImageDesc(gif, 0, 0, 4, 2, false, nullptr) == GIF_OK &&
              EGifPutLine(gif, rows[0], 4) == GIF_OK && EGifPutLine(gif, rows[1], 4) == GIF_OK;
    // The library copies the map into the file object, so this one is still ours to free.
    if (map) GifFreeMapObject(map);
    // The close stands before ok in the condition so that it runs even when an earlier step
    // failed; the other way round the file would stay open.
    return EGifCloseFile(gif, &error) == GIF_OK && ok;
}

TEST(PagePicture, KeepsAFullPaletteAsItIs) {
    TempTree tree("pages");
    const fs::path file = tree.root() / "full.gif";
    ASSERT_TRUE(write_full_palette_gif(file));
    const auto page = opened(file);
    ASSERT_TRUE(page);
    page->wait_for_rows(2);
    ASSERT_EQ(page->state(), DecodeState::complete);
    EXPECT_EQ(page->palette()[0], 0xFF000000u);  // black text stays black
    // Entry 1 was written as red 1, green 254, blue 7, and is expected as opaque alpha, then red,
    // green and blue: FF 01 FE 07.
    EXPECT_EQ(page->palette()[1], 0xFF01FE07u);
    EXPECT_EQ(page->palette()[255], 0xFFFF0007u);
    EXPECT_EQ(page->row(0)[3], 255);
    EXPECT_EQ(page->row(1)[2], 128);
}

// An interlaced 5 x 11 picture whose rows hold their own number, written in the
// four passes' order (rows 0 and 8, then 4, then 2, 6 and 10, then the odd ones).
bool write_interlaced_gif(const fs::path& file) {
    // Sixteen colours are enough for the row numbers 0 to 10 to serve as palette indices.
    GifColorType colours[16];
    for (int i = 0; i < 16; ++i) colours[i] = {static_cast<GifByteType>(i * 16), 0, 0};
    int error = 0;
    GifFileType* gif = EGifOpenFileName(file.c_str(), false, &error);
    if (!gif) return false;
    ColorMapObject* map = GifMakeMapObject(16, colours);
    bool ok = map && EGifPutScreenDesc(gif, 5, 11, 4, 0, map) == GIF_OK &&
              EGifPutImageDesc(gif, 0, 0, 5, 11, true, nullptr) == GIF_OK;
    // The library writes lines in the order it is given them and does not sort them for an
    // interlaced image, so the order of the passes has to be made here.
    for (int row : {0, 8, 4, 2, 6, 10, 1, 3, 5, 7, 9}) {
        GifPixelType line[5];
        for (GifPixelType& pixel : line) pixel = static_cast<GifPixelType>(row);
        ok = ok && EGifPutLine(gif, line, 5) == GIF_OK;
    }
    if (map) GifFreeMapObject(map);
    return EGifCloseFile(gif, &error) == GIF_OK && ok;
}

TEST(PagePicture, PutsTheRowsOfAnInterlacedPictureInPlace) {
    TempTree tree("pages");
    const fs::path file = tree.root() / "interlaced.gif";
    ASSERT_TRUE(write_interlaced_gif(file));
    const auto page = opened(file);
    ASSERT_TRUE(page);
    // In an interlaced picture rows can be ready in a coarse form before their own data has come,
    // so exact rows can be compared only after the whole decoding.
    page->wait_until_decoded();
    ASSERT_EQ(page->state(), DecodeState::complete);
    for (int y = 0; y < 11; ++y) {
        // Rows left in file order would fail at once: the second line in the file holds 8 and
        // would stand at row 1.
        for (int x = 0; x < 5; ++x) EXPECT_EQ(page->row(y)[x], y) << x << "," << y;
    }
}

// The palette index of row y of a tall interlaced test page: every row its own among
// 256, so that a row shown in another's place is seen.
int row_value(int y) {
    // 37 and 256 have no common factor, so the values repeat only after 256 rows: row 7 gives 259
    // % 256 = 3, and row 256 gives 0 again like row 0.
    return (y * 37) % 256;
}

// An interlaced page of `height` rows of 64 px, written in the passes' order.
bool write_tall_interlaced_gif(const fs::path& file, int height) {
    GifColorType colours[256];
    for (int i = 0; i < 256; ++i) {
        colours[i] = {static_cast<GifByteType>(i), static_cast<GifByteType>(i), 0};
    }
    int error = 0;
    GifFileType* gif = EGifOpenFileName(file.c_str(), false, &error);
    if (!gif) return false;
    ColorMapObject* map = GifMakeMapObject(256, colours);
    bool ok = map && EGifPutScreenDesc(gif, 64, height, 8, 0, map) == GIF_OK &&
              EGifPutImageDesc(gif, 0, 0, 64, height, true, nullptr) == GIF_OK;
    // Pass by pass these give rows 0, 8, 16…, then 4, 12…, then 2, 6, 10…, then the odd ones. Of
    // 8000 rows the passes bring 1000, 1000, 2000 and 4000.
    const int starts[] = {0, 4, 2, 1};
    const int steps[] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass) {
        for (int y = starts[pass]; y < height; y += steps[pass]) {
            GifPixelType line[64];
            // A different pixel in every column keeps the rows from compressing to nothing.
            for (int x = 0; x < 64; ++x)
                line[x] = static_cast<GifPixelType>((row_value(y) + x * x) % 256);
            // Column 0 holds the bare row value; it is the one pixel that the checks through
            // shown_row compare.
            line[0] = static_cast<GifPixelType>(row_value(y));
            ok = ok && EGifPutLine(gif, line, 64) == GIF_OK;
        }
    }
    if (map) GifFreeMapObject(map);
    return EGifCloseFile(gif, &error) == GIF_OK && ok;
}

// Row y shows a row of the eight-row block that holds it, at or above it.
::testing::AssertionResult shows_a_row_of_its_block(const PagePicture& page, int y) {
    // Row 13 belongs to the block that starts at 13 & ~7 = 8, so any of rows 8 to 13 may stand in
    // for it while its own data is still to come. Values within a block differ, so a row borrowed
    // from a neighbouring block's nearby rows is noticed.
    const int shown = page.shown_row(y)[0];
    for (int r = y & ~7; r <= y; ++r) {
        if (row_value(r) == shown) return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "row " << y << " shows " << shown;
}

TEST(PagePicture, ShowsAnInterlacedPagePassByPassAsItsRowsCome) {
    TempTree tree("pages");
    const fs::path file = tree.root() / "interlaced.gif";
    constexpr int kHeight = 8000;
    ASSERT_TRUE(write_tall_interlaced_gif(file, kHeight));
    struct Seen {
        int rows;
        bool final;
        DecodeState state;
    };
    // The callback holds references to these variables. They are declared before the page so that
    // they are destroyed after it.
    std::vector<Seen> seen;
    const PagePicture* watched = nullptr;
    std::mutex seen_mutex;
    std::condition_variable watched_set;
    // The decoder may report before open() has returned: the first report waits
    // for the page to be known, so that no report of the first pass is missed.
    auto result = PagePicture::open(file, [&] {
        std::unique_lock lock(seen_mutex);
        // Waiting releases the mutex, which lets the test set the pointer. The limit of ten
        // seconds keeps a report from waiting forever if no page comes, and the check that follows
        // makes such a report record nothing.
        watched_set.wait_for(lock, std::chrono::seconds(10), [&] { return watched != nullptr; });
        if (watched)
            seen.push_back({watched->rows_ready(), watched->rows_final(), watched->state()});
    });
    ASSERT_TRUE(std::holds_alternative<std::unique_ptr<PagePicture>>(result));
    const auto& page = std::get<0>(result);
    {
        // The lock ends with this block, before the test waits for rows: holding it longer would
        // stop the decoder in its callback while the test waits for that same decoder.
        const std::lock_guard lock(seen_mutex);
        watched = page.get();
    }
    watched_set.notify_all();
    // The first paint waits for the rows in view only: the first pass brings them.
    page->wait_for_rows(500);
    // The bound is read again on each turn because decoding goes on meanwhile. A step of 97 is
    // odd, so the samples fall on every position within a block of eight.
    for (int y = 0; y < page->rows_ready(); y += 97)
        ASSERT_TRUE(shows_a_row_of_its_block(*page, y));
    page->wait_until_decoded();
    ASSERT_EQ(page->state(), DecodeState::complete);
    EXPECT_TRUE(page->rows_final());
    for (int y = 0; y < kHeight; ++y) ASSERT_EQ(page->shown_row(y)[0], row_value(y)) << y;

    const std::lock_guard lock(seen_mutex);
    ASSERT_FALSE(seen.empty());
    // The whole height is there, coarse, before the last passes: the page is shown as it
    // comes, not only at its end.
    const bool whole_before_final = std::any_of(seen.begin(), seen.end(), [&](const Seen& s) {
        // One row in eight is enough for every block to show something, so all 8000 rows count as
        // ready after the first pass although 7000 of them are still to be read.
        return s.rows == kHeight && !s.final && s.state == DecodeState::decoding;
    });
    EXPECT_TRUE(whole_before_final);
    // A count between nothing and the full height can be seen only while the first pass is
    // running.
    const bool part_in_first_pass = std::any_of(
        seen.begin(), seen.end(), [&](const Seen& s) { return s.rows > 0 && s.rows < kHeight; });
    EXPECT_TRUE(part_in_first_pass);
    // The count of ready rows may stand still while later passes refine the page, but it must not
    // fall.
    for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_GE(seen[i].rows, seen[i - 1].rows);
}

TEST(PagePicture, AnInterlacedPageCutShortShowsWhatCame) {
    TempTree tree("pages");
    const fs::path file = tree.root() / "interlaced.gif";
    constexpr int kHeight = 8000;
    ASSERT_TRUE(write_tall_interlaced_gif(file, kHeight));
    struct Case {
        double kept;  // of the file's bytes
        bool whole;   // the first pass came whole
    };
    const std::uintmax_t full = fs::file_size(file);
    const std::string bytes = [&] {
        std::ifstream in(file, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }();
    // The first pass holds one eighth of the rows, about 12.5 % of the data. Half of the file is
    // well past it, while 6 % ends roughly in its middle.
    for (const Case c : {Case{0.5, true}, Case{0.06, false}}) {
        const fs::path cut = tree.root() / ("cut-" + std::to_string(c.kept) + ".gif");
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the file is opened as a page.
        std::ofstream(cut, std::ios::binary) << bytes.substr(0, std::size_t(double(full) * c.kept));
        const auto page = opened(cut);
        ASSERT_TRUE(page);
        page->wait_until_decoded();
        EXPECT_EQ(page->state(), DecodeState::cut_short) << c.kept;
        const int shown = page->rows_ready();
        if (c.whole) {
            EXPECT_EQ(shown, kHeight);
        } else {
            EXPECT_GT(shown, 0);
            EXPECT_LT(shown, kHeight);
        }
        for (int y = 0; y < shown; ++y) ASSERT_TRUE(shows_a_row_of_its_block(*page, y)) << c.kept;
        // A page cut short is shown only as far as its rows came, with room for the notice below
        // them, and not at the height its header claims.
        EXPECT_EQ(shown_height(*page), shown + kCutShortNoticeHeight);
    }
}

TEST(PagePicture, AFileCutOffKeepsTheRowsBeforeTheCut) {
    TempTree tree("pages");
    const fs::path file = tree.root() / "page.gif";
    ASSERT_TRUE(testing::write_banded_gif(file.string(), 100, 3000));
    fs::resize_file(file, fs::file_size(file) / 3);
    const auto page = opened(file);
    ASSERT_TRUE(page);
    // Rows behind the cut never come, so this wait has to end when decoding stops and not only
    // when the count is reached.
    page->wait_for_rows(page->height());
    EXPECT_EQ(page->state(), DecodeState::cut_short);
    EXPECT_EQ(page->height(), 3000);
    const int read = page->rows_ready();
    // The bounds are loose because compressed bytes do not map evenly to rows: a third of the file
    // need not be a third of the picture.
    EXPECT_GT(read, 500);
    EXPECT_LT(read, 3000);
    // The last rows counted as ready lie next to the cut, where a row only partly decoded would
    // show.
    for (int y = read - 3; y < read; ++y) EXPECT_EQ(page->row(y)[50], banded_index(50, y, 100));
    EXPECT_EQ(shown_height(*page), read + kCutShortNoticeHeight);
}

TEST(PagePicture, RefusesWhatIsNoPageBeforeReadingIt) {
    TempTree tree("pages");
    EXPECT_EQ(fault_of(tree.root() / "none.gif"), PageOpenFault::missing);
    EXPECT_EQ(fault_of(tree.root()), PageOpenFault::missing);  // a folder
    EXPECT_EQ(fault_of(tree.add_file("text.gif", "not a picture at all")), PageOpenFault::not_gif);
    EXPECT_EQ(fault_of(tree.add_file("empty.gif")), PageOpenFault::empty);
    // The signature is right but the screen description breaks off, so the fault is an unreadable
    // picture and not a foreign format.
    EXPECT_EQ(fault_of(tree.add_file("header.gif", "GIF89a\x10\x00")),
              PageOpenFault::not_a_picture);
    // A header and then the end: no picture in it.
    EXPECT_EQ(
        fault_of(tree.add_file("ends.gif", std::string("GIF89a\x01\x00\x01\x00\x00\x00\x00;", 14))),
        PageOpenFault::not_a_picture);

    // Over the size bound: refused by its size, without a byte read (the file is sparse).
    const fs::path huge = tree.add_file("huge.gif", "GIF89a");
    // One byte over the bound is the smallest size that must be refused.
    fs::resize_file(huge, kPageFileBound + 1);
    auto result = PagePicture::open(huge, nullptr);
    ASSERT_TRUE(std::holds_alternative<PageOpenFailure>(result));
    EXPECT_EQ(std::get<1>(result).fault, PageOpenFault::too_large);
    EXPECT_EQ(std::get<1>(result).size, kPageFileBound + 1);
    EXPECT_EQ(std::get<1>(result).bound, kPageFileBound);

    // A header that claims 65535 x 65535 pixels: refused before anything is allocated.
    const std::string claim(
        "GIF89a\xFF\xFF\xFF\xFF\x00\x00\x00"
        ",\x00\x00\x00\x00\xFF\xFF\xFF\xFF\x00\x02\x00;",
        27);
    auto vast = PagePicture::open(tree.add_file("vast.gif", claim), nullptr);
    ASSERT_TRUE(std::holds_alternative<PageOpenFailure>(vast));
    EXPECT_EQ(std::get<1>(vast).fault, PageOpenFault::too_many_pixels);
    // For this fault the size counts pixels, not bytes. The product is 4294836225, too large for
    // an int, hence the unsigned 64-bit factors.
    EXPECT_EQ(std::get<1>(vast).size, 65535ull * 65535ull);
}

TEST(PageShelf, KeepsPagesUntilTheirFileChangesOrTheBudgetIsSpent) {
    TempTree tree("pages");
    const fs::path a = tree.root() / "a.gif";
    const fs::path b = tree.root() / "b.gif";
    ASSERT_TRUE(testing::write_banded_gif(a.string(), 100, 1000));
    ASSERT_TRUE(testing::write_banded_gif(b.string(), 100, 1000));
    // Returns a bare pointer to compare identities. The shared pointer ends with the lambda, so
    // the page stays alive only as long as the shelf keeps it.
    const auto take = [](PageShelf& shelf, const fs::path& file) {
        auto taken = shelf.take(file);
        EXPECT_TRUE(std::holds_alternative<std::shared_ptr<const PagePicture>>(taken));
        return std::holds_alternative<std::shared_ptr<const PagePicture>>(taken)
                   ? std::get<0>(taken).get()
                   : nullptr;
    };

    PageShelf shelf(nullptr);
    const PagePicture* first = take(shelf, a);
    take(shelf, b);
    EXPECT_EQ(take(shelf, a), first);  // switching back: the same page, not read again
    EXPECT_EQ(shelf.kept(), 2u);

    // The same path now holds a taller picture. The fresh page has to replace the old one, so the
    // count stays at two; the pointer in first is not used again after this.
    ASSERT_TRUE(testing::write_banded_gif(a.string(), 100, 1200));
    const PagePicture* changed = take(shelf, a);
    ASSERT_TRUE(changed);
    EXPECT_EQ(changed->height(), 1200);  // read afresh
    EXPECT_EQ(shelf.kept(), 2u);

    // Room for one page of 100 x 1000 only: the one taken longest ago goes.
    PageShelf small(nullptr, 150 * 1000);
    // The first file now has 120000 pixels and the second 100000: each fits the budget of 150000
    // alone, but not both together.
    take(small, a);
    take(small, b);
    EXPECT_EQ(small.kept(), 1u);

    auto missing = shelf.take(tree.root() / "none.gif");
    EXPECT_TRUE(std::holds_alternative<PageOpenFailure>(missing));
}

TEST(PagePicture, TellsWhatAFileThatIsNoGifIs) {
    TempTree tree("pages");
    // All names end in .gif, so only the leading bytes can tell the formats apart. The lengths are
    // given because the data contains zero bytes, at which a plain literal would end. Content that
    // matches none of the known formats leaves the format empty.
    const struct {
        const char* name;
        std::string head;
        const char* format;
    } cases[] = {
        {"png.gif", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16), "PNG"},
        {"jpeg.gif", std::string("\xFF\xD8\xFF\xE0\0\x10JFIF", 10), "JPEG"},
        {"bmp.gif", std::string("BM6\0\0\0\0\0", 8), "BMP"},
        {"tiff.gif", std::string("II*\0\x08\0\0\0", 8), "TIFF"},
        {"webp.gif", std::string("RIFF\x10\0\0\0WEBPVP8 ", 16), "WebP"},
        {"text.gif", "<html>a page</html>", ""},
    };
    for (const auto& c : cases) {
        auto result = PagePicture::open(tree.add_file(c.name, c.head), nullptr);
        ASSERT_TRUE(std::holds_alternative<PageOpenFailure>(result)) << c.name;
        EXPECT_EQ(std::get<1>(result).fault, PageOpenFault::not_gif) << c.name;
        EXPECT_EQ(std::get<1>(result).format, std::string_view(c.format)) << c.name;
    }
}

TEST(PageTexts, NameTheFileTheReasonAndTheBound) {
    const std::string head = "Не удается открыть страницу  /k/pict/a.gif";
    struct Case {
        PageOpenFailure failure;
        std::string text;
    };
    // A missing file gets the first line alone. For a foreign file the format is named only when
    // it was recognised; without one the sentence ends earlier.
    const Case cases[] = {
        {{PageOpenFault::missing}, head},
        {{PageOpenFault::empty}, head + "\nФайл пуст."},
        {{PageOpenFault::not_gif, 0, 0, "PNG"}, head + "\nФайл не в формате GIF: это рисунок PNG."},
        {{PageOpenFault::not_gif}, head + "\nФайл не в формате GIF."},
        {{PageOpenFault::not_a_picture}, head + "\nФайл GIF поврежден: рисунок в нем не читается."},
    };
    for (const Case& c : cases) EXPECT_EQ(page_failure_text(c.failure, "/k/pict/a.gif"), c.text);
    // Only the opening line and both numbers are checked here, so the wording around them may
    // change freely.
    const std::string large =
        page_failure_text({PageOpenFault::too_large, 40000000, kPageFileBound}, "/k/pict/a.gif");
    EXPECT_TRUE(large.starts_with("Не удается открыть страницу  /k/pict/a.gif\n")) << large;
    EXPECT_NE(large.find("40000000"), std::string::npos) << large;
    EXPECT_NE(large.find(std::to_string(kPageFileBound)), std::string::npos) << large;
    EXPECT_NE(cut_short_text("/k/pict/a.gif").find("/k/pict/a.gif"), std::string::npos);
}

}  // namespace
}  // namespace velmora
