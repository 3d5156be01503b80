// The section's properties found again without the core's formulas: the plates
// summed cell by cell on a grid of 0.01 cm, the rolled profiles (which a grid of
// their simplified outline would not give) by their table values moved to the
// initial axes, and the principal moments and axis as the eigenvalues and the
// eigenvector of the inertia matrix found by power iteration.
#include <gtest/gtest.h>

#include <cmath>

#include "profiles.h"
#include "properties.h"
#include "variant_table.h"

namespace ellipsa {
namespace {

constexpr double kCell = 0.01;

// Sums about the initial axes: F, Sy = ∫z dF, Sz = ∫y dF, ∫y² dF, ∫z² dF, ∫zy dF.
struct Sums {
    double f = 0, sy = 0, sz = 0, yy = 0, zz = 0, zy = 0;
    void add(double area, double z, double y) {
        f += area;
        sy += area * z;
        sz += area * y;
        yy += area * y * y;
        zz += area * z * z;
        zy += area * z * y;
    }
};

// Every cell of the plates' common box whose centre lies inside a plate counts once.
void add_plates_on_grid(const Section& section, Sums& sums) {
    std::vector<Rect> plates;
    Rect box{1e9, 1e9, -1e9, -1e9};
    for (const Part& part : section) {
        if (part.kind != PartKind::plate) continue;
        const Rect r{part.z, part.y, part.z + part.width, part.y + part.height};
        plates.push_back(r);
        box = {std::fmin(box.z0, r.z0), std::fmin(box.y0, r.y0), std::fmax(box.z1, r.z1),
               std::fmax(box.y1, r.y1)};
    }
    if (plates.empty()) return;
    const long columns = std::lround((box.z1 - box.z0) / kCell);
    const long rows = std::lround((box.y1 - box.y0) / kCell);
    for (long i = 0; i < columns; ++i) {
        const double z = box.z0 + (static_cast<double>(i) + 0.5) * kCell;
        for (long j = 0; j < rows; ++j) {
            const double y = box.y0 + (static_cast<double>(j) + 0.5) * kCell;
            for (const Rect& r : plates) {
                if (z > r.z0 && z < r.z1 && y > r.y0 && y < r.y1) {
                    sums.add(kCell * kCell, z, y);
                    break;
                }
            }
        }
    }
}

// A rolled profile by its table: its centroid from its placement and z0, its own
// moments (Jx across the height, turned profiles with the table's axes swapped),
// moved to the initial axes by the parallel-axis rule.
void add_profiles_by_table(const Section& section, Sums& sums) {
    for (const Part& part : section) {
        if (part.kind == PartKind::plate) continue;
        const ProfileData& p = part.profile;
        const bool turned = part.facing == Facing::up || part.facing == Facing::down;
        const double width = turned ? p.h : p.b;
        const double height = turned ? p.b : p.h;
        double z = part.z + width / 2;
        double y = part.y + height / 2;
        if (part.kind == PartKind::channel) {
            if (part.facing == Facing::right) z = part.z + p.z0;
            if (part.facing == Facing::left) z = part.z + width - p.z0;
            if (part.facing == Facing::up) y = part.y + p.z0;
            if (part.facing == Facing::down) y = part.y + height - p.z0;
        }
        sums.add(p.area, z, y);
        sums.yy += turned ? p.jy : p.jx;
        sums.zz += turned ? p.jx : p.jy;
    }
}

struct Principal {
    double jmax = 0, jmin = 0, angle = 0;  // angle of the Jmax axis from z, (−90°, 90°]
};

// J(e) = eᵀ M e for a unit direction e = (cos α, sin α) is Ju at α when
// M = [[Jz, −Jzy], [−Jzy, Jy]]; its largest eigenvalue is Jmax.
Principal by_power_iteration(double jz, double jy, double jzy) {
    double ez = 1, ey = 0.3;
    for (int k = 0; k < 2000; ++k) {
        const double nz = jz * ez - jzy * ey;
        const double ny = -jzy * ez + jy * ey;
        const double norm = std::hypot(nz, ny);
        ez = nz / norm;
        ey = ny / norm;
    }
    const auto quotient = [&](double z, double y) {
        return z * (jz * z - jzy * y) + y * (-jzy * z + jy * y);
    };
    Principal result{quotient(ez, ey), quotient(-ey, ez), degrees(std::atan2(ey, ez))};
    if (result.angle > 90) result.angle -= 180;
    if (result.angle <= -90) result.angle += 180;
    return result;
}

struct CheckedVariant {
    const char* what;
    Rows rows;
};

// clang-format off
const CheckedVariant kVariants[] = {
    {"the page's angle", {0, 6, 2, 2, 6, 0, 0, 0, 0}},
    {"an angle with Jz < Jy", {0, 0, 3, 5, 7, 0, 0, 0, 0}},
    {"a mirrored zed, Jzy > 0", {3, 3, 6, 8, 0, 3, 0, 0, 0}},
    {"an upright I-beam under a plate", {4, 6, 0, 5, 6, 0, 0, 0, 0}},
    {"a turned I-beam beside a plate", {5, 2, 7, 3, 8, 1, 0, 0, 0}},
    {"a channel on a plate, flanges away", {6, 4, 1, 6, 4, 2, 0, 0, 0}},
    {"a turned channel, flanges down", {9, 8, 1, 4, 2, 0, 0, 0, 0}},
};
// clang-format on

class IndependentCheck : public testing::TestWithParam<CheckedVariant> {};

TEST_P(IndependentCheck, GridAndEigenvectorAgreeWithTheMethod) {
    const std::optional<Task> task = task_for_rows(GetParam().rows);
    ASSERT_TRUE(task);
    const SectionProperties p = section_properties(task->section);

    Sums sums;
    add_plates_on_grid(task->section, sums);
    add_profiles_by_table(task->section, sums);
    const double zc = sums.sy / sums.f;
    const double yc = sums.sz / sums.f;
    const double jz = sums.yy - sums.f * yc * yc;
    const double jy = sums.zz - sums.f * zc * zc;
    const double jzy = sums.zy - sums.f * zc * yc;
    const double scale = p.jz + p.jy;
    EXPECT_NEAR(p.area, sums.f, 1e-6 * sums.f);
    EXPECT_NEAR(p.zc, zc, 1e-5);
    EXPECT_NEAR(p.yc, yc, 1e-5);
    EXPECT_NEAR(p.jz, jz, 1e-5 * scale);
    EXPECT_NEAR(p.jy, jy, 1e-5 * scale);
    EXPECT_NEAR(p.jzy, jzy, 1e-5 * scale);

    const Principal principal = by_power_iteration(jz, jy, jzy);
    EXPECT_NEAR(p.ju, principal.jmax, 1e-5 * scale);
    EXPECT_NEAR(p.jv, principal.jmin, 1e-5 * scale);
    EXPECT_NEAR(p.alpha0, principal.angle, 1e-3);
    EXPECT_NEAR(p.iu, std::sqrt(principal.jmax / sums.f), 1e-5);
    EXPECT_NEAR(p.iv, std::sqrt(principal.jmin / sums.f), 1e-5);
}

INSTANTIATE_TEST_SUITE_P(Variants, IndependentCheck, testing::ValuesIn(kVariants),
                         [](const testing::TestParamInfo<CheckedVariant>& info) {
                             return "variant" + std::to_string(info.index);
                         });

// The set covers what the method must get right: both signs of Jz − Jy and of Jzy,
// each kind of part and every way a profile stands.
TEST(IndependentCheck, TheVariantsCoverTheCases) {
    bool jz_below_jy = false, jz_above_jy = false, jzy_positive = false, jzy_negative = false;
    bool turned_ibeam = false, upright_ibeam = false, upright_channel = false,
         turned_channel = false;
    for (const CheckedVariant& v : kVariants) {
        const std::optional<Task> task = task_for_rows(v.rows);
        ASSERT_TRUE(task) << v.what;
        EXPECT_EQ(task->used_rows, v.rows) << v.what << ": chosen as it stands";
        const SectionProperties p = section_properties(task->section);
        (p.jz < p.jy ? jz_below_jy : jz_above_jy) = true;
        (p.jzy > 0 ? jzy_positive : jzy_negative) = true;
        for (const Part& part : task->section) {
            if (part.kind == PartKind::ibeam)
                (is_turned(part) ? turned_ibeam : upright_ibeam) = true;
            if (part.kind == PartKind::channel) {
                (is_turned(part) ? turned_channel : upright_channel) = true;
            }
        }
    }
    EXPECT_TRUE(jz_below_jy && jz_above_jy && jzy_positive && jzy_negative);
    EXPECT_TRUE(turned_ibeam && upright_ibeam && upright_channel && turned_channel);
}

// Where Jz < Jy the angle of tg 2α0 belongs to the axis of the smaller moment: the
// asked α0 is 90° from it and gives Jmax when put into the formula of Ju.
TEST(IndependentCheck, TheAngleNamesTheAxisOfJmaxWhateverTheSignOfJzMinusJy) {
    for (const CheckedVariant& v : kVariants) {
        const SectionProperties p = section_properties(task_for_rows(v.rows)->section);
        EXPECT_NEAR(turned_moments(p.jz, p.jy, p.jzy, p.alpha0).ju, p.ju, 1e-9 * p.ju) << v.what;
        const double tangent_gives = turned_moments(p.jz, p.jy, p.jzy, p.tangent_angle).ju;
        EXPECT_NEAR(tangent_gives, p.jz < p.jy ? p.jv : p.ju, 1e-9 * p.ju) << v.what;
    }
}

}  // namespace
}  // namespace ellipsa
