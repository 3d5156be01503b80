#pragma once

#include <string>

#include "screen.h"

namespace inermo::testing {

using screen::FixedClock;
using screen::KeyQueue;
using screen::kHeight;
using screen::kWidth;
using screen::Screen;

// A screen region as text, one line per pixel row: "." for black, the colour's hex digit
// otherwise. Fixtures written this way show the expected shape at a glance.
inline std::string region(const Screen& screen, int x0, int y0, int width, int height) {
    std::string out;
    for (int y = y0; y < y0 + height; ++y) {
        for (int x = x0; x < x0 + width; ++x) {
            const int c = screen.pixel(x, y);
            out += c == 0 ? '.' : "0123456789ABCDEF"[c];
        }
        out += '\n';
    }
    return out;
}

inline int count_pixels(const Screen& screen, std::uint8_t colour) {
    int n = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) n += screen.pixel(x, y) == colour;
    }
    return n;
}

// A screen with a script key source and a fixed clock, in graphics mode.
struct ScreenFixture {
    KeyQueue keys;
    FixedClock clock{0};
    Screen screen{keys, clock};
    ScreenFixture() { screen.set_graphics_mode(); }
};

}  // namespace inermo::testing
