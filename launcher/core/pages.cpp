#include "pages.h"

namespace velmora {

namespace {

struct TopicPages {
    unsigned tema;
    std::string_view theory;
    std::string_view example;
};

// From course_pages.txt, which the material build reads too; topics 4 and 3 share their
// theory page.
constexpr TopicPages kPages[] = {
#include "course_pages.inc"
};

}  // namespace

std::optional<std::string_view> page_file(unsigned tema, bool teoria) {
    for (const auto& pages : kPages) {
        if (pages.tema == tema) return teoria ? pages.theory : pages.example;
    }
    return std::nullopt;
}

std::optional<std::string> page_path(std::string_view folder, unsigned tema, bool teoria) {
    const auto file = page_file(tema, teoria);
    if (!file) return std::nullopt;
    std::string path(folder);
    path += "\\pict\\";
    path += *file;
    return path;
}

std::string_view switch_caption(bool teoria) {
    return teoria ? "К практике" : "К теории";
}

}  // namespace velmora
