#include "program.h"

#include <QApplication>
#include <QStyleFactory>

#include "exercise_design.h"
#include "progib_app.h"
#include "screen_scale.h"

namespace progib::app {

void set_up_application() {
    QApplication::setApplicationName(QStringLiteral("progib"));
    QApplication::setApplicationDisplayName(QStringLiteral("progib"));
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(style);
    QApplication::setQuitOnLastWindowClosed(false);
}

int run_program(int argc, char** argv, const std::function<void(ProgibApp&)>& before_start) {
    QApplication application(argc, argv);
    set_up_application();
    host::scale_design_to_screen(QSize(kDesignWidth, kDesignHeight));
    ProgibApp app;
    QObject::connect(&app, &ProgibApp::ended, &application, [] { QCoreApplication::exit(0); });
    if (before_start) before_start(app);
    app.start();
    return QApplication::exec();
}

}  // namespace progib::app
