#include "screen_window.h"

#include <QCloseEvent>
#include <cmath>

#include "full_screen.h"
#include "qt_text.h"
#include "task_bar.h"
#include "twips.h"

namespace progib::app {

QFont design_font(double points, bool bold, bool serif) {
    QFont font;
    font.setFamily(serif ? QStringLiteral("Liberation Serif") : QStringLiteral("Liberation Sans"));
    font.setStyleHint(serif ? QFont::Serif : QFont::SansSerif);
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
    button->setAutoDefault(true);
    QPalette colours = button->palette();
    colours.setColor(QPalette::Button, kButtonYellow);
    colours.setColor(QPalette::ButtonText, Qt::black);
    button->setPalette(colours);
    return button;
}

ScreenWindow::ScreenWindow(const QString& object_name) : design_(new QWidget(this)) {
    setObjectName(object_name);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    host::keep_out_of_task_bar(this);
    setWindowTitle(QStringLiteral("progib"));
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

}  // namespace progib::app
