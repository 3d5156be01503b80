// One run of the exercise: the course data, the task, the script context
// with the profile variables, and the state of Form1. Every event of the
// screen comes here; the screen then shows form() and the messages.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "column_task.h"
#include "course_data.h"
#include "form_layout.h"
#include "form_state.h"
#include "script/script_context.h"
#include "section_check.h"

namespace buckra {

// What the screen does after an event besides showing the new state: the
// error messages in order, each in a box titled "Ошибка"; and whether the
// program then stops because its data cannot be used.
struct Reaction {
    std::vector<std::string> messages;
    bool stop = false;
};

inline constexpr const char* kFormulaSyntaxError = "Ошибка в синтаксисе формулы";
inline constexpr const char* kCalculationError = "Ошибка расчета. Проверьте правильность формул.";
inline constexpr const char* kSurnameMissing = "Введите фамилию!!!";
inline constexpr const char* kSecondHelpText =
    "Подберите наиболее оптимальное сечение. Если вы не правильно ввели формулу можете повторить "
    "её ввод нажав Edit";

// The declaration the script context is opened with.
inline constexpr const char* kScriptDeclaration =
    "DIM k(1), B(1), D(1), F(1), J1(1), Z(1), J2(1), T(1), H(1), n(1)";

// Opens the run's script context with the declaration; the declared
// arrays then receive the profile variables.
std::optional<buckra::script::ScriptError> open_script_context(
    buckra::script::ScriptContext& context);

// What the exercise made of a formula typed into a row and confirmed with "Ok".
enum class FormulaVerdict {
    accepted,      // taken (and computed, when the set was complete)
    refused,       // "Ошибка в синтаксисе формулы": the row stays open
    not_computed,  // taken, but its evaluation failed in the recalculation "Ok" ran
};

struct FormulaEntry {
    int row = 0;
    std::string formula;  // as typed
    FormulaVerdict verdict = FormulaVerdict::accepted;
};

class ColumnExercise {
  public:
    // The start-up sequence, with the course data already read.
    ColumnExercise(CourseData data, UniformSource uniform, ScreenSize screen);

    const Form1State& form() const { return form_; }
    const ColumnTask& task() const { return task_; }
    int variant() const { return variant_; }
    bool task_shown() const { return form_.frame1.visible; }
    const std::optional<SectionValues>& section_values() const { return values_; }
    const std::optional<SectionCheck>& last_check() const { return last_check_; }
    // How many recalculations had a complete set to evaluate (the journal's steps).
    int complete_recalculations() const { return complete_recalculations_; }
    // How many formulas have been typed and confirmed with "Ok" (an empty row not
    // counted), and the last of them with its verdict.
    int formula_entries() const { return formula_entries_; }
    const std::optional<FormulaEntry>& last_formula_entry() const { return last_formula_entry_; }

    // Prompt row
    // Texts beyond a box's bound are cut to it, as the box itself does.
    void set_surname(std::string text);
    Reaction confirm_surname();  // "->" or Enter

    // Profile choice
    Reaction choose_profile(int group, int index);                         // Combo1(group) Click
    Reaction choose_thickness(int group, int index);                       // Combo2(group) Click
    Reaction change_strip_height(int group, std::string text, int caret);  // Text2 Change
    Reaction change_strip_width(int group, std::string text, int caret);   // Text3 Change
    Reaction leave_strip_height(int group);                                // Text2 LostFocus
    Reaction leave_strip_width(int group);                                 // Text3 LostFocus

    // Formula rows
    void set_formula_text(int row, std::string text);
    Reaction press_edit(int row);  // Command8(row) Click
    bool edit_open() const { return edit_closing_; }

    // An expression evaluated in the run's script context, as a formula is.
    buckra::script::Evaluation evaluate(std::string_view expression) {
        return script_.evaluate(expression);
    }

    // Every change ends here: evaluates the formulas of a complete set and
    // runs the section check.
    Reaction recalculate();

  private:
    void fill_group_controls(int group, char code);
    void write_instruction();
    void select_initial_entries(Reaction& reaction);
    void define(const std::string& definition, Reaction& reaction);
    void define_strip(int group, bool height, Reaction& reaction);
    Reaction change_strip(int group, bool height, std::string text, int caret);
    Reaction leave_strip(int group, bool height);
    char code(int group) const { return data_.groups.code(group, variant_); }

    CourseData data_;
    UniformSource uniform_;
    ScreenSize screen_;
    buckra::script::ScriptContext script_;
    ColumnTask task_;
    Form1State form_;
    int variant_ = 0;
    bool edit_closing_ = false;  // the edit toggle: false while the next press opens
    bool edit_accepted_ = true;
    std::array<bool, 2> height_linked_{};  // whether a height has been typed, per group
    std::array<bool, 2> width_linked_{};
    std::optional<SectionValues> values_;
    std::optional<SectionCheck> last_check_;
    int complete_recalculations_ = 0;
    std::optional<int> failed_row_;  // the row whose evaluation failed in the last recalculation
    int formula_entries_ = 0;
    std::optional<FormulaEntry> last_formula_entry_;
};

// The head of a UTF-8 text that holds at most max_characters characters.
std::string bounded_text(std::string text, int max_characters);

// The formula part of a row's caption: after the first "=", before the
// value suffix the program appended.
std::string formula_part(const FormulaRow& row);
// The caption up to and including its first "=".
std::string name_prefix(const std::string& caption);
// Takes the appended value suffix off the row's caption; the formula stays
// whole, "=" signs of its own included.
void remove_value_suffix(FormulaRow& row);

}  // namespace buckra
