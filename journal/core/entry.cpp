/*
 * Reads an entry's run id and its place in the run, whichever of the three kinds the variant
 * holds.
 */
#include "entry.h"

namespace journal {

const std::string& run_id_of(const Entry& entry) {
    // The explicit return type keeps this a reference into the entry; without it the lambda would
    // return a copy.
    return std::visit([](const auto& e) -> const std::string& { return e.run_id; }, entry);
}

int entry_number(const Entry& entry) {
    if (const auto* step = std::get_if<Step>(&entry)) return step->number;
    return std::holds_alternative<RunStart>(entry) ? 0 : kEndNumber;
}

}  // namespace journal
