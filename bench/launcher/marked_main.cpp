// velmora as it starts for a user, with its first painted menu marked on stderr; it
// ends right after, so that a runner can time whole starts.
#include <QApplication>

#include "first_paint_mark.h"
#include "focus_mark.h"
#include "font_warm_up.h"
#include "menu_screen.h"
#include "screen_scale.h"
#include "session_bus_warm_up.h"

int main(int argc, char** argv) {
    // Before the application: the fonts load while it connects to the display.
    const host::FontWarmUp fonts;
    QApplication app(argc, argv);
    const host::SessionBusWarmUp session_bus;
    // While the screens are built, with the menu's fonts resolved there too.
    const host::FontDatabaseWarmUp font_database(velmora::app::menu_fonts());
    host::scale_design_to_screen(QSize(800, 600), host::ScreenArea::available);
    host::mark_focus_clearly(app);
    bench::FirstPaintMark mark(true);
    velmora::app::MenuScreen* menu = velmora::app::open_menu(
        QCoreApplication::applicationDirPath().toStdString(), velmora::app::desktop_services());
    menu->installEventFilter(&mark);  // painting starts only once the event loop runs
    return app.exec();
}
