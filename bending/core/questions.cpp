/*
 * Builds the questions for a solved beam and works out which wrong values typical mistakes would
 * give. A constant table ties each kind of question to its unit, tolerance and slips;
 * question_sequence fills in the expected values from the solution. For a wrong answer, slip_value
 * recomputes the result with one mistake made on purpose, either by a simple change to the
 * expected value or by solving an altered copy of the beam. Both the right value and the slips are
 * compared through within_tolerance, so the two always follow the same limits.
 */
#include "questions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace epyura {
namespace {

constexpr SlipRow kSign{Slip::sign_reversed, "Знак перепутан: проверьте правило знаков."};
constexpr SlipRow kForceOut{Slip::force_left_out, "Не учтена сила F."};
constexpr SlipRow kLoadOut{Slip::load_left_out, "Не учтена распределённая нагрузка q."};
constexpr SlipRow kCoupleOut{Slip::couple_left_out, "Не учтён сосредоточенный момент M."};
constexpr SlipRow kReactionOut{Slip::reaction_left_out,
                               "Не учтена реакция опоры, ближайшей к сечению слева."};
constexpr SlipRow kNewtons{Slip::newtons, "Ответ нужен в килоньютонах, а не в ньютонах."};
constexpr SlipRow kTenfold{Slip::tenfold, "Ответ в 10 раз больше: проверьте порядок величины."};
constexpr SlipRow kTenth{Slip::tenth, "Ответ в 10 раз меньше: проверьте порядок величины."};
constexpr SlipRow kOtherSide{Slip::other_side,
                             "Это значение по другую сторону точки, а нужно на самом участке."};
constexpr SlipRow kHalf{Slip::half_dropped,
                        "Момент от нагрузки q на длине z равен q·z²/2: потерян множитель 1/2."};

// Rows are tried from the top and the first match is reported, so where two slips give nearly the
// same value, the one listed earlier names the mistake.
constexpr SlipRow kReactionSlips[] = {
    kSign,      {Slip::other_reaction, "Это реакция другой опоры: плечи взяты не от той опоры."},
    kForceOut,  kLoadOut,
    kCoupleOut, kNewtons,
    kTenfold,   kTenth,
};
constexpr SlipRow kFixedMomentSlips[] = {
    kSign,
    {Slip::arms_from_free_end, "Плечи отсчитаны от свободного конца, а нужно от заделки."},
    kForceOut,
    kLoadOut,
    kCoupleOut,
    kNewtons,
    kTenfold,
    kTenth,
};
constexpr SlipRow kShearSlips[] = {
    kSign, kOtherSide, kReactionOut, kForceOut, kLoadOut, kNewtons, kTenfold, kTenth,
};
constexpr SlipRow kMomentSlips[] = {
    kSign,    kOtherSide, kHalf,    kReactionOut, kForceOut,
    kLoadOut, kCoupleOut, kNewtons, kTenfold,     kTenth,
};
constexpr SlipRow kZeroShearSlips[] = {
    {Slip::from_section_start, "z0 отсчитывается от левого конца балки, а не от начала участка."},
    {Slip::from_right_end, "z0 отсчитывается от левого конца балки, а не от правого."},
};
constexpr SlipRow kMomentAtZeroSlips[] = {
    kSign, kHalf, kReactionOut, kForceOut, kCoupleOut, kNewtons, kTenfold, kTenth,
};
constexpr SlipRow kLargestSlips[] = {
    {Slip::signed_largest, "Нужен модуль момента: введите его без знака."},
    {Slip::largest_at_border,
     "Наибольший момент — в сечении z0, где Qy = 0, а не на границе участка."},
    kNewtons,
    kTenfold,
    kTenth,
};
constexpr SlipRow kIbeamSlips[] = {
    {Slip::without_a_profiles,
     "Этот двутавр проходит, но двутавр с буквой «а» легче и тоже проходит."},
    {Slip::heavier_profile, "Этот двутавр проходит, но есть более лёгкий."},
    {Slip::weaker_profile,
     "У этого двутавра Wz меньше требуемого: условие прочности не выполнено."},
};

// Rows are found by their asks field, not by position, but the first one doubles as the fallback
// of question_kind. The slip arrays are only referred to, so they must live as long as this table.
constexpr QuestionKind kQuestionTable[] = {
    {Asks::reaction_a, "кН", Tolerance::relative, kReactionSlips},
    {Asks::reaction_b, "кН", Tolerance::relative, kReactionSlips},
    {Asks::fixed_moment, "кН·м", Tolerance::relative, kFixedMomentSlips},
    {Asks::shear_start, "кН", Tolerance::relative, kShearSlips},
    {Asks::shear_end, "кН", Tolerance::relative, kShearSlips},
    {Asks::moment_start, "кН·м", Tolerance::relative, kMomentSlips},
    {Asks::moment_end, "кН·м", Tolerance::relative, kMomentSlips},
    {Asks::zero_shear, "м", Tolerance::length, kZeroShearSlips},
    {Asks::moment_at_zero_shear, "кН·м", Tolerance::relative, kMomentAtZeroSlips},
    {Asks::largest_moment, "кН·м", Tolerance::relative, kLargestSlips},
    {Asks::ibeam, "", Tolerance::exact, kIbeamSlips},
};

std::string z_text(double z) {
    return "z = " + value_text(z) + " м";
}

// Tells whether Qy jumps at z. Positions are compared with ==, so a section border has to hold the
// very same double as its force or support; a border off by rounding would lose its question.
bool has_point_force_at(const Beam& beam, double z) {
    if (z == 0) return true;  // support A
    if (beam.supports != Supports::cantilever && z == beam.support_b) return true;
    return std::any_of(beam.forces.begin(), beam.forces.end(),
                       [z](const PointForce& f) { return f.z == z; });
}

bool has_couple_at(const Beam& beam, double z) {
    if (z == 0) return true;  // the left end: Mz starts there
    return std::any_of(beam.couples.begin(), beam.couples.end(),
                       [z](const Couple& c) { return c.z == z; });
}

// The same beam with one kind of load taken away.
Beam without(const Beam& beam, Slip slip) {
    Beam b = beam;
    // Only the list named by the slip is emptied, and any other slip returns an unchanged copy.
    // Callers compare list sizes afterwards to see whether there was anything to remove.
    if (slip == Slip::force_left_out) b.forces.clear();
    if (slip == Slip::load_left_out) b.distributed.clear();
    if (slip == Slip::couple_left_out) b.couples.clear();
    return b;
}

// A fixed end's moment with every arm measured from the free end instead of the wall.
double moment_with_arms_from_free_end(const Beam& beam) {
    const double length = beam.length();
    double moment = 0;
    for (const PointForce& f : beam.forces) moment += f.value * (length - f.z);
    for (const DistributedLoad& q : beam.distributed) {
        // The load acts as its resultant at the middle of its span: q = 5 from 2 to 4 on a beam of
        // length 4 gives 5·2·(4 − 3) = 10.
        moment += q.intensity * (q.to - q.from) * (length - (q.from + q.to) / 2);
    }
    // A couple has no arm, so it enters the same way wherever the arms are measured from.
    for (const Couple& c : beam.couples) moment -= c.value;
    return moment;
}

// A value at a section's end is taken just left of the cut, any other just right of it. At a point
// with a force or couple the two differ by the jump.
Side side_of(Asks asks) {
    return asks == Asks::shear_end || asks == Asks::moment_end ? Side::left : Side::right;
}

bool asks_shear(Asks asks) {
    return asks == Asks::shear_start || asks == Asks::shear_end;
}

double internal_value(Asks asks, const InternalForces& f) {
    return asks_shear(asks) ? f.shear : f.moment;
}

// The reaction nearest the cut on its left, taken away.
Reactions without_nearest_reaction(const Beam& beam, Reactions r, double z, Side side) {
    // A support exactly at the cut counts only for the right side: with B at 4 and a cut at 4,
    // Side::right drops RB, while Side::left drops the reactions at A. r is a copy, so the
    // solution keeps its own.
    const bool b_on_left = beam.supports != Supports::cantilever &&
                           (side == Side::right ? beam.support_b <= z : beam.support_b < z);
    if (b_on_left) {
        r.b = 0;
    } else {
        r.a = 0;
        r.moment_a = 0;
    }
    return r;
}

std::optional<double> internal_slip(Slip slip, const Question& q, const Beam& beam,
                                    const Solution& s) {
    // Mz at z0 is treated as an end value; without this swap side_of would choose the right side
    // for it.
    const Asks asks = q.asks == Asks::moment_at_zero_shear ? Asks::moment_end : q.asks;
    const Side side = side_of(asks);
    switch (slip) {
        case Slip::other_side: {
            if (q.asks == Asks::moment_at_zero_shear) return std::nullopt;
            const Side other = side == Side::left ? Side::right : Side::left;
            return internal_value(asks, internal_forces(beam, s.reactions, q.z, other));
        }
        case Slip::reaction_left_out:
            return internal_value(
                asks, internal_forces(beam, without_nearest_reaction(beam, s.reactions, q.z, side),
                                      q.z, side));
        case Slip::force_left_out:
        case Slip::load_left_out:
        case Slip::couple_left_out: {
            // The reactions stay those of the full beam: the mistake here is to forget the load
            // when summing over the cut-off part, after the reactions were found correctly.
            // reaction_slip differs in that it solves the beam again without the load.
            const Beam b = without(beam, slip);
            // Equal sizes mean the beam has no load of this kind, so leaving it out cannot be the
            // mistake.
            if (b.forces.size() == beam.forces.size() &&
                b.distributed.size() == beam.distributed.size() &&
                b.couples.size() == beam.couples.size()) {
                return std::nullopt;
            }
            return internal_value(asks, internal_forces(b, s.reactions, q.z, side));
        }
        case Slip::half_dropped: {
            if (beam.distributed.empty()) return std::nullopt;
            Beam only_load;
            only_load.supports = Supports::cantilever;
            only_load.nodes = beam.nodes;
            only_load.distributed = beam.distributed;
            // The expected moment already contains the load's q·z²/2, so adding that share once
            // more makes it q·z². With q = 10 over z = 2 the share is 20 in size and becomes 40.
            // The helper beam is a cantilever with zero reactions so that nothing but q
            // contributes.
            return q.expected + internal_forces(only_load, Reactions{}, q.z, side).moment;
        }
        default:
            return std::nullopt;
    }
}

std::optional<double> reaction_slip(Slip slip, const Question& q, const Beam& beam) {
    // Selects the component the question asks for, so that one recomputed set of reactions serves
    // RA, RB and MA alike.
    auto pick = [&q](const Reactions& r) {
        switch (q.asks) {
            case Asks::reaction_b:
                return r.b;
            case Asks::fixed_moment:
                return r.moment_a;
            default:
                return r.a;
        }
    };
    switch (slip) {
        case Slip::other_reaction: {
            // A cantilever has no second support whose reaction could be mixed up with RA.
            if (beam.supports == Supports::cantilever) return std::nullopt;
            const Reactions r = reactions(beam);
            return q.asks == Asks::reaction_a ? r.b : r.a;
        }
        case Slip::arms_from_free_end:
            return moment_with_arms_from_free_end(beam);
        case Slip::force_left_out:
        case Slip::load_left_out:
        case Slip::couple_left_out: {
            const Beam b = without(beam, slip);
            if (b.forces.size() == beam.forces.size() &&
                b.distributed.size() == beam.distributed.size() &&
                b.couples.size() == beam.couples.size()) {
                return std::nullopt;
            }
            // Here the load is missing from the equilibrium itself, so the reactions are solved
            // anew for the reduced beam.
            return pick(reactions(b));
        }
        default:
            return std::nullopt;
    }
}

// Looks at section ends only and ignores the extremum at z0. When the maximum lies at a border
// anyway, the result equals the right answer and slip_value discards it.
double largest_at_borders(const Solution& s) {
    double largest = 0;
    for (const SectionSolution& section : s.sections) {
        largest = std::max({largest, std::abs(section.start.moment), std::abs(section.end.moment)});
    }
    return largest;
}

}  // namespace

