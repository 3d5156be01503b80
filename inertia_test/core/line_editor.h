#pragma once

#include <string>
#include <string_view>

#include "key_source.h"

namespace inermo::screen {
class Screen;
}

namespace inermo {

inline constexpr std::size_t kLineLimit = 60;

// The formula line being edited: insert-only, with the cursor on the character that an inserted
// one pushes to the right (0-based here: 0 to text.size()).
struct EditLine {
    std::string text;
    std::size_t cursor = 0;
};

enum class EditOutcome { kContinue, kEnter, kEscape };

bool is_admitted(char c);

// Applies one key of the read-key operation to the line.
EditOutcome apply_key(EditLine& line, const screen::Key& key);

// Shows "^" for 100 polls and a blank for the next 100: the caret blinks at the polling rate.
class CaretBlink {
  public:
    // Advances by one poll; true while the caret shows.
    bool step();
    bool visible() const { return step_ == 1; }
    // Polls left before the caret switches.
    int polls_until_switch() const { return step_ == 1 ? limit_ - counter_ : counter_ - limit_; }

  private:
    int counter_ = 0;
    int step_ = 1;
    int limit_ = 100;
};

// Edits the text at row, column behind the prompt until Enter; Esc ends the program. Returns the
// text as typed (the caller substitutes the letters). The keys are the ones the screen reads:
// between two switches of the caret the empty polls wait as one, ended early by a key.
std::string edit_line(screen::Screen& screen, screen::KeySource& keys, std::string text,
                      std::string_view prompt, int row, int column);

// The keys and the marking rules, over the title screen's frame; returns after Space.
void show_help_screen(screen::Screen& screen);

}  // namespace inermo
