#include "page_diagram.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "expression.h"

namespace material {

namespace {

struct Piece {
    double z0, z1;
    std::string expr;
};

struct Command {
    QString name;
    QStringList args;
    int line = 0;
};

class Diagram {
  public:
    explicit Diagram(const QString& text) {
        const QStringList lines = text.split(QLatin1Char('\n'));
        for (int i = 0; i < lines.size(); ++i) {
            const QString line = lines[i].trimmed();
            if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
            QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            Command c{words.takeFirst(), words, i + 1};
            commands_.push_back(c);
        }
        for (const auto& c : commands_) {
            if (c.name == QLatin1String("size")) {
                width_ = static_cast<int>(number(c, 0));
                height_ = static_cast<int>(number(c, 1));
            } else if (c.name == QLatin1String("span")) {
                z0_ = number(c, 0);
                z1_ = number(c, 1);
            } else if (c.name == QLatin1String("scale")) {
                scale_ = number(c, 0);
            } else if (c.name == QLatin1String("base")) {
                base_ = number(c, 0);
            } else if (c.name == QLatin1String("piece")) {
                pieces_.push_back({number(c, 0), number(c, 1), word(c, 2).toStdString()});
            }
        }
        if (width_ <= 0 || height_ <= 0 || width_ > 737 || height_ > 600 || z1_ <= z0_) {
            throw std::runtime_error("a diagram needs size (at most 737 x 600) and span first");
        }
    }

    DiagramDrawing draw(int zoom) {
        QImage image(width_ * zoom, height_ * zoom, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        p.scale(zoom, zoom);
        p.setRenderHint(QPainter::Antialiasing);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(15);
        p.setFont(font);
        painter_ = &p;
        draw_function();
        for (const auto& c : commands_) {
            draw_command(c);
        }
        p.end();
        return {image, std::move(labels_), std::move(strokes_), std::move(figures_)};
    }

  private:
    [[noreturn]] void fail(const Command& c, const std::string& why) const {
        throw std::runtime_error("diagram line " + std::to_string(c.line) + ": " + why);
    }

    QString word(const Command& c, int i) const {
        if (i >= c.args.size()) fail(c, "\"" + c.name.toStdString() + "\" needs more values");
        return c.args[i];
    }

    double number(const Command& c, int i) const {
        bool ok = false;
        const double v = word(c, i).toDouble(&ok);
        if (!ok) fail(c, "\"" + word(c, i).toStdString() + "\" is not a number");
        return v;
    }

    QString rest(const Command& c, int from) const {
        return c.args.mid(from).join(QLatin1Char(' '));
    }

    double px(double z) const {
        return left_ + (z - z0_) / (z1_ - z0_) * (width_ - left_ - right_);
    }
    double base() const { return base_ >= 0 ? base_ : height_ / 2.0; }
    double py(double v) const { return base() - v * scale_; }

    double value_at(const Piece& piece, double z) const {
        const auto r = evaluate_expression(piece.expr, {{"z", z}});
        if (!r.value) throw std::runtime_error("diagram piece \"" + piece.expr + "\": " + r.error);
        return *r.value;
    }

    void draw_function() {
        if (pieces_.empty()) return;
        QPainter& p = *painter_;
        for (const auto& piece : pieces_) {
            constexpr int kSteps = 60;
            QPolygonF curve;
            for (int i = 0; i <= kSteps; ++i) {
                const double z = piece.z0 + (piece.z1 - piece.z0) * i / kSteps;
                curve << QPointF(px(z), py(value_at(piece, z)));
            }
            // Hatching from the axis to the curve, as diagrams are drawn.
            p.setPen(QPen(QColor(150, 150, 150), 1));
            for (double x = px(piece.z0) + 4; x < px(piece.z1) - 1; x += 8) {
                const double z = z0_ + (x - left_) / (width_ - left_ - right_) * (z1_ - z0_);
                p.drawLine(QPointF(x, base()), QPointF(x, py(value_at(piece, z))));
            }
            p.setPen(QPen(Qt::black, 2));
            p.drawPolyline(curve);
            p.drawLine(QPointF(px(piece.z0), base()), curve.first());
            p.drawLine(QPointF(px(piece.z1), base()), curve.last());
        }
        p.setPen(QPen(Qt::black, 1));
        p.drawLine(QPointF(px(z0_), base()), QPointF(px(z1_), base()));
    }

    void text_at(QPointF at, const QString& text, Qt::Alignment align) {
        const QFontMetricsF fm(painter_->font());
        const double w = fm.horizontalAdvance(text);
        double x = at.x();
        if (align & Qt::AlignHCenter) x -= w / 2;
        if (align & Qt::AlignRight) x -= w;
        x = std::clamp(x, 1.0, width_ - w - 1);
        double y = at.y();
        if (align & Qt::AlignTop) y += fm.ascent();
        if (align & Qt::AlignVCenter) y += fm.ascent() / 2 - 1;
        // Standing on a line: the whole ink stays above it, a tail such as q's too.
        if (align & Qt::AlignBottom) y -= std::max(0.0, fm.tightBoundingRect(text).bottom());
        painter_->drawText(QPointF(x, y), text);
        if (!text.isEmpty()) labels_.push_back({text, fm.tightBoundingRect(text).translated(x, y)});
    }

    void stroke(DiagramStroke::Kind kind, QPointF a, QPointF b) {
        strokes_.push_back({kind, QLineF(a, b)});
    }

    // A dimension line from a to b with arrow heads at both ends and short extension
    // marks across them.
    void dimension_line(QPointF a, QPointF b) {
        QPainter& p = *painter_;
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::NoBrush);
        const QPointF mid = (a + b) / 2;
        arrow(mid, a, 6);
        arrow(mid, b, 6);
        const QPointF d = b - a;
        const double len = std::max(1e-6, std::hypot(d.x(), d.y()));
        const QPointF across = QPointF(-d.y(), d.x()) / len * 5;
        p.drawLine(a - across, a + across);
        p.drawLine(b - across, b + across);
        stroke(DiagramStroke::Kind::dimension, a, b);
    }

