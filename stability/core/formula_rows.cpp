// The five formula rows: the Edit/Ok cycle and the recalculation that every
// change ends with.
#include <cmath>

#include "column_exercise.h"
#include "number_text.h"
#include "utf8.h"

namespace buckra {

std::string name_prefix(const std::string& caption) {
    const auto eq = caption.find('=');
    return eq == std::string::npos ? caption : caption.substr(0, eq + 1);
}

void remove_value_suffix(FormulaRow& row) {
    std::string& caption = row.label4.caption;
    if (!row.value_suffix.empty() && caption.ends_with(row.value_suffix)) {
        caption.resize(caption.size() - row.value_suffix.size());
    }
    row.value_suffix.clear();
}

std::string formula_part(const FormulaRow& row) {
    std::string_view bare = row.label4.caption;
    if (!row.value_suffix.empty() && bare.ends_with(row.value_suffix)) {
        bare.remove_suffix(row.value_suffix.size());
    }
    const auto eq = bare.find('=');
    return eq == std::string_view::npos ? "" : std::string(bare.substr(eq + 1));
}

void ColumnExercise::set_formula_text(int row, std::string text) {
    TextBox& box = form_.rows.at(row).text4;
    box.text = bounded_text(std::move(text), box.max_length);
}

Reaction ColumnExercise::press_edit(int i) {
    Reaction reaction;
    FormulaRow& row = form_.rows.at(i);
    if (!task_shown() || !row.command8.enabled || !row.command8.visible) return reaction;
    const std::string caption = row.label4.caption;
    edit_accepted_ = true;
    if (!edit_closing_) {
        row.text4.visible = true;
        row.text4.text = formula_part(row);
        row.text4.caret = static_cast<int>(host::utf8_length(row.text4.text));
        row.command8.caption = "Ok";
        form_.focus = FocusTarget::Text4;
        form_.focus_row = i;
    } else {
        const std::string typed = row.text4.text;
        if (!typed.empty()) {
            if (script_.execute_statement("qwe=" + typed)) {
                reaction.messages.emplace_back(kFormulaSyntaxError);
                edit_accepted_ = false;
                ++formula_entries_;
                last_formula_entry_ = FormulaEntry{i, typed, FormulaVerdict::refused};
                return reaction;
            }
        }
        row.text4.visible = false;
        row.label4.caption = name_prefix(caption) + row.text4.text;
        row.value_suffix.clear();
        row.command8.caption = "Edit";
        form_.focus = FocusTarget::Picture1;
        reaction = recalculate();
        if (!typed.empty()) {
            ++formula_entries_;
            last_formula_entry_ = FormulaEntry{
                i, typed,
                failed_row_ == i ? FormulaVerdict::not_computed : FormulaVerdict::accepted};
        }
    }
    edit_closing_ = !edit_closing_;
    for (int j = 0; j < kFormulaRows; ++j) {
        if (j != i) form_.rows[j].command8.enabled = !form_.rows[j].command8.enabled;
    }
    bool all_formulas = true;
    for (FormulaRow& r : form_.rows) {
        remove_value_suffix(r);
        if (formula_part(r).empty()) all_formulas = false;
    }
    if (all_formulas) form_.label9.caption = kSecondHelpText;
    return reaction;
}

Reaction ColumnExercise::recalculate() {
    Reaction reaction;
    failed_row_.reset();
    if (!task_shown()) return reaction;
    bool complete = true;
    for (FormulaRow& r : form_.rows) {
        remove_value_suffix(r);
        if (formula_part(r).empty()) complete = false;
    }
    for (int i = 0; i < 2; ++i) {
        const ProfileGroupControls& g = form_.groups[i];
        switch (group_kind(code(i))->kind) {
            case ProfileKind::Strips:
                for (const std::string& t : {g.text2.text, g.text3.text}) {
                    if (t.empty() || t == "0") complete = false;
                }
                break;
            case ProfileKind::Angles:
                if (g.combo1.shown().empty() && g.combo2.shown().empty()) complete = false;
                break;
            case ProfileKind::IBeams:
            case ProfileKind::Channels:
                if (g.combo1.shown().empty()) complete = false;
                break;
        }
    }
    form_.label8.visible = false;
    if (!complete) return reaction;
    ++complete_recalculations_;

    const auto fail = [&] {
        reaction.messages.emplace_back(kCalculationError);
        form_.label8.caption = "Ошибка";
        return reaction;
    };
    std::array<double, kFormulaRows> results{};
    for (int r = 0; r < kFormulaRows; ++r) {
        const buckra::script::Evaluation evaluation = script_.evaluate(formula_part(form_.rows[r]));
        const auto number =
            evaluation.ok() ? buckra::script::to_double(evaluation.value) : std::optional<double>();
        if (!number || !std::isfinite(*number)) {
            failed_row_ = r;
            return fail();
        }
        results[r] = *number;
    }
    for (int r = 0; r < kFormulaRows; ++r) {
        FormulaRow& row = form_.rows[r];
        row.value_suffix = " =" + number_text(results[r]);
        row.label4.caption += row.value_suffix;
    }
    form_.label8.visible = true;
    values_ = SectionValues{results[0], results[1], results[2], results[3], results[4]};

    const SectionCheckOutcome outcome = section_check(*values_, task_);
    if (!outcome.check) return fail();
    last_check_ = outcome.check;
    form_.label8.caption = outcome.check->result_line;
    if (!outcome.check->area_caption.empty()) form_.label13.caption = outcome.check->area_caption;
    return reaction;
}

}  // namespace buckra
