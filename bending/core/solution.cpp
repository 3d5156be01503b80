#include "solution.h"

#include <cmath>
#include <span>

#include "course_profiles.h"
#include "ibeam_choice.h"

namespace epyura {
namespace {

// Values below this are taken for an exact zero of the mechanics (a hinge's moment).
constexpr double kStructuralZero = 1e-9;

}  // namespace

Solution solve(const Beam& beam) {
    Solution s;
    s.reactions = reactions(beam);
    auto consider = [&s](double moment, double z) {
        if (std::abs(moment) > s.largest_moment + kStructuralZero) {
            s.largest_moment = std::abs(moment);
            s.largest_moment_z = z;
        }
    };
    for (int i = 0; i < beam.section_count(); ++i) {
        SectionSolution section;
        section.from = beam.nodes[i];
        section.to = beam.nodes[i + 1];
        section.intensity = load_intensity(beam, section.from);
        section.start = internal_forces(beam, s.reactions, section.from, Side::right);
        section.end = internal_forces(beam, s.reactions, section.to, Side::left);
        consider(section.start.moment, section.from);
        consider(section.end.moment, section.to);
        const double q0 = section.start.shear;
        const double q1 = section.end.shear;
        const bool changes_sign = (q0 > kStructuralZero && q1 < -kStructuralZero) ||
                                  (q0 < -kStructuralZero && q1 > kStructuralZero);
        if (section.intensity != 0 && changes_sign) {
            const double z0 = section.from - q0 / section.intensity;
            section.zero_shear = z0;
            section.moment_at_zero_shear =
                internal_forces(beam, s.reactions, z0, Side::left).moment;
            consider(section.moment_at_zero_shear, z0);
        }
        s.sections.push_back(section);
    }
    s.required_modulus = required_modulus_cm3(s.largest_moment);
    s.ibeam = lightest_ibeam(s.required_modulus, course_profiles::ibeams());
    return s;
}

std::string ibeam_number(const Solution& solution) {
    if (!solution.ibeam) return {};
    return std::string(course_profiles::ibeams()[*solution.ibeam].number);
}

std::string unsound_reason(const Beam& beam, const Solution& s) {
    const Reactions& r = s.reactions;
    if (!std::isfinite(r.a) || !std::isfinite(r.b) || !std::isfinite(r.moment_a)) {
        return "reactions not finite";
    }
    if (std::abs(r.a) < 1) return "RA near zero";
    if (beam.supports == Supports::cantilever) {
        if (std::abs(r.moment_a) < 1) return "MA near zero";
        if (std::abs(std::abs(r.a) - std::abs(r.moment_a)) < 0.5) return "RA and MA alike";
    } else {
        if (std::abs(r.b) < 1) return "RB near zero";
        if (std::abs(std::abs(r.a) - std::abs(r.b)) < 0.5) return "RA and RB alike";
    }
    // A value asked must be a clear number: an exact zero of the mechanics, or
    // well away from zero, so that the floor of the tolerance never decides.
    auto clear = [](double v) { return std::abs(v) < kStructuralZero || std::abs(v) >= 0.1; };
    for (const SectionSolution& section : s.sections) {
        if (!clear(section.start.moment) || !clear(section.end.moment)) return "Mz near zero";
        if (section.intensity == 0) {
            // Qy constant: it must not vanish, or Mz would be constant too.
            if (std::abs(section.start.shear) < 0.5) return "Qy zero on an unloaded section";
            continue;
        }
        // Qy vanishes exactly at a free end that q reaches; any other zero at an end
        // would put z0 there.
        auto clear_shear = [](double v) {
            return std::abs(v) < kStructuralZero || std::abs(v) >= 0.5;
        };
        if (!clear_shear(section.start.shear) || !clear_shear(section.end.shear)) {
            return "Qy near zero at a section end";
        }
        if (section.zero_shear) {
            const double z0 = *section.zero_shear;
            if (z0 - section.from < 0.05 || section.to - z0 < 0.05) return "z0 at a section end";
            if (!clear(section.moment_at_zero_shear)) return "Mz near zero at z0";
        }
    }
    if (s.largest_moment < 1) return "|M|max near zero";
    if (!s.ibeam) return "no I-beam strong enough";
    // The profile must not hang on the tolerance of |M|max.
    for (const course_profiles::IBeam& p : course_profiles::ibeams()) {
        const double w = section_modulus_cm3(p);
        if (std::abs(w - s.required_modulus) <= 0.006 * w) return "Wz required at a profile's Wz";
    }
    return {};
}

}  // namespace epyura
