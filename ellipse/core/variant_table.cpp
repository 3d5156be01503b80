/*
 * Turns a surname into a strength-of-materials task: a compound section of plates and rolled
 * profiles, described by a table. choose_task turns the letters into nine rows. task_for_rows has
 * build_section construct the section from them, then steps two of the rows until well_posed
 * accepts its properties. The first row picks the kind and the mirroring, and a RowReader over
 * that kind's columns hands the builders their sizes and words. Builders place parts wherever is
 * handy, since with_corner_at_origin shifts the finished section. The tables are constant, so a
 * surname gives the same task every time.
 */
#include "variant_table.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

#include "profiles.h"
#include "utf8.h"

namespace ellipsa {
namespace {

// The words of the choice columns: what the builder reads back from a row.
constexpr std::string_view kStands = "стоит";
// Builders test for one word of each pair (this one, kOnTop, kTowards, kUp) and take anything else
// as the opposite, so a misspelt cell would silently select the other choice. Cells therefore use
// these constants instead of literals.
constexpr std::string_view kTurned = "повёрнут";
constexpr std::string_view kOnTop = "сверху";
constexpr std::string_view kBelow = "снизу";
constexpr std::string_view kTowards = "к выступу";
constexpr std::string_view kAway = "от выступа";
constexpr std::string_view kUp = "вверх";
constexpr std::string_view kDown = "вниз";

// Exactly ten entries each: with fewer, the rest of the std::array would be empty texts, which
// RowReader::size reads as 0; more do not compile.
#define ELLIPSA_THICKNESSES "1", "1.2", "1.4", "1.5", "1.6", "1.8", "2", "2.2", "2.5", "3"
#define ELLIPSA_REACHES "0.5", "0.6", "0.7", "0.8", "0.9", "1", "1.1", "1.2", "1.3", "1.4"

// clang-format off
constexpr VariantColumn kAngleColumns[] = {
    {2, "толщина вертикального листа, см", {ELLIPSA_THICKNESSES}},
    {3, "высота вертикального листа, см", {"10", "11", "12", "13", "14", "15", "16", "17", "18", "19"}},
    {4, "длина горизонтального листа, см", {"6", "7", "8", "9", "10", "11", "12", "13", "14", "15"}},
    {5, "толщина горизонтального листа, см", {ELLIPSA_THICKNESSES}},
};
// The builders read columns by position (0 is the web thickness here), not by letter, so
// reordering or inserting a column means changing zed_section too.
constexpr VariantColumn kZedColumns[] = {
    {2, "толщина стенки, см", {ELLIPSA_THICKNESSES}},
    {3, "высота сечения, см", {"12", "13", "14", "15", "16", "17", "18", "19", "20", "21"}},
    {4, "выступ верхней полки влево, см", {"4", "5", "6", "7", "8", "9", "10", "11", "12", "13"}},
    {5, "выступ нижней полки вправо, см", {"5", "6", "7", "8", "9", "10", "11", "12", "13", "14"}},
    {6, "толщина полок, см", {ELLIPSA_THICKNESSES}},
};
constexpr VariantColumn kIBeamColumns[] = {
    {2, "номер двутавра", {"10", "12", "14", "16", "18", "18а", "20", "20а", "22", "22а"}},
    {3, "двутавр", {kStands, kStands, kStands, kStands, kStands, kTurned, kTurned, kTurned, kTurned, kTurned}},
    {4, "выступ листа за двутавр, доля его высоты h", {ELLIPSA_REACHES}},
    {5, "толщина листа, см", {ELLIPSA_THICKNESSES}},
    {6, "лист", {kOnTop, kBelow, kOnTop, kBelow, kOnTop, kBelow, kOnTop, kBelow, kOnTop, kBelow}},
};
constexpr VariantColumn kChannelColumns[] = {
    {2, "номер швеллера", {"8", "10", "12", "14", "16", "16а", "18", "18а", "20", "22"}},
    {3, "полки швеллера", {kTowards, kAway, kTowards, kAway, kTowards, kAway, kTowards, kAway, kTowards, kAway}},
    {4, "выступ листа за швеллер, доля его высоты h", {ELLIPSA_REACHES}},
    {5, "толщина листа, см", {ELLIPSA_THICKNESSES}},
    {6, "лист", {kOnTop, kOnTop, kBelow, kBelow, kOnTop, kOnTop, kBelow, kBelow, kOnTop, kBelow}},
};
constexpr VariantColumn kTurnedChannelColumns[] = {
    {2, "номер швеллера", {"8", "10", "12", "14", "16", "16а", "18", "18а", "20", "22"}},
    {3, "полки швеллера", {kUp, kDown, kUp, kDown, kUp, kDown, kUp, kDown, kUp, kDown}},
    {4, "выступ листа над швеллером, доля его высоты h", {ELLIPSA_REACHES}},
    {5, "толщина листа, см", {ELLIPSA_THICKNESSES}},
};
// clang-format on

#undef ELLIPSA_THICKNESSES
#undef ELLIPSA_REACHES

// The order must follow the Shape enumerators: build_section and task_for_rows index this by row /
// 2, and variant_text by the enum value itself.
constexpr ShapeDescription kShapes[] = {
    {Shape::plate_angle, "уголок из двух листов", kAngleColumns},
    {Shape::plate_zed, "зетовое сечение из трёх листов", kZedColumns},
    {Shape::ibeam_plate, "двутавр с листом", kIBeamColumns},
    {Shape::channel_plate, "швеллер с листом", kChannelColumns},
    {Shape::turned_channel_plate, "повёрнутый швеллер с листом", kTurnedChannelColumns},
};

// The text of a column's row, read by the column's position in the kind's list.
class RowReader {
  public:
    // Keeps references, so both the description and the rows must outlive the reader.
    RowReader(const ShapeDescription& shape, const Rows& rows) : shape_(shape), rows_(rows) {}

