// The page and picture rendering: display formulas turned into rich text,
// the diagram descriptions and their errors, pages laid out to the viewer's
// width, and GIF files that keep their colours.
#include <gif_lib.h>
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <stdexcept>

#include "gif_writer.h"
#include "page_diagram.h"
#include "page_render.h"
#include "profile_data.h"
#include "scheme_picture.h"
#include "scheme_table.h"

namespace material {
namespace {

class Rendering : public ::testing::Test {
  protected:
    // Fonts and painting need an application object; no display is used.
    static void SetUpTestSuite() {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        static int argc = 1;
        static char name[] = "material_render_test";
        static char* argv[] = {name, nullptr};
        app_ = std::make_unique<QGuiApplication>(argc, argv);
    }
    // Before the end of the program, while the toolkit's globals are alive.
    static void TearDownTestSuite() { app_.reset(); }
    static std::unique_ptr<QGuiApplication> app_;
};
std::unique_ptr<QGuiApplication> Rendering::app_;

QStringList listed(const char* bar_separated) {
    return QString::fromUtf8(bar_separated).split(QLatin1Char('|'), Qt::SkipEmptyParts);
}

QString read_text(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << path.toStdString();
        return {};
    }
    return QString::fromUtf8(file.readAll());
}

bool has_ink(const QImage& image, const QRectF& box) {
    const QRect r = box.toAlignedRect().intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            if (qGray(image.pixel(x, y)) < 128) return true;
        }
    }
    return false;
}

TEST(ExpandFormulas, FractionsBecomeStackedCellsAndTheRestStays) {
    const QString out =
        expand_formulas(QStringLiteral("<p>x</p><formula>σ = {N|F} ≤ [σ]</formula><p>y</p>"));
    EXPECT_TRUE(out.startsWith(QStringLiteral("<p>x</p><table")));
    EXPECT_TRUE(out.endsWith(QStringLiteral("</table><p>y</p>")));
    EXPECT_TRUE(out.contains(QStringLiteral("border-bottom: 1px solid black;\">N</td>")));
    EXPECT_TRUE(out.contains(QStringLiteral("<td align=\"center\">F</td>")));
    // The blanks around the fraction survive as spacing.
    EXPECT_TRUE(out.contains(QStringLiteral(">σ =&nbsp;</td>")));
    EXPECT_TRUE(out.contains(QStringLiteral(">&nbsp;≤ [σ]</td>")));
    EXPECT_FALSE(out.contains(QStringLiteral("<formula>")));
}

TEST(ExpandFormulas, TextWithoutAFractionIsOneCell) {
    const struct {
        const char* in;
        int cells;
    } cases[] = {
        {"<formula>a + b</formula>", 1},
        {"<formula>{a|b} + {c|d}</formula>", 3 + 2 * 2},  // two fractions of two cells each
        {"<formula>{&#124;N&#124;|F}</formula>", 1 + 2},  // an escaped bar is no separator
        {"<formula>{a b}</formula>", 1},                  // no bar: left as text
    };
    for (const auto& c : cases) {
        EXPECT_EQ(expand_formulas(QString::fromUtf8(c.in)).count(QStringLiteral("<td")), c.cells)
            << c.in;
    }
}

