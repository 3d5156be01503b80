/*
 * Keeps a fixed-size child widget centred in a frameless top-level window by moving it on every
 * resize, and turns the window system's close into a signal.
 */
#include "design_screen.h"

#include <QCloseEvent>
#include <QPalette>

#include "full_screen.h"
#include "task_bar.h"
#include "twips.h"

namespace host {

DesignScreen::DesignScreen(const QString& object_name, const QString& title,
                           const QColor& background, QSize design_size)
    : design_(new QWidget(this)) {
    setObjectName(object_name);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    keep_out_of_task_bar(this);
    setWindowTitle(title);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, background);
    setPalette(colours);
    setAutoFillBackground(true);
    design_->setObjectName(object_name + QStringLiteral("Design"));
    design_->setFixedSize(design_size);
    resize(design_size);
}

void DesignScreen::show_screen() {
    show_full_screen(this);
}

void DesignScreen::closeEvent(QCloseEvent* event) {
    // Left accepted, the event would hide the window before the program had decided.
    event->ignore();
    emit close_requested();
}

void DesignScreen::resizeEvent(QResizeEvent*) {
    // A 1920-pixel width and an 800-pixel design give x = (1920 - 800) / 2 = 560.
    design_->move(centred_start(width(), design_->width()),
                  centred_start(height(), design_->height()));
}

}  // namespace host
