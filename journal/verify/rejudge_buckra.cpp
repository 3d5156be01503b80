/*
 * Replays a recorded buckra run on a fresh ColumnExercise and compares the texts it produces with
 * the recorded ones, stopping at the first difference. The recorded task values are turned back
 * into random draws, and with the surname they set up the same task and variant. For a
 * recalculation step, the parsers split the subject and input into profiles and formulas, and the
 * other helpers feed them to the exercise as a user would. State carries over from step to step in
 * that one exercise, so steps must be replayed in recorded order.
 */
#include "rejudge_buckra.h"

#include <array>
#include <charconv>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "buckra_course_data.h"
#include "column_exercise.h"
#include "run_record.h"

namespace journal {

// The tables are parsed before the groups, and the first error is returned as it is, so a
// CourseData comes back only when both have parsed.
std::variant<buckra::CourseData, buckra::DataError> buckra_course_data() {
    buckra::CourseData data;
    auto tables = buckra::parse_profile_tables(buckra_profile_tables_bytes(),
                                               std::string(buckra::kProfileTablesFile));
    if (auto* error = std::get_if<buckra::DataError>(&tables)) return *error;
    data.tables = std::get<buckra::ProfileTables>(std::move(tables));
    auto groups = buckra::parse_variant_groups(buckra_variant_groups_bytes(),
                                               std::string(buckra::kVariantGroupsFile));
    if (auto* error = std::get_if<buckra::DataError>(&groups)) return *error;
    data.groups = std::get<buckra::VariantGroups>(groups);
    data.check_pictures = false;
    return data;
}

namespace {

Verification failed_at(int step, std::string why) {
    return {VerificationStatus::not_confirmed, step, std::move(why)};
}

// The whole text must be a number: "800" gives 800, while an empty text or "800 x" gives none.
// from_chars ignores the locale, so the decimal sign is a point.
std::optional<double> number_of(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The value of "key=…" among the start's words.
std::optional<double> replay_value(std::string_view replay, std::string_view key) {
    std::size_t at = 0;
    while (at < replay.size()) {
        std::size_t end = replay.find(' ', at);
        if (end == std::string_view::npos) end = replay.size();
        const std::string_view word = replay.substr(at, end - at);
        // The '=' must come straight after the key, so in "P=800 L=5 mu=0.7" the key "L" finds
        // "L=5" and gives 5. The size test keeps word[key.size()] in range. The first word with
        // the key decides, even if its number cannot be read.
        if (word.size() > key.size() && word.substr(0, key.size()) == key &&
            word[key.size()] == '=') {
            return number_of(word.substr(key.size() + 1));
        }
        at = end + 1;
    }
    return std::nullopt;
}

struct TaskValues {
    double P = 0, L = 0, mu = 0;
};

// The draws that make draw_task_values give these values: the middle of each
// value's share of [0, 1). None when a value is not one the task draws.
std::optional<std::vector<double>> draws_for(const TaskValues& task) {
    // Exact comparison works because the text "0.7" parses to the same double as the literal 0.7.
    // The middle of a share keeps clear of its borders, where rounding could pick a neighbour: P =
    // 900 is entry 1 of 2, so its draw is (1 + 0.5) / 2 = 0.75.
    const auto draw = [](const std::vector<double>& values, double value) -> std::optional<double> {
        for (std::size_t k = 0; k < values.size(); ++k) {
            if (values[k] == value) return (static_cast<double>(k) + 0.5) / values.size();
        }
        return std::nullopt;
    };
    const auto p = draw({800, 900}, task.P);
    const auto l = draw({4, 5, 6}, task.L);
    const auto mu = draw({0.5, 0.7, 1, 2}, task.mu);
    if (!p || !l || !mu) return std::nullopt;
    // The order is the one in which the source hands them out: P, then L, then mu. For 900, 5 and
    // 1 the draws are 0.75, 0.5 and 0.625.
    return std::vector<double>{*p, *l, *mu};
}

// The position lies behind a shared_ptr, so copies of the returned function go on from one common
// place instead of each starting at the first draw. Once the draws are used up it gives 0.0.
buckra::UniformSource source_of(std::vector<double> draws) {
    auto next = std::make_shared<std::size_t>(0);
    return
        [draws = std::move(draws), next] { return *next < draws.size() ? draws[(*next)++] : 0.0; };
}

// A step's subject: "пересчёт N; группа 1: …; группа 2: …".
struct StepSubject {
    int recalculation = 0;
    std::array<std::string, 2> choices;
};

// The count's text must be wholly a number of at least 1. After the prefix, "2; группа 1: A;
// группа 2: B" gives recalculation 2 with the choices "A" and "B"; whether such profiles exist is
// left to choose and to the later comparison.
std::optional<StepSubject> read_subject(std::string_view subject) {
    const std::string_view prefix = buckra::kRecalculationPrefix;
    if (subject.substr(0, prefix.size()) != prefix) return std::nullopt;
    subject.remove_prefix(prefix.size());
    const auto semicolon = subject.find("; ");
    if (semicolon == std::string_view::npos) return std::nullopt;
    const std::string_view digits = subject.substr(0, semicolon);
    int count = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), count);
    if (error != std::errc() || end != digits.data() + digits.size() || count < 1) {
        return std::nullopt;
    }
    subject.remove_prefix(semicolon + 2);
    constexpr std::string_view kFirst = "группа 1: ";
    constexpr std::string_view kSecond = "; группа 2: ";
    if (subject.substr(0, kFirst.size()) != kFirst) return std::nullopt;
    subject.remove_prefix(kFirst.size());
    const auto second = subject.find(kSecond);
    if (second == std::string_view::npos) return std::nullopt;
    return StepSubject{count,
                       {std::string(subject.substr(0, second)),
                        std::string(subject.substr(second + kSecond.size()))}};
}

// Whether text is a value suffix as a recalculation appends it: " =" and a
// number as number_text writes it (" 20", "-3.5", " 1E-05").
bool is_value_suffix(std::string_view text) {
    // At least four characters guarantee that number[0] exists. In " =-3.5" the minus stands where
    // " = 20" has its space, so the digits start at index 3 in both and the sign plays no part.
    if (text.size() < 4 || text.substr(0, 2) != " =" || (text[2] != ' ' && text[2] != '-')) {
        return false;
    }
    const std::string_view number = text.substr(3);
    // The character filter keeps out words such as "inf" and "nan", which from_chars would take as
    // numbers.
    if (number.find_first_not_of("0123456789.E+-") != std::string_view::npos) return false;
    return number_of(number[0] == '.' ? "0" + std::string(number) : std::string(number))
        .has_value();
}

// The five formulas of "C=… = 20; C1=… = 5; …", each row after its caption's name;
// the values taken off when every row has one.
std::optional<std::array<std::string, buckra::kFormulaRows>> read_formulas(
    std::string_view input, const std::array<std::string, buckra::kFormulaRows>& names) {
    std::array<std::string, buckra::kFormulaRows> rows;
    for (int r = 0; r < buckra::kFormulaRows; ++r) {
        const std::string& name = names[static_cast<std::size_t>(r)];
        if (input.substr(0, name.size()) != name) return std::nullopt;
        input.remove_prefix(name.size());
        std::size_t end = input.size();
        if (r + 1 < buckra::kFormulaRows) {
            // A row ends only where "; " is followed by the next row's name, so a "; " inside a
            // formula does not cut it by itself. The last row takes all that is left.
            end = input.find("; " + names[static_cast<std::size_t>(r) + 1]);
            if (end == std::string_view::npos) return std::nullopt;
        }
        rows[static_cast<std::size_t>(r)] = std::string(input.substr(0, end));
        input.remove_prefix(end == input.size() ? end : end + 2);
    }
    // All rows lose their value or none does: with a value on every row "2+3 = 5" becomes "2+3",
    // but one row without a suffix leaves all five texts untouched.
    bool valued = true;
    for (const std::string& row : rows) {
        const auto eq = row.rfind(" =");
        valued = valued && eq != std::string::npos && is_value_suffix(row.substr(eq));
    }
    if (valued) {
        for (std::string& row : rows) row.resize(row.rfind(" ="));
    }
    return rows;
}

// Sets a group's recorded choice in the replay; false when its lists have no such entry.
bool choose(buckra::ColumnExercise& exercise, int group, const std::string& choice) {
    const buckra::ProfileGroupControls& g = exercise.form().groups[static_cast<std::size_t>(group)];
    if (g.text2.visible) {  // a strip: "height × width"
        const auto times = choice.find(" × ");
        if (times == std::string::npos) return false;
        const std::string height = choice.substr(0, times);
        const std::string width = choice.substr(times + std::string_view(" × ").size());
        exercise.change_strip_height(group, height, static_cast<int>(height.size()));
        exercise.change_strip_width(group, width, static_cast<int>(width.size()));
        // The texts are not checked against a list here; a strip that the exercise took
        // differently shows up when verify_buckra compares the step's subject.
        return true;
    }
    const std::vector<std::string> sizes = g.combo1.items;
    for (std::size_t k = 0; k < sizes.size(); ++k) {
        if (!g.combo2.visible) {
            if (sizes[k] != choice) continue;
            exercise.choose_profile(group, static_cast<int>(k));
            return true;
        }
        // The space after the size keeps "5" from matching "50 4", which splits into size "50" and
        // thickness "4".
        if (choice.rfind(sizes[k] + " ", 0) != 0) continue;
        exercise.choose_profile(group, static_cast<int>(k));
        const std::string thickness = choice.substr(sizes[k].size() + 1);
        // Read from the form again after choose_profile, so that the thicknesses are those offered
        // once the size is set.
        const std::vector<std::string> thicknesses =
            exercise.form().groups[static_cast<std::size_t>(group)].combo2.items;
        for (std::size_t t = 0; t < thicknesses.size(); ++t) {
            if (thicknesses[t] != thickness) continue;
            exercise.choose_thickness(group, static_cast<int>(t));
            return true;
        }
    }
    return false;
}

// Opens the row, types the formula, presses Ok; false when Ok refuses it.
bool enter_formula(buckra::ColumnExercise& exercise, int row, const std::string& formula) {
    exercise.press_edit(row);
    exercise.set_formula_text(row, formula);
    exercise.press_edit(row);
    // An edit still open after the second press means a refusal; the row is then left open, and
    // both callers end the verification.
    return !exercise.edit_open();
}

// The row that completes the set: one the step changed (its "Ok" came in this
// state), else the first whose formula the step's profiles let compute, tried on
// a scratch run so that the replay's state is left alone; "Ok" refuses a formula
// that cannot be computed.
template <typename Scratch>
int last_row(const buckra::ColumnExercise& exercise, const StepSubject& subject,
             const std::array<std::string, buckra::kFormulaRows>& formulas,
             const Scratch& make_scratch) {
    // With several changed rows the lowest index is taken; the scratch run is built only when none
    // has changed.
    for (int r = 0; r < buckra::kFormulaRows; ++r) {
        const auto index = static_cast<std::size_t>(r);
        if (buckra::formula_part(exercise.form().rows[index]) != formulas[index]) return r;
    }
    buckra::ColumnExercise scratch = make_scratch();
    for (int group = 0; group < 2; ++group) {
        // The result is ignored because verify_buckra sets the same choices in the real replay and
        // reports a missing profile there.
        choose(scratch, group, subject.choices[static_cast<std::size_t>(group)]);
    }
    for (int r = 0; r < buckra::kFormulaRows; ++r) {
        if (scratch.evaluate(formulas[static_cast<std::size_t>(r)]).ok()) return r;
    }
    // No formula can be computed: the caller still needs a row to empty and retype, and "Ok" then
    // decides.
    return 0;
}

std::string quoted(const std::string& text) {
    return "«" + text + "»";
}

// The end's detail up to the profiles, which are the screen's at closing and
// may be a later, unchecked choice: "отклонение 3.2 % (в пределах ±5 %)".
std::string outcome_head(const std::string& detail) {
    const auto profiles = detail.find("; группа 1: ");
    return profiles == std::string::npos ? detail : detail.substr(0, profiles);
}

// A formula step as buckra writes it: one of the five rows by name, one of its verdicts.
bool is_formula_step(const Step& step, const buckra::ColumnExercise& exercise) {
    bool named = false;
    for (int r = 0; r < buckra::kFormulaRows; ++r) {
        named = named || step.subject == buckra::formula_step_subject(exercise, r);
    }
    // Only the wording is compared; which of the three verdicts the formula deserved is not judged
    // here.
    bool judged = false;
    for (const auto verdict : {buckra::FormulaVerdict::accepted, buckra::FormulaVerdict::refused,
                               buckra::FormulaVerdict::not_computed}) {
        judged = judged || step.result == buckra::formula_verdict_text(verdict);
    }
    return named && judged && !step.input.empty();
}

}  // namespace

