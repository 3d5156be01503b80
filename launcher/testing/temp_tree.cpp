#include "temp_tree.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <system_error>

namespace velmora::testing {

namespace fs = std::filesystem;

TempTree::TempTree(const std::string& name) {
    std::string pattern = (fs::temp_directory_path() / "velmora-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    base_ = pattern;
    root_ = base_ / name;
    fs::create_directories(root_);
}

TempTree::~TempTree() {
    std::error_code ignored;
    fs::remove_all(base_, ignored);
}

fs::path TempTree::add_file(const std::string& relative, const std::string& content,
                            bool executable) const {
    const fs::path path = root_ / relative;
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
    if (executable) {
        fs::permissions(path, fs::perms::owner_exec, fs::perm_options::add);
    }
    return path;
}

fs::path TempTree::add_file_outside(const std::string& name, const std::string& content) const {
    const fs::path path = base_ / name;
    std::ofstream(path, std::ios::binary) << content;
    return path;
}

}  // namespace velmora::testing
