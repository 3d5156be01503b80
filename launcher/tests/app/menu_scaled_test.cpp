// The menu on a 1920 × 1080 display: drawn at 1.75 times its design, each frame
// and button where the design puts it times the factor, its text drawn with
// fonts of the enlarged size rather than as a picture blown up.
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cmath>

#include "gif_writer.h"
#include "menu_layout.h"
#include "menu_screen.h"
#include "page_scroll.h"
#include "pages.h"
#include "screen_fixture.h"
#include "screen_scale.h"
#include "temp_tree.h"
#include "viewer_screen.h"

namespace velmora::app {
namespace {

constexpr QSize kDisplay{1920, 1080};
constexpr double kFactor = 1.75;

// Where a rectangle of the 800 × 600 design lands on the display, in its pixels:
// the enlarged design is centred on it.
QRectF on_display(int left, int top, int width, int height) {
    const double origin_x = (kDisplay.width() - 800 * kFactor) / 2;
    const double origin_y = (kDisplay.height() - 600 * kFactor) / 2;
    return {origin_x + left * kFactor, origin_y + top * kFactor, width * kFactor, height * kFactor};
}

// How far apart two pictures of one size are: the mean difference of their red
// channel (the text is blue on grey), at the best of small shifts against each
// other, so that a pixel's difference in where the text starts does not count.
double difference(const QImage& a, const QImage& b) {
    constexpr int kShift = 2;
    double best = 255;
    for (int dy = -kShift; dy <= kShift; ++dy) {
        for (int dx = -kShift; dx <= kShift; ++dx) {
            double sum = 0;
            int count = 0;
            for (int y = kShift; y < a.height() - kShift; ++y) {
                for (int x = kShift; x < a.width() - kShift; ++x) {
                    sum += std::abs(qRed(a.pixel(x, y)) - qRed(b.pixel(x + dx, y + dy)));
                    ++count;
                }
            }
            if (count > 0) best = std::min(best, sum / count);
        }
    }
    return best;
}

}  // namespace

class MenuScaledTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), kFactor);
        menu_ = open_menu("/nowhere", desktop_.services());
        QVERIFY(QTest::qWaitForWindowExposed(menu_));
    }

    void cleanupTestCase() { delete menu_; }

    void framesAndButtonsStandAtTheDesignTimesTheFactor_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("design");  // inside the 800 × 600 design
        const PxRect group = menu_group_place(800, 600);
        const auto in_group = [&](const PxRect& r) {
            return QRect(group.left + r.left, group.top + r.top, r.width, r.height);
        };
        QTest::newRow("Frame1") << "Frame1"
                                << QRect(group.left, group.top, menu_design::kGroupWidth,
                                         menu_design::kGroupHeight);
        QTest::newRow("Frame4") << "Frame4" << in_group(menu_design::kTopicFrame);
        QTest::newRow("Frame2") << "Frame2" << in_group(menu_design::kButtonFrame);
        QTest::newRow("Frame3") << "Frame3" << in_group(menu_design::kInstructionFrame);
        for (int i = 0; i < 5; ++i) {
            const PxRect button = menu_button_place(i);
            const QString name = QStringLiteral("Command%1").arg(i + 1);
            QTest::newRow(qPrintable(name))
                << name
                << in_group({menu_design::kButtonFrame.left + button.left,
                             menu_design::kButtonFrame.top + button.top, button.width,
                             button.height});
        }
    }

    void framesAndButtonsStandAtTheDesignTimesTheFactor() {
        QFETCH(QString, name);
        QFETCH(QRect, design);
        const QWidget* shown = menu_->findChild<QWidget*>(name);
        QVERIFY(shown);
        const double ratio = menu_->devicePixelRatioF();
        const QPoint top_left = shown->mapTo(menu_, QPoint(0, 0)) + menu_->geometry().topLeft();
        const QRectF actual(top_left.x() * ratio, top_left.y() * ratio, shown->width() * ratio,
                            shown->height() * ratio);
        const QRectF expected = on_display(design.x(), design.y(), design.width(), design.height());
        const auto near = [](double a, double b) { return std::abs(a - b) <= 1.0; };
        QVERIFY2(near(actual.left(), expected.left()) && near(actual.top(), expected.top()) &&
                     near(actual.width(), expected.width()) &&
                     near(actual.height(), expected.height()),
                 qPrintable(QStringLiteral("%1: (%2, %3) %4 × %5, expected (%6, %7) %8 × %9")
                                .arg(name)
                                .arg(actual.left())
                                .arg(actual.top())
                                .arg(actual.width())
                                .arg(actual.height())
                                .arg(expected.left())
                                .arg(expected.top())
                                .arg(expected.width())
                                .arg(expected.height())));
    }

    // A topic label as the screen draws it, against the same text drawn without
    // scaling with a font 1.75 times as large, and against the text drawn at the
    // design size and blown up: the screen's must match the first far better.
    void textIsDrawnWithFontsOfTheScaledSize() {
        auto* label = menu_->findChild<QLabel*>(QStringLiteral("Label7"));
        QVERIFY(label);
        const QImage shown = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.size(), (label->size() * kFactor));

        const auto draw = [&](QSize size, double font_scale) {
            QImage image(size, QImage::Format_RGB32);
            image.fill(label->palette().color(QPalette::Window));
            QPainter painter(&image);
            QFont font = label->font();
            font.setPixelSize(int(std::lround(QFontInfo(label->font()).pixelSize() * font_scale)));
            painter.setFont(font);
            painter.setPen(QColor(0, 0, 255));
            const int margin = int(std::lround(label->margin() * font_scale));
            painter.drawText(QRect(QPoint(margin, margin), size),
                             Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, label->text());
            return image;
        };
        const QImage large_font = draw(shown.size(), kFactor);
        const QImage blown_up =
            draw(label->size(), 1.0)
                .scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const double from_font = difference(shown, large_font);
        const double from_blow_up = difference(shown, blown_up);
        QVERIFY2(from_font < from_blow_up / 2,
                 qPrintable(QStringLiteral("difference from the large font %1, from the blown-up "
                                           "picture %2")
                                .arg(from_font)
                                .arg(from_blow_up)));
    }

    // The viewer, scaled up, shows the page made at twice its size in the design
    // page's place, and scrolls it by the design page's pixels: a 2000 px page (4000 px
    // beside it) scrolls to 5 × (2000 − 500). Without the larger file the design page
    // is shown, as at factor 1.
    void theViewerShowsTheTwiceSizePageInTheDesignsPlace_data() {
        QTest::addColumn<bool>("with_sharp_page");
        QTest::newRow("with the larger page") << true;
        QTest::newRow("without it") << false;
    }

    void theViewerShowsTheTwiceSizePageInTheDesignsPlace() {
        QFETCH(bool, with_sharp_page);
        testing::TempTree tree("курс");
        const std::string page = std::string("pict/") + std::string(*page_file(7, true));
        tree.add_file(page);
        QVERIFY(testing::write_banded_gif((tree.root() / page).string(), 737, 2000));
        if (with_sharp_page) {
            const std::string sharp = page.substr(0, page.size() - 4) + "@2x.gif";
            QVERIFY(testing::write_banded_gif((tree.root() / sharp).string(), 1474, 4000, 20));
        }
        testing::ScriptedDesktop desktop;
        MenuScreen* menu = open_menu(tree.folder(), desktop.services());
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        menu->choose_topic_at(0);
        menu->open_viewer(true);
        ViewerScreen* viewer = menu->viewer();
        QTRY_VERIFY(viewer->page() != nullptr);
        QCOMPARE(viewer->page()->width(), with_sharp_page ? 1474 : 737);
        auto* picture = viewer->findChild<QWidget*>(QStringLiteral("Picture1"));
        QCOMPARE(picture->size(), QSize(737, 2000));
        QCOMPARE(viewer->scroll().maximum, 5 * (2000 - 500));
        delete menu;
    }

  private:
    testing::ScriptedDesktop desktop_;
    MenuScreen* menu_ = nullptr;
};

}  // namespace velmora::app

int main(int argc, char** argv) {
    // A screen of its own, read when the application starts, and no configuration
    // of the machine's.
    QTemporaryDir folder;
    const QString config = folder.filePath(QStringLiteral("screen.json"));
    QFile file(config);
    if (!folder.isValid() || !file.open(QIODevice::WriteOnly)) return 1;
    file.write(QStringLiteral("{\"screens\": [{\"name\": \"display\", \"x\": 0, \"y\": 0, "
                              "\"width\": %1, \"height\": %2}]}")
                   .arg(velmora::app::kDisplay.width())
                   .arg(velmora::app::kDisplay.height())
                   .toUtf8());
    file.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", folder.path().toLocal8Bit());
    qputenv("XDG_CONFIG_DIRS", folder.path().toLocal8Bit());
    qunsetenv("MECHANICS_COURSE_SCALE");
    qunsetenv("QT_SCALE_FACTOR");

    QApplication app(argc, argv);
    host::scale_design_to_screen(QSize(800, 600), host::ScreenArea::available);
    velmora::app::MenuScaledTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "menu_scaled_test.moc"
