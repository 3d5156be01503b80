#include <QApplication>
#include <QDir>

#include "menu_screen.h"
#include "screen_scale.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The menu, the viewer and the about screen are maximised, beside the desktop's panels.
    host::scale_design_to_screen(QSize(800, 600), host::ScreenArea::available);
    // The command lines are built with the system's own separators.
    velmora::app::open_menu(
        QDir::toNativeSeparators(QCoreApplication::applicationDirPath()).toStdString(),
        velmora::app::desktop_services());
    return app.exec();
}
