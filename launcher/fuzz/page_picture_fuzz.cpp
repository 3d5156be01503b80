// Feeds arbitrary files to the page decoder: whatever it reads, it must end, report
// no more rows than the page has, and never crash.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "page_picture.h"
#include "temp_tree.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto* tree = new velmora::testing::TempTree("pages");
    const auto file = tree->root() / "page.gif";
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    auto opened = velmora::PagePicture::open(file, nullptr);
    if (auto* page = std::get_if<std::unique_ptr<velmora::PagePicture>>(&opened)) {
        (*page)->wait_until_decoded();
        const int ready = (*page)->rows_ready();
        if (ready < 0 || ready > (*page)->height()) std::abort();
        if ((*page)->state() == velmora::DecodeState::decoding) std::abort();
        // Every ready row is readable to its end, through what the viewer draws from.
        unsigned sum = 0;
        for (int y = 0; y < ready; ++y) {
            for (int x = 0; x < (*page)->width(); ++x) sum += (*page)->shown_row(y)[x];
        }
        if (sum == 0xFFFFFFFFu) std::abort();  // keeps the reads from being dropped
    }
    return 0;
}
