#pragma once

#include "section.h"

namespace ellipsa {

// The section's properties in the order the worked method finds them. Areas in cm²,
// lengths in cm, moments in cm⁴, the angle in degrees.
struct SectionProperties {
    double area = 0;
    double zc = 0;  // the centroid in the initial axes
    double yc = 0;
    double jz = 0;  // about the central axes z, y parallel to the initial ones
    double jy = 0;
    double jzy = 0;
    // The angle from the central axis z to the principal axis u of Jmax,
    // counter-clockwise positive, in (−90°, 90°].
    double alpha0 = 0;
    // The angle that tg 2α0 = −2Jzy / (Jz − Jy) gives, in (−45°, 45°]: the u axis
    // where Jz > Jy, the v axis where Jz < Jy.
    double tangent_angle = 0;
    double ju = 0;  // Jmax
    double jv = 0;  // Jmin
    double iu = 0;
    double iv = 0;
};

// Sums of the parts as the method adds them: areas and static moments for the
// centroid, then each part's own moments with the transfer terms a²F and a·c·F.
SectionProperties section_properties(const Section& section);

// The moments about the axes turned by alpha (degrees) from the central z.
struct TurnedMoments {
    double ju = 0;
    double jv = 0;
    double juv = 0;
};
TurnedMoments turned_moments(double jz, double jy, double jzy, double alpha_degrees);

inline constexpr double kPi = 3.14159265358979323846;
inline double degrees(double radians) {
    return radians * 180 / kPi;
}
inline double radians(double degrees) {
    return degrees * kPi / 180;
}

}  // namespace ellipsa
