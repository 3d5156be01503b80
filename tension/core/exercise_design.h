#pragma once

#include <span>
#include <string>
#include <string_view>

#include "exercise_run.h"

namespace tensiq {

// The screens are designed in pixels of a 96 dpi display: 798 × 606 for the
// rules and exercise screens.
inline constexpr int kDesignWidth = 798;
inline constexpr int kDesignHeight = 606;

struct DesignPlace {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const DesignPlace&, const DesignPlace&) = default;
};

// The type of a control: points of a 96 dpi display, bold unless said otherwise.
struct FontLook {
    double points = 8;
    bool bold = true;
    bool italic = false;
    bool underline = false;
    bool serif = false;
};

enum class ControlKind {
    label,      // a fixed caption
    cell,       // a one-line read-only box: a caption box, a result, a number
    text_area,  // a read-only box of several lines
    input,      // the input field "Поле для ввода"
    button,
    rule,     // a black line one pixel wide
    picture,  // the scheme picture or the force diagram, at its own size
};

enum class Colours {
    standard,      // black on the control's usual background
    red,           // red text on the screen's green
    red_on_white,  // red text on white
    grey,          // the grey surname box
    on_green,      // a box without frame on the screen's green
};

enum class Alignment { left, centre, right };

// What a control shows of the run's state; `fixed` is its design text only.
enum class Shows {
    fixed,
    message,
    input,
    surname_button,
    answer_button,
    exit_button,
    question_caption,
    question_number,
    surname,
    error_count,
    verdict,
    scheme_picture,
    force_diagram,
    equation,  // the results cells from here on belong to a segment
    near_formula,
    far_formula,
    near_value,
    far_value,
    largest_force,
    area_formula,
    free_end_elongation,
};

struct DesignControl {
    std::string_view name;  // the design's control name, as Text9 or Label32
    ControlKind kind = ControlKind::label;
    DesignPlace place;  // a picture takes only the top left corner
    std::string_view text;
    FontLook font;
    Colours colours = Colours::standard;
    Alignment alignment = Alignment::left;
    Shows shows = Shows::fixed;
    int segment = 0;  // 1..3 for the results cells
};

// Every control of the exercise screen, in the order the window builds them.
std::span<const DesignControl> exercise_design();

// The control of that name; nullptr for a name the design does not have.
const DesignControl* design_control(std::string_view name);

// The text a control that shows the state holds now (its design text for the others).
std::string shown_text(const DesignControl& control, const ExerciseScreen& state);

// Whether the control is on the screen now.
bool shown(const DesignControl& control, const ExerciseScreen& state);

// The longest texts the fields take, typed or pasted: a formula of the longest
// grid the evaluator reads (23 names, 68 characters, and two bracket groups of 36)
// with room to spare, and a surname as long as a real one gets.
inline constexpr int kAnswerFieldLimit = 300;
inline constexpr int kSurnameLimit = 60;

// The bound of the input field now: the surname's until a scheme is chosen.
int input_limit(const ExerciseScreen& state);

}  // namespace tensiq
