#include "window_program.h"

#include <QApplication>
#include <chrono>
#include <thread>

#include "failure_log.h"
#include "full_screen.h"
#include "journal_observer.h"
#include "screen_window.h"
#include "test_driver.h"

namespace inermo::app {

int run_in_window(QApplication& application, const RunObserver& observer) {
    // First in, last out: the window is gone while the journal writes its last records.
    // No place on screen for its failures: they go to standard error.
    journal::Recorder recorder(journal::load_config(), journal::failures_to_stderr("inermo"));
    JournalObserver journal(recorder);
    screen::KeyQueue keys;
    const screen::SystemClock clock;
    screen::Screen screen(keys, clock);

    std::thread test([&] {
        run_test(screen, keys, &journal);
        QMetaObject::invokeMethod(&application, &QApplication::quit, Qt::QueuedConnection);
    });
    int status = 0;
    {
        // Made and mapped while the test draws its title screen, and painted first once the
        // title is there: a test that cannot start within the wait is shown as it stands.
        ScreenWindow window(screen, keys);
        host::show_full_screen(&window);
        keys.wait_until_read(std::chrono::seconds(2));
        window.take_changes();
        if (observer) observer(window, screen, keys);
        status = QApplication::exec();
    }
    keys.close();
    test.join();
    return status;
}

}  // namespace inermo::app