std::span<const QuestionKind> question_table() {
    return kQuestionTable;
}

// Falls back to the first row for a kind that has none, so the reference returned is always valid;
// a new Asks value needs its own row, or it would be judged as RA.
const QuestionKind& question_kind(Asks asks) {
    for (const QuestionKind& kind : kQuestionTable) {
        if (kind.asks == asks) return kind;
    }
    return kQuestionTable[0];
}

// Anything outside 0 to 2 gives an empty name, including the −1 of questions about the whole beam.
std::string_view section_name(int section) {
    static constexpr std::array<std::string_view, 3> kNames = {"I", "II", "III"};
    return section >= 0 && section < 3 ? kNames[static_cast<std::size_t>(section)] : "";
}

std::string value_text(double value, bool ascii) {
    // Values that would round to 0.000 become a plain zero first; otherwise −0.0002 would be
    // written as "−0".
    if (std::abs(value) < 0.0005) value = 0;
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.3f", std::abs(value));
    std::string text = buffer;
    while (text.back() == '0') text.pop_back();
    // The three decimals guarantee a point, which stops the stripping of zeros before it reaches
    // the whole part: 100.000 becomes "100." and then "100", while 20.500 becomes "20.5".
    if (text.back() == '.') text.pop_back();
    if (value < 0) text.insert(0, ascii ? "-" : "−");
    return text;
}

