#pragma once

#include <string>
#include <vector>

#include "exercise_run.h"

namespace epyura {

// The results table under the drawing as texts: one column per point of the
// beam (each section's start, z0 where there is one, its end), rows z, Qy, Mz;
// an empty text is a cell not yet filled.
struct TableColumn {
    std::string z;  // "1 (справа)"
    std::string shear;
    std::string moment;
};
inline constexpr const char* kTableRowCaptions[] = {"z, м", "Qy, кН", "Mz, кН·м"};

std::vector<TableColumn> table_columns(const Solution& solution, const Results& results);

// The lines under the table: the reactions with the check ΣY = 0, then |Mz|max,
// the required Wz and the I-beam, each part once it is known.
std::string reactions_line(const Variant& variant, const Results& results);
std::string strength_line(const Solution& solution, const Results& results);

}  // namespace epyura
