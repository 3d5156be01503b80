#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ellipsa {

// A rectangle of the section in the initial axes (z to the right, y up), cm.
struct Rect {
    double z0 = 0;
    double y0 = 0;
    double z1 = 0;
    double y1 = 0;
    double width() const { return z1 - z0; }
    double height() const { return y1 - y0; }
};

enum class PartKind { plate, ibeam, channel };

// Which way a rolled profile stands. An upright profile has its height along y;
// a channel's flanges point to `right` or `left` when upright, `up` or `down`
// when turned by 90°. An I-beam only tells upright (`right`) from turned (`up`).
enum class Facing { right, left, up, down };

// The table values of a rolled profile, sizes already in cm.
struct ProfileData {
    std::string number;  // "20а"
    double h = 0;
    double b = 0;
    double d = 0;  // web thickness
    double t = 0;  // flange thickness
    double area = 0;
    double jx = 0;  // about the axis across the height
    double jy = 0;
    double z0 = 0;  // channel: centroid from the web's outer face
};

// One part of a compound section, placed by the lower left corner of its box.
struct Part {
    PartKind kind = PartKind::plate;
    double z = 0;
    double y = 0;
    double width = 0;     // plate: along z, cm
    double height = 0;    // plate: along y, cm
    ProfileData profile;  // rolled profiles only
    Facing facing = Facing::right;
};

// What a part contributes, about its own centroid (its own product of inertia is
// zero: every part has an axis of symmetry along z or y).
struct PartProperties {
    double area = 0;
    double zc = 0;
    double yc = 0;
    double jz = 0;
    double jy = 0;
};

bool is_turned(const Part& part);
// The box the part occupies, and the rectangles its outline is made of (plate: one;
// I-beam: two flanges and the web; channel: the web and two flanges).
Rect bounding_box(const Part& part);
std::vector<Rect> outline(const Part& part);
PartProperties part_properties(const Part& part);

// The part mirrored about the vertical line z = axis_z.
Part mirrored(const Part& part, double axis_z);

// Short Russian name of the part for the task's description and the journal:
// "лист 2×12", "двутавр № 20 повёрнутый", "швеллер № 16, полки вправо".
std::string part_text(const Part& part);

using Section = std::vector<Part>;

}  // namespace ellipsa
