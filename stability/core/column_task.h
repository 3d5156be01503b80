// The student's variant and the values of the task: the load, the length,
// the length coefficient and the assumed buckling coefficient that the check
// refines.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace buckra {

struct ColumnTask {
    float P = 900;        // kN
    float L = 4;          // m
    double mu = 2;        // length coefficient
    double pi = 3.14159;  // the five-decimal value the course works with
    double phi_a = 0.5;   // assumed buckling coefficient
};

// ((P / phi_a) / 160000) * 10000, the required area in cm² as the captions show it
// (800 kN at phi_a 0.5 need 100 cm²).
double required_area(const ColumnTask& task);

// The sum of the Windows-1251 codes of the upper-cased surname, mod 24. The
// sum is kept wide, so a surname of any length gives a variant.
int variant_number(std::string_view surname_utf8);

// A uniform source in [0, 1).
using UniformSource = std::function<double()>;

// The generator of a run, seeded from the seconds since midnight.
UniformSource seeded_uniform_source(std::uint32_t seed);
std::uint32_t seconds_since_midnight();

// Draws P, L and mu, in this order, into the task.
void draw_task_values(ColumnTask& task, const UniformSource& uniform);

// Captions of the task frame.
std::string load_caption(const ColumnTask& task);
std::string length_caption(const ColumnTask& task);
std::string length_coefficient_caption(const ColumnTask& task);
std::string required_area_caption(const ColumnTask& task);

}  // namespace buckra
