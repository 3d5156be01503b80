#include "program.h"

#include <QApplication>
#include <algorithm>

#include "application_setup.h"
#include "exercise_design.h"
#include "focus_mark.h"
#include "font_warm_up.h"
#include "screen_scale.h"
#include "session_bus_warm_up.h"
#include "tensiq_app.h"

namespace tensiq::app {

int run_program(int argc, char** argv, const std::function<void(TensiqApp&)>& before_start) {
    // Before the application: the fonts load while it connects to the display.
    const host::FontWarmUp fonts;
    QApplication application(argc, argv);
    // While the screens are built: their controls tell their names to the screen reader.
    const host::SessionBusWarmUp session_bus;
    set_up_application();
    // The exercise screen is the largest of the three designs.
    host::scale_design_to_screen(QSize(800, std::max(600, kDesignHeight)));
    host::mark_focus_clearly(application);
    // While the screens are built.
    const host::FontDatabaseWarmUp font_database;
    TensiqApp app;
    QObject::connect(&app, &TensiqApp::ended, &application, [] { QCoreApplication::exit(0); });
    if (before_start) before_start(app);
    app.start();
    return QApplication::exec();
}

}  // namespace tensiq::app
