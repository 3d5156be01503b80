// What a profile choice and a typed strip size define in the script context.
#include <algorithm>

#include "column_exercise.h"
#include "digit_filter.h"
#include "number_text.h"
#include "utf8.h"

namespace buckra {
namespace {

// The profile's height: its number without a trailing letter "а" (or "б").
std::string profile_height(const std::string& number, bool with_b) {
    const bool lettered =
        number.find("а") != std::string::npos || (with_b && number.find("б") != std::string::npos);
    if (!lettered) return number;
    std::u32string chars = host::utf8_to_u32(number);
    chars.pop_back();
    return host::u32_to_utf8(chars);
}

// Thicknesses written as ".8" are listed as "0.8".
std::string listed_thickness(const std::string& d) {
    return d.starts_with('.') ? "0" + d : d;
}

std::string indexed(const char* name, int group) {
    return std::string(name) + "(" + std::to_string(group) + ")=";
}

void merge(Reaction& into, Reaction more) {
    for (auto& m : more.messages) into.messages.push_back(std::move(m));
    into.stop = into.stop || more.stop;
}

}  // namespace

void ColumnExercise::define(const std::string& definition, Reaction& reaction) {
    if (!script_.add_code(definition)) return;
    // One message for all the refused values of one choice.
    static const std::string kPrefix = "Ошибка в данных профиля: ";
    for (std::string& message : reaction.messages) {
        if (message.starts_with(kPrefix)) {
            message.append(", ").append(definition);
            return;
        }
    }
    reaction.messages.push_back(kPrefix + definition);
}

Reaction ColumnExercise::choose_profile(int i, int index) {
    Reaction reaction;
    ProfileGroupControls& g = form_.groups.at(i);
    if (index < 0 || index >= static_cast<int>(g.combo1.items.size())) return reaction;
    g.combo1.selected = index;
    g.combo2.items.clear();
    g.combo2.selected = -1;
    const std::string shown = g.combo1.shown();
    const ProfileTables& t = data_.tables;
    switch (group_kind(code(i))->kind) {
        case ProfileKind::IBeams:
            for (const IBeamRecord& r : t.ibeams) {
                if (r.number != shown) continue;
                for (const auto& [name, value] : {std::pair{"b", r.b},
                                                  {"d", r.d},
                                                  {"t", r.t},
                                                  {"f", r.f},
                                                  {"j1", r.j1},
                                                  {"j2", r.j2},
                                                  {"h", profile_height(r.number, true)}}) {
                    define(indexed(name, i) + value, reaction);
                }
            }
            break;
        case ProfileKind::Channels:
            for (const ChannelRecord& r : t.channels) {
                if (r.number != shown) continue;
                for (const auto& [name, value] : {std::pair{"b", r.b},
                                                  {"d", r.d},
                                                  {"t", r.t},
                                                  {"f", r.f},
                                                  {"z", r.z},
                                                  {"j1", r.j1},
                                                  {"j2", r.j2},
                                                  {"h", profile_height(r.number, false)}}) {
                    define(indexed(name, i) + value, reaction);
                }
            }
            break;
        case ProfileKind::Angles:
            for (const AngleRecord& r : t.angles) {
                if (r.b == shown) g.combo2.items.push_back(listed_thickness(r.d));
            }
            if (!g.combo2.items.empty()) merge(reaction, choose_thickness(i, 0));
            break;
        case ProfileKind::Strips:
            break;
    }
    merge(reaction, recalculate());
    return reaction;
}

Reaction ColumnExercise::choose_thickness(int i, int index) {
    Reaction reaction;
    ProfileGroupControls& g = form_.groups.at(i);
    if (index < 0 || index >= static_cast<int>(g.combo2.items.size())) return reaction;
    g.combo2.selected = index;
    for (const AngleRecord& r : data_.tables.angles) {
        if (r.b != g.combo1.shown() || listed_thickness(r.d) != g.combo2.shown()) continue;
        for (const auto& [name, value] :
             {std::pair{"b", r.b}, {"d", r.d}, {"f", r.f}, {"j1", r.j1}, {"z", r.z}}) {
            define(indexed(name, i) + value, reaction);
        }
    }
    merge(reaction, recalculate());
    return reaction;
}

void ColumnExercise::define_strip(int i, bool height, Reaction& reaction) {
    const ProfileGroupControls& g = form_.groups[i];
    const std::string index = std::string("(").append(number_text(i)).append(")=");
    const std::string& typed = height ? g.text2.text : g.text3.text;
    const std::string name = height ? "h" : "b";
    // A text the engine cannot read as a number (".", "1.2.3") defines the
    // number the area is computed from, so h, b and f stay consistent.
    if (script_.add_code(name + index + typed)) {
        define(name + index + number_text(leading_number_value(typed)).substr(1), reaction);
    }
    const double h = height_linked_[i] ? leading_number_value(g.text2.text) : 0;
    const double b = width_linked_[i] ? leading_number_value(g.text3.text) : 0;
    define("f" + index + number_text(h * b), reaction);
}

Reaction ColumnExercise::change_strip(int i, bool height, std::string text, int caret) {
    Reaction reaction;
    if (!task_shown()) return reaction;
    TextBox& box = height ? form_.groups.at(i).text2 : form_.groups.at(i).text3;
    std::u32string chars = host::utf8_to_u32(text);
    if (chars.size() > static_cast<std::size_t>(kStripBoxLength)) {
        chars.resize(kStripBoxLength);
        text = host::u32_to_utf8(chars);
        caret = std::min(caret, kStripBoxLength);
    }
    const FilteredText filtered = digit_filter_settled(text, caret, kStripAllowed);
    box.text = filtered.text;
    box.caret = filtered.caret;
    if (!box.text.empty()) {
        (height ? height_linked_ : width_linked_)[i] = true;
        define_strip(i, height, reaction);
    }
    merge(reaction, recalculate());
    return reaction;
}

Reaction ColumnExercise::leave_strip(int i, bool height) {
    const TextBox& box = height ? form_.groups.at(i).text2 : form_.groups.at(i).text3;
    const std::string tidy = number_text(leading_number_value(box.text)).substr(1);
    if (tidy == box.text) return {};
    // Text set by the program puts the caret at the start.
    return change_strip(i, height, tidy, 0);
}

Reaction ColumnExercise::change_strip_height(int i, std::string text, int caret) {
    return change_strip(i, true, std::move(text), caret);
}
Reaction ColumnExercise::change_strip_width(int i, std::string text, int caret) {
    return change_strip(i, false, std::move(text), caret);
}
Reaction ColumnExercise::leave_strip_height(int i) {
    return leave_strip(i, true);
}
Reaction ColumnExercise::leave_strip_width(int i) {
    return leave_strip(i, false);
}

}  // namespace buckra
