/*
 * Defines the questions of the test and judges typed answers to them. A constant table ties each
 * question to a quantity, a tolerance rule and a list of typical slips with their messages.
 * judge() reads the number, compares it with the expected value and, only if that misses, works
 * out what each listed slip would have given and looks for a match. The SectionProperties passed
 * along must belong to the same section, since some slips are recomputed from the parts and others
 * from the finished properties.
 */
#include "questions.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace ellipsa {
namespace {

// Messages used by more than one question are named once, so their wording stays the same
// everywhere.
constexpr std::string_view kLeftOut = "Похоже, не учтена одна из частей сечения.";
constexpr std::string_view kInMillimetres = "Похоже, ответ в миллиметрах, а нужен в сантиметрах.";
constexpr std::string_view kInQuarticMillimetres = "Похоже, ответ в мм⁴, а нужен в см⁴.";
constexpr std::string_view kNoTransfer = "Не учтены переносные слагаемые a²F.";
constexpr std::string_view kTableAxes =
    "У повёрнутого профиля моменты Jx и Jy из таблицы меняются местами.";
constexpr std::string_view kNotHalved = "Под корнем разность Jz − Jy делится пополам.";
constexpr std::string_view kNoRoot = "Не извлечён квадратный корень.";
constexpr std::string_view kNotDivided = "Момент инерции нужно разделить на площадь F.";

// In this and the following lists the order counts: judge() takes the first slip that matches, so
// when two slips give nearly the same number, the earlier message is shown.
constexpr SlipRule kAreaSlips[] = {
    {Slip::square_millimetres, "Похоже, площадь в мм², а нужна в см²."},
    {Slip::part_left_out, kLeftOut},
};
constexpr SlipRule kZcSlips[] = {
    {Slip::other_axis, "Это координата yc, а спрашивается zc (по горизонтали)."},
    {Slip::part_left_out, kLeftOut},
    {Slip::millimetres, kInMillimetres},
};
constexpr SlipRule kYcSlips[] = {
    {Slip::other_axis, "Это координата zc, а спрашивается yc (по вертикали)."},
    {Slip::part_left_out, kLeftOut},
    {Slip::millimetres, kInMillimetres},
};
// Lists only slips that slip_values() can work out for a moment: it treats a quantity other than
// Jz and Jy as the product Jzy in the initial_axes and no_transfer_terms cases.
constexpr SlipRule kJzSlips[] = {
    {Slip::other_axis, "Это момент Jy: момент относительно оси z берётся по высоте (b·h³/12)."},
    {Slip::initial_axes,
     "Это момент относительно исходной оси z, а нужен относительно центральной."},
    {Slip::no_transfer_terms, kNoTransfer},
    {Slip::table_axes_kept, kTableAxes},
    {Slip::quartic_millimetres, kInQuarticMillimetres},
};
constexpr SlipRule kJySlips[] = {
    {Slip::other_axis, "Это момент Jz: момент относительно оси y берётся по ширине (h·b³/12)."},
    {Slip::initial_axes,
     "Это момент относительно исходной оси y, а нужен относительно центральной."},
    {Slip::no_transfer_terms, kNoTransfer},
    {Slip::table_axes_kept, kTableAxes},
    {Slip::quartic_millimetres, kInQuarticMillimetres},
};
constexpr SlipRule kJzySlips[] = {
    {Slip::sign_reversed, "Знак неверен: расстояния a и c берутся со своими знаками."},
    {Slip::initial_axes,
     "Это центробежный момент относительно исходных осей, а нужен относительно центральных."},
    {Slip::no_transfer_terms,
     "Собственные центробежные моменты частей равны нулю, но слагаемые a·c·F нужны."},
    {Slip::quartic_millimetres, kInQuarticMillimetres},
};
// The minor axis comes first because its message explains the missing 90°, which a wrong sign or a
// doubled angle would not.
constexpr SlipRule kAlphaSlips[] = {
    {Slip::minor_axis_angle,
     "Это угол оси v (Jmin): при Jz < Jy ось u повёрнута от него ещё на 90°."},
    {Slip::sign_reversed, "Знак угла неверен: угол против часовой стрелки от оси z положителен."},
    {Slip::double_angle, "Это угол 2α0, а нужен α0."},
    {Slip::angle_in_radians, "Угол нужен в градусах, а не в радианах."},
};
constexpr SlipRule kJuSlips[] = {
    {Slip::other_axis, "Это Jmin, а спрашивается Jmax."},
    {Slip::difference_not_halved, kNotHalved},
    {Slip::quartic_millimetres, kInQuarticMillimetres},
};
constexpr SlipRule kJvSlips[] = {
    {Slip::other_axis, "Это Jmax, а спрашивается Jmin."},
    {Slip::difference_not_halved, kNotHalved},
    {Slip::quartic_millimetres, kInQuarticMillimetres},
};
// slip_values() tells iu from any other quantity in the two radius slips, so these rules suit only
// the questions on iu and iv.
constexpr SlipRule kIuSlips[] = {
    {Slip::other_axis, "Это радиус iv, а спрашивается iu."},
    {Slip::no_square_root, kNoRoot},
    {Slip::not_divided_by_area, kNotDivided},
    {Slip::millimetres, kInMillimetres},
};
constexpr SlipRule kIvSlips[] = {
    {Slip::other_axis, "Это радиус iu, а спрашивается iv."},
    {Slip::no_square_root, kNoRoot},
    {Slip::not_divided_by_area, kNotDivided},
    {Slip::millimetres, kInMillimetres},
};

using enum Quantity;
using enum ToleranceRule;

// clang-format off
constexpr Question kQuestions[kQuestionCount] = {
    {1, area, "Площадь сечения F", "F", "см²", relative, kAreaSlips},
    {2, zc, "Координата центра тяжести zc в исходных осях", "zc", "см", relative_or_cm, kZcSlips},
    {3, yc, "Координата центра тяжести yc в исходных осях", "yc", "см", relative_or_cm, kYcSlips},
    {4, jz, "Момент инерции Jz относительно центральной оси z", "Jz", "см⁴", relative, kJzSlips},
    {5, jy, "Момент инерции Jy относительно центральной оси y", "Jy", "см⁴", relative, kJySlips},
    {6, jzy, "Центробежный момент инерции Jzy относительно центральных осей", "Jzy", "см⁴", relative_or_sum, kJzySlips},
    {7, alpha0, "Угол α0 от оси z до главной оси u (оси Jmax), против часовой стрелки положителен", "α0", "град", angle, kAlphaSlips, host::AngleUnit::degrees},
    {8, ju, "Главный момент инерции Ju = Jmax", "Ju", "см⁴", relative, kJuSlips},
    {9, jv, "Главный момент инерции Jv = Jmin", "Jv", "см⁴", relative, kJvSlips},
    {10, iu, "Радиус инерции iu", "iu", "см", relative, kIuSlips},
    {11, iv, "Радиус инерции iv", "iv", "см", relative, kIvSlips},
};
// clang-format on

constexpr double kRelative = 0.005;
// Takes over near zero: 0.5 % of a coordinate is less than 0.01 cm as soon as the coordinate is
// under 2 cm, and for a centroid on the axis it would be nothing.
constexpr double kCentimetreFloor = 0.01;
// In degrees and the same for every angle, since a share of the angle would leave no room around
// 0°.
constexpr double kAngleTolerance = 0.2;

// Pairs each quantity with its counterpart on the other axis. Those without one (area, jzy,
// alpha0) come back unchanged, which judge() then passes over because the result equals the right
// value.
Quantity other_axis(Quantity q) {
    switch (q) {
        case zc:
            return yc;
        case yc:
            return zc;
        case jz:
            return jy;
        case jy:
            return jz;
        case ju:
            return jv;
        case jv:
            return ju;
        case iu:
            return iv;
        case iv:
            return iu;
        default:
            return q;
    }
}

// The angle between two axis directions, in degrees, 0..90.
double axis_distance(double a, double b) {
    // Directions 180° apart are the same axis, so the difference is folded: −89.9° and 90° differ
    // by 179.9°, which gives a distance of 0.1°.
    const double d = std::fmod(std::fabs(a - b), 180.0);
    return std::fmin(d, 180.0 - d);
}

// Gives the answers a student would get by making this slip in this section. An empty list means
// that the slip can't occur here; several values mean that it can be made in several ways.
std::vector<double> slip_values(Slip slip, const Question& q, const Section& section,
                                const SectionProperties& p) {
    const Quantity what = q.quantity;
    const double right = expected_value(what, p);
    switch (slip) {
        case Slip::square_millimetres:
            // Lengths differ by a factor of 10 between cm and mm, so areas differ by 10² and
            // moments of inertia by 10⁴.
            return {right * 100};
        case Slip::millimetres:
            return {right * 10};
        case Slip::quartic_millimetres:
            return {right * 1e4};
        case Slip::other_axis:
            return {expected_value(other_axis(what), p)};
        case Slip::part_left_out: {
            std::vector<double> values;
            // With a single part, leaving it out would leave no section at all.
            if (section.size() < 2) return values;
            for (std::size_t i = 0; i < section.size(); ++i) {
                // Each part is removed in turn from a fresh copy, so a section of three parts
                // gives three candidate answers, each with its own recomputed centroid.
                Section rest = section;
                rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(i));
                values.push_back(expected_value(what, section_properties(rest)));
            }
            return values;
        }
        case Slip::initial_axes:
            // The parallel axis theorem run backwards: from the central axis to the initial one
            // the moment grows by F·yc². With Jz = 100, F = 40 and yc = 2 the slip gives 260.
            if (what == jz) return {p.jz + p.area * p.yc * p.yc};
            if (what == jy) return {p.jy + p.area * p.zc * p.zc};
            return {p.jzy + p.area * p.zc * p.yc};
        case Slip::no_transfer_terms: {
            double own = 0;  // the parts' own products of inertia are zero
            for (const Part& part : section) {
                const PartProperties pp = part_properties(part);
                // Adds up the own moments without any a²F; for Jzy the sum stays 0, so an answer
                // of 0 is recognised as this slip.
                own += what == jz ? pp.jz : what == jy ? pp.jy : 0;
            }
            return {own};
        }
        case Slip::table_axes_kept: {
            // Works on a copy, where the table moments of the turned profiles are swapped
            // beforehand. The turn then puts Jx and Jy where they would be had the student not
            // exchanged them.
            Section kept = section;
            bool any = false;
            for (Part& part : kept) {
                if (is_turned(part)) {
                    std::swap(part.profile.jx, part.profile.jy);
                    any = true;
                }
            }
            // Without a turned part the swap changes nothing, so there is no such slip to report.
            if (!any) return {};
            return {expected_value(what, section_properties(kept))};
        }
        case Slip::sign_reversed:
            return {-right};
        case Slip::double_angle:
            return {2 * right};
        case Slip::angle_in_radians:
            return {radians(right)};
        case Slip::minor_axis_angle:
            // When Jz > Jy the tangent formula already gives the u axis. For Jz = 4, Jy = 10, Jzy
            // = 4 it gives 26.57°, while u lies at −63.43°, 90° away.
            if (p.jz >= p.jy) return {};
            return {p.tangent_angle};
        case Slip::difference_not_halved: {
            // The right radius is hypot((Jz − Jy) / 2, Jzy). For 10, 4 and 4 the slip gives
            // hypot(6, 4) ≈ 7.21 instead of 5, so Ju comes out as 14.21 instead of 12.
            const double root = std::hypot(p.jz - p.jy, p.jzy);
            return {(p.jz + p.jy) / 2 + (what == ju ? root : -root)};
        }
        case Slip::no_square_root:
            return {(what == iu ? p.ju : p.jv) / p.area};
        case Slip::not_divided_by_area:
            return {std::sqrt(what == iu ? p.ju : p.jv)};
    }
    return {};
}

}  // namespace

