#pragma once

#include <cstddef>

#include "section.h"

namespace ellipsa {

// The suite's rolled-profile tables (sizes turned into cm), by their position in the table.
std::size_t ibeam_count();
std::size_t channel_count();
ProfileData ibeam(std::size_t index);
ProfileData channel(std::size_t index);

}  // namespace ellipsa
