#pragma once

#include <cstddef>
#include <filesystem>
#include <list>
#include <memory>
#include <string>
#include <variant>

#include "page_picture.h"

namespace velmora {

// Pages that were opened are kept, so that switching back to one shows it at once:
// all the course's pages fit in the budget; beyond it the page taken longest ago goes.
class PageShelf {
  public:
    static constexpr std::size_t kDefaultBudget = 128u * 1024 * 1024;

    // `progress` is given to every page opened (see PagePicture::open).
    explicit PageShelf(PagePicture::Progress progress, std::size_t budget = kDefaultBudget);

    // The page of `file`: the kept one while the file is unchanged, else read afresh.
    std::variant<std::shared_ptr<const PagePicture>, PageOpenFailure> take(
        const std::filesystem::path& file);

    std::size_t kept() const { return pages_.size(); }

  private:
    struct Kept {
        std::filesystem::path file;
        std::shared_ptr<const PagePicture> page;
    };
    PagePicture::Progress progress_;
    std::size_t budget_;
    std::list<Kept> pages_;  // the one taken last first
};

// Rows of the notice below a page that could not be read to its end.
inline constexpr int kCutShortNoticeHeight = 60;

// How tall the page is shown: a page cut short ends with its notice below what was read.
int shown_height(const PagePicture& page);

// The viewer's message for a page that does not open, with the path as shown to the user.
std::string page_failure_text(const PageOpenFailure& failure, const std::string& shown_path);
std::string cut_short_text(const std::string& shown_path);

}  // namespace velmora
