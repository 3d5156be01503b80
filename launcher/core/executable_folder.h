#pragma once

#include <string>

namespace velmora {

// The folder of the running program's file, links resolved, as the file system's bytes
// (no decoding: the name need not be UTF-8). Empty when the system does not tell it.
std::string executable_folder();

}  // namespace velmora
