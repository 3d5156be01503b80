#include "program.h"

#include <QApplication>
#include <QStyleFactory>

#include "ellipsa_app.h"
#include "screen_scale.h"

namespace ellipsa::app {

int run_program(int argc, char** argv, const std::function<void(EllipsaApp&)>& before_start) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ellipsa"));
    QApplication::setApplicationDisplayName(QStringLiteral("ellipsa"));
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Fusion"))) {
        QApplication::setStyle(style);
    }
    QApplication::setQuitOnLastWindowClosed(false);
    host::scale_design_to_screen(QSize(kDesignWidth, kDesignHeight));
    EllipsaApp app;
    QObject::connect(&app, &EllipsaApp::ended, &application, [] { QCoreApplication::exit(0); });
    if (before_start) before_start(app);
    app.start();
    return QApplication::exec();
}

}  // namespace ellipsa::app
