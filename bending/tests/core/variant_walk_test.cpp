// The variant table walked through: every value of every column, in many
// surroundings, gives a sound task, and the surnames give enough distinct tasks.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <set>

#include "questions.h"
#include "solution.h"
#include "variant_table.h"

namespace epyura {
namespace {

// The task as a comparable value: the beam's nodes and loads.
std::vector<double> task_signature(const Variant& v) {
    std::vector<double> sig(v.beam.nodes);
    sig.push_back(static_cast<double>(v.beam.supports));
    sig.push_back(v.beam.support_b);
    for (const PointForce& f : v.beam.forces) sig.insert(sig.end(), {1, f.z, f.value});
    for (const Couple& c : v.beam.couples) sig.insert(sig.end(), {2, c.z, c.value});
    for (const DistributedLoad& q : v.beam.distributed) {
        sig.insert(sig.end(), {3, q.from, q.to, q.intensity});
    }
    return sig;
}

// Sound, with the layout and lengths the letters picked, and every answer finite
// and apart from the values its slips give.
void expect_sound(const std::array<int, kColumnCount>& rows) {
    const Variant v = variant_for_rows(rows);
    const Solution s = solve(v.beam);
    ASSERT_EQ(unsound_reason(v.beam, s), "");
    // The search moves only the directions and the loads' rows.
    for (Column c : {Column::layout, Column::length_1, Column::length_2, Column::length_3,
                     Column::load_span}) {
        ASSERT_EQ(v.rows[static_cast<std::size_t>(c)], rows[static_cast<std::size_t>(c)]);
    }
    for (const Question& q : question_sequence(v, s)) {
        ASSERT_TRUE(std::isfinite(q.expected)) << q.subject;
        for (const SlipRow& row : question_kind(q.asks).slips) {
            const std::optional<double> slip = slip_value(row.slip, q, v, s);
            if (slip) {
                ASSERT_FALSE(within_tolerance(q, *slip, q.expected)) << q.subject;
            }
        }
    }
    ASSERT_FALSE(ibeam_number(s).empty());
}

TEST(VariantWalk, EveryLayoutWithEveryLengthAndSpan) {
    std::array<int, kColumnCount> rows{};
    int mix = 0;
    for (rows[0] = 0; rows[0] < kLetterRows; ++rows[0])
        for (rows[1] = 0; rows[1] < kLetterRows; ++rows[1])
            for (rows[2] = 0; rows[2] < kLetterRows; ++rows[2])
                for (rows[3] = 0; rows[3] < kLetterRows; ++rows[3])
                    for (rows[8] = 0; rows[8] < kLetterRows; rows[8] += 4) {
                        // The loads' and the directions' rows run through all their values
                        // meanwhile.
                        ++mix;
                        rows[4] = mix % 8;
                        rows[5] = (mix / 8) % 8;
                        rows[6] = (mix / 64) % 8;
                        rows[7] = (mix * 5 + mix / 8) % 8;
                        expect_sound(rows);
                        if (HasFatalFailure()) return;
                    }
}

TEST(VariantWalk, EveryLayoutWithEveryLoadAndDirection) {
    std::array<int, kColumnCount> rows{};
    int mix = 0;
    for (rows[0] = 0; rows[0] < kLetterRows; ++rows[0])
        for (rows[4] = 0; rows[4] < kLetterRows; ++rows[4])
            for (rows[5] = 0; rows[5] < kLetterRows; ++rows[5])
                for (rows[6] = 0; rows[6] < kLetterRows; ++rows[6]) {
                    for (rows[7] = 0; rows[7] < kLetterRows; rows[7] += 3) {
                        ++mix;
                        rows[1] = mix % 8;
                        rows[2] = (mix / 8) % 8;
                        rows[3] = (mix / 64) % 8;
                        rows[8] = (mix / 512) % 8;
                        expect_sound(rows);
                        if (HasFatalFailure()) return;
                    }
                }
}

TEST(VariantWalk, NineLetterSurnamesGiveOverAHundredThousandTasks) {
    std::mt19937 random(20261230);
    std::uniform_int_distribution<int> row(0, kLetterRows - 1);
    std::set<std::vector<double>> tasks;
    for (int i = 0; i < 150000; ++i) {
        std::array<int, kColumnCount> rows{};
        for (int& r : rows) r = row(random);
        tasks.insert(task_signature(variant_for_rows(rows)));
    }
    EXPECT_GE(tasks.size(), 100000u);
}

TEST(VariantWalk, SearchForASoundTaskIsShort) {
    // Most keys are sound as picked; the others need a few turns of their rows.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> row(0, kLetterRows - 1);
    int moved = 0;
    int longest = 0;
    const int keys = 20000;
    for (int i = 0; i < keys; ++i) {
        std::array<int, kColumnCount> rows{};
        for (int& r : rows) r = row(random);
        const Variant v = variant_for_rows(rows);
        moved += v.search_steps > 0;
        longest = std::max(longest, v.search_steps);
    }
    EXPECT_LT(moved, keys / 4);
    // Over every key the longest search is 58 steps.
    EXPECT_LT(longest, kLetterRows * kLetterRows);
}

}  // namespace
}  // namespace epyura
