#include "program.h"

#include <QApplication>
#include <QStyleFactory>

#include "ellipsa_app.h"
#include "focus_mark.h"
#include "font_warm_up.h"
#include "screen_scale.h"
#include "session_bus_warm_up.h"

namespace ellipsa::app {

int run_program(int argc, char** argv, const std::function<void(EllipsaApp&)>& before_start) {
    // Before the application: the fonts load while it connects to the display.
    const host::FontWarmUp fonts;
    QApplication application(argc, argv);
    // While the screens are built: their controls tell their names to the screen reader.
    const host::SessionBusWarmUp session_bus;
    QApplication::setApplicationName(QStringLiteral("ellipsa"));
    QApplication::setApplicationDisplayName(QStringLiteral("ellipsa"));
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Fusion"))) {
        QApplication::setStyle(style);
    }
    QApplication::setQuitOnLastWindowClosed(false);
    host::scale_design_to_screen(QSize(kDesignWidth, kDesignHeight));
    host::mark_focus_clearly(application);
    // While the screens are built.
    const host::FontDatabaseWarmUp font_database;
    EllipsaApp app;
    QObject::connect(&app, &EllipsaApp::ended, &application, [] { QCoreApplication::exit(0); });
    if (before_start) before_start(app);
    app.start();
    return QApplication::exec();
}

}  // namespace ellipsa::app
