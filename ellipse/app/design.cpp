/*
 * Turns the design's fonts, places and colours into Qt ones and builds on them the yellow button
 * and the green window that the screens share.
 */
#include "design.h"

#include <cmath>

#include "twips.h"

namespace ellipsa::app {

QFont design_font(FontLook look) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    // Points become whole pixels at 96 to the inch, rounded to the nearest: 8 points give 11
    // (10.67), 9 give 12, 10 give 13 (13.33).
    font.setPixelSize(static_cast<int>(std::lround(look.points * 96.0 / 72.0)));
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setBold(look.bold);
    font.setItalic(look.italic);
    return font;
}

QRect to_rect(DesignPlace place) {
    return {place.left, place.top, place.width, place.height};
}

DesignButton::DesignButton(const QString& caption, DesignPlace place, QWidget* parent)
    : QPushButton(caption, parent) {
    setGeometry(to_rect(place));
    setFont(design_font({}));
    setAutoDefault(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Button, kButtonYellow);
    colours.setColor(QPalette::ButtonText, Qt::black);
    setPalette(colours);
}

ScreenWindow::ScreenWindow(const QString& object_name)
    : DesignScreen(object_name, QStringLiteral("ellipsa"), kScreenGreen,
                   QSize(kDesignWidth, kDesignHeight)) {}

}  // namespace ellipsa::app
