#pragma once

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <mutex>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "clock.h"
#include "colours.h"
#include "key_source.h"
#include "random_fraction.h"

namespace inermo::screen {

inline constexpr int kWidth = 640;
inline constexpr int kHeight = 350;
inline constexpr int kTextColumns = 80;
inline constexpr int kTextRows = 25;
inline constexpr int kCellWidth = 8;
inline constexpr int kCellHeight = 14;
inline constexpr int kPrintZoneWidth = 14;

// Height of a circle over its width in pixels, so that it looks round on the 4:3 monitor.
inline constexpr double kCircleAspect = (4.0 / 3.0) * kHeight / kWidth;

// A point in the current coordinates: screen pixels, or world units while a world is set.
struct Point {
    double x = 0;
    double y = 0;
};

struct PixelPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

// Inclusive pixel rectangle of the screen.
struct PixelRect {
    int x1 = 0;
    int y1 = 0;
    int x2 = kWidth - 1;
    int y2 = kHeight - 1;
};

// World coordinates mapped onto a viewport: left/right onto its x1/x2, bottom/top onto its
// y2/y1, so that y grows upwards.
struct WorldRect {
    double left = 0;
    double bottom = 0;
    double right = 0;
    double top = 0;
};

enum class LineKind { kLine, kBox, kFilledBox };

// What follows a printed number: nothing, a line end, or a move to the next print zone.
enum class NumberEnd { kNone, kLineEnd, kNextZone };

using Pixels = std::array<std::uint8_t, kWidth * kHeight>;

// A copy of the framebuffer with the change count it belongs to.
struct Frame {
    Pixels pixels{};
    std::uint64_t version = 0;
};

// Told, on the drawing thread, after every operation that changed pixels: the smallest
// rectangle holding them. It runs with the screen's lock held, so it must not call back into the
// screen; a window only notes the rectangle and asks its own thread to repaint it.
using ChangeListener = std::function<void(const PixelRect& changed)>;

// Thrown by read_key when its key source has finished (window closed, script used up) and no key
// is waiting, so that the sequential test program unwinds instead of polling for ever.
struct InputClosed : std::runtime_error {
    InputClosed() : std::runtime_error("no more keys") {}
};

// Thrown by end_program: the test's way to stop at once from any depth.
struct ProgramEnd {};

// The emulated 640x350, 16-colour screen with its 80x25 text grid, drawing services, keyboard,
// time of day and random fractions. The test program drives it from one thread; another thread
// (the window) may read frames, the change count and the text grid at any time.
class Screen {
  public:
    Screen(KeySource& keys, const Clock& clock);
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    // --- state readable from any thread ---------------------------------------------------
    // Grows with every operation that changed a pixel or a text cell.
    std::uint64_t version() const { return version_.load(std::memory_order_acquire); }
    void copy_frame(Frame& out) const;
    // Copies only the pixels of the rectangle (clipped to the screen) into out.
    void copy_region(const PixelRect& region, Frame& out) const;
    Frame frame() const;
    // Replaces the change listener; an empty one stops the notices. Once this returns, the old
    // listener is not running and will not be called again.
    void set_change_listener(ChangeListener listener);
    std::uint8_t pixel(int x, int y) const;  // 0 outside the screen
    // Text grid, row 1-25, column 1-80.
    std::uint8_t cell_code(int row, int column) const;    // CP866 code, 32 outside
    std::uint8_t cell_colour(int row, int column) const;  // colour it was printed in
    std::string text_row(int row) const;                  // 80 cells as UTF-8
    std::string text_dump() const;  // 25 rows, trailing blanks cut, each ended by '\n'

    // --- text -----------------------------------------------------------------------------
    void set_graphics_mode();  // clear screen, whole-screen view, colours and last point reset
    void clear_screen();       // all pixels black, all cells blank, cursor to 1,1
    void set_text_colour(std::uint8_t colour);
    std::uint8_t text_colour() const;
    void locate(int row, int column);  // clamped to the grid
    int cursor_row() const;
    int cursor_column() const;  // 81 right after a character in column 80: the next one wraps
    // UTF-8 in, drawn as CP866 glyphs; wraps at column 80, scrolls the screen up below row 25.
    void print(std::string_view utf8, bool line_end = false);
    void println(std::string_view utf8) { print(utf8, true); }
    // Raw CP866 codes, for glyphs without a convenient UTF-8 form.
    void print_codes(std::string_view cp866, bool line_end = false);
    void print_number(float value, NumberEnd end = NumberEnd::kNone);
    void print_formatted(std::string_view format, std::span<const float> values,
                         bool line_end = false);
    void print_formatted(std::string_view format, std::initializer_list<float> values,
                         bool line_end = false) {
        print_formatted(format, std::span<const float>(values.begin(), values.size()), line_end);
    }

