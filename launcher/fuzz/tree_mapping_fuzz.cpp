// Feeds arbitrary launcher paths to the tree mapping: whatever it finds must lie
// inside the tree, and nothing may crash.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "temp_tree.h"
#include "tree_mapping.h"

namespace {

const velmora::testing::TempTree& installed_tree() {
    static const auto* tree = [] {
        auto* made = new velmora::testing::TempTree("Курс 1");
        made->add_file("Prog/tq/tensiq", "", true);
        made->add_file("Prog/RKEGA.COM");
        made->add_file("pict/теория.gif");
        std::filesystem::create_directory_symlink("Prog", made->root() / "prog");
        return made;
    }();
    return *tree;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto& tree = installed_tree();
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    for (const std::string& path : {tree.folder() + std::string(input), std::string(input)}) {
        for (auto kind : {velmora::EntryKind::file, velmora::EntryKind::executable}) {
            const auto found = velmora::map_onto_tree(tree.folder(), path, kind);
            if (!found) continue;
            const auto relative = found->lexically_normal().lexically_relative(tree.root());
            if (relative.empty() || *relative.begin() == "..") std::abort();
            (void)velmora::native_form(tree.folder(), path, kind);
        }
    }
    return 0;
}
