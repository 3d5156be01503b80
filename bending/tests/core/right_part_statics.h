// Statics of a beam computed from the part right of the cut, for the tests: an
// independent road to the values the core finds from the left part.
#pragma once

#include <algorithm>

#include "beam.h"

namespace epyura::test {

struct Loads {
    double force = 0;   // resultant, up positive
    double moment = 0;  // about the point, counter-clockwise positive
};

// The resultant of every load and reaction about the point z0.
inline Loads all_loads(const Beam& beam, const Reactions& r, double z0) {
    Loads sum;
    auto add = [&](double z, double value) {
        sum.force += value;
        sum.moment += value * (z - z0);
    };
    add(0, r.a);
    if (beam.supports != Supports::cantilever) add(beam.support_b, r.b);
    for (const PointForce& f : beam.forces) add(f.z, f.value);
    for (const DistributedLoad& q : beam.distributed) {
        add((q.from + q.to) / 2, q.intensity * (q.to - q.from));
    }
    for (const Couple& c : beam.couples) sum.moment -= c.value;
    sum.moment -= r.moment_a;
    return sum;
}

// Qy and Mz at z from the part right of the cut: Qy = −(its upward forces),
// Mz = the counter-clockwise moment of its loads about the cut. `left_of_point`
// puts the point loads at z into the right part (the value just left of z).
inline InternalForces from_right_part(const Beam& beam, const Reactions& r, double z,
                                      bool left_of_point) {
    InternalForces f;
    auto on_right = [&](double zp) { return left_of_point ? zp >= z : zp > z; };
    auto add = [&](double zp, double value) {
        if (!on_right(zp)) return;
        f.shear -= value;
        f.moment += value * (zp - z);
    };
    add(0, r.a);
    if (beam.supports != Supports::cantilever) add(beam.support_b, r.b);
    for (const PointForce& p : beam.forces) add(p.z, p.value);
    for (const Couple& c : beam.couples) {
        if (on_right(c.z)) f.moment -= c.value;
    }
    if (beam.supports == Supports::cantilever && on_right(0)) f.moment -= r.moment_a;
    for (const DistributedLoad& q : beam.distributed) {
        const double start = std::max(z, q.from);
        if (start >= q.to) continue;
        const double resultant = q.intensity * (q.to - start);
        f.shear -= resultant;
        f.moment += resultant * ((start + q.to) / 2 - z);
    }
    return f;
}

// ∫ Qy dz over (a, b) by Simpson's rule on Qy from the right part.
inline double shear_integral(const Beam& beam, const Reactions& r, double a, double b,
                             int steps = 2000) {
    const double h = (b - a) / steps;
    auto shear = [&](double z) { return from_right_part(beam, r, z, true).shear; };
    // The ends are taken just inside the interval, away from the point loads there.
    double sum = shear(a + 1e-12) + shear(b - 1e-12);
    for (int i = 1; i < steps; ++i) sum += (i % 2 ? 4 : 2) * shear(a + i * h);
    return sum * h / 3;
}

}  // namespace epyura::test
