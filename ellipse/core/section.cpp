/*
 * Derives what the exercise needs to know of one part, a plate or a rolled profile: its box, its
 * outline as rectangles, its area, centroid and own moments, its mirror image and its description.
 * The bounding box is the common base: the outline, the centroid and the mirroring all start from
 * it. Whether a profile is turned decides which way its height lies, and box, outline and moments
 * must agree on that.
 */
#include "section.h"

#include <cmath>

namespace ellipsa {
namespace {

// Rounds to tenths and drops a zero fraction: 12.5 gives 125 tenths and "12.5", 20 gives "20".
// Sizes must not be negative, since the remainder would then carry a minus sign too.
std::string size_text(double value) {
    // Plates are sized in whole or half centimetres.
    const double tenths = std::round(value * 10);
    std::string text = std::to_string(static_cast<long>(tenths / 10));
    const long fraction = static_cast<long>(tenths) % 10;
    if (fraction != 0) text += "." + std::to_string(fraction);
    return text;
}

Rect moved(Rect r, double dz, double dy) {
    return {r.z0 + dz, r.y0 + dy, r.z1 + dz, r.y1 + dy};
}

}  // namespace

bool is_turned(const Part& part) {
    // A plate does not count as turned whatever its facing, because its width and height are
    // already given as it lies.
    return part.kind != PartKind::plate &&
           (part.facing == Facing::up || part.facing == Facing::down);
}

Rect bounding_box(const Part& part) {
    if (part.kind == PartKind::plate) {
        return {part.z, part.y, part.z + part.width, part.y + part.height};
    }
    const ProfileData& p = part.profile;
    // Part.z and part.y stay the lower left corner in either position; only the extents swap, so a
    // profile with h = 20 and b = 10 covers 20 along z and 10 along y.
    if (is_turned(part)) return {part.z, part.y, part.z + p.h, part.y + p.b};
    return {part.z, part.y, part.z + p.b, part.y + p.h};
}

std::vector<Rect> outline(const Part& part) {
    const Rect box = bounding_box(part);
    if (part.kind == PartKind::plate) return {box};
    const ProfileData& p = part.profile;
    // Rectangles are first laid out from the box's corner as origin and shifted into place at the
    // end. Web and flanges meet without overlapping. Their summed area need not equal the table's,
    // which part_properties uses.
    std::vector<Rect> local;
    if (part.kind == PartKind::ibeam) {
        const double mid = p.b / 2;
        if (is_turned(part)) {
            local = {{0, 0, p.t, p.b},
                     {p.h - p.t, 0, p.h, p.b},
                     {p.t, mid - p.d / 2, p.h - p.t, mid + p.d / 2}};
        } else {
            local = {{0, 0, p.b, p.t},
                     {0, p.h - p.t, p.b, p.h},
                     {mid - p.d / 2, p.t, mid + p.d / 2, p.h - p.t}};
        }
    } else {
        // Facing is the side the flanges point to, so the web lies on the opposite side: facing
        // right, it takes 0 to d and the flanges run from d to b.
        switch (part.facing) {
            case Facing::right:
                local = {{0, 0, p.d, p.h}, {p.d, 0, p.b, p.t}, {p.d, p.h - p.t, p.b, p.h}};
                break;
            case Facing::left:
                local = {{p.b - p.d, 0, p.b, p.h},
                         {0, 0, p.b - p.d, p.t},
                         {0, p.h - p.t, p.b - p.d, p.h}};
                break;
            case Facing::up:
                local = {{0, 0, p.h, p.d}, {0, p.d, p.t, p.b}, {p.h - p.t, p.d, p.h, p.b}};
                break;
            case Facing::down:
                local = {{0, p.b - p.d, p.h, p.b},
                         {0, 0, p.t, p.b - p.d},
                         {p.h - p.t, 0, p.h, p.b - p.d}};
                break;
        }
    }
    for (Rect& r : local) r = moved(r, box.z0, box.y0);
    return local;
}

// Moments are about the part's own central axes, with no transfer terms. A plate 10 wide and 2
// high has jz = 10 · 8 / 12 = 6.67 and jy = 2 · 1000 / 12 = 166.67.
PartProperties part_properties(const Part& part) {
    const Rect box = bounding_box(part);
    PartProperties result;
    result.zc = (box.z0 + box.z1) / 2;
    result.yc = (box.y0 + box.y1) / 2;
    if (part.kind == PartKind::plate) {
        const double b = box.width();
        const double h = box.height();
        result.area = b * h;
        result.jz = b * h * h * h / 12;
        result.jy = h * b * b * b / 12;
        return result;
    }
    const ProfileData& p = part.profile;
    result.area = p.area;
    // Turned by 90°, the table's axes change places.
    result.jz = is_turned(part) ? p.jy : p.jx;
    result.jy = is_turned(part) ? p.jx : p.jy;
    // The middle of the box is right for plates and I-beams, but a channel is symmetric about one
    // axis only, so one coordinate is replaced. It is measured from the web's outer face: facing
    // left with the box ending at 8 and p.z0 = 2, zc is 6.
    if (part.kind == PartKind::channel) {
        switch (part.facing) {
            case Facing::right:
                result.zc = box.z0 + p.z0;
                break;
            case Facing::left:
                result.zc = box.z1 - p.z0;
                break;
            case Facing::up:
                result.yc = box.y0 + p.z0;
                break;
            case Facing::down:
                result.yc = box.y1 - p.z0;
                break;
        }
    }
    return result;
}

Part mirrored(const Part& part, double axis_z) {
    Part result = part;
    const Rect box = bounding_box(part);
    // The right edge becomes the left one: a box from 2 to 10 mirrored about 0 starts at -10 and
    // ends at -2. The height y does not change, nor do facings up and down.
    result.z = 2 * axis_z - box.z1;
    if (part.facing == Facing::right) {
        result.facing = Facing::left;
    } else if (part.facing == Facing::left) {
        result.facing = Facing::right;
    }
    // An upright I-beam looks the same from both sides, so its image gets one fixed facing instead
    // of the swapped one.
    if (part.kind == PartKind::ibeam && !is_turned(part)) result.facing = Facing::right;
    return result;
}

std::string part_text(const Part& part) {
    switch (part.kind) {
        case PartKind::plate:
            return "лист " + size_text(part.width) + "×" + size_text(part.height);
        case PartKind::ibeam:
            // Up and down share one text here, since a turned I-beam is the same either way; a
            // channel's four facings each need their own words.
            return "двутавр № " + part.profile.number + (is_turned(part) ? " повёрнутый" : "");
        case PartKind::channel:
            break;
    }
    std::string_view side;
    switch (part.facing) {
        case Facing::right:
            side = "полки вправо";
            break;
        case Facing::left:
            side = "полки влево";
            break;
        case Facing::up:
            side = "повёрнутый, полки вверх";
            break;
        case Facing::down:
            side = "повёрнутый, полки вниз";
            break;
    }
    return "швеллер № " + part.profile.number + ", " + std::string(side);
}

}  // namespace ellipsa