    // --- graphics (points in the current coordinates) --------------------------------------
    std::uint8_t drawing_colour() const;  // set by the turtle's C; 15 at start
    void set_drawing_colour(std::uint8_t colour);
    void pset(Point p, std::optional<std::uint8_t> colour = std::nullopt);
    void line(Point from, Point to, std::uint8_t colour, LineKind kind = LineKind::kLine);
    void box(Point from, Point to, std::uint8_t colour) { line(from, to, colour, LineKind::kBox); }
    // A filled box also blanks the text cells it covers whole.
    void filled_box(Point from, Point to, std::uint8_t colour) {
        line(from, to, colour, LineKind::kFilledBox);
    }
    // Radius in horizontal units (pixels, or world x units); the height is radius times
    // kCircleAspect in pixels. The centre becomes the last point.
    void circle(Point centre, double radius, std::uint8_t colour);
    // Fills the 4-connected area around start up to pixels of border colour, inside the view,
    // painting over every other colour. Start becomes the last point.
    void flood_fill(Point start, std::uint8_t fill_colour, std::uint8_t border_colour);
    // Turtle language: U D L R E F G H n, M x,y (relative when x has a sign), B and N prefixes,
    // C n; blanks skipped, any case; unknown characters skipped.
    void draw(std::string_view commands);

    void set_last_point(Point p);
    Point last_point() const;       // in the current coordinates
    PixelPoint last_pixel() const;  // in screen pixels

    // Clip to the rectangle; with a world, later points are world coordinates. Without one,
    // points stay screen pixels (not relative to the rectangle); so do the turtle's absolute
    // moves either way.
    void set_viewport(PixelRect view, std::optional<WorldRect> world = std::nullopt);
    void reset_view();  // whole screen, pixel coordinates
    PixelRect viewport() const;
    bool has_world() const;
    PixelPoint to_pixel(Point p) const;  // current coordinates to screen pixels

    // --- keyboard, time, random -------------------------------------------------------------
    // Without waiting: empty when no key is waiting (then the key source idles ~2.5 ms, so that
    // polling loops do not spin). Throws InputClosed when the source has finished.
    Key read_key();
    // The same without the idle pause, for a caller that waits its own way.
    Key poll_key();
    // The next key, however long it takes; the wait sleeps until a key arrives (up to 100 ms a
    // time), so it costs next to no processor time. Throws InputClosed like read_key.
    Key wait_key();
    void wait_for_space();  // reads and drops every other key
    void wait_for_key(char c);
    float time_of_day() const;  // seconds since midnight
    void randomize(double seed);
    float random_fraction();  // uniform in [0,1)
    [[noreturn]] void end_program();

  private:
    struct View {
        PixelRect rect;
        std::optional<WorldRect> world;
    };

    PixelPoint to_pixel_locked(Point p) const;
    Point from_pixel_locked(PixelPoint p) const;
    void plot_locked(int x, int y, std::uint8_t colour);
    void line_pixels_locked(PixelPoint a, PixelPoint b, std::uint8_t colour);
    // The text grid holds what can still be read: a filled rectangle of pixels hides the
    // characters of the cells it covers whole.
    void blank_covered_cells_locked(int x1, int y1, int x2, int y2);
    void put_code_locked(std::uint8_t code);
    void new_line_locked();
    void scroll_locked();
    void draw_cell_locked(int row, int column);
    void print_codes_locked(std::string_view cp866, bool line_end);
    void set_pixel_locked(std::size_t index, std::uint8_t colour) {
        if (pixels_[index] == colour) return;
        pixels_[index] = colour;
        const int y = static_cast<int>(index / kWidth);
        note_changed_locked(static_cast<int>(index) - y * kWidth, y);
    }
    void note_changed_locked(int x, int y) {
        changed_ = true;
        damage_.x1 = std::min(damage_.x1, x);
        damage_.y1 = std::min(damage_.y1, y);
        damage_.x2 = std::max(damage_.x2, x);
        damage_.y2 = std::max(damage_.y2, y);
    }
    void note_all_changed_locked() {
        note_changed_locked(0, 0);
        note_changed_locked(kWidth - 1, kHeight - 1);
    }
    // Ends an operation: the version moves only when it changed something, so that a caret
    // printed again and again in the same place does not make the window repaint; the listener
    // hears of the pixels it changed.
    void touch();

    KeySource& keys_;
    const Clock& clock_;
    mutable std::mutex mutex_;
    std::atomic<std::uint64_t> version_{1};
    bool changed_ = false;
    static constexpr PixelRect kNoDamage{kWidth, kHeight, -1, -1};
    PixelRect damage_ = kNoDamage;  // pixels changed by the operation under way
    ChangeListener listener_;
    Pixels pixels_{};
    std::array<std::uint8_t, kTextColumns * kTextRows> cells_{};
    std::array<std::uint8_t, kTextColumns * kTextRows> cell_colours_{};
    int cursor_row_ = 1;
    int cursor_column_ = 1;
    std::uint8_t text_colour_ = kLightGrey;
    std::uint8_t drawing_colour_ = kWhite;
    PixelPoint last_{};
    View view_{};
    RandomFraction random_;
};

}  // namespace inermo::screen
