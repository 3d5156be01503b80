#include "design.h"

#include <QCloseEvent>
#include <cmath>

#include "full_screen.h"
#include "task_bar.h"
#include "twips.h"

namespace ellipsa::app {

QFont design_font(FontLook look) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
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

ScreenWindow::ScreenWindow(const QString& object_name) : design_(new QWidget(this)) {
    setObjectName(object_name);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    host::keep_out_of_task_bar(this);
    setWindowTitle(QStringLiteral("ellipsa"));
    QPalette colours = palette();
    colours.setColor(QPalette::Window, kScreenGreen);
    setPalette(colours);
    setAutoFillBackground(true);
    design_->setObjectName(object_name + QStringLiteral("Design"));
    design_->setFixedSize(kDesignWidth, kDesignHeight);
    resize(kDesignWidth, kDesignHeight);
}

void ScreenWindow::show_screen() {
    host::show_full_screen(this);
}

void ScreenWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    emit close_requested();
}

void ScreenWindow::resizeEvent(QResizeEvent*) {
    design_->move(host::centred_start(width(), design_->width()),
                  host::centred_start(height(), design_->height()));
}

}  // namespace ellipsa::app