    void arrow(QPointF from, QPointF to, double head = 7) {
        QPainter& p = *painter_;
        p.drawLine(from, to);
        const QPointF d = to - from;
        const double len = std::hypot(d.x(), d.y());
        if (len < 1e-6) return;
        const QPointF u = d / len, n(-u.y(), u.x());
        QPolygonF tip;
        tip << to << to - u * head + n * (head / 2.5) << to - u * head - n * (head / 2.5);
        p.save();
        p.setBrush(p.pen().color());
        p.drawPolygon(tip);
        p.restore();
    }

    void draw_command(const Command& c) {
        QPainter& p = *painter_;
        p.setPen(QPen(Qt::black, 1.5));
        p.setBrush(Qt::NoBrush);
        const QString& n = c.name;
        if (n == QLatin1String("size") || n == QLatin1String("span") ||
            n == QLatin1String("scale") || n == QLatin1String("piece") ||
            n == QLatin1String("base")) {
            return;
        }
        if (n == QLatin1String("title")) {
            text_at(QPointF(4, base()), rest(c, 0), Qt::AlignVCenter);
        } else if (n == QLatin1String("value")) {
            // value z v text [dx]: a number written at the diagram's ordinate.
            const double v = number(c, 1);
            const bool below = v < 0;
            const double dx = c.args.size() > 3 ? number(c, 3) : 0;
            text_at(QPointF(px(number(c, 0)) + dx, py(v) + (below ? 3 : -3)), word(c, 2),
                    (below ? Qt::AlignTop : Qt::AlignBottom) | Qt::AlignHCenter);
        } else if (n == QLatin1String("sign")) {
            p.setPen(Qt::black);
            text_at(QPointF(px(number(c, 0)), base() - number(c, 1)), word(c, 2),
                    Qt::AlignVCenter | Qt::AlignHCenter);
        } else if (n == QLatin1String("beam")) {
            p.setPen(QPen(Qt::black, 5));
            p.drawLine(QPointF(px(number(c, 0)), base()), QPointF(px(number(c, 1)), base()));
        } else if (n == QLatin1String("bar")) {
            const double h = number(c, 2);
            p.setBrush(QColor(225, 225, 225));
            p.drawRect(QRectF(QPointF(px(number(c, 0)), base() - h),
                              QPointF(px(number(c, 1)), base() + h)));
        } else if (n == QLatin1String("pin") || n == QLatin1String("roller")) {
            const double x = px(number(c, 0)), y = base() + 3;
            QPolygonF t;
            t << QPointF(x, y) << QPointF(x - 10, y + 16) << QPointF(x + 10, y + 16);
            p.drawPolygon(t);
            if (n == QLatin1String("roller")) {
                p.drawLine(QPointF(x - 14, y + 21), QPointF(x + 14, y + 21));
            } else {
                for (double hx = x - 14; hx < x + 14; hx += 5) {
                    p.drawLine(QPointF(hx, y + 16), QPointF(hx - 4, y + 21));
                }
            }
            if (c.args.size() > 1) text_at(QPointF(x + 12, y + 2), rest(c, 1), Qt::AlignTop);
        } else if (n == QLatin1String("wall")) {
            const double x = px(number(c, 0)), s = word(c, 1) == QLatin1String("right") ? 1 : -1;
            p.setPen(QPen(Qt::black, 2));
            p.drawLine(QPointF(x, base() - 40), QPointF(x, base() + 40));
            p.setPen(QPen(Qt::black, 1));
            for (double y = base() - 38; y < base() + 40; y += 7) {
                p.drawLine(QPointF(x, y), QPointF(x + s * 7, y + 6));
            }
        } else if (n == QLatin1String("force")) {
            // force z F text: a vertical force, downwards when F < 0.
            const double x = px(number(c, 0)), down = number(c, 1) < 0;
            p.setPen(QPen(QColor(200, 0, 0), 2));
            const QPointF tip(x, base() + (down ? -4 : 4));
            // Long enough to start above a distributed load's arrows.
            arrow(tip + QPointF(0, down ? -58 : 58), tip);
            text_at(QPointF(x + 6, base() - 60), rest(c, 2), Qt::AlignTop);
        } else if (n == QLatin1String("axial")) {
            // axial z F text: a force along the bar, to the right when F > 0.
            const double x = px(number(c, 0)), s = number(c, 1) > 0 ? 1 : -1;
            p.setPen(QPen(QColor(200, 0, 0), 2));
            arrow(QPointF(x, base()), QPointF(x + s * 40, base()));
            p.setPen(QColor(200, 0, 0));
            text_at(QPointF(x + s * 20, base() - 20), rest(c, 2),
                    Qt::AlignBottom | Qt::AlignHCenter);
        } else if (n == QLatin1String("uload")) {
            // uload z0 z1 q text: a distributed vertical load.
            const double a = px(number(c, 0)), b = px(number(c, 1)), down = number(c, 2) < 0;
            const double top = base() - 34, foot = base() - 4;
            p.setPen(QPen(QColor(0, 90, 200), 1.5));
            p.drawLine(QPointF(a, top), QPointF(b, top));
            stroke(DiagramStroke::Kind::load, QPointF(a, top), QPointF(b, top));
            for (double x = a; x <= b + 0.5;
                 x += (b - a) / std::max(1.0, std::round((b - a) / 24))) {
                if (down)
                    arrow(QPointF(x, top), QPointF(x, foot), 6);
                else
                    arrow(QPointF(x, foot), QPointF(x, top), 6);
            }
            p.setPen(QColor(0, 90, 200));
            text_at(QPointF((a + b) / 2, top - 2), rest(c, 3), Qt::AlignBottom | Qt::AlignHCenter);
        } else if (n == QLatin1String("aload")) {
            // aload z0 z1 q text: a distributed load along the bar.
            const double a = px(number(c, 0)), b = px(number(c, 1)), s = number(c, 2) > 0 ? 1 : -1;
            p.setPen(QPen(QColor(0, 90, 200), 1.5));
            for (double x = a + 4; x + 14 <= b; x += 22) {
                const double from = s > 0 ? x : x + 14;
                arrow(QPointF(from, base() + 22), QPointF(from + s * 14, base() + 22), 5);
            }
            p.setPen(QColor(0, 90, 200));
            text_at(QPointF((a + b) / 2, base() + 26), rest(c, 3), Qt::AlignTop | Qt::AlignHCenter);
        } else if (n == QLatin1String("dim")) {
            const double a = px(number(c, 0)), b = px(number(c, 1)), y = height_ - 20;
            p.setPen(QPen(Qt::black, 1));
            arrow(QPointF((a + b) / 2, y), QPointF(a, y), 6);
            arrow(QPointF((a + b) / 2, y), QPointF(b, y), 6);
            p.drawLine(QPointF(a, y - 8), QPointF(a, y + 4));
            p.drawLine(QPointF(b, y - 8), QPointF(b, y + 4));
            stroke(DiagramStroke::Kind::dimension, QPointF(a, y), QPointF(b, y));
            text_at(QPointF((a + b) / 2, y - 4), rest(c, 2), Qt::AlignBottom | Qt::AlignHCenter);
        } else if (n == QLatin1String("hdim")) {
            // hdim z0 z1 v text [dz]: a horizontal dimension line at height v, its text
            // above it, dz along from the middle.
            const double y = py(number(c, 2));
            const QPointF a(px(number(c, 0)), y), b(px(number(c, 1)), y);
            dimension_line(a, b);
            const double dz = c.args.size() > 4 ? number(c, 4) : 0;
            const double kx = (width_ - left_ - right_) / (z1_ - z0_);
            p.setPen(Qt::black);
            text_at(QPointF((a.x() + b.x()) / 2 + dz * kx, y - 4), word(c, 3),
                    Qt::AlignBottom | Qt::AlignHCenter);
        } else if (n == QLatin1String("vdim")) {
            // vdim z v0 v1 text [dv]: a vertical dimension line at z, its text to the
            // right, dv up from the middle.
            const double x = px(number(c, 0));
            const QPointF a(x, py(number(c, 1))), b(x, py(number(c, 2)));
            dimension_line(a, b);
            const double dv = c.args.size() > 4 ? number(c, 4) : 0;
            p.setPen(Qt::black);
            text_at(QPointF(x + 6, (a.y() + b.y()) / 2 - dv * scale_), word(c, 3),
                    Qt::AlignVCenter);
        } else if (n == QLatin1String("rect")) {
            // rect z0 v0 z1 v1 [text]: a filled rectangle in the diagram's units.
            const QRectF r(QPointF(px(number(c, 0)), py(number(c, 1))),
                           QPointF(px(number(c, 2)), py(number(c, 3))));
            p.setPen(QPen(QColor(20, 60, 160), 1.5));
            p.setBrush(QColor(170, 200, 240));
            p.drawRect(r.normalized());
            const QRectF box = r.normalized();
            figures_.push_back(box);
            stroke(DiagramStroke::Kind::outline, box.topLeft(), box.topRight());
            stroke(DiagramStroke::Kind::outline, box.topRight(), box.bottomRight());
            stroke(DiagramStroke::Kind::outline, box.bottomRight(), box.bottomLeft());
            stroke(DiagramStroke::Kind::outline, box.bottomLeft(), box.topLeft());
            p.setPen(Qt::black);
            if (c.args.size() > 4) {
                text_at(r.normalized().center(), rest(c, 4), Qt::AlignVCenter | Qt::AlignHCenter);
            }
        } else if (n == QLatin1String("line") || n == QLatin1String("axis")) {
            // line z0 v0 z1 v1 [text]; an axis is dash-dotted, ends in an arrow and is named.
            const QPointF a(px(number(c, 0)), py(number(c, 1))),
                b(px(number(c, 2)), py(number(c, 3)));
            const bool axis = n == QLatin1String("axis");
            p.setPen(QPen(axis ? QColor(0, 120, 0) : Qt::black, 1.2,
                          axis ? Qt::DashDotLine : Qt::SolidLine));
            stroke(axis ? DiagramStroke::Kind::axis : DiagramStroke::Kind::dimension, a, b);
            if (axis) {
                p.drawLine(a, b);
                p.setPen(QPen(QColor(0, 120, 0), 1.2));
                arrow(b - (b - a) / std::max(1.0, std::hypot(b.x() - a.x(), b.y() - a.y())) * 10, b,
                      7);
                p.setPen(QColor(0, 120, 0));
            } else {
                p.drawLine(a, b);
            }
            if (c.args.size() > 4) text_at(b + QPointF(4, -4), rest(c, 4), Qt::AlignBottom);
        } else if (n == QLatin1String("label")) {
            // label z v text: text centred at a point.
            p.setPen(Qt::black);
            text_at(QPointF(px(number(c, 0)), py(number(c, 1))), rest(c, 2),
                    Qt::AlignVCenter | Qt::AlignHCenter);
        } else if (n == QLatin1String("ellipse")) {
            // ellipse z v a b angle: semi-axes a and b in the diagram's units, turned by angle
            // degrees.
            p.save();
            p.translate(px(number(c, 0)), py(number(c, 1)));
            p.rotate(-number(c, 4));
            const double kx = (width_ - left_ - right_) / (z1_ - z0_);
            p.setPen(QPen(QColor(200, 0, 0), 1.5));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QPointF(0, 0), number(c, 2) * kx, number(c, 3) * scale_);
            p.restore();
        } else if (n == QLatin1String("shape")) {
            // shape z0 z1 expression: a deformed axis, drawn without hatching.
            const Piece piece{number(c, 0), number(c, 1), word(c, 2).toStdString()};
            QPolygonF curve;
            for (int i = 0; i <= 60; ++i) {
                const double z = piece.z0 + (piece.z1 - piece.z0) * i / 60;
                curve << QPointF(px(z), py(value_at(piece, z)));
            }
            p.setPen(QPen(QColor(200, 0, 0), 2, Qt::DashLine));
            p.drawPolyline(curve);
        } else if (n == QLatin1String("tick")) {
            // tick z text: a coordinate written under the axis.
            const double x = px(number(c, 0));
            p.setPen(QPen(Qt::black, 1));
            p.drawLine(QPointF(x, base() - 4), QPointF(x, base() + 4));
            text_at(QPointF(x, base() + 6), rest(c, 1), Qt::AlignTop | Qt::AlignHCenter);
        } else {
            fail(c, "unknown command \"" + n.toStdString() + "\"");
        }
    }

    std::vector<Command> commands_;
    std::vector<Piece> pieces_;
    std::vector<DiagramLabel> labels_;
    std::vector<DiagramStroke> strokes_;
    std::vector<QRectF> figures_;
    int width_ = 0, height_ = 0;
    double z0_ = 0, z1_ = 1, scale_ = 1;
    double base_ = -1;  // the axis's distance from the top; the middle when not given
    double left_ = 92, right_ = 36;
    QPainter* painter_ = nullptr;
};

}  // namespace

DiagramDrawing draw_diagram_with_labels(const QString& description) {
    Diagram d(description);
    return d.draw(1);
}

QImage draw_diagram(const QString& description, int zoom) {
    Diagram d(description);
    return d.draw(zoom).image;
}

}  // namespace material
