#pragma once

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <variant>

namespace velmora {

// A page file larger than this is not read: the course pages are a few hundred
// kilobytes, and a page of the tallest possible picture still fits far below it.
inline constexpr std::uintmax_t kPageFileBound = 32u * 1024 * 1024;
// The picture is held at one byte a pixel: a GIF's tallest page (65535 rows) of the
// viewer's width fits, and no picture can take more memory than this.
inline constexpr std::uint64_t kPagePixelBound = 64u * 1024 * 1024;

enum class PageOpenFault {
    missing,          // no such file, or not a plain file
    too_large,        // the file is over kPageFileBound
    empty,            // the file holds no byte
    not_gif,          // the file is no GIF (`format` names what it is, where known)
    not_a_picture,    // a GIF whose header is broken or that holds no picture
    too_many_pixels,  // the picture is over kPagePixelBound
};

struct PageOpenFailure {
    PageOpenFault fault = PageOpenFault::missing;
    std::uintmax_t size = 0;    // bytes of the file, or pixels of the picture
    std::uintmax_t bound = 0;   // the bound it is over
    std::string_view format{};  // for not_gif: "PNG", "JPEG", "BMP", "TIFF", or empty
};

// The picture format a file's first bytes announce, as a message names it; empty when
// they announce none of the common ones.
std::string_view picture_format(std::string_view head);

enum class DecodeState { decoding, complete, cut_short };

// A GIF page held as it is stored, one palette index a pixel, decoded by a thread of its
// own, so that the rows in view can be shown before the whole page is read. The rows
// below rows_ready() can be shown and may be read from any thread through shown_row();
// the rest are being written. A page stored row after row is shown from the top as its
// rows come; an interlaced page comes in four passes over the whole height (every 8th
// row, then the 4th between, then every 2nd, then the rest), and until its last pass
// each row is shown as the nearest row above it that has come, so that the whole page
// is there, coarse, after an eighth of its rows.
class PagePicture {
  public:
    using Progress = std::function<void()>;

    // Reads the file's header and starts decoding. `progress` is called from the
    // decoding thread each time more rows are ready and once when decoding ends; it
    // must not block for long.
    static std::variant<std::unique_ptr<PagePicture>, PageOpenFailure> open(
        const std::filesystem::path& file, Progress progress);

    ~PagePicture();
    PagePicture(const PagePicture&) = delete;
    PagePicture& operator=(const PagePicture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    std::size_t stride() const { return stride_; }
    // 0xAARRGGBB; unused and transparent entries are white, the viewer's page colour.
    const std::array<std::uint32_t, 256>& palette() const { return palette_; }

    int rows_ready() const { return rows_ready_.load(std::memory_order_acquire); }
    DecodeState state() const { return state_.load(std::memory_order_acquire); }
    bool interlaced() const { return interlaced_; }
    // Whether every row below rows_ready() holds its own pixels (not a nearer row's stand-in):
    // always for a page stored row after row, and for an interlaced one once its last pass
    // is through.
    bool rows_final() const;
    // The pixels to show for row y below rows_ready(): the row itself or, for an interlaced
    // page still coming, the nearest row above it that has come.
    const std::uint8_t* shown_row(int y) const;
    // The first byte of a row that holds its own pixels.
    const std::uint8_t* row(int y) const { return pixels_.get() + stride_ * std::size_t(y); }

    // Blocks until `rows` rows are ready or decoding has ended.
    void wait_for_rows(int rows) const;
    // Blocks until decoding has ended (an interlaced page is ready to show long before).
    void wait_until_decoded() const;

    // What the file was when it was read, to tell whether it changed since.
    std::uintmax_t file_size() const { return file_size_; }
    std::filesystem::file_time_type file_time() const { return file_time_; }

  private:
    struct Reader;
    PagePicture() = default;
    void decode(std::stop_token stop);
    void decode_interlaced(std::stop_token stop);
    void publish(int rows, DecodeState state);
    // An interlaced page's progress: `lines` lines of the pass `pass` (0 to 3; 4 when all
    // are through) have come.
    void publish_passes(int pass, int lines, DecodeState state);
    // Whether the picture line has come by the progress given.
    static bool line_has_come(int line, std::uint32_t progress);

    std::unique_ptr<Reader> reader_;
    int width_ = 0;
    int height_ = 0;
    std::size_t stride_ = 0;
    std::array<std::uint32_t, 256> palette_{};
    std::unique_ptr<std::uint8_t[]> pixels_;
    std::uintmax_t file_size_ = 0;
    std::filesystem::file_time_type file_time_{};
    Progress progress_;

    bool interlaced_ = false;
    int picture_top_ = 0;
    int picture_height_ = 0;

    std::atomic<int> rows_ready_{0};
    // For an interlaced page: the pass in the upper bits, its lines in the lower 16 (a GIF
    // has at most 65535), stored before rows_ready_ so that a reader who reads rows_ready_
    // first always finds the lines that make those rows.
    std::atomic<std::uint32_t> passes_{0};
    std::atomic<DecodeState> state_{DecodeState::decoding};
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::jthread worker_;  // last: it stops and joins before the rest goes
};

}  // namespace velmora
