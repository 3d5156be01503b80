#include "page_picture.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <system_error>
#include <vector>

#include "bounded_file.h"

namespace velmora {

namespace fs = std::filesystem;

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFFFF;
// Rows decoded between two reports of progress: few enough reports for the screen,
// often enough that a page scrolled past the decoded part fills in smoothly.
constexpr int kRowsPerReport = 256;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

struct GifCloser {
    void operator()(GifFileType* gif) const {
        int error = 0;
        DGifCloseFile(gif, &error);
    }
};

std::uint32_t argb(const GifColorType& colour) {
    return 0xFF000000u | (std::uint32_t(colour.Red) << 16) | (std::uint32_t(colour.Green) << 8) |
           std::uint32_t(colour.Blue);
}

}  // namespace

std::string_view picture_format(std::string_view head) {
    if (head.starts_with("\x89PNG")) return "PNG";
    if (head.starts_with("\xFF\xD8\xFF")) return "JPEG";
    if (head.starts_with("BM")) return "BMP";
    if (head.starts_with(std::string_view("II*\0", 4)) ||
        head.starts_with(std::string_view("MM\0*", 4)))
        return "TIFF";
    if (head.size() >= 12 && head.starts_with("RIFF") && head.substr(8, 4) == "WEBP") return "WebP";
    return {};
}

// The open file and the decoder's place in it. The decoder never reads more than the
// size that was checked, should the file grow meanwhile.
struct PagePicture::Reader {
    std::unique_ptr<std::FILE, FileCloser> file;
    std::uintmax_t remaining = 0;
    std::unique_ptr<GifFileType, GifCloser> gif;
    int left = 0, top = 0, width = 0, height = 0;
    bool interlaced = false;
    std::uint8_t background = 0;

    static int read(GifFileType* gif, GifByteType* into, int count) {
        auto* self = static_cast<Reader*>(gif->UserData);
        const std::size_t wanted = static_cast<std::size_t>(
            std::min<std::uintmax_t>(self->remaining, std::uintmax_t(count)));
        const std::size_t got = std::fread(into, 1, wanted, self->file.get());
        self->remaining -= got;
        return static_cast<int>(got);
    }
};