// Problems of the start or end carry step 0. not_checked is kept for a record without task values
// and for course data that fail to parse, since neither says anything about the recorded answers.
Verification verify_buckra(const RunDetails& details) {
    const RunStart& start = details.summary.start;
    if (start.replay.empty()) {
        return {VerificationStatus::not_checked, 0,
                "в записи нет значений задачи (P, L, M): её сделала прежняя версия buckra"};
    }
    const auto P = replay_value(start.replay, "P");
    const auto L = replay_value(start.replay, "L");
    const auto mu = replay_value(start.replay, "mu");
    if (!P || !L || !mu) {
        return failed_at(0, "значения задачи записаны не так: " + quoted(start.replay));
    }
    const auto draws = draws_for({*P, *L, *mu});
    if (!draws)
        return failed_at(0, "таких значений задачи buckra не выдаёт: " + quoted(start.replay));
    // Read once: the group report judges a term's runs at a time.
    static const auto course = buckra_course_data();
    if (const auto* error = std::get_if<buckra::DataError>(&course)) {
        return {VerificationStatus::not_checked, 0,
                "данные задания не читаются: " + error->message()};
    }
    buckra::ColumnExercise exercise(std::get<buckra::CourseData>(course), source_of(*draws),
                                    buckra::ScreenSize{15360, 11520});
    // The surname must be confirmed before the variant and the row captions are read below, as the
    // variant follows from it.
    exercise.set_surname(start.surname);
    exercise.confirm_surname();
    if (!exercise.task_shown()) {
        return failed_at(0, "фамилия " + quoted(start.surname) + " не даёт задания");
    }
    const std::string variant = "вариант " + std::to_string(exercise.variant());
    if (start.variant != variant) {
        return failed_at(
            0, "записан " + quoted(start.variant) + ", а фамилия даёт " + quoted(variant));
    }
    std::array<std::string, buckra::kFormulaRows> names;
    for (int r = 0; r < buckra::kFormulaRows; ++r) {
        names[static_cast<std::size_t>(r)] =
            buckra::name_prefix(exercise.form().rows[static_cast<std::size_t>(r)].label4.caption);
    }
    // Only an angle's size recalculates twice in one event.
    bool angles = false;
    for (const auto& g : exercise.form().groups) angles = angles || g.combo2.visible;

    for (const Step& step : details.steps) {
        if (step.subject.rfind(buckra::kFormulaStepPrefix, 0) == 0) {
            // A formula confirmed with "Ok", kept for the statistics: the set it
            // completed is replayed from its recalculation's own step.
            if (!is_formula_step(step, exercise)) {
                return failed_at(step.number, "шаг формулы не похож на запись buckra");
            }
            continue;
        }
        const auto subject = read_subject(step.subject);
        if (!subject) return failed_at(step.number, "шаг не похож на пересчёт buckra");
        // With 3 recalculations done, a step numbered 4 fits, 5 fits only if a thickness list is
        // shown, and 3 or 6 is refused.
        const int before = exercise.complete_recalculations();
        const int more = subject->recalculation - before;
        if (more < 1 || more > (angles ? 2 : 1)) {
            return failed_at(step.number, "пересчёт " + std::to_string(subject->recalculation) +
                                              " не может следовать за пересчётом " +
                                              std::to_string(before));
        }
        const auto formulas = read_formulas(step.input, names);
        if (!formulas)
            return failed_at(step.number, "формулы записаны не по строкам C, C1, F, I1, I2");
        // One row is emptied first and typed last, so that only the complete set is
        // recalculated.
        const int last = last_row(exercise, *subject, *formulas, [&] {
            // source_of is called anew so that the scratch run draws from the first value, giving
            // the same task as the main replay.
            buckra::ColumnExercise scratch(std::get<buckra::CourseData>(course), source_of(*draws),
                                           buckra::ScreenSize{15360, 11520});
            scratch.set_surname(start.surname);
            scratch.confirm_surname();
            return scratch;
        });
        // While this row is empty the set is incomplete, so the profile choices and the other rows
        // cannot raise the count tested below.
        if (!enter_formula(exercise, last, "")) {
            return failed_at(step.number, "повтор не может начать набор заново");
        }
        for (int group = 0; group < 2; ++group) {
            const std::string& choice = subject->choices[static_cast<std::size_t>(group)];
            if (!choose(exercise, group, choice)) {
                return failed_at(step.number, "в группе " + std::to_string(group + 1) +
                                                  " нет профиля " + quoted(choice));
            }
        }
        // Only changed rows are typed again: "Ok" runs a formula in the state of its
        // moment, which a later choice of profiles may not share.
        std::vector<int> order;
        // For last = 2 the order becomes 0, 1, 3, 4, 2.
        for (int r = 0; r < buckra::kFormulaRows; ++r) {
            if (r != last) order.push_back(r);
        }
        order.push_back(last);
        for (int r : order) {
            const std::string& formula = (*formulas)[static_cast<std::size_t>(r)];
            const auto& row = exercise.form().rows[static_cast<std::size_t>(r)];
            // The last row is typed even if its text is unchanged, because it was emptied above.
            if (r != last && buckra::formula_part(row) == formula) continue;
            if (!enter_formula(exercise, r, formula)) {
                return failed_at(
                    step.number,
                    "формулу " + quoted(names[static_cast<std::size_t>(r)] + formula) +
                        " кнопка Ok не принимает: " + quoted(buckra::kFormulaSyntaxError));
            }
        }
        if (exercise.complete_recalculations() != before + 1) {
            return failed_at(step.number, "набор профилей и формул не полон");
        }
        // An angle's size was chosen: the same set was checked once more at once.
        for (int extra = 1; extra < more; ++extra) exercise.recalculate();

        // The subject carries the recalculation number as well as both profiles, so this also
        // confirms the count.
        const std::string chosen = buckra::step_subject(exercise);
        if (step.subject != chosen) {
            return failed_at(step.number, "записано " + quoted(step.subject) +
                                              ", а повтор выбрал " + quoted(chosen));
        }
        // The recorded values that read_formulas took off are compared here, as part of the whole
        // text.
        const std::string input = buckra::formulas_text(exercise);
        if (step.input != input) {
            return failed_at(step.number, "записаны формулы " + quoted(step.input) +
                                              ", а повтор даёт " + quoted(input));
        }
        const std::string result = buckra::result_text(exercise.form());
        if (step.result != result) {
            return failed_at(step.number, "записан результат " + quoted(step.result) +
                                              ", а формулы дают " + quoted(result));
        }
    }
    // A run without a recorded end is confirmed on its steps alone.
    if (details.summary.end) {
        const RunEnd& end = *details.summary.end;
        const buckra::RunOutcome replayed = buckra::run_outcome(exercise);
        if (end.outcome != replayed.word ||
            outcome_head(end.detail) != outcome_head(replayed.detail)) {
            return failed_at(
                0, "окончание " + quoted(end.outcome + ": " + outcome_head(end.detail)) +
                       " не следует из шагов (по шагам — " +
                       quoted(replayed.word + ": " + outcome_head(replayed.detail)) + ")");
        }
    }
    return {VerificationStatus::confirmed, 0, ""};
}

}  // namespace journal
