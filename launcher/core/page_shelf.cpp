#include "page_shelf.h"

#include <system_error>

#include "texts.h"

namespace velmora {

namespace fs = std::filesystem;

namespace {

std::size_t bytes_of(const PagePicture& page) {
    return page.stride() * std::size_t(page.height());
}

bool unchanged(const PagePicture& page, const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error || size != page.file_size()) return false;
    const auto time = fs::last_write_time(file, error);
    return !error && time == page.file_time();
}

}  // namespace

PageShelf::PageShelf(PagePicture::Progress progress, std::size_t budget)
    : progress_(std::move(progress)), budget_(budget) {}

std::variant<std::shared_ptr<const PagePicture>, PageOpenFailure> PageShelf::take(
    const fs::path& file) {
    for (auto it = pages_.begin(); it != pages_.end(); ++it) {
        if (it->file != file) continue;
        if (unchanged(*it->page, file)) {
            pages_.splice(pages_.begin(), pages_, it);
            return pages_.front().page;
        }
        pages_.erase(it);
        break;
    }
    auto opened = PagePicture::open(file, progress_);
    if (auto* failure = std::get_if<PageOpenFailure>(&opened)) return *failure;
    std::shared_ptr<const PagePicture> page = std::move(std::get<0>(opened));
    pages_.push_front({file, page});

    std::size_t total = 0;
    for (const Kept& kept : pages_) total += bytes_of(*kept.page);
    while (total > budget_ && pages_.size() > 1) {
        total -= bytes_of(*pages_.back().page);
        pages_.pop_back();
    }
    return page;
}

int shown_height(const PagePicture& page) {
    if (page.state() == DecodeState::cut_short) return page.rows_ready() + kCutShortNoticeHeight;
    return page.height();
}

std::string page_failure_text(const PageOpenFailure& failure, const std::string& shown_path) {
    std::string text = std::string(texts::kPageMissingText) + shown_path;
    switch (failure.fault) {
        case PageOpenFault::missing:
            break;
        case PageOpenFault::empty:
            text += "\nФайл пуст.";
            break;
        case PageOpenFault::not_gif:
            text += "\nФайл не в формате GIF";
            text += failure.format.empty() ? std::string(".")
                                           : ": это рисунок " + std::string(failure.format) + ".";
            break;
        case PageOpenFault::not_a_picture:
            text += "\nФайл GIF поврежден: рисунок в нем не читается.";
            break;
        case PageOpenFault::too_large:
            text += "\nФайл больше допустимого размера страницы: " + std::to_string(failure.size) +
                    " байт при пределе " + std::to_string(failure.bound) + " байт.";
            break;
        case PageOpenFault::too_many_pixels:
            text += "\nРисунок больше допустимого: " + std::to_string(failure.size) +
                    " точек при пределе " + std::to_string(failure.bound) + " точек.";
            break;
    }
    return text;
}

std::string cut_short_text(const std::string& shown_path) {
    return std::string(texts::kPageCutShortText) + shown_path;
}

}  // namespace velmora
