/*
 * Holds the start of the exercise, from the surname prompt to the first complete task screen. The
 * surname gives a variant, whose two group codes decide which controls each group shows and what
 * its lists hold. confirm_surname makes its checks before it changes the form, then fills the
 * lists, writes the instruction, lays out the frames, draws the task's values and makes the first
 * selections. Results go back to the caller as state in form_ and as messages in a Reaction.
 */
#include "column_exercise.h"

#include <utility>

#include "utf8.h"

namespace buckra {

std::optional<buckra::script::ScriptError> open_script_context(
    buckra::script::ScriptContext& context) {
    return context.add_code(kScriptDeclaration);
}

ColumnExercise::ColumnExercise(CourseData data, UniformSource uniform, ScreenSize screen)
    : data_(std::move(data)), uniform_(std::move(uniform)), screen_(screen) {
    // The initial state must exist before place_prompt_row, which positions controls within it.
    form_ = initial_form_state();
    // The declaration is fixed text the engine always takes.
    open_script_context(script_);
    task_ = ColumnTask{};
    place_prompt_row(form_, screen_);
}

std::string bounded_text(std::string text, int max_characters) {
    // Cuts at a character boundary, so a Cyrillic letter of two bytes is kept whole or dropped,
    // not split.
    return std::string(host::utf8_prefix(text, static_cast<std::size_t>(max_characters)));
}

void ColumnExercise::set_surname(std::string text) {
    form_.text1.text = bounded_text(std::move(text), form_.text1.max_length);
}

Reaction ColumnExercise::confirm_surname() {
    Reaction reaction;
    // A second confirmation must not run the steps below, since they append to lists and captions.
    if (task_shown()) return reaction;
    // An empty surname changes nothing, so a later surname starts from clean lists.
    if (form_.text1.text.empty()) {
        reaction.messages.emplace_back(kSurnameMissing);
        form_.focus = FocusTarget::Text1;
        return reaction;
    }
    // Counted from zero; the message below adds one, so variant 0 is reported as 1.
    const int variant = variant_number(form_.text1.text);
    for (int i = 0; i < 2; ++i) {
        // Both codes are checked here because fill_group_controls and write_instruction
        // dereference the result of group_kind without a test.
        if (!group_kind(data_.groups.code(i, variant))) {
            reaction.messages.push_back(
                DataError{(data_.folder / kVariantGroupsFile).string(),
                          "нет кода группы для варианта " + std::to_string(variant + 1) + "."}
                    .message());
            reaction.stop = true;
            return reaction;
        }
    }
    if (const auto error = data_.check_pictures ? check_scheme_picture(data_.folder, variant)
                                                : std::optional<DataError>()) {
        reaction.messages.push_back(error->message());
        reaction.stop = true;
        return reaction;
    }
    // Assigned after the checks, so a stop leaves the variant and the form as they were.
    variant_ = variant;
    form_.picture1 = (data_.folder / scheme_picture_path(variant_)).string();
    for (int i = 0; i < 2; ++i) fill_group_controls(i, code(i));
    write_instruction();
    for (int i = 0; i < 2; ++i) {
        // Hidden before select_initial_entries runs, because that skips lists that are not
        // visible.
        if (code_above_angles(code(i))) {
            form_.groups[i].label7.visible = false;
            form_.groups[i].combo2.visible = false;
            centre_profile_list(form_.groups[i]);
        }
    }

    place_task_stack(form_, screen_);
    form_.label1.visible = form_.text1.visible = form_.command1.visible = false;
    form_.frame1.visible = form_.frame3.visible = true;

    // The captions below are made from these values, so the drawing comes first.
    draw_task_values(task_, uniform_);
    form_.label10.caption = load_caption(task_);
    form_.label11.caption = length_caption(task_);
    form_.label12.caption = length_coefficient_caption(task_);
    form_.label13.caption = required_area_caption(task_);
    form_.frame5.visible = true;

    select_initial_entries(reaction);
    return reaction;
}

// Appends to the lists without clearing them, so it must run once per group on empty lists. Strips
// swap the lists for two entry boxes.
void ColumnExercise::fill_group_controls(int i, char group_code) {
    ProfileGroupControls& g = form_.groups[i];
    const ProfileTables& t = data_.tables;
    switch (group_kind(group_code)->kind) {
        case ProfileKind::Strips:
            g.label6.caption = "Высота";
            g.label7.caption = "Ширина";
            g.combo1.visible = g.combo2.visible = false;
            g.text2.visible = g.text3.visible = true;
            break;
        case ProfileKind::Angles:
            for (std::size_t k = 0; k < t.angles.size(); ++k) {
                // Neighbouring records with the same b give one entry: b values 50, 50, 63 give 50
                // and 63. The table must keep equal values together, or one would be listed twice.
                if (k == 0 || t.angles[k].b != t.angles[k - 1].b) {
                    g.combo1.items.push_back(t.angles[k].b);
                }
            }
            break;
        case ProfileKind::IBeams:
            // One entry per record, so the position in the list is also the position in the table.
            for (const IBeamRecord& r : t.ibeams) g.combo1.items.push_back(r.number);
            break;
        case ProfileKind::Channels:
            for (const ChannelRecord& r : t.channels) g.combo1.items.push_back(r.number);
            break;
    }
}

void ColumnExercise::write_instruction() {
    const GroupKind first = *group_kind(code(0));
    const GroupKind second = *group_kind(code(1));
    // With different codes the frames are captioned by kind, to match the (0) and (1) in the
    // instruction; with equal codes the kind would not tell them apart.
    if (code(0) != code(1)) {
        form_.label5.caption = "На схеме нужно выделить группу " +
                               std::string(first.genitive_plural) + "(0) и группу " +
                               std::string(second.genitive_plural) + "(1).";
        form_.groups[0].frame4.caption += " (" + std::string(first.nominative_plural) + ")";
        form_.groups[1].frame4.caption += " (" + std::string(second.nominative_plural) + ")";
    } else {
        form_.label5.caption =
            "На схеме нужно выделить две группы " + std::string(first.genitive_plural);
    }
}

void ColumnExercise::select_initial_entries(Reaction& reaction) {
    // The second entry where a list has two; a shorter list selects what it has.
    const auto entry_to_select = [](const ComboBox& list) {
        // An empty list gives -1, which the tests below reject; one entry gives 0, two or more
        // give 1.
        return list.items.size() >= 2 ? 1 : static_cast<int>(list.items.size()) - 1;
    };
    const auto merge = [&reaction](Reaction more) {
        for (auto& m : more.messages) reaction.messages.push_back(std::move(m));
    };
    for (int i = 0; i < 2; ++i) {
        const ProfileGroupControls& g = form_.groups[i];
        if (g.combo1.visible && entry_to_select(g.combo1) >= 0) {
            merge(choose_profile(i, entry_to_select(g.combo1)));
        }
        // Read after the profile is chosen, because nothing earlier in the setup fills the
        // thickness list; g refers to the live state and sees the change.
        if (g.combo2.visible && entry_to_select(g.combo2) >= 0) {
            merge(choose_thickness(i, entry_to_select(g.combo2)));
        }
    }
}

}  // namespace buckra
