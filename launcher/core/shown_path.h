#pragma once

#include <string>
#include <string_view>

namespace velmora {

// A path of the file system, kept as its bytes, written for a message: each name as
// UTF-8 when it is that, else read as Windows-1251 (a Windows archive unpacked as it
// was), so that a folder such as "Курс" reads as such whatever its encoding.
std::string shown_path(std::string_view path);

}  // namespace velmora
