#pragma once

#include <optional>
#include <string>
#include <vector>

namespace progib {

// The steel of every variant: E = 2·10⁸ кН/м².
inline constexpr double kElasticModulus = 2e8;

enum class BeamKind {
    simple,      // hinged supports A at z = 0 and B at z = l
    overhang,    // supports A at z = 0 and B at z = s < l, a free overhang to z = l
    cantilever,  // clamped at z = 0 (A), free at z = l
};

// Loads and reactions carry the signs of the method of initial parameters:
// forces and distributed loads positive upwards, couples positive clockwise.
struct PointForce {
    double at = 0;     // м
    double value = 0;  // кН
};
struct DistributedLoad {
    double from = 0;       // м
    double to = 0;         // м
    double intensity = 0;  // кН/м
};
struct Couple {
    double at = 0;     // м
    double value = 0;  // кН·м
};

// The student's beam: its supports, at most one load of each kind, and the
// section's rigidity. The origin is always the left end.
struct Beam {
    BeamKind kind = BeamKind::simple;
    double length = 0;  // l, м
    double span = 0;    // the coordinate of support B (= l for `simple`, unused for `cantilever`)
    std::optional<PointForce> force;
    std::optional<DistributedLoad> load;
    std::optional<Couple> couple;
    double rigidity = 0;  // EJz, кН·м²
};

// EJz from the section's Jz in см⁴.
double rigidity(double jz_cm4);

// The support reactions: for two supports the forces at A and B, for the
// cantilever the force and the clamp's couple at A (clockwise positive).
struct Reactions {
    double a = 0;  // RA, кН
    double b = 0;  // RB (кН) or MA (кН·м) for the cantilever
};
Reactions reactions(const Beam& beam);

// One term of the sums of the method: a load or a reaction acting left of a
// section, which enters v and θ from its coordinate on.
enum class TermKind { force, load, couple };
struct Term {
    TermKind kind = TermKind::force;
    double at = 0;     // b for a force, c for a load, a for a couple
    double value = 0;  // F, q or M with its sign
    std::string name;  // "RA", "F", "q", "−q" (the added opposite load), "M", "MA"
};

// Every term of the beam's equations, reactions included, in order of their coordinates;
// a distributed load that stops inside the beam appears twice, the second with the
// opposite sign from its end on.
std::vector<Term> terms(const Beam& beam);

// The initial parameters v0 (м) and θ0 (рад): zero at a clamp; at a hinge v0 = 0
// and θ0 from v = 0 at support B.
struct InitialParameters {
    double v0 = 0;
    double theta0 = 0;
};
InitialParameters initial_parameters(const Beam& beam);

// EJ·v(z), EJ·θ(z) and M(z) by the formulas of the method, with the given
// terms and initial parameters (the default: all of the beam's own).
double rigidity_times_deflection(const std::vector<Term>& terms, const InitialParameters& start,
                                 double rigidity, double z);
double rigidity_times_rotation(const std::vector<Term>& terms, const InitialParameters& start,
                               double rigidity, double z);
double bending_moment(const std::vector<Term>& terms, double z);

// The beam's deflection v(z) in м, rotation θ(z) in рад and bending moment M(z) in кН·м.
// The solved beam caches its terms and initial parameters.
class SolvedBeam {
  public:
    explicit SolvedBeam(const Beam& beam);

    const Beam& beam() const { return beam_; }
    const Reactions& reactions() const { return reactions_; }
    const std::vector<Term>& terms() const { return terms_; }
    const InitialParameters& start() const { return start_; }

    double deflection(double z) const;
    double rotation(double z) const;
    double moment(double z) const;

  private:
    Beam beam_;
    Reactions reactions_;
    std::vector<Term> terms_;
    InitialParameters start_;
};

// The greatest deflection by magnitude over the whole beam and where it is:
// at a section where θ = 0 or at a free end.
struct GreatestDeflection {
    double z = 0;      // м
    double value = 0;  // v, м, with its sign
};
GreatestDeflection greatest_deflection(const SolvedBeam& beam);

// Every local extremum of |v| over the beam (the θ = 0 sections and the free
// ends), largest first: the variant checks use the runner-up.
std::vector<GreatestDeflection> deflection_extrema(const SolvedBeam& beam);

}  // namespace progib
