#include "run_record.h"

#include <array>
#include <charconv>
#include <cmath>

#include "number_text.h"

namespace buckra {

std::string profiles_text(const Form1State& form) {
    std::string text;
    for (int group = 0; group < 2; ++group) {
        const ProfileGroupControls& g = form.groups[static_cast<std::size_t>(group)];
        std::string choice;
        const auto add = [&choice](const std::string& part, const char* joint) {
            if (part.empty()) return;
            if (!choice.empty()) choice += joint;
            choice += part;
        };
        if (g.combo1.visible) add(g.combo1.shown(), " ");
        if (g.combo2.visible) add(g.combo2.shown(), " ");
        if (g.text2.visible) add(g.text2.text, " ");
        if (g.text3.visible) add(g.text3.text, " × ");
        if (!text.empty()) text += "; ";
        text += "группа " + std::to_string(group + 1) + ": " + (choice.empty() ? "—" : choice);
    }
    return text;
}

std::string formulas_text(const ColumnExercise& exercise) {
    const Form1State& form = exercise.form();
    const auto& values = exercise.section_values();
    // The values belong to this set only when its recalculation got through to them.
    const bool evaluated = values && form.label8.visible;
    const std::array<double, kFormulaRows> numbers =
        evaluated ? std::array<double, kFormulaRows>{values->C, values->C1, values->F, values->I1,
                                                     values->I2}
                  : std::array<double, kFormulaRows>{};
    std::string text;
    for (int r = 0; r < kFormulaRows; ++r) {
        const FormulaRow& row = form.rows[static_cast<std::size_t>(r)];
        if (!text.empty()) text += "; ";
        text += name_prefix(row.label4.caption) + formula_part(row);
        if (evaluated) text += " =" + number_text(numbers[static_cast<std::size_t>(r)]);
    }
    return text;
}

std::string result_text(const Form1State& form) {
    std::string text = form.label8.caption;
    if (form.label13.visible && !form.label13.caption.empty()) {
        text += "; " + form.label13.caption;
    }
    return text;
}

std::string formula_step_subject(const ColumnExercise& exercise, int row) {
    std::string name =
        name_prefix(exercise.form().rows.at(static_cast<std::size_t>(row)).label4.caption);
    if (!name.empty() && name.back() == '=') name.pop_back();
    return std::string(kFormulaStepPrefix) + name;
}

std::string formula_verdict_text(FormulaVerdict verdict) {
    switch (verdict) {
        case FormulaVerdict::refused:
            return std::string("не принята: ") + kFormulaSyntaxError;
        case FormulaVerdict::not_computed:
            return std::string("не вычисляется: ") + kCalculationError;
        case FormulaVerdict::accepted:
            break;
    }
    return std::string(kFormulaAccepted);
}

FormulaStep formula_step(const ColumnExercise& exercise, const FormulaEntry& entry) {
    return {formula_step_subject(exercise, entry.row), entry.formula,
            formula_verdict_text(entry.verdict)};
}

std::string step_subject(const ColumnExercise& exercise) {
    return std::string(kRecalculationPrefix) + std::to_string(exercise.complete_recalculations()) +
           "; " + profiles_text(exercise.form());
}

namespace {
template <typename Number>
std::string shortest(Number value) {
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}
}  // namespace

std::string task_replay(const ColumnTask& task) {
    return "P=" + shortest(task.P) + " L=" + shortest(task.L) + " mu=" + shortest(task.mu);
}

RunOutcome run_outcome(const ColumnExercise& exercise) {
    const std::string profiles = profiles_text(exercise.form());
    const auto& check = exercise.last_check();
    if (!check) return {"unchecked", "нет проверенного сечения; " + profiles};
    if (!check->realisable) return {"outside", "сечение не может быть реализовано; " + profiles};
    // As the result line shows it: cut to tenths.
    const std::string deviation = number_text(std::floor(10 * check->deviation) / 10);
    const bool within = std::fabs(check->deviation) <= kTolerancePercent;
    return {
        within ? "within" : "outside",
        "отклонение " + deviation + " %" + (within ? " (в пределах ±5 %)" : "") + "; " + profiles};
}

}  // namespace buckra
