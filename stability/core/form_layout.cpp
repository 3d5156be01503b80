#include "form_layout.h"

namespace buckra {
namespace {
constexpr int kFrame1Height = 2775;
constexpr int kFrame3Height = 3135;
constexpr int kFrame5Height = 1095;
constexpr int kFrameWidth = 8535;
constexpr int kGroupFrameHeight = 1335;
constexpr int kComboHeight = 315;

constexpr const char* kRowPrefixes[kFormulaRows] = {"C=", "C1=", "F=", "I1=", "I2="};
}  // namespace

Form1State initial_form_state() {
    Form1State f;
    f.label1 = {"Введите фамилию:", true, {0, 0, 1815, 285}};
    f.text1 = {"", true, 0, kSurnameLength, {0, 0, 1695, 285}};
    f.command1 = {"->", true, true, {0, 0, 495, 285}};
    f.command10 = {"Выход", true, true, {0, 0, 735, 285}};

    f.frame1 = {"Данные", false, {0, 0, kFrameWidth, kFrame1Height}};
    f.label10.place = {120, 240, 2055, 255};
    f.label11.place = {2400, 240, 2055, 255};
    f.label12.place = {4680, 240, 3735, 255};
    f.label13.place = {2400, 480, 6015, 255};
    f.label5.place = {2400, 720, 6015, 375};
    f.picture1_place = {120, 673, 0, 0};
    for (int i = 0; i < 2; ++i) {
        ProfileGroupControls& g = f.groups[i];
        g.frame4 = {i == 0 ? "Группа 1" : "Группа 2",
                    true,
                    {i == 0 ? 2280 : 5400, 1320, 3015, kGroupFrameHeight}};
        g.label6 = {"Профиль", true, {120, 360, 1095, 375}};
        g.label7 = {"Толщина", true, {120, 840, 1095, 375}};
        g.combo1.place = {2160, 360, 735, kComboHeight};
        g.combo2.place = {2160, 840, 735, kComboHeight};
        g.text2 = {"0", false, 0, kStripBoxLength, {2160, 360, 615, 285}};
        g.text3 = {"0", false, 0, kStripBoxLength, {2160, 840, 615, 285}};
    }

    f.frame3 = {"Формулы", false, {0, 0, kFrameWidth, kFrame3Height}};
    for (int r = 0; r < kFormulaRows; ++r) {
        const int top = 360 + 480 * r;
        f.rows[r].label4 = {kRowPrefixes[r], true, {120, top, 5895, 255}};
        f.rows[r].text4 = {"", false, 0, kFormulaLength, {120, top - 15, 7300, 285}};
        f.rows[r].command8 = {"Edit", true, true, {7800, top, 615, 255}};
    }
    f.label8 = {"", false, {120, 2640, 6615, 375}};

    f.frame5 = {"Помощь", false, {0, 0, kFrameWidth, kFrame5Height}};
    f.label9 = {
        "Для ввода формул С, С1, F, I1 и I2 нажмите кнопку Edit. Все выражения следует  "
        "вводить соблюдая синтаксис языка Бейсик",
        true,
        {120, 360, 8175, 495}};
    f.focus = FocusTarget::Text1;
    return f;
}

void place_prompt_row(Form1State& f, ScreenSize screen) {
    const int top = (screen.height - f.label1.place.height - 500) / 2;
    const int widths = f.label1.place.width + f.text1.place.width + f.command1.place.width +
                       f.command10.place.width;
    f.label1.place.top = f.text1.place.top = f.command1.place.top = f.command10.place.top = top;
    f.label1.place.left = (screen.width - widths) / 2;
    f.text1.place.left = f.label1.place.left + f.label1.place.width;
    f.command1.place.left = f.text1.place.left + f.text1.place.width + 100;
    f.command10.place.left = f.command1.place.left + f.command1.place.width + 100;
}

void place_task_stack(Form1State& f, ScreenSize screen) {
    const int left = (screen.width - f.frame1.place.width) / 2;
    f.frame1.place.left = f.frame3.place.left = f.frame5.place.left = left;
    f.frame1.place.top =
        (screen.height - f.frame1.place.height - f.frame3.place.height - f.frame5.place.height) / 2;
    f.frame3.place.top = f.frame1.place.top + f.frame1.place.height;
    f.frame5.place.top = f.frame3.place.top + f.frame3.place.height;
    f.command10.place.left = left + f.frame1.place.width - f.command10.place.width;
    f.command10.place.top = f.frame1.place.top - f.command10.place.height;
}

void centre_profile_list(ProfileGroupControls& g) {
    const int top = (g.frame4.place.height - g.combo1.place.height) / 2;
    g.label6.place.top = top;
    g.combo1.place.top = top;
}

}  // namespace buckra
