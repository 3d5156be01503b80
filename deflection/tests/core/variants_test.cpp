#include "variants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "questions.h"
#include "utf8.h"

namespace progib::testing {
namespace {

constexpr std::size_t kind_at = static_cast<std::size_t>(Quantity::kind);

// The faults of task_fault, and the stiffness check away from its edge.
std::string fault_of(const Task& task) {
    const std::string_view fault = task_fault(task);
    if (!fault.empty()) return std::string(fault);
    const double greatest = std::fabs(greatest_deflection(SolvedBeam(task.beam)).value);
    if (std::fabs(greatest / task.allowed_deflection() - 1) <= 0.05) return "the check on its edge";
    return "";
}

// Every beam the table can make. The section scales every deflection and rotation
// alike and the ratio only moves [v], so their checks of separation hold for all
// sections once they hold for the stiffest (the smallest values); the stiffness
// band is checked over every section and ratio.
TEST(VariantTable, EveryTaskIsSolvableWithSeparatedAnswers) {
    std::set<std::string> distinct;
    std::map<std::string, int> fault_counts;
    int faults = 0;
    // The options of a load that does not act change nothing (nor its repair): one of each.
    const bool has_force[] = {true, false, true, true, false, true};
    const bool has_load[] = {false, true, true, false, true, true};
    const bool has_couple[] = {false, false, false, true, true, true};
    VariantRows rows{};
    rows[2] = kOptionCounts[2] - 1;
    for (rows[0] = 0; rows[0] < kOptionCounts[0]; ++rows[0])
        for (rows[1] = 0; rows[1] < kOptionCounts[1]; ++rows[1])
            for (rows[4] = 0; rows[4] < kOptionCounts[4]; ++rows[4]) {
                const int set = rows[4];
                for (rows[5] = 0; rows[5] < (has_force[set] ? kOptionCounts[5] : 1); ++rows[5])
                    for (rows[6] = 0; rows[6] < (has_force[set] ? kOptionCounts[6] : 1); ++rows[6])
                        for (rows[7] = 0; rows[7] < (has_load[set] ? kOptionCounts[7] : 1);
                             ++rows[7])
                            for (rows[8] = 0; rows[8] < (has_couple[set] ? kOptionCounts[8] : 1);
                                 ++rows[8]) {
                                const Task task = make_task(rows);
                                const std::string text = task_text(task);
                                if (!distinct.insert(text).second) continue;
                                const std::string fault = fault_of(task);
                                if (!fault.empty()) {
                                    ++fault_counts[fault];
                                    if (++faults <= 10) ADD_FAILURE() << fault << ": " << text;
                                }
                            }
            }
    EXPECT_EQ(faults, 0);
    for (const auto& [fault, count] : fault_counts) ADD_FAILURE() << count << " × " << fault;
    // Sections and ratios multiply the beams into distinct tasks.
    const std::size_t tasks = distinct.size() * kOptionCounts[2] * kOptionCounts[3];
    EXPECT_GE(tasks, 100000u) << distinct.size() << " beams";
}

// Every letter at every position of a few surnames: each option is reached, and
// each task poses finite answers and slips apart from them.
TEST(VariantTable, EveryLetterAtEveryPosition) {
    const std::u32string letters = U"АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ";
    for (std::string base : {"КАРАНДАШЕ", "ИВАНОВААА", "ЯЮЭЬЫЪЩШЧ"}) {
        std::array<std::set<int>, kKeyLength> reached;
        const std::u32string base32 = host::utf8_to_u32(base);
        for (std::size_t position = 0; position < kKeyLength; ++position) {
            for (char32_t letter : letters) {
                std::u32string surname = base32;
                surname[position] = letter;
                const SurnameChoice choice = choose_task(host::u32_to_utf8(surname));
                ASSERT_TRUE(choice.task.has_value());
                reached[position].insert(choice.rows[position]);
                const Task& task = *choice.task;
                EXPECT_EQ(fault_of(task), "") << task_text(task);
                for (const PosedQuestion& q : pose_questions(task)) {
                    if (q.is_choice()) continue;
                    EXPECT_TRUE(std::isfinite(q.expected) && q.tolerance > 0) << q.subject;
                    for (const SlipValue& slip : q.slips) {
                        EXPECT_GT(std::fabs(slip.value - q.expected), q.tolerance) << slip.message;
                    }
                }
            }
            EXPECT_EQ(reached[position].size(), static_cast<std::size_t>(kOptionCounts[position]))
                << "position " << position;
        }
    }
}

// The sections move with the length, so that both outcomes are common at every
// kind and length.
TEST(VariantTable, BothOutcomesOfTheStiffnessCheckOccur) {
    for (int kind = 0; kind < kOptionCounts[kind_at]; ++kind) {
        int met = 0, not_met = 0;
        for (int length = 0; length < kOptionCounts[1]; ++length) {
            for (int section = 0; section < kOptionCounts[2]; ++section) {
                for (int ratio = 0; ratio < kOptionCounts[3]; ++ratio) {
                    for (int loads = 0; loads < kOptionCounts[4]; ++loads) {
                        for (int q : {4, 13}) {
                            const Task task =
                                make_task({kind, length, section, ratio, loads, 2, 1, q, 3});
                            const double v =
                                std::fabs(greatest_deflection(SolvedBeam(task.beam)).value);
                            (v <= task.allowed_deflection() ? met : not_met)++;
                        }
                    }
                }
            }
        }
        // At least a quarter of each.
        EXPECT_GE(4 * met, met + not_met) << "kind " << kind;
        EXPECT_GE(4 * not_met, met + not_met) << "kind " << kind;
    }
}

TEST(Surname, KeyRepeatsAShortSurnameAndCutsALongOne) {
    EXPECT_EQ(choose_task("ИВАНОВ").key, "ИВАНОВИВА");
    EXPECT_EQ(choose_task("КОНСТАНТИНОВСКИЙ").key, "КОНСТАНТИ");
    EXPECT_EQ(choose_task("  ИВАНОВ\t").key, "ИВАНОВИВА");
    // Ё chooses as Е does.
    EXPECT_EQ(choose_task("ЁЖИКОВ").rows, choose_task("ЕЖИКОВ").rows);
    // The same surname always gives the same task.
    EXPECT_EQ(task_text(*choose_task("ПЕТРОВА").task), task_text(*choose_task("ПЕТРОВА").task));
}

TEST(Surname, RefusedTexts) {
    for (const char* text : {"", "   ", "иванов", "IVANOV", "ИВАН ОВ", "ИВАНОВ1", "\xff\xfe"}) {
        EXPECT_FALSE(choose_task(text).task.has_value()) << text;
    }
}

}  // namespace
}  // namespace progib::testing
