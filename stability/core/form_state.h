// Everything that Form1 shows, as plain data: captions, texts, list
// contents and selections, what is shown and enabled, and where the movable
// controls stand (in twips). The screen copies this state into its widgets
// and forwards the student's events to ColumnExercise.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace buckra {

// A place in twips inside the control's container.
struct Place {
    int left = 0, top = 0, width = 0, height = 0;
};

struct Label {
    std::string caption;
    bool visible = true;
    Place place;
};

struct Button {
    std::string caption;
    bool visible = true;
    bool enabled = true;
    Place place;
};

struct TextBox {
    std::string text;  // UTF-8
    bool visible = true;
    int caret = 0;       // characters before the caret
    int max_length = 0;  // characters the box takes, typed or pasted
    Place place;
};

struct ComboBox {
    std::vector<std::string> items;
    int selected = -1;
    bool visible = true;
    Place place;
    // The text the list shows: the selected entry, or "" when none is.
    std::string shown() const {
        return selected >= 0 && selected < static_cast<int>(items.size()) ? items[selected] : "";
    }
};

struct Frame {
    std::string caption;
    bool visible = true;
    Place place;
};

struct ProfileGroupControls {
    Frame frame4;
    Label label6, label7;
    ComboBox combo1, combo2;
    TextBox text2, text3;
};

struct FormulaRow {
    Label label4;
    TextBox text4;
    Button command8;
    // The value suffix (" =" + number text) the last evaluation appended to
    // the caption; only this is removed again, so a formula may hold "=".
    std::string value_suffix;
};

enum class FocusTarget { Text1, Text4, Picture1 };

inline constexpr int kFormulaRows = 5;
// The bounds of the text boxes, in characters: a strip size as the design has
// it, a surname with room to spare, a formula of a compound section several
// times over (the five of a section are 10 to 60 characters).
inline constexpr int kStripBoxLength = 5;
inline constexpr int kSurnameLength = 64;
inline constexpr int kFormulaLength = 255;

struct Form1State {
    // Prompt row
    Label label1;
    TextBox text1;
    Button command1, command10;

    // Task frame "Данные"
    Frame frame1;
    Label label10, label11, label12, label13, label5;
    std::string picture1;  // path of the shown scheme picture, empty before the surname
    Place picture1_place;  // left and top only: the picture sizes the box
    std::array<ProfileGroupControls, 2> groups;

    // "Формулы"
    Frame frame3;
    std::array<FormulaRow, kFormulaRows> rows;
    Label label8;

    // "Помощь"
    Frame frame5;
    Label label9;

    FocusTarget focus = FocusTarget::Text1;
    int focus_row = 0;  // the row whose Text4 has the focus
};

}  // namespace buckra