TEST_F(Rendering, DiagramErrorsNameTheirLine) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"span 0 1\n", "needs size"},
        {"size 800 100\nspan 0 1\n", "needs size"},
        {"size 100 100\nspan 0 1\n\nbeam 0 x\n", "line 4: \"x\" is not a number"},
        {"size 100 100\nspan 0 1\nforce 0\n", "line 3: \"force\" needs more values"},
        {"size 100 100\nspan 0 1\ncircle 0 0\n", "line 3: unknown command"},
        {"size 100 100\nspan 0 1\npiece 0 1 z*y\n", "unknown variable y"},
    };
    for (const auto& c : cases) {
        try {
            draw_diagram(QString::fromUtf8(c.text));
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST_F(Rendering, DiagramDrawsTheFunctionOnItsAxis) {
    // A constant 10 with scale 2 lies 20 px above the axis at y = 50.
    const QImage img =
        draw_diagram(QStringLiteral("size 300 100\nspan 0 1\nscale 2\npiece 0 1 10\n"));
    ASSERT_EQ(img.size(), QSize(300, 100));
    const int x = 200;  // inside the span, away from the hatching lines' text
    EXPECT_LT(qGray(img.pixel(x, 30)), 100) << "the curve";
    EXPECT_LT(qGray(img.pixel(x, 50)), 200) << "the axis, one anti-aliased pixel";
    EXPECT_EQ(qGray(img.pixel(x, 70)), 255) << "nothing below a positive diagram";
}

TEST_F(Rendering, DiagramLabelsAreBoxesAroundTheirInk) {
    // Two values written at the same point: their boxes meet, and each box
    // holds the text's dark pixels.
    const auto d = draw_diagram_with_labels(
        QStringLiteral("size 300 100\nspan 0 1\nvalue 0.5 10 12.5\nvalue 0.5 10 −9.2\n"));
    ASSERT_EQ(d.labels.size(), 2u);
    EXPECT_EQ(d.labels[1].text, QStringLiteral("−9.2"));
    EXPECT_TRUE(d.labels[0].box.intersects(d.labels[1].box));
    for (const auto& label : d.labels) {
        EXPECT_TRUE(has_ink(d.image, label.box)) << label.text.toStdString();
        EXPECT_GT(label.box.width(), 10);
    }
}

// Whether the segment passes through the rectangle (Liang-Barsky clipping).
bool segment_enters(const QRectF& r, const QLineF& l) {
    double t0 = 0, t1 = 1;
    const double dx = l.dx(), dy = l.dy();
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {l.x1() - r.left(), r.right() - l.x1(), l.y1() - r.top(),
                        r.bottom() - l.y1()};
    for (int i = 0; i < 4; ++i) {
        if (std::abs(p[i]) < 1e-12) {
            if (q[i] < 0) return false;
        } else {
            const double t = q[i] / p[i];
            if (p[i] < 0) {
                t0 = std::max(t0, t);
            } else {
                t1 = std::min(t1, t);
            }
        }
    }
    return t0 < t1;
}

TEST(DiagramGeometry, ASegmentEntersARectangleOnlyThroughIt) {
    const QRectF r(10, 10, 20, 10);
    struct Case {
        QLineF line;
        bool enters;
    };
    const Case cases[] = {
        {QLineF(0, 15, 40, 15), true},   // across
        {QLineF(15, 0, 15, 12), true},   // ends inside
        {QLineF(0, 0, 40, 40), true},    // on a slant
        {QLineF(0, 5, 40, 5), false},    // above
        {QLineF(35, 0, 35, 30), false},  // to the right
        {QLineF(0, 0, 9, 9), false},     // stops short
    };
    for (const Case& c : cases) EXPECT_EQ(segment_enters(r, c.line), c.enters);
}

const char* stroke_name(DiagramStroke::Kind kind) {
    switch (kind) {
        case DiagramStroke::Kind::axis:
            return "an axis";
        case DiagramStroke::Kind::dimension:
            return "a dimension line";
        case DiagramStroke::Kind::load:
            return "a load's line";
        case DiagramStroke::Kind::outline:
            return "a figure's edge";
    }
    return "a line";
}

TEST_F(Rendering, CourseDiagramsKeepTheirTextsClearOfAxesAndDimensionLines) {
    const QStringList files = listed(MATERIAL_DIAGRAMS);
    for (const QString& file : files) {
        const auto d = draw_diagram_with_labels(read_text(file));
        const std::string name = QFileInfo(file).fileName().toStdString();
        for (const auto& label : d.labels) {
            // Half a pixel around the ink: a line that touches a letter runs through it.
            const QRectF ink = label.box.adjusted(-0.5, -0.5, 0.5, 0.5);
            for (const auto& stroke : d.strokes) {
                EXPECT_FALSE(segment_enters(ink, stroke.line))
                    << name << ": \"" << label.text.toStdString() << "\" is crossed by "
                    << stroke_name(stroke.kind);
            }
        }
        // A dimension line measures up to a figure; it does not run into one.
        for (const auto& stroke : d.strokes) {
            if (stroke.kind != DiagramStroke::Kind::dimension) continue;
            for (const QRectF& figure : d.figures) {
                EXPECT_FALSE(segment_enters(figure.adjusted(1, 1, -1, -1), stroke.line))
                    << name << ": a dimension line runs into a figure";
            }
        }
    }
}

TEST_F(Rendering, DimensionLinesAndLoadsAreKnownToTheOverlapCheck) {
    // A text standing on a load's line keeps its tail above it; a text on an axis, a
    // label over a figure's edge and a dimension line into a figure are all seen.
    const auto d = draw_diagram_with_labels(QStringLiteral(
        "size 400 200\nspan 0 10\nscale 10\nbase 150\nuload 1 9 -10 q = 10 кН/м\n"
        "rect 2 0 6 4\naxis 0 2 9 2 z\nvdim 4 1 8 h\nhdim 2 6 9 b 1\nlabel 4 2 on the axis\n"));
    ASSERT_EQ(d.figures.size(), 1u);
    std::map<DiagramStroke::Kind, int> kinds;
    for (const auto& stroke : d.strokes) ++kinds[stroke.kind];
    EXPECT_EQ(kinds[DiagramStroke::Kind::load], 1);
    EXPECT_EQ(kinds[DiagramStroke::Kind::outline], 4);
    EXPECT_EQ(kinds[DiagramStroke::Kind::axis], 1);
    EXPECT_EQ(kinds[DiagramStroke::Kind::dimension], 2);
    const auto label = [&](const char* text) {
        for (const auto& l : d.labels) {
            if (l.text == QString::fromUtf8(text)) return l.box;
        }
        ADD_FAILURE() << "no label " << text;
        return QRectF();
    };
    const QLineF load = d.strokes.front().line;
    EXPECT_LT(label("q = 10 кН/м").bottom(), load.y1()) << "the tail of q stays above";
    EXPECT_TRUE(segment_enters(label("on the axis"), d.strokes[5].line));
    EXPECT_TRUE(segment_enters(d.figures[0].adjusted(1, 1, -1, -1), d.strokes[6].line))
        << "vdim from 1 to 8 runs into the rectangle";
    EXPECT_TRUE(has_ink(d.image, label("h")));
    EXPECT_TRUE(has_ink(d.image, label("b")));
}

// The scheme pictures of the stability exercise (and, twice their size, of its example
// page): the letters C and C1 of the clearances cover no part, no axis and no line.
TEST_F(Rendering, SchemeLettersKeepClearOfThePartsAxesAndLines) {
    const auto variants =
        parse_scheme_table(read_text(QStringLiteral(MATERIAL_VARIANTS)).toStdString());
    const auto profiles =
        parse_profile_file(read_text(QStringLiteral(MATERIAL_DATA_FILE)).toStdString());
    ASSERT_EQ(variants.size(), 24u);
    int letters = 0;
    for (const auto& variant : variants) {
        const auto d =
            draw_scheme_with_labels(variant, picture_variables(variant, profiles), 140, 134);
        for (std::size_t i = 0; i < d.labels.size(); ++i) {
            const auto& label = d.labels[i];
            const std::string what =
                "variant " + std::to_string(variant.number) + ": " + label.text.toStdString();
            ++letters;
            EXPECT_TRUE(QRectF(0, 0, 140, 134).contains(label.box)) << what << " is cut off";
            for (const QPainterPath& part : d.parts) {
                EXPECT_FALSE(part.intersects(label.box)) << what << " covers a part";
            }
            for (const QLineF& line : d.lines) {
                EXPECT_FALSE(segment_enters(label.box, line)) << what << " lies on a line";
            }
            for (std::size_t j = i + 1; j < d.labels.size(); ++j) {
                EXPECT_FALSE(label.box.intersects(d.labels[j].box)) << what << " overlaps";
            }
        }
    }
    EXPECT_GE(letters, 24);
}

TEST_F(Rendering, CourseDiagramsKeepTheirTextsApartAndInside) {
    const QStringList files = listed(MATERIAL_DIAGRAMS);
    ASSERT_GE(files.size(), 12);
    for (const QString& file : files) {
        const auto d = draw_diagram_with_labels(read_text(file));
        const std::string name = QFileInfo(file).fileName().toStdString();
        for (std::size_t i = 0; i < d.labels.size(); ++i) {
            const auto& a = d.labels[i];
            EXPECT_TRUE(QRectF(d.image.rect()).contains(a.box))
                << name << ": \"" << a.text.toStdString() << "\" is cut off";
            for (std::size_t j = i + 1; j < d.labels.size(); ++j) {
                EXPECT_FALSE(a.box.intersects(d.labels[j].box))
                    << name << ": \"" << a.text.toStdString() << "\" overlaps \""
                    << d.labels[j].text.toStdString() << "\"";
            }
        }
    }
}

TEST(CourseSources, EveryDiagramOfAPageIsAListedFile) {
    // A drawing missing from the build's list would not rebuild its page.
    const QStringList files = listed(MATERIAL_DIAGRAMS);
    static const QRegularExpression use(QStringLiteral("src=\"diagram:([^\"]+)\""));
    int uses = 0;
    for (const QString& page : listed(MATERIAL_PAGE_SOURCES)) {
        auto it = use.globalMatch(read_text(page));
        while (it.hasNext()) {
            const QString name = it.next().captured(1) + QStringLiteral(".txt");
            ++uses;
            EXPECT_TRUE(
                std::any_of(files.begin(), files.end(),
                            [&](const QString& f) { return QFileInfo(f).fileName() == name; }))
                << QFileInfo(page).fileName().toStdString() << " uses " << name.toStdString();
        }
    }
    EXPECT_GE(uses, files.size());
}

TEST(CourseSources, EveryColumnOfTheLengthCoefficientsIsCompressed) {
    // Each bar of the drawing ("beam z0 z1") carries a force along it
    // ("axial z F" with F < 0) pointing at its right end from just beyond it.
    const QString dir = QFileInfo(listed(MATERIAL_DIAGRAMS).value(0)).absolutePath();
    const QStringList lines =
        read_text(dir + QStringLiteral("/length_coefficients.txt")).split(QLatin1Char('\n'));
    std::vector<double> bar_ends, forces;
    for (const QString& line : lines) {
        const QStringList w = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (w.size() >= 3 && w[0] == QLatin1String("beam")) bar_ends.push_back(w[2].toDouble());
        if (w.size() >= 3 && w[0] == QLatin1String("axial") && w[2].toDouble() < 0) {
            forces.push_back(w[1].toDouble());
        }
    }
    ASSERT_EQ(bar_ends.size(), 4u);
    for (const double end : bar_ends) {
        EXPECT_TRUE(std::any_of(forces.begin(), forces.end(),
                                [&](double z) { return z > end && z < end + 3; }))
            << "the bar ending at " << end << " has no compressive force";
    }
}

TEST_F(Rendering, FormulasTooWideForThePageAreNamed) {
    QString terms;
    for (int i = 1; i <= 40; ++i) terms += QStringLiteral(" + a<sub>%1</sub>").arg(i);
    const QString wide =
        QStringLiteral("<formula>S = {1|2}") + terms + QStringLiteral("</formula>");
    const QStringList broken = broken_formulas(wide, nullptr);
    ASSERT_EQ(broken.size(), 1);
    EXPECT_TRUE(broken[0].contains(QStringLiteral("a40"))) << broken[0].toStdString();

    // A fitting formula, and the wrapping cells of a value table, are fine.
    QString table = QStringLiteral("<table border=\"1\"><tr><td>");
    for (int i = 0; i < 60; ++i) table += QStringLiteral("слово ");
    table += QStringLiteral("</td></tr></table>");
    EXPECT_TRUE(broken_formulas(QStringLiteral("<formula>S = {1|2} + a</formula>") + table, nullptr)
                    .isEmpty());
}

TEST_F(Rendering, PagesFillTheViewersWidthAndGrowWithTheirContent) {
    const QImage shortPage = render_page(QStringLiteral("<p>Текст</p>"), nullptr);
    QString longSource;
    for (int i = 0; i < 40; ++i) longSource += QStringLiteral("<p>Строка <i>N</i><sub>1</sub></p>");
    const QImage longPage = render_page(longSource, nullptr);
    EXPECT_EQ(shortPage.width(), kPageWidth);
    EXPECT_EQ(longPage.width(), kPageWidth);
    EXPECT_GT(longPage.height(), shortPage.height() + 40 * 14);
}

TEST_F(Rendering, GifKeepsBlackWhiteAndGreysOfText) {
    QImage img(4, 2, QImage::Format_RGB32);
    const QRgb colours[] = {qRgb(255, 255, 255), qRgb(0, 0, 0),     qRgb(128, 128, 128),
                            qRgb(200, 0, 0),     qRgb(20, 60, 160), qRgb(240, 170, 90),
                            qRgb(90, 90, 90),    qRgb(0, 120, 0)};
    for (int i = 0; i < 8; ++i) img.setPixel(i % 4, i / 4, colours[i]);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("страница(1).gif"));
    ASSERT_EQ(write_gif(img, path), QString());

    int error = 0;
    GifFileType* gif = DGifOpenFileName(QFile::encodeName(path).constData(), &error);
    ASSERT_NE(gif, nullptr);
    ASSERT_EQ(DGifSlurp(gif), GIF_OK);
    EXPECT_EQ(gif->SWidth, 4);
    EXPECT_EQ(gif->SHeight, 2);
    const ColorMapObject* map = gif->SColorMap;
    for (int i = 0; i < 8; ++i) {
        const GifColorType c = map->Colors[gif->SavedImages[0].RasterBits[i]];
        // Within one step of the palette: 51 per channel in the colour cube,
        // about 6 between the greys.
        const int tolerance = qRed(colours[i]) == qGreen(colours[i]) ? 4 : 26;
        EXPECT_NEAR(c.Red, qRed(colours[i]), tolerance) << i;
        EXPECT_NEAR(c.Green, qGreen(colours[i]), tolerance) << i;
        EXPECT_NEAR(c.Blue, qBlue(colours[i]), tolerance) << i;
    }
    DGifCloseFile(gif, &error);
    EXPECT_FALSE(write_gif(img, dir.filePath(QStringLiteral("no/such/folder.gif"))).isEmpty());
}

}  // namespace
}  // namespace material
