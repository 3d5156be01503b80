/*
 * Applies process-wide Qt settings through static calls, so no application object has to be passed
 * in.
 */
#include "application_setup.h"

#include <QApplication>
#include <QStyleFactory>

#include "design.h"

namespace tensiq::app {

void set_up_application() {
    QApplication::setApplicationName(QStringLiteral("tensiq"));
    QApplication::setApplicationDisplayName(QStringLiteral("tensiq"));
    // The factory returns null for a style it does not have; the default style then stays.
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Fusion"))) {
        QApplication::setStyle(style);
    }
    QApplication::setQuitOnLastWindowClosed(false);
    QFont::insertSubstitution(kSansFamily, QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(kSerifFamily, QStringLiteral("Liberation Serif"));
}

}  // namespace tensiq::app
