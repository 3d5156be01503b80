// grab_screen OUT.png [SECONDS]: waits until the X screen shows a settled picture
// (not one colour, and unchanged over two looks in a row) and saves it. The build
// uses it to photograph the programs for the software centre's screenshots.
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QThread>
#include <chrono>
#include <cstdio>

namespace {

bool is_one_colour(const QImage& image) {
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != first) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: grab_screen OUT.png [SECONDS]\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    bool seconds_ok = true;
    const int seconds = argc == 3 ? QString::fromLocal8Bit(argv[2]).toInt(&seconds_ok) : 20;
    if (!seconds_ok || seconds <= 0) {
        std::fprintf(stderr, "grab_screen: SECONDS must be a positive whole number\n");
        return 2;
    }
    QGuiApplication app(argc, argv);
    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        std::fprintf(stderr, "grab_screen: no screen\n");
        return 1;
    }
    // A window is settled once it has painted and a further look finds it unchanged.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    QImage previous;
    while (std::chrono::steady_clock::now() < deadline) {
        QThread::msleep(400);
        QCoreApplication::processEvents();
        const QImage shot = screen->grabWindow(0).toImage();
        if (!shot.isNull() && !is_one_colour(shot) && shot == previous) {
            if (!shot.save(out, "PNG")) {
                std::fprintf(stderr, "grab_screen: cannot write %s\n", argv[1]);
                return 1;
            }
            return 0;
        }
        previous = shot;
    }
    std::fprintf(stderr, "grab_screen: the screen did not settle within %d s\n", seconds);
    return 1;
}
