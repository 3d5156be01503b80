#include "program.h"

#include <QApplication>

#include "application_setup.h"
#include "font_warm_up.h"
#include "tensiq_app.h"

namespace tensiq::app {

int run_program(int argc, char** argv, const std::function<void(TensiqApp&)>& before_start) {
    // Before the application: the fonts load while it connects to the display.
    const host::FontWarmUp fonts;
    QApplication application(argc, argv);
    set_up_application();
    TensiqApp app;
    QObject::connect(&app, &TensiqApp::ended, &application, [] { QCoreApplication::exit(0); });
    if (before_start) before_start(app);
    app.start();
    return QApplication::exec();
}

}  // namespace tensiq::app
