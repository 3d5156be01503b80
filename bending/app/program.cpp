#include "program.h"

#include <QApplication>
#include <QStyleFactory>

#include "epyura_app.h"
#include "focus_mark.h"
#include "font_warm_up.h"
#include "screen_design.h"
#include "screen_scale.h"
#include "session_bus_warm_up.h"

namespace epyura::app {

void set_up_application() {
    QApplication::setApplicationName(QStringLiteral("epyura"));
    QApplication::setApplicationDisplayName(QStringLiteral("epyura"));
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Fusion"))) {
        QApplication::setStyle(style);
    }
    QApplication::setQuitOnLastWindowClosed(false);
}

int run_program(int argc, char** argv, const std::function<void(EpyuraApp&)>& before_start) {
    // Before the application: the fonts load while it connects to the display.
    const host::FontWarmUp fonts;
    QApplication application(argc, argv);
    // While the screens are built: their controls tell their names to the screen reader.
    const host::SessionBusWarmUp session_bus;
    set_up_application();
    host::scale_design_to_screen(QSize(kDesignWidth, kDesignHeight));
    host::mark_focus_clearly(application);
    // While the screens are built.
    const host::FontDatabaseWarmUp font_database;
    EpyuraApp app;
    QObject::connect(&app, &EpyuraApp::ended, &application, [] { QCoreApplication::exit(0); });
    if (before_start) before_start(app);
    app.start();
    return QApplication::exec();
}

}  // namespace epyura::app