    // Letters count from 1 and rows from 0. For the rows 0, 6, 2, 2, 6, … of an angle, column 2
    // belongs to letter 4, so rows_[3] = 2 gives "8". The row is used as an index unchecked and
    // must be 0..9.
    std::string_view text(std::size_t column) const {
        const VariantColumn& c = shape_.columns[column];
        return c.rows[static_cast<std::size_t>(rows_[static_cast<std::size_t>(c.letter - 1)])];
    }
    // from_chars expects a decimal point whatever the locale, as the tables are written. A text
    // that is no number leaves 0.
    double size(std::size_t column) const {
        const std::string_view t = text(column);
        double value = 0;
        std::from_chars(t.data(), t.data() + t.size(), value);
        return value;
    }
    bool is(std::size_t column, std::string_view word) const { return text(column) == word; }

  private:
    const ShapeDescription& shape_;
    const Rows& rows_;
};

// The reference stays valid for the program's life: the vectors are filled on the first call and
// never changed. An unknown number gives a profile of zero sizes.
const ProfileData& find_profile(bool ibeams, std::string_view number) {
    // The tables turned into cm once; the variant walk builds every task.
    static const std::vector<ProfileData> ibeam_rows = [] {
        std::vector<ProfileData> rows;
        for (std::size_t i = 0; i < ibeam_count(); ++i) rows.push_back(ibeam(i));
        return rows;
    }();
    static const std::vector<ProfileData> channel_rows = [] {
        std::vector<ProfileData> rows;
        for (std::size_t i = 0; i < channel_count(); ++i) rows.push_back(channel(i));
        return rows;
    }();
    static const ProfileData none;
    for (const ProfileData& p : ibeams ? ibeam_rows : channel_rows) {
        if (p.number == number) return p;
    }
    return none;  // the variant walk checks that every number is in the tables
}

Part plate(double z, double y, double width, double height) {
    Part p;
    p.z = z;
    p.y = y;
    p.width = width;
    p.height = height;
    return p;
}

Part profile(PartKind kind, const ProfileData& data, Facing facing, double z, double y) {
    Part p;
    p.kind = kind;
    p.profile = data;
    p.facing = facing;
    p.z = z;
    p.y = y;
    return p;
}

// The horizontal plate starts at the vertical one's right face, so they touch without overlapping
// and no area counts twice. Plates 2×12 and 8×2 give 24 + 16 = 40 cm² and a total width of 10 cm.
Section angle_section(const RowReader& r) {
    const double t1 = r.size(0);
    const double t2 = r.size(3);
    return {plate(0, 0, t1, r.size(1)), plate(t1, 0, r.size(2), t2)};
}

// The flanges run across the web's thickness and the web fills only the height between them.
// Height 12 with flanges of 3, the tightest case in the table, still leaves a web 6 cm high.
Section zed_section(const RowReader& r) {
    const double web = r.size(0);
    const double height = r.size(1);
    const double left = r.size(2);
    const double right = r.size(3);
    const double flange = r.size(4);
    return {plate(0, height - flange, left + web, flange),
            plate(left, flange, web, height - 2 * flange), plate(left, 0, web + right, flange)};
}

// How far a plate juts out beyond a profile: a share of the profile's height,
// rounded to whole centimetres, so that the section keeps its proportions
// whatever the profile's size.
double reach(const RowReader& r, std::size_t column, const Part& rolled) {
    // A share of 0.7 with h = 18 gives 12.6, hence 13 cm.
    return std::round(r.size(column) * rolled.profile.h);
}

// A profile with a plate that juts out to the right of it. An upright profile
// stands at the left end of a plate laid over or under it; a turned one lies at
// the foot (or the head) of a plate standing at its right end.
Section profile_with_plate(Part rolled, double jut, double thickness, bool plate_on_top) {
    // Only the box's width and height are used below, and the profile must come in at z = 0, y =
    // 0: the plate is placed from zero, and each branch sets at most the profile's y.
    const Rect box = bounding_box(rolled);
    if (is_turned(rolled)) {
        Part sheet = plate(box.width(), 0, thickness, box.height() + jut);
        // The plate spans the full height from y = 0. Lifting the profile by jut makes the plate
        // stick out below it instead of above.
        if (!plate_on_top) rolled.y = jut;
        return {rolled, sheet};
    }
    Part sheet = plate(0, 0, box.width() + jut, thickness);
    if (plate_on_top) {
        sheet.y = box.height();
    } else {
        rolled.y = thickness;
    }
    return {rolled, sheet};
}

Section ibeam_section(const RowReader& r) {
    const Facing facing = r.is(1, kTurned) ? Facing::up : Facing::right;
    const Part rolled = profile(PartKind::ibeam, find_profile(true, r.text(0)), facing, 0, 0);
    return profile_with_plate(rolled, reach(r, 2, rolled), r.size(3), r.is(4, kOnTop));
}

Section channel_section(const RowReader& r) {
    // The plate juts out to the right: flanges to the right point towards it.
    const Facing facing = r.is(1, kTowards) ? Facing::right : Facing::left;
    const Part rolled = profile(PartKind::channel, find_profile(false, r.text(0)), facing, 0, 0);
    return profile_with_plate(rolled, reach(r, 2, rolled), r.size(3), r.is(4, kOnTop));
}

// Unlike profile_with_plate, the plate stands on the left here, so the profile is shifted right by
// its thickness. Both start at y = 0 and the plate rises above the profile by the reach.
Section turned_channel_section(const RowReader& r) {
    const double thickness = r.size(3);
    Part rolled = profile(PartKind::channel, find_profile(false, r.text(0)),
                          r.is(1, kUp) ? Facing::up : Facing::down, thickness, 0);
    const double height = bounding_box(rolled).height() + reach(r, 2, rolled);
    return {plate(0, 0, thickness, height), rolled};
}

// Moves the section so that its lowest part's left lower corner, the corner the
// drawing marks, is the origin of the initial axes.
Section with_corner_at_origin(Section section) {
    // These zeros are placeholders until `first` is cleared; otherwise a section lying wholly
    // above y = 0 would keep its offset.
    double lowest = 0;
    double left = 0;
    bool first = true;
    for (const Part& part : section) {
        for (const Rect& r : outline(part)) {
            // Bottom edges within 1e-9 count as level, so rounding noise cannot decide which
            // corner is marked; among level ones the leftmost wins. In a zed it is the lower
            // flange's corner, which leaves the upper flange reaching into negative z.
            if (first || r.y0 < lowest - 1e-9 ||
                (std::fabs(r.y0 - lowest) <= 1e-9 && r.z0 < left)) {
                lowest = r.y0;
                left = r.z0;
                first = false;
            }
        }
    }
    for (Part& part : section) {
        part.z -= left;
        part.y -= lowest;
    }
    return section;
}

// Gives 0..9 for rows that are not negative; % keeps a negative sign.
int wrapped(int row) {
    return row % kRowCount;
}

}  // namespace

std::span<const ShapeDescription> shape_descriptions() {
    return kShapes;
}

// Only the first row is wrapped here; the others must already be 0..9, as task_for_rows makes
// them. Row 7 means kShapes[3], the channel with a plate, mirrored.
Section build_section(const Rows& rows) {
    const int chosen = wrapped(rows[0]);
    const ShapeDescription& shape = kShapes[static_cast<std::size_t>(chosen / 2)];
    const RowReader reader(shape, rows);
    Section section;
    switch (shape.shape) {
        case Shape::plate_angle:
            section = angle_section(reader);
            break;
        case Shape::plate_zed:
            section = zed_section(reader);
            break;
        case Shape::ibeam_plate:
            section = ibeam_section(reader);
            break;
        case Shape::channel_plate:
            section = channel_section(reader);
            break;
        case Shape::turned_channel_plate:
            section = turned_channel_section(reader);
            break;
    }
    // Mirroring about z = 0 moves the parts to the left of the axis, so the shift to the corner
    // has to come after it. An angle 10 cm wide then lies at -10..0 and is moved right by 10.
    if (chosen % 2 == 1) {
        for (Part& part : section) part = mirrored(part, 0);
    }
    return with_corner_at_origin(std::move(section));
}

// α0 and Jzy are compared by magnitude, so a lean either way is judged alike: 44° and -44° both
// fail, being 1° from 45°.
bool well_posed(const SectionProperties& p) {
    const double angle = std::fabs(p.alpha0);
    const double sum = p.jz + p.jy;
    return std::isfinite(p.alpha0) && std::isfinite(p.iv) && angle >= 8 && angle <= 82 &&
           std::fabs(angle - 45) >= 2 && p.ju >= 1.2 * p.jv && p.jv > 0 &&
           std::fabs(p.jzy) >= 0.02 * sum;
}

std::optional<Task> task_for_rows(const Rows& rows) {
    Task task;
    task.rows = rows;
    const int chosen = wrapped(rows[0]);
    const ShapeDescription& shape = kShapes[static_cast<std::size_t>(chosen / 2)];
    task.shape = shape.shape;
    task.mirror = chosen % 2 == 1;
    // Taken from the columns because the kinds use different numbers of letters: an angle stops at
    // letter 5, a zed at letter 6. Letter 1 is never among them, so the shape and mirroring set
    // above hold for every shift.
    const std::size_t last = static_cast<std::size_t>(shape.columns.back().letter - 1);
    const std::size_t before_last =
        static_cast<std::size_t>(shape.columns[shape.columns.size() - 2].letter - 1);
    // Shift 0 tries the rows as given. The units digit moves the last letter's row and the tens
    // digit the one before: shift 13 adds 3 and 1. Each try starts again from `rows`, so the 100
    // shifts cover every pair of the two rows once.
    for (int shift = 0; shift < kRowCount * kRowCount; ++shift) {
        Rows used = rows;
        for (int& row : used) row = wrapped(row);
        used[last] = wrapped(used[last] + shift % kRowCount);
        used[before_last] = wrapped(used[before_last] + shift / kRowCount);
        Section section = build_section(used);
        if (well_posed(section_properties(section))) {
            task.used_rows = used;
            task.section = std::move(section);
            return task;
        }
    }
    return std::nullopt;
}

// Ё lies outside the code range А..Я, hence its own line. Rows repeat every ten letters: Ж is 6, К
// is 0 again, Я (31) is 1. Lower-case letters fall outside the range and are refused.
std::optional<int> letter_row(char32_t letter) {
    if (letter == U'Ё') letter = U'Е';
    if (letter < U'А' || letter > U'Я') return std::nullopt;
    return static_cast<int>(letter - U'А') % kRowCount;
}

std::optional<Task> choose_task(std::string_view surname_utf8) {
    // Blanks around the surname are a slip of the keyboard, not part of the name.
    const std::size_t first = surname_utf8.find_first_not_of(" \t");
    if (first == std::string_view::npos) return std::nullopt;
    surname_utf8 = surname_utf8.substr(first, surname_utf8.find_last_not_of(" \t") - first + 1);
    const std::vector<char32_t> characters = host::decode_utf8(surname_utf8, kKeyLength);
    if (characters.empty()) return std::nullopt;
    Rows rows{};
    std::string key;
    // АЖВВЖ is read as АЖВВЖАЖВВ and gives the rows 0, 6, 2, 2, 6, 0, 6, 2, 2. Characters past the
    // ninth are not examined, while a blank or hyphen among the nine refuses the surname.
    for (std::size_t i = 0; i < kKeyLength; ++i) {
        const char32_t letter = characters[i % characters.size()];
        const std::optional<int> row = letter_row(letter);
        if (!row) return std::nullopt;
        rows[i] = *row;
        // The letter is kept as typed: Ё stays Ё in the key although it chose the row of Е.
        host::append_utf8(key, letter);
    }
    std::optional<Task> task = task_for_rows(rows);
    if (task) task->key = std::move(key);
    return task;
}

// The parts are those of the section actually built, so the text shows the sizes after any shift
// of the rows.
std::string variant_text(const Task& task) {
    std::string text(kShapes[static_cast<std::size_t>(task.shape)].name);
    text += ":";
    for (std::size_t i = 0; i < task.section.size(); ++i) {
        text += (i == 0 ? " " : ", ") + part_text(task.section[i]);
    }
    if (task.mirror) text += ", зеркально";
    return text;
}

}  // namespace ellipsa
