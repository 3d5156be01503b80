// The course data that a run reads once at start-up, before the window is
// shown: the profile tables first, then the group codes.
#pragma once

#include <filesystem>
#include <variant>

#include "data_error.h"
#include "profile_tables.h"
#include "variant_groups.h"

namespace buckra {

struct CourseData {
    std::filesystem::path folder;  // where the files were found; pictures are read from here
    ProfileTables tables;
    VariantGroups groups;
    // Whether confirming the surname checks the variant's scheme picture: re-judging
    // a recorded run works from the tables alone, with no picture to show.
    bool check_pictures = true;
};

std::variant<CourseData, DataError> load_course_data(const std::filesystem::path& folder);

}  // namespace buckra
