#include "design.h"

#include <QCloseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <cmath>

#include "full_screen.h"
#include "task_bar.h"
#include "twips.h"

namespace tensiq::app {

QFont design_font(FontLook look) {
    QFont font;
    if (look.serif) {
        font.setFamilies({kSerifFamily, "Liberation Serif", "DejaVu Serif"});
        font.setStyleHint(QFont::Serif);
    } else {
        font.setFamilies({kSansFamily, "Liberation Sans", "DejaVu Sans"});
        font.setStyleHint(QFont::SansSerif);
    }
    font.setPixelSize(static_cast<int>(std::lround(look.points * 96.0 / 72.0)));
    // Drawn by the faces' own hinting onto whole pixels, as on the display the
    // design was made for; it also spares the automatic hinter's analysis of
    // every face and size at the first text painted.
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setBold(look.bold);
    font.setItalic(look.italic);
    font.setUnderline(look.underline);
    return font;
}

DesignButton::DesignButton(const QString& caption, const QString& object_name, QRect geometry,
                           QWidget* parent)
    : QPushButton(caption, parent) {
    setObjectName(object_name);
    setGeometry(geometry);
    setFont(design_font({}));
    // Enter presses the button that has the focus, as Space does.
    setAutoDefault(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Button, kButtonYellow);
    colours.setColor(QPalette::ButtonText, Qt::black);
    setPalette(colours);
}

void DesignButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    painter.setPen(palette().color(QPalette::ButtonText));
    const QRect area = rect().adjusted(4, 2, -4, -2);
    painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, text());
}

FormWindow::FormWindow(const QString& object_name, int design_width, int design_height)
    : design_(new QWidget(this)) {
    setObjectName(object_name);
    // A plain window: Qt::Tool only makes it a utility window transient for the
    // application's hidden leader window, which task bars that list transient
    // windows (IceWM's, by default) still show; the screen asks the window
    // manager itself to leave it out.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    host::keep_out_of_task_bar(this);
    setWindowTitle(QStringLiteral("tensiq"));
    QPalette colours = palette();
    colours.setColor(QPalette::Window, kScreenGreen);
    setPalette(colours);
    setAutoFillBackground(true);
    design_->setObjectName(object_name + QStringLiteral("Design"));
    design_->setFixedSize(design_width, design_height);
    resize(design_width, design_height);
}

void FormWindow::show_screen() {
    host::show_full_screen(this);
}

void FormWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    emit close_requested();
}

void FormWindow::resizeEvent(QResizeEvent*) {
    // Centred on a larger display; pinned to the top left corner on a smaller one.
    design_->move(host::centred_start(width(), design_->width()),
                  host::centred_start(height(), design_->height()));
}

}  // namespace tensiq::app
