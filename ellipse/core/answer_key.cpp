/*
 * Builds the teacher's key as tab-separated text from a Task alone, working out the section's
 * properties itself. Computed figures are written with exact_text() so that no digits are lost,
 * while the part boxes and the closing check use the rounded value_text() to stay readable.
 */
#include "answer_key.h"

#include <charconv>

#include "questions.h"

namespace ellipsa {
namespace {

std::string rows_text(const Rows& rows) {
    std::string text;
    for (const int row : rows) {
        if (!text.empty()) text += ' ';
        text += std::to_string(row);
    }
    return text;
}

}  // namespace

std::string exact_text(double value) {
    // The shortest form of a double that reads back exactly takes at most 24 characters, so 32
    // always suffice and the error code need not be looked at. No terminator is written, hence the
    // string is built from the two pointers.
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

std::string answer_key(const Task& task) {
    const SectionProperties p = section_properties(task.section);
    std::string text = "key\t" + task.key + "\n";
    text += "rows\t" + rows_text(task.rows) + "\n";
    // This line appears only when the rows used differ from the rows chosen, so a reader of the
    // key can't count on a fixed number of lines.
    if (task.used_rows != task.rows) text += "rows used\t" + rows_text(task.used_rows) + "\n";
    text += "variant\t" + variant_text(task) + "\n";
    for (std::size_t i = 0; i < task.section.size(); ++i) {
        const Part& part = task.section[i];
        const Rect box = bounding_box(part);
        const PartProperties own = part_properties(part);
        text += "part " + std::to_string(i + 1) + "\t" + part_text(part) + "\tbox z " +
                value_text(box.z0) + ".." + value_text(box.z1) + ", y " + value_text(box.y0) +
                ".." + value_text(box.y1) + "\tF=" + exact_text(own.area) +
                " zc=" + exact_text(own.zc) + " yc=" + exact_text(own.yc) +
                " Jz=" + exact_text(own.jz) + " Jy=" + exact_text(own.jy) + "\n";
    }
    for (const Question& q : questions()) {
        text += std::to_string(q.number) + "\t" + std::string(q.symbol) + ", " +
                std::string(q.unit) + "\t" + exact_text(expected_value(q.quantity, p)) + "\t" +
                exact_text(tolerance(q, p)) + "\n";
    }
    // Turning the axes leaves the sum of the two axial moments unchanged, so both sides should
    // print alike.
    text += "check\tJu + Jv = " + value_text(p.ju + p.jv) +
            ", Jz + Jy = " + value_text(p.jz + p.jy) + "\n";
    return text;
}

}  // namespace ellipsa
