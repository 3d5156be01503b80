/*
 * Supplies the fixed text of the rules screen and builds the lines that describe a task beside its
 * drawing. The rules are a constant table handed out as a view, while the task lines are composed
 * afresh from the beam's kind, its optional loads, the section and the allowed deflection. Neither
 * part keeps any state between calls.
 */
#include "exercise_design.h"

#include "number_text.h"

namespace progib {
namespace {

// Each entry holds the text, then whether it is red, then whether it is a heading. The order here
// is the order on the screen. The limit of five errors is written out in words, so it has to be
// changed together with kErrorsThatEndTheTest.
constexpr RulesLine kRules[] = {
    {"ВАС ПРИВЕТСТВУЕТ ПРОГРАММА-ТЕСТ!", true, true},
    {"ЗАДАНИЕ!", true, true},
    {"Для балки на двух опорах или консоли методом начальных параметров найти прогибы и углы "
     "поворота сечений, наибольший прогиб и проверить балку на жёсткость.",
     false, false},
    {"Общие правила пользования программой (перепишите себе на память):", true, false},
    {"1  После ввода фамилии наберите ответ в \"Поле для ввода\" и нажмите клавишу \"Enter\"; "
     "далее эту клавишу нажимайте после каждого ответа.",
     false, false},
    {"2  Дробные числа вводятся через точку, например: 2.3. Можно ввести и выражение из чисел, "
     "например: (20*4^3/6-10*4^4/24)/4",
     false, false},
    {"3  Единицы ответа указаны рядом с полем для ввода: прогибы - в мм, углы поворота - в "
     "единицах 10⁻³ рад.",
     false, false},
    {"4  Принятые обозначения и знаки:", false, false},
    {"    E = 2·10⁸ кН/м² - модуль упругости; Jz - момент инерции сечения (из сортамента);", false,
     false},
    {"    z - от левого конца балки; силы и реакции вверх, моменты по часовой стрелке и прогибы "
     "вверх - положительны.",
     false, false},
    {"5  Ответы выводятся в таблице в нижней части экрана, эпюра M и изогнутая ось - на рисунке.",
     false, false},
    {"6  Если сделано пять ошибок, то тест для вас окончен!", false, false},
    {"Удачи!", true, false},
};

}  // namespace

std::span<const RulesLine> rules_lines() {
    // The view points at a constant array of string literals, so it stays valid for the whole run
    // and the caller owns nothing.
    return kRules;
}

std::vector<std::string> task_lines(const Task& task) {
    const Beam& beam = task.beam;
    std::vector<std::string> lines;
    switch (beam.kind) {
        case BeamKind::simple:
            lines.push_back("Балка на двух опорах");
            lines.push_back("l = " + number_text(beam.length) + " м");
            break;
        case BeamKind::overhang:
            lines.push_back("Балка с консолью");
            lines.push_back("s = " + number_text(beam.span) + " м (пролёт AB)");
            lines.push_back("l = " + number_text(beam.length) + " м");
            break;
        case BeamKind::cantilever:
            lines.push_back("Консоль, заделка A");
            lines.push_back("l = " + number_text(beam.length) + " м");
            break;
    }
    if (beam.force) {
        // Forces are positive upwards, so the sign is turned for the word "вниз": a stored -20 is
        // listed as 20 down. The load q below follows the same rule.
        lines.push_back("F = " + number_text(-beam.force->value) +
                        " кН вниз, z = " + number_text(beam.force->at) + " м");
    }
    if (beam.load) {
        lines.push_back("q = " + number_text(-beam.load->intensity) + " кН/м вниз,");
        lines.push_back("    z = " + number_text(beam.load->from) + "…" +
                        number_text(beam.load->to) + " м");
    }
    if (beam.couple) {
        // Here the sign becomes a word instead: a positive couple turns clockwise, and the number
        // is shown without its sign.
        lines.push_back("M = " + number_text(std::abs(beam.couple->value)) + " кН·м " +
                        (beam.couple->value > 0 ? "по часовой" : "против часовой") + ",");
        lines.push_back("    z = " + number_text(beam.couple->at) + " м");
    }
    lines.push_back("Двутавр № " + task.section + ", Jz = " + number_text(task.jz_cm4) + " см⁴");
    lines.push_back("E = 2·10⁸ кН/м²");
    // The limit is a fraction of the span s for a beam with an overhang and of the full length l
    // otherwise. A ratio of 400 reads "s/400" or "l/400".
    lines.push_back("[v] = " + std::string(beam.kind == BeamKind::overhang ? "s" : "l") + "/" +
                    std::to_string(task.allowed_ratio));
    // States the initial parameters known in advance: a clamp fixes both deflection and rotation
    // at z = 0, while support A fixes only the deflection.
    lines.push_back(beam.kind == BeamKind::cantilever ? "v0 = 0, θ0 = 0 (заделка)"
                                                      : "v0 = 0 (опора A)");
    return lines;
}

}  // namespace progib
