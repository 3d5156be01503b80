#include <QApplication>
#include <QDir>

#include "executable_folder.h"
#include "focus_mark.h"
#include "font_warm_up.h"
#include "menu_screen.h"
#include "screen_scale.h"
#include "session_bus_warm_up.h"

namespace {

// The launcher's folder F, from which every command line and page path is built. On Linux
// it is kept as the file system's bytes: a folder whose name is not UTF-8 (an archive
// unpacked as Windows-1251) would not survive the toolkit's decoded form.
std::string launcher_folder() {
#ifndef Q_OS_WIN
    if (std::string folder = velmora::executable_folder(); !folder.empty()) return folder;
#endif
    // The command lines are built with the system's own separators.
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath()).toStdString();
}

}  // namespace

int main(int argc, char** argv) {
    // Before the application: the fonts load while it connects to the display.
    const host::FontWarmUp fonts;
    QApplication app(argc, argv);
    // While the menu is built: its controls tell their names to the screen reader.
    const host::SessionBusWarmUp session_bus;
    // While the screens are built, with the menu's fonts resolved there too.
    const host::FontDatabaseWarmUp font_database(velmora::app::menu_fonts());
    // The menu, the viewer and the about screen are maximised, beside the desktop's panels.
    host::scale_design_to_screen(QSize(800, 600), host::ScreenArea::available);
    host::mark_focus_clearly(app);
    velmora::app::open_menu(launcher_folder(), velmora::app::desktop_services());
    return app.exec();
}
