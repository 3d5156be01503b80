#pragma once

#include <optional>
#include <string>
#include <vector>

#include "beam.h"

namespace epyura {

// One section between two nodes: the internal forces just right of its start
// and just left of its end, and where Qy passes through zero inside it.
struct SectionSolution {
    double from = 0;
    double to = 0;
    double intensity = 0;  // q on the section, up positive (0: none)
    InternalForces start;
    InternalForces end;
    std::optional<double> zero_shear;  // z0, where Qy = 0 inside the section
    double moment_at_zero_shear = 0;
};

// Everything the exercise asks of a beam.
struct Solution {
    Reactions reactions;
    std::vector<SectionSolution> sections;
    double largest_moment = 0;  // |Mz|max, кН·м
    double largest_moment_z = 0;
    double required_modulus = 0;       // см³
    std::optional<std::size_t> ibeam;  // index into course_profiles::ibeams()
};

Solution solve(const Beam& beam);

// The section of the beam's I-beam, its number ("20а") and Wz; empty when none fits.
std::string ibeam_number(const Solution& solution);

// Why a beam's task is not sound (the answers not finite or not well separated),
// in words for the tests and the key; empty when it is sound.
std::string unsound_reason(const Beam& beam, const Solution& solution);

}  // namespace epyura
