#include "screen_scale.h"

#include <QtGui/private/qhighdpiscaling_p.h>

#include <QGuiApplication>
#include <QScreen>
#include <cmath>
#include <cstdio>

#include "design_scale.h"
#include "frame_drawing.h"
#include "suite_config.h"

namespace host {
namespace {

// The global factor Qt started with: QT_SCALE_FACTOR, read as Qt reads it.
double starting_global_factor() {
    bool ok = false;
    const double factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok && factor > 0 ? factor : 1.0;
}

}  // namespace

double scale_design_to_screen(QSize design, ScreenArea area) {
    const SuiteConfig config = load_suite_config();
    for (const std::string& warning : config.warnings) {
        std::fprintf(stderr, "%s\n", warning.c_str());
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return 1.0;
    // Device-independent pixels: the desktop's own scaling is already applied.
    const QSize size =
        area == ScreenArea::whole ? screen->geometry().size() : screen->availableGeometry().size();
    const double factor = chosen_scale(config.scale, {design.width(), design.height()},
                                       {size.width(), size.height()});
    if (factor != 1.0) {
        // Qt's own global factor, set while no window exists, multiplies the
        // desktop's per-screen factor; the starting one is kept by multiplying.
        QHighDpiScaling::setGlobalFactor(starting_global_factor() * factor);
    }
    const qreal ratio = screen->devicePixelRatio();
    if (ratio != std::floor(ratio)) keep_frame_edges_whole();
    return factor;
}

}  // namespace host
