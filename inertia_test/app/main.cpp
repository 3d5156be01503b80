// inermo: the moment-of-inertia test in a full-screen window. The test runs as one sequential
// program on a thread of its own; the window shows its screen and hands it the keys.

#include <QApplication>

#include "window_program.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    return inermo::app::run_in_window(application);
}
