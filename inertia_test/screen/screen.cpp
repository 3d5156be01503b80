#include "screen.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>
#include <vector>

#include "cp866.h"
#include "font.h"
#include "number_form.h"

namespace inermo::screen {
namespace {

constexpr std::uint8_t kBlank = ' ';
// Pixel coordinates are kept within 16 bits, as the original device did; anything further is
// off the screen anyway and would only make the drawing loops long.
constexpr double kCoordinateLimit = 32767.0;

int to_int_coordinate(double v) {
    if (std::isnan(v)) return 0;
    return static_cast<int>(std::floor(std::clamp(v, -kCoordinateLimit, kCoordinateLimit) + 0.5));
}

int to_int_coordinate_half_even(double v) {
    if (std::isnan(v)) return 0;
    return static_cast<int>(std::nearbyint(std::clamp(v, -kCoordinateLimit, kCoordinateLimit)));
}

std::uint8_t colour_index(int colour) {
    return static_cast<std::uint8_t>(colour & 0x0F);
}

std::size_t cell_index(int row, int column) {
    return static_cast<std::size_t>((row - 1) * kTextColumns + (column - 1));
}

bool on_grid(int row, int column) {
    return row >= 1 && row <= kTextRows && column >= 1 && column <= kTextColumns;
}

}  // namespace

Screen::Screen(KeySource& keys, const Clock& clock) : keys_(keys), clock_(clock) {
    cells_.fill(kBlank);
    cell_colours_.fill(kLightGrey);
    last_ = {kWidth / 2, kHeight / 2};
}

// --- readable state ---------------------------------------------------------------------------

void Screen::copy_frame(Frame& out) const {
    std::lock_guard lock(mutex_);
    out.pixels = pixels_;
    out.version = version();
}

void Screen::copy_region(const PixelRect& region, Frame& out) const {
    const int x1 = std::max(region.x1, 0);
    const int y1 = std::max(region.y1, 0);
    const int x2 = std::min(region.x2, kWidth - 1);
    const int y2 = std::min(region.y2, kHeight - 1);
    std::lock_guard lock(mutex_);
    out.version = version();
    if (x1 > x2 || y1 > y2) return;
    for (int y = y1; y <= y2; ++y) {
        const auto start = static_cast<std::size_t>(y * kWidth + x1);
        std::copy_n(pixels_.begin() + static_cast<std::ptrdiff_t>(start), x2 - x1 + 1,
                    out.pixels.begin() + static_cast<std::ptrdiff_t>(start));
    }
}

void Screen::set_change_listener(ChangeListener listener) {
    std::lock_guard lock(mutex_);
    listener_ = std::move(listener);
}

void Screen::touch() {
    if (!changed_) return;
    changed_ = false;
    version_.fetch_add(1, std::memory_order_acq_rel);
    const PixelRect damage = damage_;
    damage_ = kNoDamage;
    if (listener_ && damage.x1 <= damage.x2) listener_(damage);
}

Frame Screen::frame() const {
    Frame f;
    copy_frame(f);
    return f;
}

std::uint8_t Screen::pixel(int x, int y) const {
    if (x < 0 || x >= kWidth || y < 0 || y >= kHeight) return kBlack;
    std::lock_guard lock(mutex_);
    return pixels_[static_cast<std::size_t>(y * kWidth + x)];
}

std::uint8_t Screen::cell_code(int row, int column) const {
    if (!on_grid(row, column)) return kBlank;
    std::lock_guard lock(mutex_);
    return cells_[cell_index(row, column)];
}

std::uint8_t Screen::cell_colour(int row, int column) const {
    if (!on_grid(row, column)) return kBlack;
    std::lock_guard lock(mutex_);
    return cell_colours_[cell_index(row, column)];
}

std::string Screen::text_row(int row) const {
    if (row < 1 || row > kTextRows) return {};
    std::lock_guard lock(mutex_);
    const auto* start = cells_.data() + cell_index(row, 1);
    return cp866_to_utf8(std::string_view(reinterpret_cast<const char*>(start), kTextColumns));
}

std::string Screen::text_dump() const {
    std::string out;
    for (int row = 1; row <= kTextRows; ++row) {
        std::string line = text_row(row);
        while (!line.empty() && line.back() == ' ') line.pop_back();
        out += line;
        out += '\n';
    }
    return out;
}

// --- text -------------------------------------------------------------------------------------

void Screen::set_graphics_mode() {
    std::lock_guard lock(mutex_);
    pixels_.fill(kBlack);
    cells_.fill(kBlank);
    cell_colours_.fill(kLightGrey);
    note_all_changed_locked();
    cursor_row_ = 1;
    cursor_column_ = 1;
    text_colour_ = kLightGrey;
    drawing_colour_ = kWhite;
    view_ = View{};
    last_ = {kWidth / 2, kHeight / 2};
    touch();
}

void Screen::clear_screen() {
    std::lock_guard lock(mutex_);
    pixels_.fill(kBlack);
    cells_.fill(kBlank);
    cell_colours_.fill(text_colour_);
    note_all_changed_locked();
    cursor_row_ = 1;
    cursor_column_ = 1;
    touch();
}

void Screen::set_text_colour(std::uint8_t colour) {
    std::lock_guard lock(mutex_);
    text_colour_ = colour_index(colour);
}

std::uint8_t Screen::text_colour() const {
    std::lock_guard lock(mutex_);
    return text_colour_;
}

void Screen::locate(int row, int column) {
    std::lock_guard lock(mutex_);
    cursor_row_ = std::clamp(row, 1, kTextRows);
    cursor_column_ = std::clamp(column, 1, kTextColumns);
}

int Screen::cursor_row() const {
    std::lock_guard lock(mutex_);
    return cursor_row_;
}

int Screen::cursor_column() const {
    std::lock_guard lock(mutex_);
    return cursor_column_;
}

void Screen::print(std::string_view utf8, bool line_end) {
    print_codes(utf8_to_cp866(utf8), line_end);
}

void Screen::print_codes(std::string_view cp866, bool line_end) {
    std::lock_guard lock(mutex_);
    print_codes_locked(cp866, line_end);
}

void Screen::print_codes_locked(std::string_view cp866, bool line_end) {
    for (const char c : cp866) put_code_locked(static_cast<std::uint8_t>(c));
    if (line_end) new_line_locked();
    touch();
}

void Screen::put_code_locked(std::uint8_t code) {
    if (cursor_column_ > kTextColumns) new_line_locked();
    const std::size_t at = cell_index(cursor_row_, cursor_column_);
    if (cells_[at] != code || cell_colours_[at] != text_colour_) changed_ = true;
    cells_[at] = code;
    cell_colours_[at] = text_colour_;
    draw_cell_locked(cursor_row_, cursor_column_);
    ++cursor_column_;
}

void Screen::draw_cell_locked(int row, int column) {
    const std::size_t at = cell_index(row, column);
    const Glyph& glyph = kFont8x14[cells_[at]];
    const std::uint8_t colour = cell_colours_[at];
    const int x0 = (column - 1) * kCellWidth;
    const int y0 = (row - 1) * kCellHeight;
    // The cell is noted as changed once, not pixel by pixel: text is most of what is drawn.
    bool changed = false;
    for (int gy = 0; gy < kGlyphHeight; ++gy) {
        std::uint8_t* line = pixels_.data() + static_cast<std::size_t>((y0 + gy) * kWidth + x0);
        const unsigned bits = glyph[gy];
        for (int gx = 0; gx < kGlyphWidth; ++gx) {
            const std::uint8_t value = (bits & (0x80U >> gx)) != 0 ? colour : std::uint8_t{kBlack};
            changed |= line[gx] != value;
            line[gx] = value;
        }
    }
    if (changed) {
        note_changed_locked(x0, y0);
        note_changed_locked(x0 + kCellWidth - 1, y0 + kCellHeight - 1);
    }
}

void Screen::new_line_locked() {
    cursor_column_ = 1;
    if (cursor_row_ < kTextRows) {
        ++cursor_row_;
    } else {
        scroll_locked();
    }
}

void Screen::scroll_locked() {
    const std::size_t row_pixels = static_cast<std::size_t>(kCellHeight * kWidth);
    note_all_changed_locked();
    std::copy(pixels_.begin() + row_pixels, pixels_.end(), pixels_.begin());
    std::fill(pixels_.end() - row_pixels, pixels_.end(), kBlack);
    std::copy(cells_.begin() + kTextColumns, cells_.end(), cells_.begin());
    std::fill(cells_.end() - kTextColumns, cells_.end(), kBlank);
    std::copy(cell_colours_.begin() + kTextColumns, cell_colours_.end(), cell_colours_.begin());
    std::fill(cell_colours_.end() - kTextColumns, cell_colours_.end(), text_colour_);
}

void Screen::print_number(float value, NumberEnd end) {
    std::lock_guard lock(mutex_);
    print_codes_locked(print_number_text(value), end == NumberEnd::kLineEnd);
    if (end == NumberEnd::kNextZone) {
        // The last zone that starts a full 14 columns before the line's end; from there on the
        // next zone is on the next line.
        constexpr int kLastZoneStart = (kTextColumns / kPrintZoneWidth - 1) * kPrintZoneWidth;
        const int column0 = cursor_column_ - 1;
        if (column0 >= kLastZoneStart) {
            new_line_locked();
        } else {
            print_codes_locked(std::string(kPrintZoneWidth - column0 % kPrintZoneWidth, ' '),
                               false);
        }
    }
}

void Screen::print_formatted(std::string_view format, std::span<const float> values,
                             bool line_end) {
    // The format's own characters are UTF-8 like every other printed text; only "#" and "."
    // carry meaning, and both are ASCII.
    print(formatted_text(format, values), line_end);
}

// --- coordinates ------------------------------------------------------------------------------

void Screen::set_viewport(PixelRect view, std::optional<WorldRect> world) {
    std::lock_guard lock(mutex_);
    PixelRect r;
    r.x1 = std::clamp(std::min(view.x1, view.x2), 0, kWidth - 1);
    r.x2 = std::clamp(std::max(view.x1, view.x2), 0, kWidth - 1);
    r.y1 = std::clamp(std::min(view.y1, view.y2), 0, kHeight - 1);
    r.y2 = std::clamp(std::max(view.y1, view.y2), 0, kHeight - 1);
    view_.rect = r;
    view_.world.reset();
    if (world && std::isfinite(world->left) && std::isfinite(world->right) &&
        std::isfinite(world->top) && std::isfinite(world->bottom) && world->left != world->right &&
        world->top != world->bottom) {
        view_.world = world;
    }
}

void Screen::reset_view() {
    std::lock_guard lock(mutex_);
    view_ = View{};
}

PixelRect Screen::viewport() const {
    std::lock_guard lock(mutex_);
    return view_.rect;
}

bool Screen::has_world() const {
    std::lock_guard lock(mutex_);
    return view_.world.has_value();
}

PixelPoint Screen::to_pixel(Point p) const {
    std::lock_guard lock(mutex_);
    return to_pixel_locked(p);
}

PixelPoint Screen::to_pixel_locked(Point p) const {
    if (!view_.world) return {to_int_coordinate(p.x), to_int_coordinate(p.y)};
    const WorldRect& w = *view_.world;
    const PixelRect& r = view_.rect;
    // The pixel is found relative to the view and rounded there, an exact half to the even
    // pixel; the view's corner is added after.
    const double x = (p.x - w.left) * (r.x2 - r.x1) / (w.right - w.left);
    const double y = (w.top - p.y) * (r.y2 - r.y1) / (w.top - w.bottom);
    return {r.x1 + to_int_coordinate_half_even(x), r.y1 + to_int_coordinate_half_even(y)};
}

Point Screen::from_pixel_locked(PixelPoint p) const {
    if (!view_.world) return {static_cast<double>(p.x), static_cast<double>(p.y)};
    const WorldRect& w = *view_.world;
    const PixelRect& r = view_.rect;
    const double x =
        r.x2 == r.x1 ? w.left : w.left + (p.x - r.x1) * (w.right - w.left) / (r.x2 - r.x1);
    const double y =
        r.y2 == r.y1 ? w.bottom : w.bottom + (r.y2 - p.y) * (w.top - w.bottom) / (r.y2 - r.y1);
    return {x, y};
}

void Screen::set_last_point(Point p) {
    std::lock_guard lock(mutex_);
    last_ = to_pixel_locked(p);
}

Point Screen::last_point() const {
    std::lock_guard lock(mutex_);
    return from_pixel_locked(last_);
}

PixelPoint Screen::last_pixel() const {
    std::lock_guard lock(mutex_);
    return last_;
}

// --- drawing ----------------------------------------------------------------------------------

std::uint8_t Screen::drawing_colour() const {
    std::lock_guard lock(mutex_);
    return drawing_colour_;
}

void Screen::set_drawing_colour(std::uint8_t colour) {
    std::lock_guard lock(mutex_);
    drawing_colour_ = colour_index(colour);
}

void Screen::plot_locked(int x, int y, std::uint8_t colour) {
    const PixelRect& r = view_.rect;
    if (x < r.x1 || x > r.x2 || y < r.y1 || y > r.y2) return;
    set_pixel_locked(static_cast<std::size_t>(y * kWidth + x), colour);
}

void Screen::line_pixels_locked(PixelPoint a, PixelPoint b, std::uint8_t colour) {
    // Stepped from the upper end (the smaller y) along the longer axis, whichever end was
    // given first; the other axis takes the nearest pixel, and at an exact half the one
    // nearer the upper end.
    if (b.y < a.y) std::swap(a, b);
    const int dx = b.x - a.x;
    const int dy = b.y - a.y;
    const bool x_major = std::abs(dx) >= std::abs(dy);
    const std::int64_t major = x_major ? std::abs(dx) : std::abs(dy);
    const std::int64_t minor = x_major ? std::abs(dy) : std::abs(dx);
    const int major_step = (x_major ? dx : dy) < 0 ? -1 : 1;
    const int minor_step = (x_major ? dy : dx) < 0 ? -1 : 1;
    for (std::int64_t i = 0; i <= major; ++i) {
        const auto offset =
            static_cast<int>(major == 0 ? 0 : (2 * i * minor + major - 1) / (2 * major));
        const int along = static_cast<int>(i) * major_step;
        const int across = offset * minor_step;
        if (x_major) {
            plot_locked(a.x + along, a.y + across, colour);
        } else {
            plot_locked(a.x + across, a.y + along, colour);
        }
    }
}

void Screen::pset(Point p, std::optional<std::uint8_t> colour) {
    std::lock_guard lock(mutex_);
    last_ = to_pixel_locked(p);
    plot_locked(last_.x, last_.y, colour ? colour_index(*colour) : drawing_colour_);
    touch();
}

void Screen::line(Point from, Point to, std::uint8_t colour, LineKind kind) {
    std::lock_guard lock(mutex_);
    const PixelPoint a = to_pixel_locked(from);
    const PixelPoint b = to_pixel_locked(to);
    const std::uint8_t c = colour_index(colour);
    switch (kind) {
        case LineKind::kLine:
            line_pixels_locked(a, b, c);
            break;
        case LineKind::kBox:
            line_pixels_locked(a, {b.x, a.y}, c);
            line_pixels_locked({b.x, a.y}, b, c);
            line_pixels_locked(b, {a.x, b.y}, c);
            line_pixels_locked({a.x, b.y}, a, c);
            break;
        case LineKind::kFilledBox: {
            const PixelRect& r = view_.rect;
            const int x1 = std::max(std::min(a.x, b.x), r.x1);
            const int x2 = std::min(std::max(a.x, b.x), r.x2);
            const int y1 = std::max(std::min(a.y, b.y), r.y1);
            const int y2 = std::min(std::max(a.y, b.y), r.y2);
            bool filled = false;
            for (int y = y1; y <= y2; ++y) {
                std::uint8_t* row = pixels_.data() + static_cast<std::size_t>(y * kWidth);
                for (int x = x1; x <= x2; ++x) {
                    filled |= row[x] != c;
                    row[x] = c;
                }
            }
            if (filled) {
                note_changed_locked(x1, y1);
                note_changed_locked(x2, y2);
            }
            if (x1 <= x2 && y1 <= y2) blank_covered_cells_locked(x1, y1, x2, y2);
            break;
        }
    }
    last_ = b;
    touch();
}

void Screen::blank_covered_cells_locked(int x1, int y1, int x2, int y2) {
    // Cells only partly covered keep their character: part of its glyph is still to be seen.
    const int first_column = (x1 + kCellWidth - 1) / kCellWidth + 1;
    const int last_column = (x2 + 1) / kCellWidth;
    const int first_row = (y1 + kCellHeight - 1) / kCellHeight + 1;
    const int last_row = (y2 + 1) / kCellHeight;
    for (int row = first_row; row <= last_row; ++row) {
        for (int column = first_column; column <= last_column; ++column) {
            const std::size_t at = cell_index(row, column);
            if (cells_[at] == kBlank) continue;
            cells_[at] = kBlank;
            changed_ = true;
        }
    }
}

void Screen::circle(Point centre, double radius, std::uint8_t colour) {
    std::lock_guard lock(mutex_);
    const PixelPoint m = to_pixel_locked(centre);
    last_ = m;
    if (!(radius >= 0)) return;  // also NaN
    double horizontal_scale = 1.0;
    if (view_.world) {
        horizontal_scale =
            std::fabs((view_.rect.x2 - view_.rect.x1) / (view_.world->right - view_.world->left));
    }
    const double rx_exact = std::min(radius * horizontal_scale, kCoordinateLimit);
    const std::int64_t a = to_int_coordinate(rx_exact);
    const std::int64_t b = to_int_coordinate(rx_exact * kCircleAspect);
    const std::uint8_t c = colour_index(colour);
    auto plot4 = [&](std::int64_t x, std::int64_t y) {
        const int xi = static_cast<int>(x);
        const int yi = static_cast<int>(y);
        plot_locked(m.x + xi, m.y + yi, c);
        plot_locked(m.x - xi, m.y + yi, c);
        plot_locked(m.x + xi, m.y - yi, c);
        plot_locked(m.x - xi, m.y - yi, c);
    };
    if (a == 0 || b == 0) {
        for (std::int64_t x = 0; x <= a; ++x) plot4(x, 0);
        for (std::int64_t y = 0; y <= b; ++y) plot4(0, y);
        touch();
        return;
    }
    // Each step takes, of the two pixels it can move to, the one whose point lies nearer the
    // ellipse b²x² + a²y² = a²b² (the smaller |b²x² + a²y² - a²b²|); region 1 steps in x while
    // the slope is below 1, region 2 steps in y.
    const double a2 = static_cast<double>(a * a);
    const double b2 = static_cast<double>(b * b);
    auto off = [&](std::int64_t px, std::int64_t py) {
        const auto x = static_cast<double>(px);
        const auto y = static_cast<double>(py);
        return std::fabs(b2 * x * x + a2 * y * y - a2 * b2);
    };
    std::int64_t x = 0;
    std::int64_t y = b;
    while (b2 * static_cast<double>(x) < a2 * static_cast<double>(y)) {
        plot4(x, y);
        ++x;
        if (off(x, y - 1) < off(x, y)) --y;
    }
    while (y >= 0) {
        plot4(x, y);
        --y;
        if (x < a && off(x + 1, y) < off(x, y)) ++x;
    }
    touch();
}

void Screen::flood_fill(Point start, std::uint8_t fill_colour, std::uint8_t border_colour) {
    std::lock_guard lock(mutex_);
    const PixelPoint s = to_pixel_locked(start);
    last_ = s;
    const std::uint8_t fill = colour_index(fill_colour);
    const std::uint8_t border = colour_index(border_colour);
    const PixelRect r = view_.rect;
    auto inside = [&](int x, int y) { return x >= r.x1 && x <= r.x2 && y >= r.y1 && y <= r.y2; };
    auto at = [](int x, int y) { return static_cast<std::size_t>(y * kWidth + x); };
    if (!inside(s.x, s.y) || pixels_[at(s.x, s.y)] == border) return;
    // Pixels already of the fill colour must still be crossed, so visits are tracked apart.
    std::vector<bool> visited(pixels_.size(), false);
    std::vector<PixelPoint> stack{s};
    while (!stack.empty()) {
        const PixelPoint p = stack.back();
        stack.pop_back();
        if (visited[at(p.x, p.y)]) continue;
        int left = p.x;
        while (left - 1 >= r.x1 && pixels_[at(left - 1, p.y)] != border) --left;
        int right = p.x;
        while (right + 1 <= r.x2 && pixels_[at(right + 1, p.y)] != border) ++right;
        for (int x = left; x <= right; ++x) {
            set_pixel_locked(at(x, p.y), fill);
            visited[at(x, p.y)] = true;
        }
        for (const int ny : {p.y - 1, p.y + 1}) {
            if (ny < r.y1 || ny > r.y2) continue;
            bool in_span = false;
            for (int x = left; x <= right; ++x) {
                const bool open = pixels_[at(x, ny)] != border && !visited[at(x, ny)];
                if (open && !in_span) stack.push_back({x, ny});
                in_span = open;
            }
        }
    }
    touch();
}

// --- keyboard, time, random -------------------------------------------------------------------

Key Screen::poll_key() {
    Key k = keys_.poll();
    if (!k.empty()) return k;
    if (keys_.finished()) throw InputClosed();
    return {};
}

Key Screen::read_key() {
    Key k = poll_key();
    if (k.empty()) keys_.idle();
    return k;
}

Key Screen::wait_key() {
    // Nothing on the screen counts these polls, so the wait sleeps until a key (or the end of
    // the keys) wakes it.
    while (true) {
        Key k = keys_.poll();
        if (!k.empty()) return k;
        if (keys_.finished()) throw InputClosed();
        keys_.sleep_until_key();
    }
}

void Screen::wait_for_space() {
    wait_for_key(key::kSpace);
}

void Screen::wait_for_key(char c) {
    while (true) {
        const Key k = wait_key();
        if (k.size() == 1 && k[0] == c) return;
    }
}

float Screen::time_of_day() const {
    return static_cast<float>(clock_.seconds_since_midnight());
}

void Screen::randomize(double seed) {
    std::lock_guard lock(mutex_);
    random_.seed(seed);
}

float Screen::random_fraction() {
    std::lock_guard lock(mutex_);
    return random_.next();
}

void Screen::end_program() {
    throw ProgramEnd{};
}

}  // namespace inermo::screen