std::vector<Question> question_sequence(const Variant& variant, const Solution& s) {
    const Beam& beam = variant.beam;
    std::vector<Question> list;
    auto add = [&list](Asks asks, int section, double z, double expected, std::string text,
                       std::string subject) {
        Question q;
        q.asks = asks;
        q.section = section;
        q.z = z;
        q.expected = expected;
        q.text = std::move(text);
        q.subject = std::move(subject);
        list.push_back(std::move(q));
    };

    // Section −1 marks these as questions about the whole beam, and slip_value uses it to choose
    // reaction_slip for them.
    if (beam.supports == Supports::cantilever) {
        add(Asks::reaction_a, -1, 0, s.reactions.a,
            "Найдите реакцию заделки A: силу RA (вверх — плюс), кН.", "реакция заделки RA");
        add(Asks::fixed_moment, -1, 0, s.reactions.moment_a,
            "Найдите реактивный момент в заделке MA (по часовой стрелке — плюс), кН·м.",
            "момент в заделке MA");
    } else {
        add(Asks::reaction_a, -1, 0, s.reactions.a,
            "Найдите реакцию опоры A: RA (вверх — плюс), кН.", "реакция опоры RA");
        add(Asks::reaction_b, -1, beam.support_b, s.reactions.b,
            "Найдите реакцию опоры B: RB (вверх — плюс), кН.", "реакция опоры RB");
    }

    for (int i = 0; i < static_cast<int>(s.sections.size()); ++i) {
        const SectionSolution& sec = s.sections[static_cast<std::size_t>(i)];
        const std::string name(section_name(i));
        const std::string head = "Участок " + name + " (" + value_text(sec.from) + " ≤ z ≤ " +
                                 value_text(sec.to) + " м): ";
        const std::string where = ", участок " + name + ", ";
        // Qy at the start is asked only where it jumps; elsewhere it carries on from the previous
        // section. A section from 2 to 4 that starts at a force and has neither q nor a couple
        // thus gives two questions: Qy at 2 and Mz at 4.
        if (has_point_force_at(beam, sec.from)) {
            add(Asks::shear_start, i, sec.from, sec.start.shear,
                head + "поперечная сила Qy в начале участка, " + z_text(sec.from) +
                    (sec.from > 0 ? " (справа от точки)" : "") + ", кН.",
                "Qy" + where + z_text(sec.from));
        }
        // Without q the shear is constant along the section, and its end would repeat a known
        // value.
        if (sec.intensity != 0) {
            add(Asks::shear_end, i, sec.to, sec.end.shear,
                head + "поперечная сила Qy в конце участка, " + z_text(sec.to) +
                    " (слева от точки), кН.",
                "Qy" + where + z_text(sec.to));
        }
        // Mz jumps only at a couple, so at other borders its start value is the end value already
        // asked for in the section before.
        if (has_couple_at(beam, sec.from)) {
            add(Asks::moment_start, i, sec.from, sec.start.moment,
                head + "изгибающий момент Mz в начале участка, " + z_text(sec.from) +
                    (sec.from > 0 ? " (справа от точки)" : "") + ", кН·м.",
                "Mz" + where + z_text(sec.from));
        }
        add(Asks::moment_end, i, sec.to, sec.end.moment,
            head + "изгибающий момент Mz в конце участка, " + z_text(sec.to) + ", кН·м.",
            "Mz" + where + z_text(sec.to));
        // zero_shear is set only for some sections, and z0 is asked first because the moment
        // question refers to it. For z0 itself, z and expected hold the same number.
        if (sec.zero_shear) {
            add(Asks::zero_shear, i, *sec.zero_shear, *sec.zero_shear,
                "Участок " + name +
                    ": поперечная сила Qy меняет знак. Найдите z0, где Qy = 0 (от левого конца "
                    "балки), м.",
                "z0, участок " + name);
            add(Asks::moment_at_zero_shear, i, *sec.zero_shear, sec.moment_at_zero_shear,
                "Участок " + name + ": изгибающий момент Mz в сечении z0, кН·м.",
                "Mz в сечении z0, участок " + name);
        }
    }
    add(Asks::largest_moment, -1, s.largest_moment_z, s.largest_moment,
        "Найдите наибольший по модулю изгибающий момент |Mz|max, кН·м.", "|Mz|max");
    add(Asks::ibeam, -1, s.largest_moment_z, s.required_modulus,
        "Подберите двутавр из условия прочности Wz ≥ |Mz|max / [σ], [σ] = 160 МПа. Введите его "
        "номер (например 20а).",
        "номер двутавра");
    // Must directly follow the I-beam's add, since it writes to the last question. The profile is
    // judged by this text; the expected field holds the required Wz.
    list.back().expected_text = ibeam_number(s);
    return list;
}

