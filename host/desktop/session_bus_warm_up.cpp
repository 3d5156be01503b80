/*
 * Makes the first sessionBus() call on a worker thread that the destructor joins.
 */
#include "session_bus_warm_up.h"

#include <QDBusConnection>
#include <QGuiApplication>

namespace host {
namespace {

bool has_screen_reader_bridge() {
    const QString platform = QGuiApplication::platformName();
    return platform != QStringLiteral("offscreen") && platform != QStringLiteral("minimal");
}

}  // namespace

SessionBusWarmUp::SessionBusWarmUp() {
    if (has_screen_reader_bridge()) thread_ = std::thread([] { QDBusConnection::sessionBus(); });
}

SessionBusWarmUp::~SessionBusWarmUp() {
    // On a platform without the bridge no thread was started, and joining it would throw.
    if (thread_.joinable()) thread_.join();
}

}  // namespace host
