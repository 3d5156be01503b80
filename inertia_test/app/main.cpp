// inermo: the moment-of-inertia test in a full-screen window. The test runs as one sequential
// program on a thread of its own; the window shows its screen and hands it the keys.

#include <QApplication>
#include <chrono>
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

    std::thread test([&] {
        inermo::run_test(screen, keys);
        QMetaObject::invokeMethod(&application, &QApplication::quit, Qt::QueuedConnection);
    });
    // The window comes up once the test waits on its title screen, so that its first frame
    // shows the title rather than a black screen.
    keys.wait_until_read(std::chrono::seconds(2));
    int status = 0;
    {
        inermo::app::ScreenWindow window(screen, keys);
        host::show_full_screen(&window);
        status = QApplication::exec();
    }
    keys.close();
    test.join();
    return status;
}
