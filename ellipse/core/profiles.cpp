/*
 * Hands out the course's I-beam and channel rows as ProfileData, with the sizes in centimetres.
 */
#include "profiles.h"

#include "course_profiles.h"

namespace ellipsa {
namespace {

// Serves both row types, as they share these field names. Only the sizes are divided by 10, so 200
// mm becomes 20 cm.
template <typename Row>
ProfileData common(const Row& row) {
    ProfileData p;
    p.number = std::string(row.number);
    p.h = row.h_mm / 10.0;
    p.b = row.b_mm / 10.0;
    p.d = row.d_mm / 10.0;
    p.t = row.t_mm / 10.0;
    p.area = row.area_cm2;
    p.jx = row.jx_cm4;
    p.jy = row.jy_cm4;
    return p;
}

}  // namespace

std::size_t ibeam_count() {
    return course_profiles::ibeams().size();
}

std::size_t channel_count() {
    return course_profiles::channels().size();
}

// The index must be below ibeam_count().
ProfileData ibeam(std::size_t index) {
    return common(course_profiles::ibeams()[index]);
}

ProfileData channel(std::size_t index) {
    const auto& row = course_profiles::channels()[index];
    ProfileData p = common(row);
    // Set here because common() does not fill z0.
    p.z0 = row.z0_cm;
    return p;
}

}  // namespace ellipsa
