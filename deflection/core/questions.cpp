/*
 * Turns a task's beam into the numbered questions a student answers, each with an expected value,
 * a tolerance and the wrong values that known slips would give. pose_questions solves the beam
 * once and hands each SI answer, with its row of the constant table, to pose. pose scales the
 * answer to the typed unit, sets the tolerance and then calls add_slip_values, which works out
 * what each slip of the row would have given. Expected value and tolerance must be set by then,
 * because slip values are derived from the one and filtered by the other.
 */
#include "questions.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "number_text.h"

namespace progib {
namespace {

// Jz left in см⁴ and a power of ten with k = 8 give the same number, EJz × 10⁸. This order is also
// the order in q.slips, so the specific sentence comes ahead of the general one.
constexpr Slip kRigiditySlips[] = {Slip::jz_in_cm4, Slip::power_of_ten};
constexpr Slip kSupportSlips[] = {Slip::sign, Slip::other_support, Slip::term_left_out};
constexpr Slip kClampForceSlips[] = {Slip::sign, Slip::term_left_out};
constexpr Slip kClampCoupleSlips[] = {Slip::sign, Slip::lever_from_free_end, Slip::term_left_out};
// thousandths_left_out gives expected / 1000, as power_of_ten does at k = 3, so it stands earlier
// to put its own sentence first.
constexpr Slip kRotationSlips[] = {Slip::sign,
                                   Slip::thousandths_left_out,
                                   Slip::degrees,
                                   Slip::not_divided_by_rigidity,
                                   Slip::cut_load_not_closed,
                                   Slip::term_left_out,
                                   Slip::power_of_ten};
// A deflection typed in м instead of мм is expected / 1000, which power_of_ten covers at k = 3.
constexpr Slip kDeflectionSlips[] = {Slip::sign, Slip::power_of_ten, Slip::not_divided_by_rigidity,
                                     Slip::cut_load_not_closed, Slip::term_left_out};
constexpr Slip kGreatestSlips[] = {Slip::sign, Slip::power_of_ten, Slip::not_divided_by_rigidity};
constexpr Slip kPlaceSlips[] = {Slip::from_right_end};

// Typed units: deflections in мм, rotations in 10⁻³ рад (× 1000 both).
constexpr QuestionRow kQuestions[] = {
    {Asks::rigidity, "кН·м²", "EJz, кН·м²", 1, 0.01, 0, false, kRigiditySlips},
    {Asks::support_a, "кН", "RA, кН", 1, 0.005, 0.01, false, kSupportSlips},
    {Asks::support_b, "кН", "RB, кН", 1, 0.005, 0.01, false, kSupportSlips},
    {Asks::clamp_force, "кН", "RA, кН", 1, 0.005, 0.01, false, kClampForceSlips},
    {Asks::clamp_couple, "кН·м", "MA, кН·м", 1, 0.005, 0.01, false, kClampCoupleSlips},
    {Asks::initial_rotation, "·10⁻³ рад", "θ0, 10⁻³ рад", 1000, 0.01, 0.001, false, kRotationSlips},
    {Asks::deflection, "мм", "", 1000, 0.01, 0.01, false, kDeflectionSlips},
    {Asks::rotation, "·10⁻³ рад", "", 1000, 0.01, 0.001, false, kRotationSlips},
    {Asks::greatest_deflection, "мм", "vmax, мм", 1000, 0.01, 0.01, false, kGreatestSlips},
    {Asks::greatest_place, "м", "z(vmax), м", 1, 0, 0, true, kPlaceSlips},
    {Asks::stiffness, "", "|v|max ≤ [v]", 1, 0, 0, false, {}},
};

// Coordinates are products of fractions and lengths, so two routes to one section may differ in
// the last bits; exact equality could miss a duplicate.
bool same_place(double a, double b) {
    return std::fabs(a - b) < 1e-9;
}

// Appends `exponent` zeros to "1", so 3 gives "1000" and 0 gives "1".
std::string powers_text(int exponent) {
    std::string text = "1";
    for (int i = 0; i < exponent; ++i) text += "0";
    return text;
}

// What an answer would be with the beam's load named `name` taken away.
Beam without_load(const Beam& beam, const std::string& name) {
    // Works on a copy, so the solved beam is untouched. A load the beam lacks, or an unknown name,
    // leaves the copy equal to the original.
    Beam reduced = beam;
    if (name == "F") reduced.force.reset();
    if (name == "q") reduced.load.reset();
    if (name == "M") reduced.couple.reset();
    return reduced;
}

// The two fields serve both kinds of beam: a is RA at a support or a clamp, b is RB on two
// supports and the couple MA at a clamp.
double reaction_of(Asks asks, const Reactions& r) {
    return asks == Asks::support_a || asks == Asks::clamp_force ? r.a : r.b;
}

// Contribution of one term to EJ·v and EJ·θ at z.
double term_deflection(const Term& term, double z) {
    // The result is still multiplied by EJ, so callers divide by the rigidity before comparing it
    // with a deflection.
    return rigidity_times_deflection({term}, {}, 0, z);
}
double term_rotation(const Term& term, double z) {
    return rigidity_times_rotation({term}, {}, 0, z);
}

std::string term_message(const Term& term) {
    return "Похоже, пропущено слагаемое от " + term.name + ".";
}

constexpr std::string_view kCutLoadMessage =
    "Нагрузку q, обрывающуюся внутри балки, продолжите до конца и добавьте такую же обратного "
    "знака.";

// The values each slip gives for the posed question, in its typed unit.
void add_slip_values(const QuestionRow& row, const SolvedBeam& solved, PosedQuestion& q) {
    const Beam& beam = solved.beam();
    const double ej = beam.rigidity;
    const bool rotation = q.asks == Asks::initial_rotation || q.asks == Asks::rotation;
    // Values go in already scaled to the typed unit, since they are compared with q.expected and
    // q.tolerance below.
    auto add = [&](double value, std::string message) {
        q.slips.push_back({value, std::move(message)});
    };
    for (Slip slip : row.slips) {
        switch (slip) {
            case Slip::sign:
                add(-q.expected, "Знак не тот: проверьте правило знаков.");
                break;
            case Slip::jz_in_cm4:
                // 1 м⁴ is 10⁸ см⁴, so an unconverted Jz makes the rigidity 10⁸ times too large.
                add(q.expected * 1e8, "Jz переведите в м⁴: 1 см⁴ = 10⁻⁸ м⁴.");
                break;
            case Slip::power_of_ten:
                // Both directions are tried for each power, giving 18 values: an expected 12.5
                // yields 125 and 1.25 at k = 1.
                for (int k = 1; k <= 9; ++k) {
                    const double factor = std::pow(10.0, k);
                    const std::string times = k <= 4 ? powers_text(k) : "10^" + std::to_string(k);
                    const std::string unit = " (ответ в " + q.unit + ").";
                    add(q.expected * factor,
                        "Ответ в " + times + " раз больше верного: проверьте единицы" + unit);
                    add(q.expected / factor,
                        "Ответ в " + times + " раз меньше верного: проверьте единицы" + unit);
                }
                break;
            case Slip::thousandths_left_out:
                add(q.expected / 1000,
                    "Угол вводится в единицах 10⁻³ рад: например, −7.25 вместо −0.00725.");
                break;
            case Slip::degrees:
                add(q.expected * 180 / std::numbers::pi, "Это градусы, а угол нужен в радианах.");
                break;
            case Slip::not_divided_by_rigidity:
                // Dividing by the scale first returns to SI. With v = −5 мм and EJ = 4000, −0.005
                // · 4000 = −20 is what a student who forgot the division would type.
                add(q.expected / row.scale * ej,
                    "Это произведение на EJz: разделите на жёсткость.");
                break;
            case Slip::cut_load_not_closed:
            case Slip::term_left_out: {
                // Both slips drop one term from the sums and differ in which: `cut` takes the
                // terms named "−q", the other slip takes the rest.
                const bool cut = slip == Slip::cut_load_not_closed;
                if (q.asks == Asks::support_a || q.asks == Asks::support_b ||
                    q.asks == Asks::clamp_force || q.asks == Asks::clamp_couple) {
                    // Reactions come from equilibrium of the whole beam, not from the terms, so
                    // here a complete load is removed and the reactions are solved again.
                    for (const char* name : {"F", "q", "M"}) {
                        const Beam reduced = without_load(beam, name);
                        // Equal presence of all three loads means nothing was removed; the
                        // reactions would then be the right ones and no slip.
                        if (reduced.force.has_value() == beam.force.has_value() &&
                            reduced.load.has_value() == beam.load.has_value() &&
                            reduced.couple.has_value() == beam.couple.has_value()) {
                            continue;
                        }
                        add(reaction_of(q.asks, reactions(reduced)) * row.scale,
                            "Похоже, не учтена нагрузка " + std::string(name) + ".");
                    }
                    break;
                }
                for (const Term& term : solved.terms()) {
                    // Skips a term when its name does not fit the slip: with cut true everything
                    // but "−q" is passed over, with cut false only "−q" is.
                    if ((term.name == "−q") != cut) continue;
                    const std::string message =
                        cut ? std::string(kCutLoadMessage) : term_message(term);
                    if (q.asks == Asks::initial_rotation) {
                        // θ0 from v(s) = 0 with the term missing from the sum at s.
                        const double s = beam.span;
                        // A term acts only beyond its own z, so one that starts at or after
                        // support B has no share in v(s) and its omission changes nothing.
                        if (!(s > term.at)) continue;
                        // From EJ·θ0·s + Σ = 0, dropping a term from Σ adds its share back to θ0.
                        // With θ0 = −0.01, EJ = 5000, s = 4 and a term of 40, this is −0.01 + 40 /
                        // 20000 = −0.008. The division needs s > 0, which holds because θ0 is
                        // asked only of beams on two supports.
                        const double theta =
                            solved.start().theta0 + term_deflection(term, s) / (ej * s);
                        add(theta * row.scale, message);
                    } else if (q.z > term.at) {
                        // θ0 keeps its right value here and only the sum loses the term. For an
                        // expected −12 мм, a part of −25 with EJ = 5000 is −5 мм, so the slip
                        // gives −7.
                        const double part =
                            rotation ? term_rotation(term, q.z) : term_deflection(term, q.z);
                        add(q.expected - part / ej * row.scale, message);
                    }
                }
                break;
            }
            case Slip::other_support: {
                const Reactions r = solved.reactions();
                add((q.asks == Asks::support_a ? r.b : r.a) * row.scale,
                    "Это реакция другой опоры: проверьте, относительно какой точки взяты моменты.");
                break;
            }
            case Slip::lever_from_free_end: {
                // MA = Σ z·P − ΣM about the clamp; with levers l − z instead.
                double wrong = 0;
                // With l = 2 and F = −10 at 0.5, the wrong lever 1.5 gives −15 where the right one
                // gives −5.
                if (beam.force) wrong += (beam.length - beam.force->at) * beam.force->value;
                if (beam.load) {
                    // The distributed load acts as its resultant at the middle of its extent, so
                    // one lever is enough.
                    const double middle = 0.5 * (beam.load->from + beam.load->to);
                    wrong += (beam.length - middle) * beam.load->intensity *
                             (beam.load->to - beam.load->from);
                }
                // A couple has no lever and enters exactly as in the right sum.
                if (beam.couple) wrong -= beam.couple->value;
                add(wrong * row.scale,
                    "Плечи отсчитаны от свободного конца, а момент берётся относительно заделки.");
                break;
            }
            case Slip::from_right_end:
                // Needs no scaling, since the place is typed in metres and its row has scale 1.
                add(beam.length - q.expected, "Координата z отсчитывается от левого конца балки.");
                break;
        }
    }
    // A slip that gives the right value (within three tolerances) names nothing.
    std::erase_if(q.slips, [&](const SlipValue& s) {
        // Coincidences are common: F at the cantilever's middle has equal levers from both ends.
        // For a place of 2.05 on l = 4, the mirrored 1.95 differs by 0.1, within 3 · 0.04, and is
        // dropped.
        return !std::isfinite(s.value) || std::fabs(s.value - q.expected) <= 3 * q.tolerance;
    });
}

std::string z_text(double z) {
    return number_text(z, 4);
}

PosedQuestion pose(const QuestionRow& row, const Task& task, const SolvedBeam& solved, double z,
                   double value_si) {
    PosedQuestion q;
    q.asks = row.asks;
    q.z = z;
    q.unit = std::string(row.unit);
    q.caption = std::string(row.caption);
    q.expected = value_si * row.scale;
    q.relative = row.relative;
    // The floor takes over for small answers: −12.5 мм gets 1 % = 0.125, while −0.4 мм would get
    // 0.004 and is given 0.01 instead.
    q.tolerance = row.place_tolerance ? 0.01 * task.beam.length
                                      : std::max(row.relative * std::fabs(q.expected), row.floor);
    // Comes last because it reads the section, unit, expected value and tolerance set above.
    add_slip_values(row, solved, q);
    return q;
}

}  // namespace

std::span<const QuestionRow> question_table() {
    return kQuestions;
}

// The first row serves as the fallback for a value the table does not list, so the reference is
// valid in either case.
const QuestionRow& row_of(Asks asks) {
    for (const QuestionRow& row : kQuestions) {
        if (row.asks == asks) return row;
    }
    return kQuestions[0];
}

// task_fault in variants.cpp screens the same list for answers near zero or alike, so a change
// here also changes which tasks are accepted. A simple beam with l = 2.4 and F at 0.8 gives 0.6,
// 0.8, 1.2, 1.8.
std::vector<double> named_points(const Beam& beam) {
    std::vector<double> points;
    // A cantilever's span is set to 0, so its fractions must be taken of the length.
    const double reference = beam.kind == BeamKind::cantilever ? beam.length : beam.span;
    for (double fraction : {0.25, 0.5, 0.75}) points.push_back(fraction * reference);
    // Added before the force is looked at, so that F standing at the overhang's end is recognised
    // as a duplicate.
    if (beam.kind == BeamKind::overhang) points.push_back(beam.length);
    // The cantilever's free end is the greatest deflection, asked on its own.
    if (beam.force &&
        !(beam.kind == BeamKind::cantilever && same_place(beam.force->at, beam.length))) {
        const double at = beam.force->at;
        if (std::none_of(points.begin(), points.end(),
                         [&](double p) { return same_place(p, at); })) {
            points.push_back(at);
        }
    }
    // F's point is appended at the end; sorting makes the questions run from left to right.
    std::sort(points.begin(), points.end());
    return points;
}

std::vector<PosedQuestion> pose_questions(const Task& task) {
    const Beam& beam = task.beam;
    const SolvedBeam solved(beam);
    const bool clamp = beam.kind == BeamKind::cantilever;
    std::vector<PosedQuestion> list;

    // q is reused, but pose returns a fresh object each time, so no text or slip carries over from
    // the question before.
    PosedQuestion q = pose(row_of(Asks::rigidity), task, solved, 0, beam.rigidity);
    q.text = "Вычислите жёсткость сечения EJz (E = 2·10⁸ кН/м², Jz двутавра № " + task.section +
             " — из сортамента).";
    q.subject = "жёсткость EJz";
    list.push_back(q);

    const Reactions& r = solved.reactions();
    if (clamp) {
        q = pose(row_of(Asks::clamp_force), task, solved, 0, r.a);
        q.text = "Найдите реакцию заделки RA (вверх — плюс).";
        q.subject = "реакция RA";
        list.push_back(q);
        // For a clamp r.b is the couple, not a second force.
        q = pose(row_of(Asks::clamp_couple), task, solved, 0, r.b);
        q.text = "Найдите реактивный момент заделки MA (по часовой стрелке — плюс).";
        q.subject = "момент заделки MA";
        list.push_back(q);
    } else {
        q = pose(row_of(Asks::support_a), task, solved, 0, r.a);
        q.text = "Найдите реакцию опоры A: RA (вверх — плюс).";
        q.subject = "реакция RA";
        list.push_back(q);
        q = pose(row_of(Asks::support_b), task, solved, beam.span, r.b);
        q.text = "Найдите реакцию опоры B: RB (вверх — плюс).";
        q.subject = "реакция RB";
        list.push_back(q);
        // Asked only on two supports: at a clamp both v0 and θ0 are zero, which leaves nothing to
        // find.
        q = pose(row_of(Asks::initial_rotation), task, solved, 0, solved.start().theta0);
        q.text = "Начальные параметры: v0 = 0 (опора A). Найдите θ0 из условия v(" +
                 z_text(beam.span) + ") = 0.";
        q.subject = "начальный параметр θ0";
        list.push_back(q);
    }

    for (double z : named_points(beam)) {
        q = pose(row_of(Asks::deflection), task, solved, z, solved.deflection(z));
        q.text = "Найдите прогиб v в сечении z = " + z_text(z) + " м.";
        q.subject = "прогиб v(" + z_text(z) + ")";
        // The table's caption is empty for this question because it depends on z, so it is filled
        // in after pose.
        q.caption = "v(" + z_text(z) + "), мм";
        list.push_back(q);
    }

    // For a cantilever the span would point at the clamp, where the rotation is zero.
    const double rotation_at = clamp ? beam.length : beam.span;
    q = pose(row_of(Asks::rotation), task, solved, rotation_at, solved.rotation(rotation_at));
    q.text = clamp
                 ? "Найдите угол поворота θ на свободном конце (z = " + z_text(rotation_at) + " м)."
                 : "Найдите угол поворота θ на опоре B (z = " + z_text(rotation_at) + " м).";
    q.subject = "угол поворота θ(" + z_text(rotation_at) + ")";
    q.caption = "θ(" + z_text(rotation_at) + "), 10⁻³ рад";
    list.push_back(q);

    // Found once and shared by the next three questions, so value, place and stiffness check agree
    // with each other.
    const GreatestDeflection greatest = greatest_deflection(solved);
    q = pose(row_of(Asks::greatest_deflection), task, solved, greatest.z, greatest.value);
    q.text = "Найдите наибольший по модулю прогиб vmax (со знаком).";
    q.subject = "наибольший прогиб vmax";
    list.push_back(q);
    q = pose(row_of(Asks::greatest_place), task, solved, greatest.z, greatest.z);
    q.text = "В каком сечении прогиб наибольший? Введите его координату z.";
    q.subject = "координата наибольшего прогиба";
    list.push_back(q);

    // The zero passed as the answer is a placeholder. Replacing expected afterwards is possible
    // because this row has no slips and no tolerance derived from it.
    q = pose(row_of(Asks::stiffness), task, solved, 0, 0);
    // Both sides are in metres, and a deflection exactly equal to the limit counts as met.
    const bool met = std::fabs(greatest.value) <= task.allowed_deflection();
    q.expected = met ? 1 : 0;
    const std::string reference = beam.kind == BeamKind::overhang ? "s" : "l";
    q.text = "Проверьте жёсткость: |v|max ≤ [v] = " + reference + "/" +
             std::to_string(task.allowed_ratio) + " = " +
             number_text(task.allowed_deflection() * 1000, 4) + " мм. Условие выполнено?";
    q.subject = "проверка жёсткости";
    list.push_back(q);

    // Numbers are given last because the count varies: a simple beam with F at a third has 4 + 4 +
    // 4 = 12 questions, a cantilever 3 + 3 + 4 = 10.
    for (std::size_t i = 0; i < list.size(); ++i) list[i].number = static_cast<int>(i) + 1;
    return list;
}

}  // namespace progib
