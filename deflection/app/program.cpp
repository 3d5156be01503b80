/*
 * Sets up the Qt application, shows the first screen and runs the event loop until ProgibApp
 * reports the end of the run.
 */
#include "program.h"

#include <QApplication>
#include <QStyleFactory>

#include "exercise_design.h"
#include "focus_mark.h"
#include "font_warm_up.h"
#include "progib_app.h"
#include "screen_scale.h"

namespace progib::app {

void set_up_application() {
    QApplication::setApplicationName(QStringLiteral("progib"));
    QApplication::setApplicationDisplayName(QStringLiteral("progib"));
    // create() returns null if the style is unavailable; the default style then stays.
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(style);
    QApplication::setQuitOnLastWindowClosed(false);
}

int run_program(int argc, char** argv, const std::function<void(ProgibApp&)>& before_start) {
    // Before the application: the fonts load while it connects to the display.
    const host::FontWarmUp fonts;
    QApplication application(argc, argv);
    set_up_application();
    // Needs the application to exist and comes before ProgibApp creates its first screen.
    host::scale_design_to_screen(QSize(kDesignWidth, kDesignHeight));
    host::mark_focus_clearly(application);
    // While the screens are built.
    const host::FontDatabaseWarmUp font_database;
    // Declared after the application so that it is destroyed first: widgets must not outlive
    // QApplication.
    ProgibApp app;
    QObject::connect(&app, &ProgibApp::ended, &application, [] { QCoreApplication::exit(0); });
    if (before_start) before_start(app);
    app.start();
    return QApplication::exec();
}

}  // namespace progib::app
