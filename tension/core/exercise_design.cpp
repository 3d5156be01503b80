#include "exercise_design.h"

#include <array>
#include <vector>

namespace tensiq {
namespace {

constexpr FontLook kBold{};
constexpr FontLook kPlain{8, false};

using K = ControlKind;
using C = Colours;
using A = Alignment;
using S = Shows;

// The upper half and the right-hand column. "Вопрос № :" and its box stand in
// front of the scheme picture right of the fixed end's hatching (which reaches
// x = 633 of the screen), so that no drawing runs through them.
// clang-format off
constexpr DesignControl kUpperControls[] = {
    {"Text9",    K::text_area, {0, 8, 777, 41},    {},                                  kBold,           C::standard,     A::left,   S::message},
    {"Label34",  K::label,     {0, 56, 97, 15},    " Поле для ввода",                   kBold,           C::red_on_white, A::left,   S::fixed},
    {"Label21",  K::label,     {136, 56, 662, 15}, "ВНИМАНИЕ! ФОРМУЛЫ ВВОДЯТСЯ ТОЛЬКО В СИМВОЛЬНОМ ВИДЕ, БЕЗ ИСПОЛЬЗОВАНИЯ ЧИСЛОВЫХ КОНСТАНТ",
                                                                                         kBold,           C::red,          A::left,   S::fixed},
    {"Text8",    K::input,     {0, 72, 657, 41},   {},                                  {12, false},     C::standard,     A::left,   S::input},
    {"Command3", K::button,    {664, 72, 97, 41},  "Ввести фамилию",                    kBold,           C::standard,     A::centre, S::surname_button},
    {"Command2", K::button,    {664, 72, 97, 41},  "Для ввода нажмите Enter",           kBold,           C::standard,     A::centre, S::answer_button},
    {"Pic1",     K::picture,   {8, 120, 0, 0},     {},                                  kBold,           C::standard,     A::left,   S::scheme_picture},
    {"Label32",  K::label,     {636, 160, 74, 33}, "Вопрос № :",                        {10, true},      C::standard,     A::left,   S::question_caption},
    {"Text11",   K::cell,      {712, 160, 49, 33}, {},                                  {16, true},      C::standard,     A::centre, S::question_number},
    {"Text10",   K::cell,      {8, 288, 137, 24},  {},                                  kBold,           C::grey,         A::centre, S::surname},
    {"Line1",    K::rule,      {0, 320, kDesignWidth, 1}, {},                           kBold,           C::standard,     A::left,   S::fixed},
    {"Line2",    K::rule,      {680, 320, 1, kDesignHeight - 320}, {},                  kBold,           C::standard,     A::left,   S::fixed},
    {"Label20",  K::label,     {688, 320, 108, 30}, "КОЛИЧЕСТВО ОШИБОК :",              kBold,           C::red,          A::left,   S::fixed},
    {"Text5",    K::cell,      {728, 360, 41, 38}, {},                                  {24, false},     C::standard,     A::centre, S::error_count},
    {"Text13",   K::cell,      {688, 400, 105, 22}, "РЕЗУЛЬТАТ :",                      kBold,           C::red_on_white, A::left,   S::fixed},
    {"Text12",   K::text_area, {688, 424, 105, 57}, {},                                 kBold,           C::standard,     A::left,   S::verdict},
    {"Command1", K::button,    {688, 544, 97, 41}, "Выход",                             kBold,           C::standard,     A::centre, S::exit_button},
};

// The results area: the table's twips of the design divided by 15.
constexpr int kRow = 24;
constexpr std::array<int, 3> kColumnLeft = {56, 216, 384};
constexpr std::array<int, 3> kColumnWidth = {160, 168, 168};

constexpr DesignControl kResultCaptions[] = {
    {"Text38",  K::cell,    {56, 320, 160, kRow},  "      Первый участок", kBold, C::standard, A::left, S::fixed},
    {"Text39",  K::cell,    {216, 320, 168, kRow}, "      Второй участок", kBold, C::standard, A::left, S::fixed},
    {"Text40",  K::cell,    {384, 320, 168, kRow}, "      Третий участок", kBold, C::standard, A::left, S::fixed},
    {"Text41",  K::cell,    {0, 344, 56, kRow},    "N",                    kBold, C::standard, A::left, S::fixed},
    {"Text42",  K::cell,    {0, 368, 56, kRow},    "Nлевый",               kBold, C::standard, A::left, S::fixed},
    {"Text43",  K::cell,    {0, 392, 56, kRow},    "Nправый",              kBold, C::standard, A::left, S::fixed},
    {"Text45",  K::cell,    {0, 440, 56, kRow},    " Эпюра N",             kBold, C::standard, A::left, S::fixed},
    {"Pic2",    K::picture, {56, 440, 0, 0},       {},                     kBold, C::standard, A::left, S::force_diagram},
    {"Text440", K::cell,    {32, 496, 24, 20},     " 0",                   kBold, C::on_green, A::left, S::fixed},
    {"Text44",  K::cell,    {544, 496, 24, 20},    " 0",                   kBold, C::on_green, A::left, S::fixed},
    {"Text46",  K::cell,    {0, 576, 232, kRow},   "Удлинение свободного конца, см", kBold, C::standard, A::left, S::fixed},
    {"Text50",  K::cell,    {232, 576, 200, kRow}, {},                     kPlain, C::standard, A::left, S::free_end_elongation},
};

// Per segment: the cell names of the rows N, Nлевый, Nправый, the two value
// cells, the largest force and the area, and the captions of the last two.
struct SegmentNames {
    std::string_view equation, near_formula, far_formula, near_value, far_value, largest, area;
    std::string_view largest_label, largest_caption, area_label, area_caption;
};
constexpr std::array<SegmentNames, 3> kSegmentNames = {{
    {"Text14", "Text15", "Text16", "Text29", "Text30", "Text17", "Text18", "Label36", "N1MAX =", "Label37", " F1="},
    {"Text19", "Text20", "Text21", "Text31", "Text32", "Text22", "Text23", "Label39", "N2MAX =", "Label38", " F2="},
    {"Text24", "Text25", "Text26", "Text33", "Text34", "Text27", "Text28", "Label45", "N3MAX =", "Label46", " F3="},
}};
// clang-format on

std::vector<DesignControl> build_design() {
    std::vector<DesignControl> controls(std::begin(kUpperControls), std::end(kUpperControls));
    controls.insert(controls.end(), std::begin(kResultCaptions), std::end(kResultCaptions));
    for (int segment = 1; segment <= 3; ++segment) {
        const auto k = static_cast<std::size_t>(segment - 1);
        const SegmentNames& n = kSegmentNames[k];
        const int left = kColumnLeft[k];
        const int width = kColumnWidth[k];
        const auto cell = [&](std::string_view name, DesignPlace place, Shows shows,
                              Alignment alignment = Alignment::left) {
            controls.push_back(
                {name, K::cell, place, {}, kPlain, C::standard, alignment, shows, segment});
        };
        cell(n.equation, {left, 344, width, kRow}, S::equation);
        cell(n.near_formula, {left, 368, width, kRow}, S::near_formula);
        cell(n.far_formula, {left, 392, width, kRow}, S::far_formula);
        cell(n.near_value, {left, 416, width / 2, kRow}, S::near_value);
        cell(n.far_value, {left + width / 2, 416, width - width / 2, kRow}, S::far_value, A::right);
        const int top = 344 + 2 * kRow * (segment - 1);
        controls.push_back({n.largest_label,
                            K::label,
                            {552, top, 48, kRow},
                            n.largest_caption,
                            kBold,
                            C::standard,
                            A::left,
                            S::fixed,
                            segment});
        cell(n.largest, {600, top, 80, kRow}, S::largest_force);
        controls.push_back({n.area_label,
                            K::label,
                            {552, top + kRow, 48, kRow},
                            n.area_caption,
                            kBold,
                            C::standard,
                            A::left,
                            S::fixed,
                            segment});
        cell(n.area, {600, top + kRow, 80, kRow}, S::area_formula);
    }
    return controls;
}

std::size_t segment_index(const DesignControl& control) {
    return control.segment >= 1 && control.segment <= 3
               ? static_cast<std::size_t>(control.segment - 1)
               : 0;
}

}  // namespace

std::span<const DesignControl> exercise_design() {
    static const std::vector<DesignControl> design = build_design();
    return design;
}

const DesignControl* design_control(std::string_view name) {
    for (const DesignControl& control : exercise_design()) {
        if (control.name == name) return &control;
    }
    return nullptr;
}

std::string shown_text(const DesignControl& control, const ExerciseScreen& state) {
    const ResultsTable& r = state.results;
    const std::size_t k = segment_index(control);
    switch (control.shows) {
        case S::message:
            return state.message;
        case S::input:
            return state.input;
        case S::question_number:
            return state.question_number;
        case S::surname:
            return state.surname;
        case S::error_count:
            return state.error_count;
        case S::verdict:
            return state.verdict;
        case S::equation:
            return r.equation[k];
        case S::near_formula:
            return r.near_formula[k];
        case S::far_formula:
            return r.far_formula[k];
        case S::near_value:
            return r.near_value[k];
        case S::far_value:
            return r.far_value[k];
        case S::largest_force:
            return r.largest_force[k];
        case S::area_formula:
            return r.area_formula[k];
        case S::free_end_elongation:
            return r.free_end_elongation;
        case S::fixed:
        case S::surname_button:
        case S::answer_button:
        case S::exit_button:
        case S::question_caption:
        case S::scheme_picture:
        case S::force_diagram:
            break;
    }
    return std::string(control.text);
}

bool shown(const DesignControl& control, const ExerciseScreen& state) {
    switch (control.shows) {
        case S::surname_button:
            return state.surname_button_visible;
        case S::answer_button:
            return state.answer_button_visible;
        case S::question_caption:
        case S::question_number:
            return state.question_number_visible;
        default:
            return true;
    }
}

int input_limit(const ExerciseScreen& state) {
    return state.answer_button_visible ? kAnswerFieldLimit : kSurnameLimit;
}

}  // namespace tensiq
