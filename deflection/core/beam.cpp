/*
 * Solves a beam by the method of initial parameters. Statics gives the reactions, which join the
 * loads in one list of terms; the support conditions then fix the deflection and rotation at the
 * left end. SolvedBeam computes these once, and its deflection, rotation and moment are sums over
 * the terms left of a section. The search for the greatest deflection samples the rotation along
 * the beam and refines each change of sign.
 */
#include "beam.h"

#include <algorithm>
#include <cmath>

namespace progib {
namespace {

// Sections a load's term reaches: from its coordinate on. At the coordinate
// itself a power term is zero anyway; a couple counts there, so that M(0) of a
// clamp or of a couple at A is the couple.
bool reaches(const Term& term, double z) {
    return z >= term.at;
}

double power(double x, int n) {
    double result = 1;
    for (int i = 0; i < n; ++i) result *= x;
    return result;
}

// Rotations are sampled this finely when looking for θ = 0: a cubic piece of
// θ(z) cannot turn twice within 1/400 of any variant's beam.
constexpr int kRootSamples = 400;

// Bisection: the caller must pass an interval whose ends have rotations of opposite sign. The half
// that keeps the change of sign is retained until it is at most 1e-12 m wide. On a 10 m beam one
// sample step is 0.025 m, so about 35 halvings suffice and the limit of 80 is only a stop.
double find_root(const SolvedBeam& beam, double left, double right) {
    double theta_left = beam.rotation(left);
    for (int i = 0; i < 80 && right - left > 1e-12; ++i) {
        const double middle = 0.5 * (left + right);
        const double theta_middle = beam.rotation(middle);
        if ((theta_middle < 0) == (theta_left < 0)) {
            left = middle;
            theta_left = theta_middle;
        } else {
            right = middle;
        }
    }
    return 0.5 * (left + right);
}

}  // namespace

double rigidity(double jz_cm4) {
    // 1 cm⁴ is 1e-8 m⁴, so a Jz of 5000 cm⁴ gives 2e8 · 5000 · 1e-8 = 10000 кН·м².
    return kElasticModulus * jz_cm4 * 1e-8;
}

// Uses equilibrium of forces and of moments about A. With supports 4 m apart and a force of −10 at
// z = 2, the resultant is −10 and the moment 20, so RB = 20 / 4 = 5 and RA = 10 − 5 = 5. With two
// supports the span must not be zero.
Reactions reactions(const Beam& beam) {
    // Resultant of the loads and its clockwise moment about A (z = 0):
    // an upward force P at z turns counterclockwise, -z·P.
    double resultant = 0;
    double moment_about_a = 0;
    if (beam.force) {
        resultant += beam.force->value;
        moment_about_a -= beam.force->at * beam.force->value;
    }
    if (beam.load) {
        const double length = beam.load->to - beam.load->from;
        const double total = beam.load->intensity * length;
        resultant += total;
        // The whole load acts at the middle of its stretch.
        moment_about_a -= 0.5 * (beam.load->from + beam.load->to) * total;
    }
    if (beam.couple) moment_about_a += beam.couple->value;

    Reactions result;
    if (beam.kind == BeamKind::cantilever) {
        result.a = -resultant;
        result.b = -moment_about_a;  // the clamp's couple balances the loads' moment
    } else {
        // RB at z = s adds -s·RB to the moment about A.
        result.b = moment_about_a / beam.span;
        result.a = -resultant - result.b;
    }
    return result;
}

std::vector<Term> terms(const Beam& beam) {
    const Reactions r = reactions(beam);
    std::vector<Term> list;
    list.push_back({TermKind::force, 0, r.a, "RA"});
    if (beam.kind == BeamKind::cantilever) {
        list.push_back({TermKind::couple, 0, r.b, "MA"});
    } else {
        list.push_back({TermKind::force, beam.span, r.b, "RB"});
    }
    if (beam.force) list.push_back({TermKind::force, beam.force->at, beam.force->value, "F"});
    if (beam.load) {
        list.push_back({TermKind::load, beam.load->from, beam.load->intensity, "q"});
        // A term, once begun, acts on every section to its right, so a load ending inside the beam
        // is cancelled by its opposite. For q = −6 from 1 to 3, the moment terms at z = 4 are −6 ·
        // 9 / 2 + 6 · 1 / 2 = −24, the same as a force of −12 at a distance of 2. A load reaching
        // the beam's end needs no such term.
        if (beam.load->to < beam.length) {
            list.push_back({TermKind::load, beam.load->to, -beam.load->intensity, "−q"});
        }
    }
    if (beam.couple) list.push_back({TermKind::couple, beam.couple->at, beam.couple->value, "M"});
    // The stable sort keeps the order of insertion at equal coordinates, so a reaction precedes a
    // load applied at the same section.
    std::stable_sort(list.begin(), list.end(),
                     [](const Term& x, const Term& y) { return x.at < y.at; });
    return list;
}

// Each term is its share of the bending moment integrated twice over d: a couple's 1 becomes d²/2,
// a force's d becomes d³/6 and a load's d²/2 becomes d⁴/24. The three sums must stay consistent in
// this way, or rotation would no longer be the slope of deflection.
double rigidity_times_deflection(const std::vector<Term>& terms, const InitialParameters& start,
                                 double rigidity, double z) {
    double sum = rigidity * (start.v0 + start.theta0 * z);
    for (const Term& term : terms) {
        if (!reaches(term, z)) continue;
        const double d = z - term.at;
        switch (term.kind) {
            case TermKind::couple:
                sum += term.value * d * d / 2;
                break;
            case TermKind::force:
                sum += term.value * power(d, 3) / 6;
                break;
            case TermKind::load:
                sum += term.value * power(d, 4) / 24;
                break;
        }
    }
    return sum;
}

double rigidity_times_rotation(const std::vector<Term>& terms, const InitialParameters& start,
                               double rigidity, double z) {
    double sum = rigidity * start.theta0;
    for (const Term& term : terms) {
        if (!reaches(term, z)) continue;
        const double d = z - term.at;
        switch (term.kind) {
            case TermKind::couple:
                sum += term.value * d;
                break;
            case TermKind::force:
                sum += term.value * d * d / 2;
                break;
            case TermKind::load:
                sum += term.value * power(d, 3) / 6;
                break;
        }
    }
    return sum;
}

// Needs neither rigidity nor initial parameters, because the reactions come from statics alone.
double bending_moment(const std::vector<Term>& terms, double z) {
    double sum = 0;
    for (const Term& term : terms) {
        if (!reaches(term, z)) continue;
        const double d = z - term.at;
        switch (term.kind) {
            case TermKind::couple:
                sum += term.value;
                break;
            case TermKind::force:
                sum += term.value * d;
                break;
            case TermKind::load:
                sum += term.value * d * d / 2;
                break;
        }
    }
    return sum;
}

InitialParameters initial_parameters(const Beam& beam) {
    if (beam.kind == BeamKind::cantilever) return {};
    // v(s) = 0 with v0 = 0: EJ·θ0·s + (the sums at s) = 0.
    const double sums = rigidity_times_deflection(terms(beam), {}, beam.rigidity, beam.span);
    // For a force of −10 in the middle of a 4 m span, RA = 5 gives sums of 5 · 64 / 6 − 10 · 8 / 6
    // = 40, so θ0 = −40 / (4·EJ) = −10 / EJ. RB adds nothing, as its distance to B is zero.
    return {0, -sums / (beam.rigidity * beam.span)};
}

// Works on its own copy of the beam, so later changes to the caller's beam do not reach the cached
// values. The progib:: prefix is required: inside the class the accessors hide the free functions
// of the same names.
SolvedBeam::SolvedBeam(const Beam& beam)
    : beam_(beam),
      reactions_(progib::reactions(beam)),
      terms_(progib::terms(beam)),
      start_(initial_parameters(beam)) {}

double SolvedBeam::deflection(double z) const {
    return rigidity_times_deflection(terms_, start_, beam_.rigidity, z) / beam_.rigidity;
}

double SolvedBeam::rotation(double z) const {
    return rigidity_times_rotation(terms_, start_, beam_.rigidity, z) / beam_.rigidity;
}

double SolvedBeam::moment(double z) const {
    return bending_moment(terms_, z);
}

std::vector<GreatestDeflection> deflection_extrema(const SolvedBeam& beam) {
    const double length = beam.beam().length;
    std::vector<GreatestDeflection> found;
    auto add = [&](double z) { found.push_back({z, beam.deflection(z)}); };
    // The rotation at a free end is generally not zero, so the search below would miss it; on a
    // simple beam that end is a support.
    if (beam.beam().kind != BeamKind::simple) add(length);  // the free end
    double left = 0;
    double theta_left = beam.rotation(0);
    if (theta_left == 0) add(0);
    for (int i = 1; i <= kRootSamples; ++i) {
        const double right = length * i / kRootSamples;
        const double theta_right = beam.rotation(right);
        if (theta_right == 0) {
            // The last sample is left out, since the right end is either a support with no
            // deflection or a free end added already.
            if (i < kRootSamples) add(right);
        } else if (theta_left != 0 && (theta_left < 0) != (theta_right < 0)) {
            // A left rotation of exactly zero was recorded at the previous sample; excluding it
            // above keeps the same section from being added twice.
            add(find_root(beam, left, right));
        }
        left = right;
        theta_left = theta_right;
    }
    // Compares magnitudes, so downward and upward deflections compete equally; on a tie the free
    // end, added first, stays ahead.
    std::stable_sort(found.begin(), found.end(),
                     [](const GreatestDeflection& x, const GreatestDeflection& y) {
                         return std::fabs(x.value) > std::fabs(y.value);
                     });
    return found;
}

GreatestDeflection greatest_deflection(const SolvedBeam& beam) {
    const std::vector<GreatestDeflection> extrema = deflection_extrema(beam);
    // With no extremum found, the result is zero deflection at z = 0.
    return extrema.empty() ? GreatestDeflection{} : extrema.front();
}

}  // namespace progib
