#include <QApplication>
#include <QDir>

#include "menu_screen.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The command lines are built with the system's own separators.
    velmora::app::open_menu(
        QDir::toNativeSeparators(QCoreApplication::applicationDirPath()).toStdString(),
        velmora::app::desktop_services());
    return app.exec();
}
