// The turtle-drawing language of the emulated screen.

#include <algorithm>
#include <cctype>
#include <optional>

#include "screen.h"

namespace inermo::screen {
namespace {

// Larger numbers are clamped: every move beyond this leaves the screen anyway.
constexpr int kNumberLimit = 32767;

// A forward-only cursor over the command text: a read moves pos_ past what it accepts and stops at
// the first character it can't use, which the loop in draw() then takes as the next command. It
// holds only a view, so the text must outlive the reader.
class CommandReader {
  public:
    explicit CommandReader(std::string_view text) : text_(text) {}

    bool done() {
        skip_blanks();
        return pos_ >= text_.size();
    }
    // Has no bounds check, so call it only after done() has returned false; done() has also
    // skipped the blanks. The cast keeps toupper defined for bytes above 127.
    char next_letter() {
        return static_cast<char>(std::toupper(static_cast<unsigned char>(text_[pos_++])));
    }

    std::optional<int> unsigned_number() {
        skip_blanks();
        if (pos_ >= text_.size() || !std::isdigit(static_cast<unsigned char>(text_[pos_]))) {
            return std::nullopt;
        }
        // Blanks inside a number are skipped: "D 1 0" moves 10.
        int value = 0;
        while (pos_ < text_.size()) {
            const char c = text_[pos_];
            if (std::isdigit(static_cast<unsigned char>(c))) {
                // Clamping at each digit keeps the sum at 32767 * 10 + 9 = 327679 at most, so a
                // digit string of whatever length can't overflow int.
                value = std::min(kNumberLimit, value * 10 + (c - '0'));
            } else if (c != ' ') {
                // A semicolon ends a number although skip_blanks passes over it: "D1;0" moves 1,
                // and the stray 0 is then skipped as an unknown command.
                break;
            }
            ++pos_;
        }
        return value;
    }

    // A number with an optional "+" or "-"; signed tells whether one was written.
    std::optional<int> signed_number(bool& has_sign) {
        skip_blanks();
        has_sign = false;
        int sign = 1;
        if (pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-')) {
            has_sign = true;
            sign = text_[pos_] == '-' ? -1 : 1;
            ++pos_;
        }
        // Blanks may stand between sign and digits, so "- 5" reads as -5. A sign with no digits
        // after it stays consumed.
        const auto n = unsigned_number();
        if (!n) return std::nullopt;
        return sign * *n;
    }

    bool comma() {
        skip_blanks();
        if (pos_ < text_.size() && text_[pos_] == ',') {
            ++pos_;
            return true;
        }
        return false;
    }

  private:
    void skip_blanks() {
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == ';')) ++pos_;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

struct Step {
    int dx;
    int dy;
};

// Rows are counted downwards, so up is a negative dy. The diagonals E, F, G and H go the full
// count along both axes.
std::optional<Step> direction(char letter) {
    switch (letter) {
        case 'U':
            return Step{0, -1};
        case 'D':
            return Step{0, 1};
        case 'L':
            return Step{-1, 0};
        case 'R':
            return Step{1, 0};
        case 'E':
            return Step{1, -1};
        case 'F':
            return Step{1, 1};
        case 'G':
            return Step{-1, 1};
        case 'H':
            return Step{-1, -1};
        default:
            return std::nullopt;
    }
}

}  // namespace

void Screen::draw(std::string_view commands) {
    std::lock_guard lock(mutex_);
    CommandReader reader(commands);
    // Moves work on this copy; last_ gets the final position once the whole string is done.
    PixelPoint position = last_;
    bool no_draw = false;
    bool come_back = false;
    auto move_to = [&](PixelPoint target) {
        // Kept within the 16-bit range of every other coordinate, however many moves add up.
        target.x = std::clamp(target.x, -kNumberLimit, kNumberLimit);
        target.y = std::clamp(target.y, -kNumberLimit, kNumberLimit);
        // The line must start from the old position, so it is drawn before position changes. B and
        // N hold for one completed move; a dropped M leaves them set for the next.
        if (!no_draw) line_pixels_locked(position, target, drawing_colour_);
        if (!come_back) position = target;
        no_draw = false;
        come_back = false;
    };
    while (!reader.done()) {
        const char letter = reader.next_letter();
        if (const auto step = direction(letter)) {
            const int n = reader.unsigned_number().value_or(1);
            move_to({position.x + step->dx * n, position.y + step->dy * n});
        } else if (letter == 'M') {
            bool relative = false;
            bool y_sign = false;
            const auto x = reader.signed_number(relative);
            // What was read is not given back: in "M10 D5" the 10 is lost and D5 still runs.
            if (!x || !reader.comma()) continue;  // a broken move is dropped
            const auto y = reader.signed_number(y_sign);
            if (!y) continue;
            // Only the sign before x makes a move relative. From 100,100 "M+10,5" goes to 110,105,
            // while "M10,-5" goes to the absolute point 10,-5.
            move_to(relative ? PixelPoint{position.x + *x, position.y + *y} : PixelPoint{*x, *y});
        } else if (letter == 'B') {
            no_draw = true;
        } else if (letter == 'N') {
            come_back = true;
        } else if (letter == 'C') {
            if (const auto colour = reader.unsigned_number()) {
                // The mask keeps the 16 colours in range, so C17 selects 1. The colour is a member
                // and outlasts this call.
                drawing_colour_ = static_cast<std::uint8_t>(*colour & 0x0F);
            }
        }
        // Any other character is skipped.
    }
    last_ = position;
    touch();
}

}  // namespace inermo::screen
