#pragma once

#include <vector>

namespace epyura {

// How the beam is held. z runs from the left end, which is always support A.
enum class Supports {
    two_supports,  // hinge A at the left end, roller B at the right end
    overhang,      // hinge A at the left end, roller B inside, the right part overhangs
    cantilever,    // fixed end A at the left, the right end free
};

// Signs: a force or distributed load pointing up is positive; a concentrated
// moment turning clockwise is positive. Units: m, кН, кН/м, кН·м.
struct PointForce {
    double z = 0;
    double value = 0;
};
struct Couple {
    double z = 0;
    double value = 0;
};
struct DistributedLoad {
    double from = 0;
    double to = 0;
    double intensity = 0;
};

// The loads on the beam as the task gives them (no reactions), at most one of
// each kind; the section borders are the nodes, from 0 to the beam's length.
struct Beam {
    Supports supports = Supports::two_supports;
    std::vector<double> nodes;  // 3 or 4 coordinates: 2 or 3 sections
    double support_b = 0;       // z of B (two_supports, overhang)
    std::vector<PointForce> forces;
    std::vector<Couple> couples;
    std::vector<DistributedLoad> distributed;

    int section_count() const { return static_cast<int>(nodes.size()) - 1; }
    double length() const { return nodes.back(); }
};

// The support reactions: at A a force (and for a cantilever a moment), at B a force.
struct Reactions {
    double a = 0;         // RA, кН, up positive
    double b = 0;         // RB, кН (0 for a cantilever)
    double moment_a = 0;  // MA, кН·м, clockwise positive (cantilever only)
};
Reactions reactions(const Beam& beam);

// Which side of a cross-section at z: the values just left or just right of it.
enum class Side { left, right };

// The internal forces of the section at z, from the part left of the cut with
// the reactions: Qy is the sum of its upward forces, Mz the sum of their moments
// about the cut, clockwise positive (sagging).
struct InternalForces {
    double shear = 0;   // Qy, кН
    double moment = 0;  // Mz, кН·м
};
InternalForces internal_forces(const Beam& beam, const Reactions& r, double z, Side side);

// The intensity of the distributed load over (z, z + dz) just right of z.
double load_intensity(const Beam& beam, double z);

}  // namespace epyura
