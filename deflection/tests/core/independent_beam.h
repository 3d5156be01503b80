#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "beam.h"

namespace progib::testing {

// The deflected axis computed without the method of initial parameters: the
// reactions from the beam's equilibrium, M(z) from the equilibrium of the part
// left of each cut, then M/EJ integrated twice over a fine grid (every load's
// end a node, Simpson's rule on each step) and the two constants fixed by the
// boundary conditions.
class IndependentAxis {
  public:
    explicit IndependentAxis(const Beam& beam, int steps = 100000) : beam_(beam) {
        find_reactions();
        for (int i = 0; i <= steps; ++i) nodes_.push_back(beam.length * i / steps);
        for (double at : breakpoints()) nodes_.push_back(at);
        std::sort(nodes_.begin(), nodes_.end());
        nodes_.erase(std::unique(nodes_.begin(), nodes_.end(),
                                 [](double a, double b) { return std::fabs(a - b) < 1e-12; }),
                     nodes_.end());
        integrate();
    }

    double deflection(double z) const { return v_[node(z)]; }
    double rotation(double z) const { return theta_[node(z)]; }
    // M just right of z (a couple at z counts).
    double moment_right_of(double z) const { return moment(z, true); }
    double largest_rotation() const { return largest(theta_); }
    double largest_moment() const {
        double m = 0;
        for (double z : nodes_) m = std::max(m, std::fabs(moment(z, true)));
        return m;
    }

  private:
    struct Force {
        double at, value;  // upwards positive
    };
    struct Moment {
        double at, value;  // clockwise positive
    };

    void find_reactions() {
        // Resultant and counterclockwise moment about z = 0 of the loads.
        double total = 0, ccw = 0;
        if (beam_.force) {
            total += beam_.force->value;
            ccw += beam_.force->at * beam_.force->value;
        }
        if (beam_.load) {
            const double w = beam_.load->intensity * (beam_.load->to - beam_.load->from);
            total += w;
            ccw += w * 0.5 * (beam_.load->from + beam_.load->to);
        }
        if (beam_.couple) ccw -= beam_.couple->value;
        if (beam_.kind == BeamKind::cantilever) {
            forces_.push_back({0, -total});
            moments_.push_back({0, ccw});  // the clamp's clockwise couple cancels it
        } else {
            const double rb = -ccw / beam_.span;
            forces_.push_back({0, -total - rb});
            forces_.push_back({beam_.span, rb});
        }
        if (beam_.force) forces_.push_back({beam_.force->at, beam_.force->value});
        if (beam_.couple) moments_.push_back({beam_.couple->at, beam_.couple->value});
    }

    std::vector<double> breakpoints() const {
        std::vector<double> at;
        for (const Force& f : forces_) at.push_back(f.at);
        for (const Moment& m : moments_) at.push_back(m.at);
        if (beam_.load) {
            at.push_back(beam_.load->from);
            at.push_back(beam_.load->to);
        }
        return at;
    }

    // M at z from the part left of the cut; `right`: what stands at z itself counts.
    double moment(double z, bool right) const {
        auto left_of = [&](double at) { return right ? at <= z : at < z; };
        double m = 0;
        for (const Force& f : forces_) {
            if (left_of(f.at)) m += f.value * (z - f.at);
        }
        for (const Moment& c : moments_) {
            if (left_of(c.at)) m += c.value;
        }
        if (beam_.load && z > beam_.load->from) {
            const double end = std::min(z, beam_.load->to);
            const double w = beam_.load->intensity * (end - beam_.load->from);
            m += w * (z - 0.5 * (beam_.load->from + end));
        }
        return m;
    }

    void integrate() {
        const double ej = beam_.rigidity;
        std::vector<double> slope(nodes_.size(), 0), shape(nodes_.size(), 0);
        for (std::size_t i = 1; i < nodes_.size(); ++i) {
            const double a = nodes_[i - 1], b = nodes_[i], mid = 0.5 * (a + b);
            const double ma = moment(a, true), mb = moment(b, false), mm = moment(mid, true);
            const double mq = moment(0.5 * (a + mid), true);
            const double slope_mid = slope[i - 1] + (mid - a) / 6 * (ma + 4 * mq + mm) / ej;
            slope[i] = slope[i - 1] + (b - a) / 6 * (ma + 4 * mm + mb) / ej;
            shape[i] = shape[i - 1] + (b - a) / 6 * (slope[i - 1] + 4 * slope_mid + slope[i]);
        }
        // v = shape + C·z + D: a clamp at 0 leaves C = D = 0; hinges at 0 and s give D = 0
        // and C from v(s) = 0.
        double c = 0;
        if (beam_.kind != BeamKind::cantilever) c = -shape[node(beam_.span)] / beam_.span;
        v_.resize(nodes_.size());
        theta_.resize(nodes_.size());
        for (std::size_t i = 0; i < nodes_.size(); ++i) {
            v_[i] = shape[i] + c * nodes_[i];
            theta_[i] = slope[i] + c;
        }
    }

    std::size_t node(double z) const {
        const auto it = std::lower_bound(nodes_.begin(), nodes_.end(), z - 1e-10);
        return static_cast<std::size_t>(it - nodes_.begin());
    }

    static double largest(const std::vector<double>& values) {
        double m = 0;
        for (double x : values) m = std::max(m, std::fabs(x));
        return m;
    }

    Beam beam_;
    std::vector<Force> forces_;
    std::vector<Moment> moments_;
    std::vector<double> nodes_, v_, theta_;
};

}  // namespace progib::testing