std::variant<std::unique_ptr<PagePicture>, PageOpenFailure> PagePicture::open(const fs::path& file,
                                                                              Progress progress) {
    std::error_code error;
    const auto status = fs::status(file, error);
    if (error || !fs::is_regular_file(status)) return PageOpenFailure{PageOpenFault::missing};
    const std::uintmax_t size = fs::file_size(file, error);
    if (error) return PageOpenFailure{PageOpenFault::missing};
    if (size > kPageFileBound)
        return PageOpenFailure{PageOpenFault::too_large, size, kPageFileBound};
    if (size == 0) return PageOpenFailure{PageOpenFault::empty};
    const std::string head = host::read_file_head(file, 12);
    if (!head.starts_with("GIF87a") && !head.starts_with("GIF89a")) {
        PageOpenFailure failure{PageOpenFault::not_gif};
        failure.format = picture_format(head);
        return failure;
    }

    std::unique_ptr<PagePicture> page(new PagePicture);
    page->file_size_ = size;
    page->file_time_ = fs::last_write_time(file, error);
    page->reader_ = std::make_unique<Reader>();
    Reader& reader = *page->reader_;
    reader.file.reset(std::fopen(file.c_str(), "rb"));
    if (!reader.file) return PageOpenFailure{PageOpenFault::missing};
    reader.remaining = size;
    int gif_error = 0;
    reader.gif.reset(DGifOpen(&reader, &Reader::read, &gif_error));
    GifFileType* gif = reader.gif.get();
    if (!gif) return PageOpenFailure{PageOpenFault::not_a_picture};

    // Up to the first picture; a transparent colour of it shows the page's white.
    int transparent = NO_TRANSPARENT_COLOR;
    for (bool at_picture = false; !at_picture;) {
        GifRecordType type = UNDEFINED_RECORD_TYPE;
        if (DGifGetRecordType(gif, &type) != GIF_OK) {
            return PageOpenFailure{PageOpenFault::not_a_picture};
        }
        if (type == IMAGE_DESC_RECORD_TYPE) {
            if (DGifGetImageDesc(gif) != GIF_OK)
                return PageOpenFailure{PageOpenFault::not_a_picture};
            at_picture = true;
        } else if (type == EXTENSION_RECORD_TYPE) {
            int code = 0;
            GifByteType* block = nullptr;
            if (DGifGetExtension(gif, &code, &block) != GIF_OK) {
                return PageOpenFailure{PageOpenFault::not_a_picture};
            }
            GraphicsControlBlock control{};
            if (code == GRAPHICS_EXT_FUNC_CODE && block &&
                DGifExtensionToGCB(block[0], block + 1, &control) == GIF_OK) {
                transparent = control.TransparentColor;
            }
            while (block) {
                if (DGifGetExtensionNext(gif, &block) != GIF_OK) {
                    return PageOpenFailure{PageOpenFault::not_a_picture};
                }
            }
        } else {
            return PageOpenFailure{PageOpenFault::not_a_picture};  // ends without a picture
        }
    }

    const GifImageDesc& image = gif->Image;
    reader.left = image.Left;
    reader.top = image.Top;
    reader.width = image.Width;
    reader.height = image.Height;
    reader.interlaced = image.Interlace;
    page->width_ = std::max(gif->SWidth, image.Left + image.Width);
    page->height_ = std::max(gif->SHeight, image.Top + image.Height);
    const std::uint64_t pixels = std::uint64_t(page->width_) * std::uint64_t(page->height_);
    if (page->width_ <= 0 || page->height_ <= 0 || reader.width <= 0 || reader.height <= 0) {
        return PageOpenFailure{PageOpenFault::not_a_picture};
    }
    if (pixels > kPagePixelBound) {
        return PageOpenFailure{PageOpenFault::too_many_pixels, pixels, kPagePixelBound};
    }

    page->palette_.fill(kWhite);
    const ColorMapObject* map = image.ColorMap ? image.ColorMap : gif->SColorMap;
    const int colours = map ? std::min(map->ColorCount, 256) : 0;
    for (int i = 0; i < colours; ++i) page->palette_[std::size_t(i)] = argb(map->Colors[i]);
    if (!map) page->palette_[0] = 0xFF000000u;  // no colours given: black on white
    if (transparent >= 0 && transparent < 256) page->palette_[std::size_t(transparent)] = kWhite;
    // What the picture leaves uncovered is white, in a spare entry or the transparent
    // one; with every entry in use it is the file's own background colour.
    if (colours < 256) {
        reader.background = static_cast<std::uint8_t>(colours);
    } else if (transparent >= 0 && transparent < 256) {
        reader.background = static_cast<std::uint8_t>(transparent);
    } else {
        reader.background = static_cast<std::uint8_t>(gif->SBackGroundColor);
    }

    // Rows are aligned to four bytes, as the toolkit wants them for drawing in place.
    page->stride_ = (std::size_t(page->width_) + 3) & ~std::size_t(3);
    // Not cleared: only rows that are ready are ever read.
    page->pixels_ =
        std::make_unique_for_overwrite<std::uint8_t[]>(page->stride_ * std::size_t(page->height_));
    page->interlaced_ = reader.interlaced;
    page->picture_top_ = reader.top;
    page->picture_height_ = reader.height;
    if (page->interlaced_) {
        // The passes cover the picture's rows only: the rows around it are there at once.
        const auto fill = [&](int y) {
            std::memset(page->pixels_.get() + page->stride_ * std::size_t(y), reader.background,
                        page->stride_);
        };
        for (int y = 0; y < reader.top; ++y) fill(y);
        for (int y = reader.top + reader.height; y < page->height_; ++y) fill(y);
        page->rows_ready_.store(reader.top, std::memory_order_release);
    }
    page->progress_ = std::move(progress);
    page->worker_ = std::jthread([raw = page.get()](std::stop_token stop) { raw->decode(stop); });
    return page;
}

PagePicture::~PagePicture() {
    worker_.request_stop();
    if (worker_.joinable()) worker_.join();
}

void PagePicture::wait_for_rows(int rows) const {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return rows_ready() >= rows || state() != DecodeState::decoding; });
}

void PagePicture::wait_until_decoded() const {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return state() != DecodeState::decoding; });
}

void PagePicture::publish(int rows, DecodeState state) {
    {
        const std::lock_guard lock(mutex_);
        rows_ready_.store(rows, std::memory_order_release);
        state_.store(state, std::memory_order_release);
    }
    changed_.notify_all();
    if (progress_) progress_();
}

