// Every combination of the letters each kind of section reads, mirrored or not:
// every one gives a task with finite, well-apart answers, and there are enough of them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <unordered_set>

#include "properties.h"
#include "variant_table.h"

namespace ellipsa {
namespace {

bool interiors_overlap(const Rect& a, const Rect& b) {
    constexpr double e = 1e-9;
    return a.z0 < b.z1 - e && b.z0 < a.z1 - e && a.y0 < b.y1 - e && b.y0 < a.y1 - e;
}

// Two boxes that meet along a piece of an edge.
bool touch(const Rect& a, const Rect& b) {
    constexpr double e = 1e-9;
    const bool z_meet = std::fabs(a.z1 - b.z0) < e || std::fabs(b.z1 - a.z0) < e;
    const bool y_meet = std::fabs(a.y1 - b.y0) < e || std::fabs(b.y1 - a.y0) < e;
    const bool y_share = std::fmin(a.y1, b.y1) - std::fmax(a.y0, b.y0) > e;
    const bool z_share = std::fmin(a.z1, b.z1) - std::fmax(a.z0, b.z0) > e;
    return (z_meet && y_share) || (y_meet && z_share);
}

// What tells one task from another: every part's kind, profile, facing and place.
std::uint64_t fingerprint(const Section& section) {
    std::uint64_t h = 1469598103934665603ull;
    const auto mix = [&h](double v) {
        const std::int64_t micro = std::llround(v * 1e6);
        std::uint64_t bits = 0;
        std::memcpy(&bits, &micro, sizeof bits);
        h = (h ^ bits) * 1099511628211ull;
    };
    for (const Part& part : section) {
        const Rect box = bounding_box(part);
        mix(static_cast<double>(part.kind));
        mix(static_cast<double>(part.facing));
        mix(part.profile.area);
        mix(box.z0);
        mix(box.y0);
        mix(box.z1);
        mix(box.y1);
    }
    return h;
}

// What must hold of every task, with a message naming the fault.
std::string faults(const Task& task) {
    const SectionProperties p = section_properties(task.section);
    if (!well_posed(p)) return "not well posed";
    const double answers[] = {p.area,   p.zc, p.yc, p.jz, p.jy, p.jzy,
                              p.alpha0, p.ju, p.jv, p.iu, p.iv};
    for (const double a : answers) {
        if (!std::isfinite(a)) return "an answer is not finite";
    }
    if (p.area <= 0 || p.jv <= 0 || p.iv <= 0) return "a size is not positive";
    // The principal moments, the radii and the central moments are apart by more
    // than their tolerances, so that one is never taken for the other.
    if (p.ju - p.jv < 0.02 * p.ju || std::fabs(p.jz - p.jy) < 0.01 * (p.jz + p.jy)) {
        return "moments too close";
    }
    bool corner = false;
    for (std::size_t i = 0; i < task.section.size(); ++i) {
        const Part& part = task.section[i];
        if (part.kind != PartKind::plate && part.profile.area <= 0) return "profile not found";
        if (part.kind == PartKind::plate && (part.width <= 0 || part.height <= 0)) {
            return "empty plate";
        }
        bool touches = false;
        for (const Rect& r : outline(part)) {
            if (r.y0 < -1e-9) return "below the initial z axis";
            corner = corner || (std::fabs(r.z0) < 1e-9 && std::fabs(r.y0) < 1e-9);
        }
        for (std::size_t j = 0; j < task.section.size(); ++j) {
            if (j == i) continue;
            for (const Rect& a : outline(part)) {
                for (const Rect& b : outline(task.section[j])) {
                    if (interiors_overlap(a, b)) return "parts overlap";
                }
            }
            touches = touches || touch(bounding_box(part), bounding_box(task.section[j]));
        }
        if (!touches) return "a part stands apart";
    }
    if (!corner) return "no corner at the origin";
    return "";
}

TEST(VariantWalk, EveryCombinationOfEveryKindIsAGoodTask) {
    std::unordered_set<std::uint64_t> distinct;
    int shifted = 0;
    int walked = 0;
    int bad = 0;
    for (int first = 0; first < kRowCount; ++first) {
        const ShapeDescription& shape = shape_descriptions()[static_cast<std::size_t>(first / 2)];
        long combinations = 1;
        for (std::size_t i = 0; i < shape.columns.size(); ++i) combinations *= kRowCount;
        for (long c = 0; c < combinations; ++c) {
            Rows rows{};
            rows[0] = first;
            long rest = c;
            for (const VariantColumn& column : shape.columns) {
                rows[static_cast<std::size_t>(column.letter - 1)] =
                    static_cast<int>(rest % kRowCount);
                rest /= kRowCount;
            }
            ++walked;
            const std::optional<Task> task = task_for_rows(rows);
            if (!task) {
                if (++bad < 5) ADD_FAILURE() << "no task for letter 1 row " << first << ", " << c;
                continue;
            }
            const std::string fault = faults(*task);
            if (!fault.empty()) {
                if (++bad < 5) ADD_FAILURE() << fault << ": " << variant_text(*task);
                continue;
            }
            shifted += task->used_rows != rows;
            distinct.insert(fingerprint(task->section));
        }
    }
    EXPECT_EQ(bad, 0);
    EXPECT_GE(distinct.size(), 100000u);
    // The shift that mends a poor combination is the exception, not the rule.
    EXPECT_LT(shifted, walked / 10);
}

TEST(VariantWalk, EveryLetterHasARowAndNothingElseDoes) {
    int per_row[kRowCount] = {};
    for (char32_t letter = U'А'; letter <= U'Я'; ++letter) {
        const std::optional<int> row = letter_row(letter);
        ASSERT_TRUE(row);
        ++per_row[*row];
    }
    for (const int count : per_row) EXPECT_GE(count, 3);
    EXPECT_EQ(letter_row(U'Ё'), letter_row(U'Е'));
    for (const char32_t other : {U'а', U'я', U'A', U'1', U' ', U'-', U'Ґ', U'І'}) {
        EXPECT_FALSE(letter_row(other));
    }
}

TEST(VariantWalk, TheSurnameMakesTheKey) {
    const struct {
        const char* surname;
        const char* key;  // nullptr: refused
    } cases[] = {
        {"ИВАНОВ", "ИВАНОВИВА"},
        {"Я", "ЯЯЯЯЯЯЯЯЯ"},
        {"КОНСТАНТИНОВСКИЙ", "КОНСТАНТИ"},  // only nine letters count
        {"КОНСТАНТИНОВ-1", "КОНСТАНТИ"},
        {"СЁМИН", "СЁМИНСЁМИ"},
        {"", nullptr},
        {"иванов", nullptr},
        {"ИВАН ОВ", nullptr},
        {"  ИВАНОВ\t", "ИВАНОВИВА"},  // blanks around it are left out
        {"   ", nullptr},
        {"IVANOV", nullptr},
        {"\xff\xfe", nullptr},
    };
    for (const auto& c : cases) {
        const std::optional<Task> task = choose_task(c.surname);
        if (c.key == nullptr) {
            EXPECT_FALSE(task) << c.surname;
        } else {
            ASSERT_TRUE(task) << c.surname;
            EXPECT_EQ(task->key, c.key);
        }
    }
    // The same surname always gives the same task; Ё reads as Е.
    EXPECT_EQ(variant_text(*choose_task("СЁМИН")), variant_text(*choose_task("СЕМИН")));
}

}  // namespace
}  // namespace ellipsa
