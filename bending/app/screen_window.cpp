/*
 * Turns entries of the design tables into Qt labels and buttons, and gives the screens their
 * common base window. A screen passes its design area as the parent; Qt then deletes the widgets
 * with that parent, so the returned pointers are for use, not for deletion.
 */
#include "screen_window.h"

#include <cmath>

#include "accessible_names.h"
#include "qt_text.h"
#include "twips.h"

namespace epyura::app {

QFont design_font(int points, bool bold) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    // The size is worked out for a fixed 96 dpi, so it does not follow the display's own dpi: 9
    // points give 12 pixels, 10 points give 13.33, rounded to 13.
    font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    // The faces' own hinting onto whole pixels: it also spares the automatic
    // hinter's analysis of every face and size at the first text painted.
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setBold(bold);
    return font;
}

QRect to_rect(Place place) {
    return {place.left, place.top, place.width, place.height};
}

QLabel* add_text(QWidget* parent, const ScreenText& text) {
    auto* label = new QLabel(host::qt_text(text.text), parent);
    label->setObjectName(host::qt_text(text.name));
    // Plain text keeps Qt from reading characters such as "<" as markup.
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(to_rect(text.place));
    label->setFont(design_font(text.look.points, text.look.bold));
    label->setWordWrap(true);
    label->setAlignment(text.look.centred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop);
    if (text.look.red) {
        QPalette colours = label->palette();
        colours.setColor(QPalette::WindowText, kHeadingRed);
        label->setPalette(colours);
    }
    return label;
}

QPushButton* add_button(QWidget* parent, const ScreenButton& button) {
    auto* push = new QPushButton(host::qt_text(button.caption), parent);
    push->setObjectName(host::qt_text(button.name));
    push->setGeometry(to_rect(button.place));
    push->setFont(design_font(9));
    // Qt turns this on by itself only inside a QDialog; without it a focused button answers Space
    // but not Enter.
    push->setAutoDefault(true);
    const SpokenText spoken = spoken_control(button.name);
    // A button without a spoken entry keeps its caption as its accessible name.
    if (!spoken.name.empty()) {
        push->setAccessibleName(host::qt_text(spoken.name));
        push->setAccessibleDescription(host::qt_text(spoken.description));
    }
    QPalette colours = push->palette();
    colours.setColor(QPalette::Button, kButtonYellow);
    colours.setColor(QPalette::ButtonText, Qt::black);
    push->setPalette(colours);
    return push;
}

ScreenWindow::ScreenWindow(const QString& object_name)
    : DesignScreen(object_name, QStringLiteral("epyura"), kScreenGreen,
                   QSize(kDesignWidth, kDesignHeight)) {}

}  // namespace epyura::app
