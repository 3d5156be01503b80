#include "scheme_picture.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <algorithm>
#include <cmath>
#include <vector>

namespace material {

namespace {

const QColor kGroupFill[2] = {QColor(110, 160, 230), QColor(240, 170, 90)};
// Thin parts show mostly their outline, so the outline keeps the group's hue.
const QColor kGroupOutline[2] = {QColor(20, 60, 160), QColor(170, 80, 0)};
const QColor kAxis(0, 120, 0);
const QColor kMark(200, 0, 0);

// Rectangles in section coordinates (cm, y up) that make up one part.
std::vector<QRectF> part_rects(const SchemePart& part, const VariableValues& vars) {
    const std::string g = "(" + std::to_string(part.group) + ")";
    auto var = [&](const char* name) { return vars.at(name + g); };
    const double x = evaluate_or_throw(part.x, vars), y = evaluate_or_throw(part.y, vars);
    auto box = [](double x1, double y1, double x2, double y2) {
        return QRectF(QPointF(std::min(x1, x2), std::min(y1, y2)),
                      QPointF(std::max(x1, x2), std::max(y1, y2)));
    };
    const std::string& o = part.orientation;
    if (part.shape == "strip") {
        const double h = var("h"), b = var("b");
        return {box(x - b / 2, y - h / 2, x + b / 2, y + h / 2)};
    }
    if (part.shape == "ibeam") {
        const double h = var("h"), b = var("b"), d = var("d"), t = var("t");
        if (o == "v") {
            return {box(x - b / 2, y + h / 2 - t, x + b / 2, y + h / 2),
                    box(x - b / 2, y - h / 2, x + b / 2, y - h / 2 + t),
                    box(x - d / 2, y - h / 2, x + d / 2, y + h / 2)};
        }
        return {box(x + h / 2 - t, y - b / 2, x + h / 2, y + b / 2),
                box(x - h / 2, y - b / 2, x - h / 2 + t, y + b / 2),
                box(x - h / 2, y - d / 2, x + h / 2, y + d / 2)};
    }
    if (part.shape == "channel") {
        const double h = var("h"), b = var("b"), d = var("d"), t = var("t"), z = var("z");
        if (o == "R" || o == "L") {
            const double s = o == "R" ? 1 : -1;  // direction the flanges point
            const double back = x - s * z;
            return {box(back, y - h / 2, back + s * d, y + h / 2),
                    box(back, y + h / 2 - t, back + s * b, y + h / 2),
                    box(back, y - h / 2, back + s * b, y - h / 2 + t)};
        }
        const double s = o == "U" ? 1 : -1;
        const double back = y - s * z;
        return {box(x - h / 2, back, x + h / 2, back + s * d),
                box(x - h / 2, back, x - h / 2 + t, back + s * b),
                box(x + h / 2 - t, back, x + h / 2, back + s * b)};
    }
    if (part.shape == "angle") {
        const double b = var("b"), d = var("d"), z = var("z");
        const double sx = o[0] == 'R' ? 1 : -1, sy = o[1] == 'U' ? 1 : -1;
        const double hx = x - sx * z, hy = y - sy * z;  // the heel
        return {box(hx, hy, hx + sx * b, hy + sy * d), box(hx, hy, hx + sx * d, hy + sy * b)};
    }
    return {};
}

void draw_arrow_head(QPainter& p, QPointF tip, QPointF from) {
    const QPointF dir = tip - from;
    const double len = std::hypot(dir.x(), dir.y());
    if (len < 1e-6) return;
    const QPointF u = dir / len, n(-u.y(), u.x());
    const double size = 4.0;
    QPolygonF head;
    head << tip << tip - u * size + n * (size / 2) << tip - u * size - n * (size / 2);
    p.drawPolygon(head);
}

// Whether a straight line passes through the box (both are axis-parallel or the line
// is short: the box is tested against the line's own bounding box, then by sampling).
bool line_crosses(const QLineF& line, const QRectF& box) {
    const QRectF span = QRectF(line.p1(), line.p2()).normalized().adjusted(-0.6, -0.6, 0.6, 0.6);
    if (!span.intersects(box)) return false;
    const double length = std::max(1.0, line.length());
    for (double t = 0; t <= 1.0; t += 0.5 / length) {
        if (box.contains(line.pointAt(t))) return true;
    }
    return false;
}

}  // namespace

QImage draw_scheme(const SchemeVariant& variant, const VariableValues& vars, int width, int height,
                   int zoom) {
    return draw_scheme_with_labels(variant, vars, width, height, zoom).image;
}

SchemeDrawing draw_scheme_with_labels(const SchemeVariant& variant, const VariableValues& vars,
                                      int width, int height, int zoom) {
    SchemeDrawing drawing;
    QImage image(width * zoom, height * zoom, QImage::Format_RGB32);
    image.fill(Qt::white);

    std::vector<std::pair<int, QPainterPath>> shapes;
    QRectF bounds;
    for (const auto& part : variant.parts) {
        QPainterPath path;
        for (const auto& r : part_rects(part, vars)) {
            path.addRect(r);
            bounds = bounds.isNull() ? r : bounds.united(r);
        }
        shapes.emplace_back(part.group, path.simplified());
    }
    struct Mark {
        QString name;
        QPointF a, b;
    };
    std::vector<Mark> marks;
    for (const auto& m : variant.marks) {
        Mark mk{QString::fromStdString(m.name),
                {evaluate_or_throw(m.ends[0], vars), evaluate_or_throw(m.ends[1], vars)},
                {evaluate_or_throw(m.ends[2], vars), evaluate_or_throw(m.ends[3], vars)}};
        bounds = bounds.united(QRectF(mk.a, mk.b).normalized());
        marks.push_back(mk);
    }
    const auto section = section_properties(variant, vars);

    // Room for the legend at the top and the fixed dimension at the bottom.
    const double legend = 14, footer = variant.given.empty() ? 4 : 14, side = 12;
    const QRectF area(side, legend, width - 2 * side, height - legend - footer - 6);
    const double scale = std::min(area.width() / bounds.width(), area.height() / bounds.height());
    const QPointF centre_cm = bounds.center();
    auto to_px = [&](QPointF cm) {
        return QPointF(area.center().x() + (cm.x() - centre_cm.x()) * scale,
                       area.center().y() - (cm.y() - centre_cm.y()) * scale);
    };
    QTransform transform;
    transform.translate(area.center().x(), area.center().y());
    transform.scale(scale, -scale);
    transform.translate(-centre_cm.x(), -centre_cm.y());

    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(zoom, zoom);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    font.setBold(true);
    p.setFont(font);

    for (const auto& [group, path] : shapes) {
        p.setPen(QPen(kGroupOutline[group], 1.0));
        p.setBrush(kGroupFill[group]);
        const QPainterPath shown = transform.map(path);
        p.drawPath(shown);
        drawing.parts.push_back(shown);
    }

    // Central axes through the section's centroid.
    const QPointF c = to_px({section.centroid_x, section.centroid_y});
    p.setPen(QPen(kAxis, 1.0, Qt::DashDotLine));
    const QLineF x_axis(QPointF(4, c.y()), QPointF(width - 6, c.y()));
    const QLineF y_axis(QPointF(c.x(), legend - 2), QPointF(c.x(), height - footer - 2));
    p.drawLine(x_axis);
    p.drawLine(y_axis);
    drawing.lines = {x_axis, y_axis};
    p.setPen(kAxis);
    p.drawText(QPointF(width - 9, c.y() - 3), QStringLiteral("x"));
    p.drawText(QPointF(c.x() + 3, legend + 7), QStringLiteral("y"));

    // Clearances: their lines first, then their letters, each where it covers no part, no
    // axis, no line and no other letter.
    p.setPen(QPen(kMark, 1.2));
    p.setBrush(kMark);
    std::vector<std::pair<QLineF, QString>> mark_lines;
    for (const auto& m : marks) {
        const QPointF a = to_px(m.a), b = to_px(m.b);
        p.drawLine(a, b);
        draw_arrow_head(p, a, b);
        draw_arrow_head(p, b, a);
        mark_lines.emplace_back(QLineF(a, b), m.name);
        drawing.lines.emplace_back(a, b);
    }
    const QFontMetricsF fm(font);
    const QRectF picture(0, 0, width, height);
    // How many things the box would cover: the picture's edge, the legend, a part, a line,
    // a letter placed before.
    const auto conflicts = [&](const QRectF& box) {
        int count = (!picture.contains(box) || box.top() < legend) ? 1 : 0;
        for (const QPainterPath& part : drawing.parts) count += part.intersects(box);
        for (const QLineF& line : drawing.lines) count += line_crosses(line, box);
        for (const auto& label : drawing.labels) count += label.box.intersects(box);
        return count;
    };
    for (const auto& [line, name] : mark_lines) {
        const double w = fm.horizontalAdvance(name);
        const bool horizontal = std::abs(line.dx()) >= std::abs(line.dy());
        // Beside the line, from its middle out to its ends, near it and a little apart, on
        // either side; then beyond its ends. The first place that covers nothing is taken,
        // else the one that covers least.
        std::vector<QPointF> candidates;
        for (const double gap : {3.0, 10.0}) {
            for (const double t : {0.5, 0.4, 0.6, 0.3, 0.7, 0.2, 0.8, 0.1, 0.9}) {
                const QPointF at = line.pointAt(t);
                if (horizontal) {
                    candidates.emplace_back(at.x() - w / 2, at.y() - gap);
                    candidates.emplace_back(at.x() - w / 2, at.y() + gap + fm.ascent() - 2);
                } else {
                    candidates.emplace_back(at.x() + gap, at.y() + fm.ascent() / 2);
                    candidates.emplace_back(at.x() - gap - w, at.y() + fm.ascent() / 2);
                }
            }
        }
        for (const double gap : {4.0, 12.0, 20.0}) {
            for (const QPointF end : {line.p1(), line.p2()}) {
                const QPointF away = end - line.center();
                if (horizontal) {
                    const double x = away.x() > 0 ? end.x() + gap : end.x() - gap - w;
                    for (const double dy : {fm.ascent() / 2, -3.0, fm.ascent() + 2}) {
                        candidates.emplace_back(x, end.y() + dy);
                    }
                } else {
                    const double y = away.y() > 0 ? end.y() + gap + fm.ascent() : end.y() - gap;
                    for (const double dx : {-w / 2, 3.0, -w - 3}) {
                        candidates.emplace_back(end.x() + dx, y);
                    }
                }
            }
        }
        const auto backing = [&](QPointF at) {
            return QRectF(at.x() - 1, at.y() - fm.ascent() + 1, w + 2, fm.ascent());
        };
        QPointF chosen = candidates.front();
        int least = conflicts(backing(chosen));
        for (const QPointF& at : candidates) {
            const int count = conflicts(backing(at));
            if (count < least) {
                least = count;
                chosen = at;
            }
            if (least == 0) break;
        }
        chosen.setX(std::clamp(chosen.x(), 1.0, width - w - 1));
        // A light backing keeps the letter readable where it must lie over something.
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 200));
        p.drawRect(backing(chosen));
        p.restore();
        p.drawText(chosen, name);
        drawing.labels.push_back({name, backing(chosen)});
    }

    // Legend: which colour is which group.
    for (int g = 0; g < 2; ++g) {
        const double x0 = 4 + g * 40;
        p.setPen(QPen(kGroupOutline[g], 1.0));
        p.setBrush(kGroupFill[g]);
        p.drawRect(QRectF(x0, 3, 9, 9));
        p.drawText(QPointF(x0 + 12, 12), QStringLiteral("(%1)").arg(g));
    }
    if (!variant.given.empty()) {
        p.setPen(Qt::black);
        p.drawText(QRectF(0, height - footer - 2, width, footer), Qt::AlignCenter,
                   QString::fromStdString(variant.given));
    }
    p.end();
    drawing.image = image;
    return drawing;
}

}  // namespace material
