#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "beam.h"

namespace progib {

// The student's task: the beam with its loads, the rolled I-beam and the
// allowed deflection [v] = (the span) / ratio.
struct Task {
    Beam beam;
    std::string section;  // the I-beam's number, "20а" with the Cyrillic а
    double jz_cm4 = 0;
    int allowed_ratio = 200;
    std::array<int, 9> rows{};  // the options the task was made of
    // The length [v] refers to: the span between the supports, or the cantilever's length.
    double reference_length() const;
    double allowed_deflection() const { return reference_length() / allowed_ratio; }  // м
};

// The nine letters of the surname choose, in this order: the kind of beam, its
// length, the section, the allowed ratio, which loads act, F, F's place, q with
// its extent, M with its place. Each letter picks option (letter index mod the
// number of options) of its quantity.
inline constexpr std::size_t kKeyLength = 9;
enum class Quantity : std::size_t {
    kind,
    length,
    section,
    allowed_ratio,
    load_set,
    force,
    force_place,
    load,
    couple,
};
// How many options each quantity has.
inline constexpr std::array<int, kKeyLength> kOptionCounts = {3, 4, 8, 2, 6, 5, 4, 20, 6};

// The options chosen, one per quantity (each 0..count-1).
using VariantRows = std::array<int, kKeyLength>;

// Why a task would not do (a zero or near-zero answer, two answers alike, two
// places of the greatest deflection), or "" for a sound one.
std::string_view task_fault(const Task& task);

// The task of a set of options. A combination with a fault takes the next
// options of F, q, M and F's place, in that order, until one is sound. When |v|max lies within 5 %
// of [v] at the chosen ratio, the other ratio is taken, so that the stiffness check never hangs on
// the rounding of a student's figures.
Task make_task(const VariantRows& rows);

// The index 0..31 of a capital Russian letter (Ё counts as Е), or nullopt.
std::optional<int> letter_index(char32_t letter);

inline constexpr std::string_view kSurnameRefusal =
    "Фамилия введена неправильно: наберите её БОЛЬШИМИ РУССКИМИ БУКВАМИ.";

// The surname's nine-letter key (blanks around it left out, a shorter surname
// repeated from its start, a longer one cut) and the options its letters choose.
struct SurnameChoice {
    std::optional<Task> task;  // nullopt: refused
    std::string key;           // UTF-8
    VariantRows rows{};
};
SurnameChoice choose_task(std::string_view surname_utf8);

// The variant as a short text for the journal and the key: "двутавр 20, l=4 м, ...".
std::string task_text(const Task& task);

}  // namespace progib
