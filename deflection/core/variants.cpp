#include "variants.h"

#include <cmath>
#include <span>
#include <vector>

#include "course_profiles.h"
#include "number_text.h"
#include "questions.h"
#include "utf8.h"

namespace progib {
namespace {

constexpr int kKinds = 3;

// Lengths by kind. The overhang is always a quarter of the span (l = 1.25·s),
// so that every place on it is a fraction of s.
constexpr double kLengths[kKinds][4] = {{2.4, 3.6, 4.8, 6},   // simple: l
                                        {3.2, 4, 4.8, 6},     // overhang: s
                                        {1.6, 2, 2.4, 3.2}};  // cantilever: l
constexpr double kOverhangFactor = 1.25;

// The eight sections a letter chooses from are a window of the I-beam table
// that moves with the length, so that |v|max and [v] stay of one order and
// both outcomes of the stiffness check occur: the window's first entry by kind
// and length row.
constexpr std::size_t kSectionWindows[kKinds][4] = {{0, 1, 4, 7}, {0, 2, 4, 7}, {3, 7, 9, 12}};
constexpr int kRatios[2] = {200, 400};

enum LoadBits { kF = 1, kQ = 2, kM = 4 };
// A couple alone is no set: it leaves RA = −RB (or RA = 0 at a clamp) by construction.
constexpr int kLoadSets[6] = {kF, kQ, kF | kQ, kF | kM, kQ | kM, kF | kQ | kM};

constexpr double kForces[5] = {-10, -15, -20, -25, -30};
constexpr double kIntensities[5] = {-4, -6, -8, -10, -12};
constexpr double kCoupleSizes[3] = {10, 20, 30};

// Places as fractions of the reference (l, or s for the overhang). None is at
// the middle of a simple beam, and no distributed load is symmetric there, so
// that no two answers are equal by construction.
constexpr double kForcePlaces[kKinds][4] = {
    {0.25, 1.0 / 3, 2.0 / 3, 0.75}, {0.25, 0.5, 0.75, kOverhangFactor}, {0.25, 0.5, 0.75, 1}};
struct Extent {
    double from, to;
};
constexpr Extent kLoadExtents[kKinds][4] = {
    {{0, 0.5}, {0, 0.75}, {0.25, 1}, {0.5, 1}},
    {{0, kOverhangFactor}, {0.5, kOverhangFactor}, {1, kOverhangFactor}, {0, 0.5}},
    {{0, 1}, {0, 0.5}, {0.5, 1}, {0.25, 0.75}}};
// A couple's place and sense (+1 clockwise): on a simple beam at a support,
// turning so that it sags the span like the other loads; on a cantilever
// clockwise, bending it the way the downward loads do.
struct CouplePlace {
    double at;
    double sense;
};
constexpr CouplePlace kCouplePlaces[kKinds][2] = {
    {{0, 1}, {1, -1}}, {{0, 1}, {kOverhangFactor, -1}}, {{0.5, 1}, {1, 1}}};

// The fault search steps through these options of the loads, mixed-radix.
constexpr std::size_t kRepairQuantities[] = {
    static_cast<std::size_t>(Quantity::force), static_cast<std::size_t>(Quantity::load),
    static_cast<std::size_t>(Quantity::couple), static_cast<std::size_t>(Quantity::force_place)};

bool alike(double a, double b, double within) {
    return std::fabs(std::fabs(a) / std::fabs(b) - 1) < within;
}

constexpr int kRepairSteps = 5 * 20 * 6 * 4;

// |v|max within this band of [v] switches the ratio.
constexpr double kCheckBand = 0.05;

}  // namespace

double Task::reference_length() const {
    return beam.kind == BeamKind::cantilever ? beam.length : beam.span;
}

namespace {

Task build_task(const VariantRows& rows) {
    auto row = [&](Quantity q) { return rows[static_cast<std::size_t>(q)]; };
    const int kind = row(Quantity::kind);
    Task task;
    Beam& beam = task.beam;
    beam.kind = static_cast<BeamKind>(kind);
    const double reference = kLengths[kind][row(Quantity::length)];
    beam.length = beam.kind == BeamKind::overhang ? reference * kOverhangFactor : reference;
    beam.span = beam.kind == BeamKind::cantilever ? 0 : reference;

    const int loads = kLoadSets[row(Quantity::load_set)];
    if (loads & kF) {
        beam.force = PointForce{kForcePlaces[kind][row(Quantity::force_place)] * reference,
                                kForces[row(Quantity::force)]};
    }
    if (loads & kQ) {
        const int load_row = row(Quantity::load);
        const Extent extent = kLoadExtents[kind][load_row % 4];
        beam.load = DistributedLoad{extent.from * reference, extent.to * reference,
                                    kIntensities[load_row / 4]};
    }
    if (loads & kM) {
        const int couple_row = row(Quantity::couple);
        const CouplePlace place = kCouplePlaces[kind][couple_row % 2];
        beam.couple = Couple{place.at * reference, place.sense * kCoupleSizes[couple_row / 2]};
    }

    const std::span<const course_profiles::IBeam> sections = course_profiles::ibeams();
    const std::size_t section = kSectionWindows[kind][row(Quantity::length)] +
                                static_cast<std::size_t>(row(Quantity::section));
    if (section < sections.size()) {
        task.section = std::string(sections[section].number);
        task.jz_cm4 = sections[section].jx_cm4;
    }
    beam.rigidity = rigidity(task.jz_cm4);
    task.allowed_ratio = kRatios[row(Quantity::allowed_ratio)];
    task.rows = rows;
    return task;
}

}  // namespace

std::string_view task_fault(const Task& task) {
    const Beam& beam = task.beam;
    if (!(beam.length > 0) || !(beam.rigidity > 0)) return "no beam";
    const SolvedBeam solved(beam);
    const Reactions& r = solved.reactions();
    if (std::fabs(r.a) < 0.5 || std::fabs(r.b) < 0.5) return "a reaction near zero";
    if (beam.kind != BeamKind::cantilever && alike(r.a, r.b, 0.02)) return "RA and RB alike";
    std::vector<double> deflections;
    for (double z : named_points(beam)) {
        const double v = solved.deflection(z) * 1000;
        if (!std::isfinite(v) || std::fabs(v) < 0.05) return "a deflection asked near zero";
        for (double other : deflections) {
            if (alike(v, other, 0.03)) return "two deflections asked alike";
        }
        deflections.push_back(v);
    }
    const double rotation_at = beam.kind == BeamKind::cantilever ? beam.length : beam.span;
    const double rotation = solved.rotation(rotation_at);
    if (std::fabs(rotation) < 0.1e-3) return "the rotation asked near zero";
    if (beam.kind != BeamKind::cantilever) {
        const double theta0 = solved.start().theta0;
        if (std::fabs(theta0) < 0.1e-3) return "θ0 near zero";
        if (alike(theta0, rotation, 0.03)) return "θA and θB alike";
    }
    const std::vector<GreatestDeflection> extrema = deflection_extrema(solved);
    if (extrema.empty()) return "no greatest deflection";
    // At a section whose deflection is asked anyway (an overhang's end), vmax would be that answer.
    for (double z : named_points(beam)) {
        if (std::fabs(z - extrema[0].z) <= 0.01 * beam.length)
            return "the greatest deflection asked twice";
    }
    for (std::size_t i = 1; i < extrema.size(); ++i) {
        if (std::fabs(extrema[i].z - extrema[0].z) > 0.02 * beam.length &&
            std::fabs(extrema[i].value) > 0.9 * std::fabs(extrema[0].value)) {
            return "two places of the greatest deflection";
        }
    }
    return "";
}

Task make_task(const VariantRows& rows) {
    Task task = build_task(rows);
    // A combination with a fault takes the next options of its loads until one has none.
    for (int step = 1; !task_fault(task).empty() && step < kRepairSteps; ++step) {
        VariantRows next = rows;
        int rest = step;
        for (std::size_t quantity : kRepairQuantities) {
            next[quantity] =
                (rows[quantity] + rest % kOptionCounts[quantity]) % kOptionCounts[quantity];
            rest /= kOptionCounts[quantity];
        }
        task = build_task(next);
    }

    const double greatest = std::fabs(greatest_deflection(SolvedBeam(task.beam)).value);
    if (std::fabs(greatest / task.allowed_deflection() - 1) <= kCheckBand) {
        task.allowed_ratio = task.allowed_ratio == kRatios[0] ? kRatios[1] : kRatios[0];
    }
    return task;
}

std::optional<int> letter_index(char32_t letter) {
    if (letter == U'Ё') return U'Е' - U'А';
    if (letter >= U'А' && letter <= U'Я') return static_cast<int>(letter - U'А');
    return std::nullopt;
}

SurnameChoice choose_task(std::string_view surname_utf8) {
    SurnameChoice choice;
    // Blanks around the surname are no part of it.
    const std::size_t first = surname_utf8.find_first_not_of(" \t");
    surname_utf8 =
        first == std::string_view::npos ? std::string_view() : surname_utf8.substr(first);
    surname_utf8 = surname_utf8.substr(0, surname_utf8.find_last_not_of(" \t") + 1);
    const std::vector<char32_t> letters = host::decode_utf8(surname_utf8, kKeyLength);
    if (letters.empty()) return choice;
    std::vector<char32_t> key;
    for (std::size_t i = 0; i < kKeyLength; ++i) key.push_back(letters[i % letters.size()]);
    for (char32_t letter : key) host::append_utf8(choice.key, letter);
    for (std::size_t i = 0; i < kKeyLength; ++i) {
        const std::optional<int> index = letter_index(key[i]);
        if (!index) return choice;
        choice.rows[i] = *index % kOptionCounts[i];
    }
    choice.task = make_task(choice.rows);
    return choice;
}

std::string task_text(const Task& task) {
    const Beam& beam = task.beam;
    std::string text;
    switch (beam.kind) {
        case BeamKind::simple:
            text = "две опоры, l=" + number_text(beam.length) + " м";
            break;
        case BeamKind::overhang:
            text = "две опоры с консолью, s=" + number_text(beam.span) +
                   " м, l=" + number_text(beam.length) + " м";
            break;
        case BeamKind::cantilever:
            text = "консоль, l=" + number_text(beam.length) + " м";
            break;
    }
    if (beam.force) {
        text +=
            ", F=" + number_text(beam.force->value) + " кН при z=" + number_text(beam.force->at);
    }
    if (beam.load) {
        text += ", q=" + number_text(beam.load->intensity) + " кН/м на " +
                number_text(beam.load->from) + "…" + number_text(beam.load->to);
    }
    if (beam.couple) {
        text += ", M=" + number_text(beam.couple->value) +
                " кН·м при z=" + number_text(beam.couple->at);
    }
    text += ", двутавр " + task.section + ", [v]=l/" + std::to_string(task.allowed_ratio);
    return text;
}

}  // namespace progib
