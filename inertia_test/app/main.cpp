// inermo: the moment-of-inertia test in a full-screen window. The test runs as one sequential
// program on a thread of its own; the window shows its screen and hands it the keys.

#include <QApplication>
#include <QScreen>
#include <thread>

#include "run_journal.h"
#include "screen.h"
#include "screen_window.h"
#include "test_driver.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    // Before the window: it is gone by the time the journal's last records are written.
    inermo::app::RunJournal journal(journal::load_config());
    inermo::screen::KeyQueue keys;
    const inermo::screen::SystemClock clock;
    inermo::screen::Screen screen(keys, clock);

    inermo::app::ScreenWindow window(screen, keys);
    // Also sized by hand: without a window manager a full-screen request alone is not honoured.
    window.setGeometry(window.screen()->geometry());
    window.showFullScreen();

    std::thread test([&] {
        inermo::core::run_test(screen, keys, &journal);
        QMetaObject::invokeMethod(&application, &QApplication::quit, Qt::QueuedConnection);
    });
    const int status = QApplication::exec();
    keys.close();
    test.join();
    return status;
}
