#include "sharp_pages.h"

#include "page_shelf.h"

namespace velmora {

std::string sharp_page_path(std::string_view page_path) {
    constexpr std::string_view kSuffix = ".gif";
    if (page_path.size() <= kSuffix.size() ||
        page_path.substr(page_path.size() - kSuffix.size()) != kSuffix) {
        return {};
    }
    return std::string(page_path.substr(0, page_path.size() - kSuffix.size())) + "@2x" +
           std::string(kSuffix);
}

int design_px(int page_px, int scale) {
    if (scale <= 1) return page_px;
    return page_px <= 0 ? 0 : (page_px + scale - 1) / scale;
}

int shown_design_height(const PagePicture& page, int scale) {
    if (page.state() == DecodeState::cut_short) {
        return design_px(page.rows_ready(), scale) + kCutShortNoticeHeight;
    }
    return design_px(page.height(), scale);
}

}  // namespace velmora
