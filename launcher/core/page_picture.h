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
    not_a_picture,    // no GIF, or no picture in it
    too_many_pixels,  // the picture is over kPagePixelBound
};

struct PageOpenFailure {
    PageOpenFault fault = PageOpenFault::missing;
    std::uintmax_t size = 0;   // bytes of the file, or pixels of the picture
    std::uintmax_t bound = 0;  // the bound it is over
};

enum class DecodeState { decoding, complete, cut_short };

// A GIF page held as it is stored, one palette index a pixel, decoded row after row
// from the top by a thread of its own, so that the rows in view can be shown before
// the whole page is read. Rows below rows_ready() are final and may be read from any
// thread; the rest are being written.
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
    // The first byte of a row below rows_ready().
    const std::uint8_t* row(int y) const { return pixels_.get() + stride_ * std::size_t(y); }

    // Blocks until `rows` rows are ready or decoding has ended.
    void wait_for_rows(int rows) const;

    // What the file was when it was read, to tell whether it changed since.
    std::uintmax_t file_size() const { return file_size_; }
    std::filesystem::file_time_type file_time() const { return file_time_; }

  private:
    struct Reader;
    PagePicture() = default;
    void decode(std::stop_token stop);
    void publish(int rows, DecodeState state);

    std::unique_ptr<Reader> reader_;
    int width_ = 0;
    int height_ = 0;
    std::size_t stride_ = 0;
    std::array<std::uint32_t, 256> palette_{};
    std::unique_ptr<std::uint8_t[]> pixels_;
    std::uintmax_t file_size_ = 0;
    std::filesystem::file_time_type file_time_{};
    Progress progress_;

    std::atomic<int> rows_ready_{0};
    std::atomic<DecodeState> state_{DecodeState::decoding};
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::jthread worker_;  // last: it stops and joins before the rest goes
};

}  // namespace velmora