bool within_tolerance(const Question& question, double typed, double value) {
    switch (question_kind(question.asks).tolerance) {
        case Tolerance::relative:
            // The limit comes from the second argument, so the reference value goes there and the
            // typed one first. A reference of 20 allows 0.1; below 2 in size the floor of 0.01
            // takes over, which also leaves some room around zero.
            return std::abs(typed - value) <= std::max(0.005 * std::abs(value), 0.01);
        case Tolerance::length:
            return std::abs(typed - value) <= 0.005;
        case Tolerance::exact:
            return typed == value;
    }
    return false;
}

// These words repeat the limits coded in within_tolerance, and answer_terms states them once more,
// so a change of tolerance has to be made in all three places.
std::string_view tolerance_text(Tolerance tolerance) {
    switch (tolerance) {
        case Tolerance::relative:
            return "0.5 %, не меньше 0.01";
        case Tolerance::length:
            return "0.005 м";
        case Tolerance::exact:
            return "точно";
    }
    return "";
}

std::string answer_terms(const Question& question) {
    const QuestionKind& kind = question_kind(question.asks);
    const std::string unit(kind.unit);
    switch (kind.tolerance) {
        case Tolerance::relative:
            return "Ответ в " + unit + "; допуск 0.5 %, но не меньше 0.01 " + unit;
        case Tolerance::length:
            return "Ответ в " + unit + "; допуск 0.005 м";
        case Tolerance::exact:
            // A profile number has neither unit nor tolerance, so this kind leaves the switch for
            // the general sentence below.
            break;
    }
    return "Номер двутавра из таблицы, например 20а";
}

