// inermo: the moment-of-inertia test in a full-screen window. The test runs as one sequential
// program on a thread of its own; the window shows its screen and hands it the keys.

#include <QApplication>
#include <thread>

#include "full_screen.h"
#include "screen.h"
#include "screen_window.h"
#include "test_driver.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    inermo::screen::KeyQueue keys;
    const inermo::screen::SystemClock clock;
    inermo::screen::Screen screen(keys, clock);

    inermo::app::ScreenWindow window(screen, keys);
    host::show_full_screen(&window);

    std::thread test([&] {
        inermo::run_test(screen, keys);
        QMetaObject::invokeMethod(&application, &QApplication::quit, Qt::QueuedConnection);
    });
    const int status = QApplication::exec();
    keys.close();
    test.join();
    return status;
}
