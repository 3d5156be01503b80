#pragma once

#include <filesystem>
#include <string>

namespace velmora::testing {

// A fresh folder below the system's temporary folder, removed with its content when
// the object goes. `name` becomes part of the folder's own name, so that tests can
// give the folder awkward names.
class TempTree {
  public:
    explicit TempTree(const std::string& name);
    ~TempTree();
    TempTree(const TempTree&) = delete;
    TempTree& operator=(const TempTree&) = delete;

    const std::filesystem::path& root() const { return root_; }
    std::string folder() const { return root_.string(); }

    // Creates a file (and its folders) below the root; executable files get the
    // owner's execute permission.
    std::filesystem::path add_file(const std::string& relative, const std::string& content = "",
                                   bool executable = false) const;

    // Creates a file beside the root, outside the tree but inside the removed folder:
    // what a path that escapes the tree would reach.
    std::filesystem::path add_file_outside(const std::string& name,
                                           const std::string& content = "") const;

  private:
    std::filesystem::path base_;
    std::filesystem::path root_;
};

}  // namespace velmora::testing
