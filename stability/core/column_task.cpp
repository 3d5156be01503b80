#include "column_task.h"

#include <cmath>
#include <ctime>
#include <memory>
#include <random>

#include "number_text.h"
#include "utf8.h"
#include "windows1251.h"

namespace buckra {

double required_area(const ColumnTask& task) {
    // P / phi_a / R is the area in m²; the student compares it with profile areas in cm².
    constexpr double kSquareCentimetresPerSquareMetre = 10000;
    return ((static_cast<double>(task.P) / task.phi_a) / 160000) * kSquareCentimetresPerSquareMetre;
}

int variant_number(std::string_view surname_utf8) {
    std::int64_t sum = 0;
    for (const char32_t c : host::utf8_to_u32(surname_utf8)) {
        sum += host::windows1251_code(host::windows1251_upper(c));
    }
    return static_cast<int>(sum % 24);
}

UniformSource seeded_uniform_source(std::uint32_t seed) {
    auto engine = std::make_shared<std::mt19937>(seed);
    return [engine] { return std::generate_canonical<double, 53>(*engine); };
}

std::uint32_t seconds_since_midnight() {
    // The local time of day, as the student's clock shows it.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return static_cast<std::uint32_t>(local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec);
}

namespace {
// floor(n * r) for r in [0, 1), kept below n should r ever round up to 1.
int draw_below(int n, const UniformSource& uniform) {
    const int k = static_cast<int>(std::floor(n * uniform()));
    return k < 0 ? 0 : (k >= n ? n - 1 : k);
}
}  // namespace

void draw_task_values(ColumnTask& task, const UniformSource& uniform) {
    task.P = static_cast<float>((draw_below(2, uniform) + 8) * 100);
    task.L = static_cast<float>(draw_below(3, uniform) + 4);
    constexpr double kCoefficients[] = {0.5, 0.7, 1, 2};
    task.mu = kCoefficients[draw_below(4, uniform)];
}

std::string load_caption(const ColumnTask& task) {
    return "Нагрузка P = " + number_text_single(task.P) + " кН";
}

std::string length_caption(const ColumnTask& task) {
    return "Длина стержня L = " + number_text_single(task.L) + " м";
}

std::string length_coefficient_caption(const ColumnTask& task) {
    std::string caption = "Коэфициент приведения длины ";
    if (task.mu >= 1) return caption + "M = " + number_text(task.mu);
    const std::string shown = number_text(task.mu);  // " .5"
    return caption + "M = 0" + shown.substr(shown.find('.'));
}

std::string required_area_caption(const ColumnTask& task) {
    return "Требуемая площадь сечения F = " + number_text(std::floor(required_area(task)));
}

}  // namespace buckra
