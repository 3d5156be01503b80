/*
 * Turns the solved beam and the answers found so far into the strings shown under the drawing.
 * Section ends come from the Solution, while most values come from optional fields of Results, so
 * a part stays blank until its answer exists.
 */
#include "results_view.h"

#include <cmath>

#include "questions.h"

namespace epyura {
namespace {

std::string cell(const std::optional<double>& v) {
    return v ? value_text(*v) : std::string();
}

}  // namespace

std::vector<TableColumn> table_columns(const Solution& solution, const Results& results) {
    std::vector<TableColumn> columns;
    const std::size_t n = solution.sections.size();
    // The second bound keeps the index valid when results.sections is shorter than the solution's;
    // sections beyond it get no columns.
    for (std::size_t i = 0; i < n && i < results.sections.size(); ++i) {
        const SectionSolution& sec = solution.sections[i];
        const SectionCells& c = results.sections[i];
        // An inner node gets two columns, one from each side, because a concentrated force or
        // couple makes Qy or Mz jump there. Two sections thus give four columns, and only the
        // outer two carry no side mark.
        columns.push_back({value_text(sec.from) + (i > 0 ? " (справа)" : ""), cell(c.shear_start),
                           cell(c.moment_start)});
        // z0's column comes with its answer: before it, it would tell that Qy changes sign.
        if (c.zero_shear) {
            // The shear is a literal 0 since z0 is the point where Qy vanishes; the moment may
            // still be blank.
            columns.push_back(
                {"z0 = " + value_text(*c.zero_shear), "0", cell(c.moment_at_zero_shear)});
        }
        columns.push_back({value_text(sec.to) + (i + 1 < n ? " (слева)" : ""), cell(c.shear_end),
                           cell(c.moment_end)});
    }
    return columns;
}

std::string reactions_line(const Variant& variant, const Results& r) {
    std::string line;
    const bool cantilever = variant.beam.supports == Supports::cantilever;
    if (r.reaction_a) line += "RA = " + value_text(*r.reaction_a) + " кН";
    if (cantilever && r.fixed_moment) line += "   MA = " + value_text(*r.fixed_moment) + " кН·м";
    if (!cantilever && r.reaction_b) line += "   RB = " + value_text(*r.reaction_b) + " кН";
    if (!r.equilibrium_check.empty()) line += "   Проверка: " + r.equilibrium_check;
    return line;
}

std::string strength_line(const Solution& s, const Results& r) {
    std::string line;
    if (r.largest_moment) {
        // The modulus comes from the solution, yet appears only with the answer for the moment. It
        // is rounded to tenths: 187.46 becomes 187.5.
        line += "|Mz|max = " + value_text(*r.largest_moment) + " кН·м   Wz ≥ " +
                value_text(std::round(s.required_modulus * 10) / 10) + " см³";
    }
    if (!r.ibeam.empty()) line += "   двутавр №" + r.ibeam;
    return line;
}

}  // namespace epyura
