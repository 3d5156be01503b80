/*
 * Solves the statics of a beam: the reactions first, then shear and moment at a cut from
 * everything on its left. The caller passes the result of reactions to internal_forces. Upward
 * forces and clockwise couples are positive.
 */
#include "beam.h"

#include <algorithm>

namespace epyura {
namespace {

// Whether a point load at zp belongs to the part left of the cut at z.
bool on_left_part(double zp, double z, Side side) {
    // A load exactly at the cut counts for the right side only, so the two sides of one z give the
    // values before and after a jump.
    return side == Side::right ? zp <= z : zp < z;
}

}  // namespace

Reactions reactions(const Beam& beam) {
    // Resultant force and its moment about A (counter-clockwise positive) of the given loads.
    double force = 0;
    double moment_about_a = 0;
    for (const PointForce& f : beam.forces) {
        force += f.value;
        moment_about_a += f.value * f.z;
    }
    for (const DistributedLoad& q : beam.distributed) {
        const double resultant = q.intensity * (q.to - q.from);
        force += resultant;
        // The resultant acts at the middle of its stretch: 10 from z = 1 to 3 gives 20 at z = 2, a
        // moment of 40.
        moment_about_a += resultant * (q.from + q.to) / 2;
    }
    for (const Couple& c : beam.couples) moment_about_a -= c.value;

    Reactions r;
    if (beam.supports == Supports::cantilever) {
        r.a = -force;
        // The wall's clockwise moment balances the loads' counter-clockwise one.
        r.moment_a = moment_about_a;
        return r;
    }
    // Moments about A leave r.b as the one unknown, so support_b must not be zero. A force of -10
    // at z = 1 with B at 4 gives r.b = 2.5 and r.a = 7.5.
    r.b = -moment_about_a / beam.support_b;
    r.a = -force - r.b;
    return r;
}

InternalForces internal_forces(const Beam& beam, const Reactions& r, double z, Side side) {
    InternalForces f;
    auto add_force = [&](double zp, double value) {
        if (!on_left_part(zp, z, side)) return;
        f.shear += value;
        f.moment += value * (z - zp);
    };
    add_force(0, r.a);
    if (beam.supports != Supports::cantilever) add_force(beam.support_b, r.b);
    for (const PointForce& p : beam.forces) add_force(p.z, p.value);
    if (beam.supports == Supports::cantilever && on_left_part(0, z, side)) f.moment += r.moment_a;
    for (const Couple& c : beam.couples) {
        if (on_left_part(c.z, z, side)) f.moment += c.value;
    }
    for (const DistributedLoad& q : beam.distributed) {
        // Only the stretch left of the cut acts: 10 from z = 1 to 3, cut at 2, gives a shear of 10
        // and a moment of 10 * 0.5 = 5.
        const double end = std::min(z, q.to);
        if (end <= q.from) continue;
        const double resultant = q.intensity * (end - q.from);
        f.shear += resultant;
        f.moment += resultant * (z - (q.from + end) / 2);
    }
    return f;
}

double load_intensity(const Beam& beam, double z) {
    double w = 0;
    for (const DistributedLoad& q : beam.distributed) {
        // The end is excluded, so loads that meet at a point are not both counted there.
        if (z >= q.from && z < q.to) w += q.intensity;
    }
    return w;
}

}  // namespace epyura
