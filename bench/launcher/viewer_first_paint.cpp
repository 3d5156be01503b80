// The viewer's first open of a page in a fresh process: from the click on "Теория..."
// to the page painted on the screen, then to the whole page decoded, with the peak
// memory. Prints one line:
//   first-paint-ms <ms> decoded-ms <ms> maxrss-kb <kB> height <px>
// Usage: velmora_viewer_first_paint (--page FILE | --height PX | --interlaced-height PX |
//                                    --tallest-in DIR)
#include <sys/resource.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "gif_writer.h"
#include "menu_screen.h"
#include "page_picture.h"
#include "viewer_screen.h"

namespace {

namespace fs = std::filesystem;

int gif_height(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char head[10] = {};
    if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return 0;
    return head[8] | (head[9] << 8);
}

fs::path tallest_in(const fs::path& folder) {
    fs::path tallest;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() != ".gif") continue;
        if (tallest.empty() || gif_height(entry.path()) > gif_height(tallest)) {
            tallest = entry.path();
        }
    }
    return tallest;
}

long peak_kb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Notes the end of the first paint of the widget it watches, once it is on the screen.
class PaintWatch : public QObject {
  public:
    explicit PaintWatch(std::function<void()> done) : done_(std::move(done)) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!seen_ && event->type() == QEvent::Paint) {
            seen_ = true;
            QTimer::singleShot(0, this, done_);
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    std::function<void()> done_;
    bool seen_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr,
                     "usage: %s (--page FILE | --height PX | --interlaced-height PX | "
                     "--tallest-in DIR)\n",
                     argv[0]);
        return 2;
    }
    QTemporaryDir folder;
    const fs::path pict = fs::path(folder.path().toStdString()) / "pict";
    fs::create_directories(pict);
    const fs::path page = pict / "tensiq_teor.gif";
    const std::string option = argv[1];
    if (option == "--height" || option == "--interlaced-height") {
        if (!velmora::testing::write_banded_gif(page.string(), 737, std::atoi(argv[2]), 7,
                                                option == "--interlaced-height"))
            return 1;
    } else {
        const fs::path source = option == "--tallest-in" ? tallest_in(argv[2]) : fs::path(argv[2]);
        if (source.empty() || !fs::copy_file(source, page)) return 1;
    }

    QApplication app(argc, argv);
    velmora::app::MenuScreen* menu =
        velmora::app::open_menu(folder.path().toStdString(), velmora::app::desktop_services());
    QElapsedTimer clock;
    double first_paint_ms = 0;

    const auto report_decoded = [&] {
        const velmora::PagePicture* shown = menu->viewer()->page();
        if (!shown) {
            std::fprintf(stderr, "no page shown\n");
            app.exit(1);
            return;
        }
        shown->wait_until_decoded();
        const double decoded_ms = double(clock.nsecsElapsed()) / 1e6;
        std::printf("first-paint-ms %.2f decoded-ms %.2f maxrss-kb %ld height %d\n", first_paint_ms,
                    decoded_ms, peak_kb(), shown->height());
        // With VIEWER_BENCH_DETAIL set: where the memory lies, and the click's own share.
        if (std::getenv("VIEWER_BENCH_DETAIL")) {
            std::ifstream status("/proc/self/status");
            for (std::string line; std::getline(status, line);) {
                if (line.starts_with("Vm") || line.starts_with("Rss"))
                    std::fprintf(stderr, "%s\n", line.c_str());
            }
        }
        app.quit();
    };
    PaintWatch page_painted([&] {
        first_paint_ms = double(clock.nsecsElapsed()) / 1e6;
        report_decoded();
    });
    QWidget* picture = menu->viewer()->findChild<QWidget*>(QStringLiteral("Picture1"));
    picture->installEventFilter(&page_painted);

    const auto open_theory = [&] {
        clock.start();
        QTest::mouseClick(menu->findChild<QPushButton*>(QStringLiteral("Command2")),
                          Qt::LeftButton);
        if (std::getenv("VIEWER_BENCH_DETAIL")) {
            std::fprintf(stderr, "click handled %.2f ms\n", double(clock.nsecsElapsed()) / 1e6);
        }
    };
    const auto choose_topic = [&] {
        QTest::mouseClick(menu->findChild<QLabel*>(QStringLiteral("Label7")), Qt::LeftButton);
        QTimer::singleShot(100, menu, open_theory);
    };
    // A person clicks a moment after the menu appears, and again after the topic.
    PaintWatch menu_painted([&] { QTimer::singleShot(200, menu, choose_topic); });
    menu->installEventFilter(&menu_painted);
    return app.exec();
}
