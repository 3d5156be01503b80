#pragma once

#include <span>
#include <string_view>

// The suite's rolled steel profile tables (material/profiles/*.csv), compiled in
// at build time, in the tables' order (ascending numbers). Units as in the
// tables: sizes in millimetres, areas in cm², moments in cm⁴, z0 in cm.
// Numbers use the Cyrillic "а" ("20а").
namespace course_profiles {

struct IBeam {
    std::string_view number;
    double h_mm, b_mm, d_mm, t_mm;  // height, flange width, web and mean flange thickness
    double area_cm2;
    double jx_cm4;  // about the axis across the web (the strong axis)
    double jy_cm4;  // about the web's own axis
};

struct Channel {
    std::string_view number;
    double h_mm, b_mm, d_mm, t_mm;
    double area_cm2;
    double jx_cm4;  // about the axis across the web
    double jy_cm4;  // about the centroidal axis parallel to the web
    double z0_cm;   // from the back of the web to the centroid
};

std::span<const IBeam> ibeams();
std::span<const Channel> channels();

}  // namespace course_profiles
