// velmora as it starts for a user, with its first painted menu marked on stderr; it
// ends right after, so that a runner can time whole starts.
#include <QApplication>

#include "first_paint_mark.h"
#include "menu_screen.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    bench::FirstPaintMark mark(true);
    velmora::app::MenuScreen* menu = velmora::app::open_menu(
        QCoreApplication::applicationDirPath().toStdString(), velmora::app::desktop_services());
    menu->installEventFilter(&mark);  // painting starts only once the event loop runs
    return app.exec();
}
