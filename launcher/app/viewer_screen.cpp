#include "viewer_screen.h"

#include <QCoreApplication>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QWheelEvent>

#include "caption_frame.h"
#include "pages.h"
#include "qt_geometry.h"
#include "qt_text.h"
#include "task_bar.h"
#include "texts.h"
#include "tree_mapping.h"
#include "twips.h"
#include "viewer_layout.h"

namespace velmora::app {

ViewerScreen::ViewerScreen(LauncherState& state, std::string folder, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint),
      state_(state),
      folder_(std::move(folder)) {
    setObjectName(QStringLiteral("Form3"));
    host::keep_out_of_task_bar(this);

    frame_ = new CaptionFrame(QString(), this);
    frame_->setObjectName(QStringLiteral("Frame1"));
    frame_->resize(viewer_design::kFrameWidth, viewer_design::kFrameHeight);

    const PxRect area = viewer_design::kPageArea;
    page_area_ = new QWidget(frame_);
    page_area_->setObjectName(QStringLiteral("Frame2"));
    page_area_->setGeometry(area.left, area.top, area.width, area.height);

    picture_ = new QLabel(page_area_);
    picture_->setObjectName(QStringLiteral("Picture1"));
    picture_->setAutoFillBackground(true);
    QPalette white = picture_->palette();
    white.setColor(QPalette::Window, Qt::white);
    picture_->setPalette(white);

    problem_ = new QLabel(page_area_);
    problem_->setGeometry(0, 0, area.width, area.height);
    problem_->setAlignment(Qt::AlignCenter);
    problem_->setWordWrap(true);
    problem_->hide();

    scroll_bar_ = new QScrollBar(Qt::Vertical, this);
    scroll_bar_->setObjectName(QStringLiteral("VScroll1"));
    scroll_bar_->setRange(0, 0);
    connect(scroll_bar_, &QScrollBar::valueChanged, this, &ViewerScreen::place_page);

    close_button_ = new QPushButton(host::qt_text(texts::kCloseCaption), this);
    close_button_->setObjectName(QStringLiteral("Command1"));
    connect(close_button_, &QPushButton::clicked, this, &QWidget::hide);

    switch_button_ = new QPushButton(this);
    switch_button_->setObjectName(QStringLiteral("Command2"));
    connect(switch_button_, &QPushButton::clicked, this, &ViewerScreen::switch_mode);
}

void ViewerScreen::hide_until_loaded() {
    close_button_->hide();
    frame_->hide();
}

void ViewerScreen::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (event->spontaneous()) return;  // a window system re-show, not the menu's request
    frame_->set_caption(QString::fromStdString(state_.zagol));
    load_page();
}

void ViewerScreen::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const ViewerLayout layout = viewer_layout(width(), height());
    frame_->setGeometry(qt_rect(layout.frame));
    scroll_bar_->setGeometry(qt_rect(layout.scroll_bar));
    close_button_->setGeometry(qt_rect(layout.close_button));
    switch_button_->setGeometry(qt_rect(layout.switch_button));
}

void ViewerScreen::wheelEvent(QWheelEvent* event) {
    // A turn of the wheel anywhere on the page scrolls it.
    QCoreApplication::sendEvent(scroll_bar_, event);
}

void ViewerScreen::keyPressEvent(QKeyEvent* event) {
    // The page keys scroll the page whichever button has the focus. They act on the
    // scroll bar directly: a key sent on to it would come back here whenever it is
    // disabled, as for a page that has nothing to scroll.
    QAbstractSlider::SliderAction action = QAbstractSlider::SliderNoAction;
    switch (event->key()) {
        case Qt::Key_Up:
            action = QAbstractSlider::SliderSingleStepSub;
            break;
        case Qt::Key_Down:
            action = QAbstractSlider::SliderSingleStepAdd;
            break;
        case Qt::Key_PageUp:
            action = QAbstractSlider::SliderPageStepSub;
            break;
        case Qt::Key_PageDown:
            action = QAbstractSlider::SliderPageStepAdd;
            break;
        case Qt::Key_Home:
            action = QAbstractSlider::SliderToMinimum;
            break;
        case Qt::Key_End:
            action = QAbstractSlider::SliderToMaximum;
            break;
        default:
            QWidget::keyPressEvent(event);
            return;
    }
    scroll_bar_->triggerAction(action);
    event->accept();
}

void ViewerScreen::switch_mode() {
    state_.teoria = !state_.teoria;
    load_page();
}

void ViewerScreen::show_problem(const QString& text) {
    picture_->hide();
    picture_->clear();
    problem_->setText(text);
    problem_->show();
    scroll_ = page_scroll(0, 0, state_.shag);
}

void ViewerScreen::load_page() {
    switch_button_->setText(host::qt_text(texts::kWaitCaption));
    // Drawn now: decoding a tall page keeps the event loop busy for a noticeable while.
    switch_button_->repaint();
    close_button_->show();

    const auto path = page_path(folder_, state_.tema, state_.teoria);
    const auto file = path ? map_onto_tree(folder_, *path, EntryKind::file) : std::nullopt;
    QImage page;
    if (file) {
        QImageReader reader(QString::fromStdString(file->string()));
        reader.setDecideFormatFromContent(true);
        page = reader.read();
    }
    if (page.isNull()) {
        const QString shown =
            path ? QString::fromStdString(native_form(folder_, *path, EntryKind::file)) : QString();
        show_problem(host::qt_text(texts::kPageMissingText) + shown);
    } else {
        problem_->hide();
        picture_->setPixmap(QPixmap::fromImage(std::move(page)));
        picture_->resize(picture_->pixmap().size());
        picture_->show();
        scroll_ = page_scroll(host::px_to_twips(picture_->height()),
                              host::px_to_twips(viewer_design::kPageArea.height), state_.shag);
    }

    const QSignalBlocker quiet(scroll_bar_);
    scroll_bar_->setRange(0, scroll_.maximum);
    scroll_bar_->setSingleStep(scroll_.arrow_step);
    scroll_bar_->setPageStep(scroll_.page_step);
    scroll_bar_->setEnabled(scroll_.maximum > 0);
    scroll_bar_->setValue(0);
    place_page(0);

    switch_button_->setText(host::qt_text(switch_caption(state_.teoria)));
    frame_->show();
}

void ViewerScreen::place_page(int value) {
    picture_->move(0, page_top_px(scroll_, value));
}

}  // namespace velmora::app