// The span points at a constant table that lasts as long as the program, so it may be kept.
std::span<const Question> questions() {
    return kQuestions;
}

const Question& question(int number) {
    // A number outside the range gives the nearest question, 0 the first and 12 the last. That
    // keeps the index valid but hides a wrong number, so a caller for whom 0 or 12 has a meaning
    // must test for it first.
    return kQuestions[static_cast<std::size_t>(std::clamp(number, 1, kQuestionCount) - 1)];
}

// The one place that links a Quantity to its field; judging, the answer key and the results table
// of a run all take the right value from here.
double expected_value(Quantity quantity, const SectionProperties& p) {
    switch (quantity) {
        case area:
            return p.area;
        case zc:
            return p.zc;
        case yc:
            return p.yc;
        case jz:
            return p.jz;
        case jy:
            return p.jy;
        case jzy:
            return p.jzy;
        case alpha0:
            return p.alpha0;
        case ju:
            return p.ju;
        case jv:
            return p.jv;
        case iu:
            return p.iu;
        case iv:
            return p.iv;
    }
    return 0;
}

namespace {

// The tolerance about a target value: the relative part scales with the target, so
// that a slip's value is matched as closely as the right one.
double tolerance_about(const Question& q, double target, const SectionProperties& p) {
    const double relative = kRelative * std::fabs(target);
    switch (q.tolerance) {
        case ToleranceRule::relative:
            return relative;
        case ToleranceRule::relative_or_cm:
            return std::fmax(relative, kCentimetreFloor);
        case ToleranceRule::relative_or_sum:
            // Jzy can be zero or small beside the axial moments, so the allowance is at least 0.5
            // % of their sum: with Jz = 100 and Jy = 60 it is 0.8 even when Jzy = 0.
            return std::fmax(relative, kRelative * (p.jz + p.jy));
        case ToleranceRule::angle:
            return kAngleTolerance;
    }
    return relative;
}

}  // namespace

