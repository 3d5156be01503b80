#include "executable_folder.h"

#include <filesystem>
#include <system_error>

namespace velmora {

std::string executable_folder() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || self.empty()) return {};
    return self.parent_path().string();
}

}  // namespace velmora
