/*
 * Computes the geometry of a compound section from its parts, first the centroid, then the central
 * moments, and from those the principal axes, moments and radii. The order matters, since each
 * step uses the results of the one before.
 */
#include "properties.h"

#include <cmath>

namespace ellipsa {

// Whatever the angle, ju + jv equals jz + jy. A turn of 90° swaps the two: 10 and 4 with a zero
// product become 4 and 10.
TurnedMoments turned_moments(double jz, double jy, double jzy, double alpha_degrees) {
    const double a = radians(alpha_degrees);
    const double c = std::cos(a);
    const double s = std::sin(a);
    const double s2 = std::sin(2 * a);
    return {jz * c * c + jy * s * s - jzy * s2, jz * s * s + jy * c * c + jzy * s2,
            (jz - jy) / 2 * s2 + jzy * std::cos(2 * a)};
}

SectionProperties section_properties(const Section& section) {
    SectionProperties p;
    double sy = 0;  // static moments about the initial axes
    double sz = 0;
    for (const Part& part : section) {
        const PartProperties own = part_properties(part);
        p.area += own.area;
        sy += own.area * own.zc;
        sz += own.area * own.yc;
    }
    // An empty section stops here with all properties at zero, before anything is divided by the
    // area.
    if (p.area <= 0) return p;
    p.zc = sy / p.area;
    p.yc = sz / p.area;
    // A second pass is needed because the transfer distances are measured from the centroid, known
    // only after the first.
    for (const Part& part : section) {
        const PartProperties own = part_properties(part);
        const double az = own.zc - p.zc;  // the part's centroid from the central axes
        const double ay = own.yc - p.yc;
        p.jz += own.jz + ay * ay * own.area;
        p.jy += own.jy + az * az * own.area;
        p.jzy += az * ay * own.area;
    }
    // tg 2α0 = −2Jzy / (Jz − Jy); atan2 keeps the quadrant, halved into (−90°, 90°].
    const double two_alpha = std::atan2(-2 * p.jzy, p.jz - p.jy);
    double u_angle = degrees(two_alpha / 2);
    // With Jzy = 0 and Jz < Jy, atan2 gets −0 and a negative number and returns −π; half of it is
    // −90°, written here as 90°.
    if (u_angle <= -90) u_angle += 180;
    p.alpha0 = u_angle;
    double tangent = degrees(std::atan(-2 * p.jzy / (p.jz - p.jy)) / 2);
    p.tangent_angle = tangent;
    const double mean = (p.jz + p.jy) / 2;
    // For Jz = 10, Jy = 4, Jzy = 4 the mean is 7 and the radius hypot(3, 4) = 5, so Ju = 12 and Jv
    // = 2.
    const double radius = std::hypot((p.jz - p.jy) / 2, p.jzy);
    p.ju = mean + radius;
    p.jv = mean - radius;
    p.iu = std::sqrt(p.ju / p.area);
    // Rounding can leave a tiny negative Jv, whose square root would be NaN.
    p.iv = std::sqrt(std::fmax(p.jv, 0) / p.area);
    return p;
}

}  // namespace ellipsa