namespace {

constexpr int kPassStart[] = {0, 4, 2, 1};
constexpr int kPassStep[] = {8, 8, 4, 2};
constexpr int kPasses = 4;

int pass_of(int line) {
    if (line % 8 == 0) return 0;
    if (line % 8 == 4) return 1;
    if (line % 4 == 2) return 2;
    return 3;
}

}  // namespace

bool PagePicture::line_has_come(int line, std::uint32_t progress) {
    const int pass = static_cast<int>(progress >> 16);
    const int lines = static_cast<int>(progress & 0xFFFF);
    const int own = pass_of(line);
    return own < pass || (own == pass && (line - kPassStart[own]) / kPassStep[own] < lines);
}

bool PagePicture::rows_final() const {
    return !interlaced_ || (passes_.load(std::memory_order_acquire) >> 16) >= kPasses;
}

const std::uint8_t* PagePicture::shown_row(int y) const {
    if (!interlaced_ || y < picture_top_ || y >= picture_top_ + picture_height_) return row(y);
    const std::uint32_t progress = passes_.load(std::memory_order_acquire);
    const int line = y - picture_top_;
    // The first pass brings every 8th line, so a row below rows_ready() finds one in its
    // block of eight.
    const int block = line & ~7;
    for (int above = line; above > block; --above) {
        if (line_has_come(above, progress)) return row(picture_top_ + above);
    }
    return row(picture_top_ + block);
}

void PagePicture::publish_passes(int pass, int lines, DecodeState state) {
    passes_.store((std::uint32_t(pass) << 16) | std::uint32_t(lines), std::memory_order_release);
    // After the first pass every row has a line to stand for it; during it, the eight rows
    // from each line that came.
    const int covered = pass >= 1 ? picture_height_ : std::min(8 * lines, picture_height_);
    publish(covered >= picture_height_ ? height_ : picture_top_ + covered, state);
}

void PagePicture::decode_interlaced(std::stop_token stop) {
    Reader& reader = *reader_;
    const bool covers_width = reader.left == 0 && reader.width == width_;
    for (int pass = 0; pass < kPasses; ++pass) {
        int lines = 0;
        for (int line = kPassStart[pass]; line < reader.height; line += kPassStep[pass], ++lines) {
            if (stop.stop_requested()) return;
            std::uint8_t* target = pixels_.get() + stride_ * std::size_t(reader.top + line);
            if (!covers_width) std::memset(target, reader.background, stride_);
            if (DGifGetLine(reader.gif.get(), target + reader.left, reader.width) != GIF_OK) {
                // What came is shown: the passes before this one whole, this one as far as read.
                reader_.reset();
                return publish_passes(pass, lines, DecodeState::cut_short);
            }
            if ((lines + 1) % kRowsPerReport == 0) {
                publish_passes(pass, lines + 1, DecodeState::decoding);
            }
        }
        if (pass + 1 < kPasses) publish_passes(pass + 1, 0, DecodeState::decoding);
    }
    reader_.reset();
    publish_passes(kPasses, 0, DecodeState::complete);
}

void PagePicture::decode(std::stop_token stop) {
    if (interlaced_) return decode_interlaced(stop);
    Reader& reader = *reader_;
    const auto fill_row = [&](int y) {
        std::memset(pixels_.get() + stride_ * std::size_t(y), reader.background, stride_);
    };
    const auto picture_row = [&](int line) {
        return pixels_.get() + stride_ * std::size_t(reader.top + line) + std::size_t(reader.left);
    };
    const bool covers_width = reader.left == 0 && reader.width == width_;

    int y = 0;
    for (; y < reader.top; ++y) fill_row(y);
    for (int line = 0; line < reader.height; ++line, ++y) {
        if (stop.stop_requested()) return;
        if (!covers_width) fill_row(y);
        if (DGifGetLine(reader.gif.get(), picture_row(line), reader.width) != GIF_OK) {
            reader_.reset();
            return publish(y, DecodeState::cut_short);
        }
        if ((y + 1) % kRowsPerReport == 0) publish(y + 1, DecodeState::decoding);
    }
    for (; y < height_; ++y) fill_row(y);
    reader_.reset();
    publish(height_, DecodeState::complete);
}

}  // namespace velmora