double tolerance(const Question& q, const SectionProperties& p) {
    return tolerance_about(q, expected_value(q.quantity, p), p);
}

// The margin is measured about target, so swapping value and target can change the result.
bool within(const Question& q, double value, double target, const SectionProperties& p) {
    // An infinite or NaN value matches nothing.
    if (!std::isfinite(value)) return false;
    if (q.tolerance == ToleranceRule::angle) {
        // Compared as axes, not as numbers, so 100° is accepted where −80° is expected.
        return axis_distance(value, target) <= kAngleTolerance;
    }
    return std::fabs(value - target) <= tolerance_about(q, target, p);
}

std::optional<double> slip_value(Slip slip, const Question& q, const Section& section,
                                 const SectionProperties& p) {
    const std::vector<double> values = slip_values(slip, q, section, p);
    if (values.empty()) return std::nullopt;
    // Only the first candidate is returned; for part_left_out that is the answer without the first
    // part of the section.
    return values.front();
}

Judgement judge(const Question& q, std::string_view typed, const Section& section,
                const SectionProperties& p) {
    const host::TypedNumber read = host::read_typed_number(typed, q.angles);
    // Text that can't be read is a hint and not an error; the 0 only fills the field and is no
    // typed value.
    if (!read.ok()) return {Verdict::hint, 0, read.message};
    const double right = expected_value(q.quantity, p);
    // The right value is tested before the slips, so an answer within tolerance is never turned
    // down because a slip lies close by.
    if (within(q, read.value, right, p)) return {Verdict::right, read.value, ""};
    // The continue below matters for cases such as α0 = 90°, where the reversed sign names the
    // same axis, or zc = yc, where taking the other axis makes no difference.
    for (const SlipRule& rule : q.slips) {
        for (const double slipped : slip_values(rule.slip, q, section, p)) {
            // A slip that gives the right value here is no slip in this section.
            if (within(q, slipped, right, p)) continue;
            if (within(q, read.value, slipped, p)) {
                return {Verdict::wrong, read.value, std::string(rule.message)};
            }
        }
    }
    // Wrong without a recognised slip: the empty message leaves the hint line blank.
    return {Verdict::wrong, read.value, ""};
}

std::string value_text(double value) {
    char buffer[64];
    // Two decimals are always written, so there is a decimal point at which the removal of zeros
    // stops: 12.50 becomes 12.5, and 100.00 becomes "100." without losing the zeros of the whole
    // part.
    std::snprintf(buffer, sizeof buffer, "%.2f", value);
    std::string text = buffer;
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    // A small negative value such as −0.001 prints as −0.00 and is cut down to "-0".
    if (text == "-0") text = "0";
    return text;
}

}  // namespace ellipsa
