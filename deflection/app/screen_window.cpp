/*
 * Supplies what the screens share: fonts, yellow buttons and screen-reader texts. A button's
 * object name is also the key by which apply_accessible_texts finds it, so controls must be
 * created and named before that call.
 */
#include "screen_window.h"

#include <cmath>

#include "qt_text.h"
#include "twips.h"

namespace progib::app {

QFont design_font(double points, bool bold, bool serif) {
    QFont font;
    font.setFamily(serif ? QStringLiteral("Liberation Serif") : QStringLiteral("Liberation Sans"));
    font.setStyleHint(serif ? QFont::Serif : QFont::SansSerif);
    // Sizing in pixels keeps text in step with the fixed design rectangles whatever the display's
    // dpi: 12 points give 16 pixels, and 9.5 give 12.67, rounded to 13.
    font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    font.setBold(bold);
    return font;
}

QPushButton* design_button(std::string_view caption, const QString& object_name, DesignPlace place,
                           QWidget* parent) {
    auto* button = new QPushButton(host::qt_text(caption), parent);
    button->setObjectName(object_name);
    button->setGeometry(design_rect(place));
    button->setFont(design_font(8));
    // Outside a QDialog this is off by default; with it on, Enter presses the focused button, not
    // just Space.
    button->setAutoDefault(true);
    QPalette colours = button->palette();
    colours.setColor(QPalette::Button, kButtonYellow);
    colours.setColor(QPalette::ButtonText, Qt::black);
    button->setPalette(colours);
    return button;
}

void apply_accessible_texts(QWidget& screen, const std::vector<AccessibleText>& texts) {
    for (const AccessibleText& text : texts) {
        const QString control = host::qt_text(text.control);
        // findChild searches descendants only, so the screen's own name is compared first.
        QWidget* widget =
            screen.objectName() == control ? &screen : screen.findChild<QWidget*>(control);
        // A text whose control is not on this screen is skipped, and the rest are still applied.
        if (widget == nullptr) continue;
        // Unchanged texts are not set again: each change is an event for the screen reader.
        const QString name = host::qt_text(text.name);
        const QString description = host::qt_text(text.description);
        if (widget->accessibleName() != name) widget->setAccessibleName(name);
        if (widget->accessibleDescription() != description)
            widget->setAccessibleDescription(description);
    }
}

ScreenWindow::ScreenWindow(const QString& object_name)
    : DesignScreen(object_name, QStringLiteral("progib"), kScreenGreen,
                   QSize(kDesignWidth, kDesignHeight)) {}

}  // namespace progib::app