std::optional<double> slip_value(Slip slip, const Question& q, const Variant& variant,
                                 const Solution& s) {
    const Beam& beam = variant.beam;
    std::optional<double> value;
    switch (slip) {
        case Slip::sign_reversed:
            value = -q.expected;
            break;
        case Slip::newtons:
            value = q.expected * 1000;
            break;
        case Slip::tenfold:
            value = q.expected * 10;
            break;
        case Slip::tenth:
            value = q.expected / 10;
            break;
        case Slip::from_section_start:
            // In the first section z0 is already measured from the left end, so the slip would
            // change nothing. Further on, z0 = 3.5 in a section starting at 2 gives 1.5.
            if (q.section > 0) value = q.expected - s.sections[q.section].from;
            break;
        case Slip::from_right_end:
            // On a beam of length 6, z0 = 3.5 gives 2.5.
            value = beam.length() - q.expected;
            break;
        case Slip::signed_largest:
            value = -q.expected;
            break;
        case Slip::largest_at_border:
            value = largest_at_borders(s);
            break;
        case Slip::without_a_profiles:
        case Slip::heavier_profile:
        case Slip::weaker_profile:
            break;  // judged by the profile, not by a value
        default:
            // The remaining slips need the beam recomputed. The questions on |Mz|max and the
            // I-beam also have section −1, but the slips in their rows are handled by the cases
            // above.
            if (q.section < 0) {
                value = reaction_slip(slip, q, beam);
            } else {
                value = internal_slip(slip, q, beam, s);
            }
            break;
    }
    // A slip that cannot be told from the right answer is dropped, for example a reversed sign
    // when 0 is expected. Both directions are tested because the limit depends on the second
    // argument: 20.1004 is outside the 0.1 allowed around 20, yet 20 is inside the 0.1005 allowed
    // around 20.1004.
    if (!value || !std::isfinite(*value) || within_tolerance(q, *value, q.expected) ||
        within_tolerance(q, q.expected, *value)) {
        return std::nullopt;
    }
    return value;
}

}  // namespace epyura
