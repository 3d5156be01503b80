#include "viewer_screen.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QWheelEvent>

#include "accessible_texts.h"
#include "caption_frame.h"
#include "page_view.h"
#include "pages.h"
#include "qt_geometry.h"
#include "qt_text.h"
#include "sharp_pages.h"
#include "shown_path.h"
#include "texts.h"
#include "tree_mapping.h"
#include "twips.h"
#include "viewer_layout.h"

namespace velmora::app {
namespace {

// The scroll bar's range and steps for a page of this many pixels in the page area.
PageScroll scroll_for_page(int height_px, double shag) {
    return page_scroll(host::px_to_twips(height_px),
                       host::px_to_twips(viewer_design::kPageArea.height), shag);
}

}  // namespace

ViewerScreen::ViewerScreen(LauncherState& state, std::string folder, QWidget* parent)
    : QWidget(parent), state_(state), folder_(std::move(folder)) {
    setObjectName(QStringLiteral("Form3"));
    // Laid over the whole menu screen rather than a window of its own: it looks the
    // same, and a second full-screen window would hold a second screen-sized buffer
    // beside the page.
    setAutoFillBackground(true);
    hide();

    frame_ = new CaptionFrame(QString(), this);
    frame_->setObjectName(QStringLiteral("Frame1"));
    frame_->resize(viewer_design::kFrameWidth, viewer_design::kFrameHeight);

    const PxRect area = viewer_design::kPageArea;
    page_area_ = new QWidget(frame_);
    page_area_->setObjectName(QStringLiteral("Frame2"));
    page_area_->setGeometry(area.left, area.top, area.width, area.height);

    picture_ = new PageView(page_area_);
    picture_->setObjectName(QStringLiteral("Picture1"));
    page_area_->setAccessibleName(host::qt_text(texts::accessible::kPageArea));
    page_area_->setAccessibleDescription(host::qt_text(texts::accessible::kPageAreaHelp));
    picture_->hide();

    problem_ = new QLabel(page_area_);
    problem_->setGeometry(0, 0, area.width, area.height);
    problem_->setAlignment(Qt::AlignCenter);
    problem_->setWordWrap(true);
    problem_->hide();

    scroll_bar_ = new QScrollBar(Qt::Vertical, this);
    scroll_bar_->setObjectName(QStringLiteral("VScroll1"));
    scroll_bar_->setRange(0, 0);
    scroll_bar_->setAccessibleName(host::qt_text(texts::accessible::kScrollBar));
    scroll_bar_->setAccessibleDescription(host::qt_text(texts::accessible::kPageAreaHelp));
    connect(scroll_bar_, &QScrollBar::valueChanged, this, &ViewerScreen::place_page);

    close_button_ = new QPushButton(host::qt_text(texts::kCloseCaption), this);
    close_button_->setObjectName(QStringLiteral("Command1"));
    close_button_->setAccessibleDescription(host::qt_text(texts::accessible::kCloseViewerHelp));
    close_button_->setAutoDefault(true);
    connect(close_button_, &QPushButton::clicked, this, &QWidget::hide);

    switch_button_ = new QPushButton(this);
    switch_button_->setObjectName(QStringLiteral("Command2"));
    switch_button_->setAccessibleDescription(host::qt_text(texts::accessible::kSwitchPageHelp));
    switch_button_->setAutoDefault(true);
    connect(switch_button_, &QPushButton::clicked, this, &ViewerScreen::switch_mode);

    // The page keys scroll whichever control has the focus: buttons would take the
    // arrows to move the focus.
    for (QWidget* control :
         {static_cast<QWidget*>(close_button_), static_cast<QWidget*>(switch_button_),
          static_cast<QWidget*>(scroll_bar_)}) {
        control->installEventFilter(this);
    }

    // Decoding threads report from their side; one queued call at a time carries it
    // over to the screen.
    shelf_ = std::make_unique<PageShelf>([this] {
        if (!progress_posted_.exchange(true)) {
            QMetaObject::invokeMethod(
                this, [this] { page_progressed(); }, Qt::QueuedConnection);
        }
    });
}

ViewerScreen::~ViewerScreen() {
    // The decoding threads end while the screen they report to is whole.
    picture_->set_page(nullptr, QString());
    shelf_.reset();
}

const PagePicture* ViewerScreen::page() const {
    return picture_->isHidden() ? nullptr : picture_->page();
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
    close_button_->setFocus();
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
    if (scroll_by_key(event->key())) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool ViewerScreen::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && scroll_by_key(static_cast<QKeyEvent*>(event)->key())) {
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

bool ViewerScreen::scroll_by_key(int key) {
    // They act on the scroll bar directly: a key sent on to it would come back here
    // whenever it is disabled, as for a page that has nothing to scroll.
    QAbstractSlider::SliderAction action = QAbstractSlider::SliderNoAction;
    switch (key) {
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
            return false;
    }
    scroll_bar_->triggerAction(action);
    return true;
}

void ViewerScreen::switch_mode() {
    state_.teoria = !state_.teoria;
    // Drawn now, over the page shown: reading the next one keeps the event loop busy
    // for a moment. (Opened from the menu, the whole screen is still to be drawn.)
    switch_button_->setText(host::qt_text(texts::kWaitCaption));
    switch_button_->repaint();
    load_page();
}

void ViewerScreen::show_problem(const QString& text) {
    picture_->hide();
    picture_->set_page(nullptr, QString());
    problem_->setText(text);
    problem_->show();
    scroll_ = page_scroll(0, 0, state_.shag);
}

void ViewerScreen::show_page(std::shared_ptr<const PagePicture> page, const QString& shown_path,
                             int scale) {
    problem_->hide();
    page_scale_ = scale;
    const int height = shown_design_height(*page, scale);
    picture_->set_page(std::move(page), host::qt_text(cut_short_text(shown_path.toStdString())),
                       scale);
    picture_->resize(design_px(picture_->page()->width(), scale), height);
    picture_->show();
    scroll_ = scroll_for_page(height, state_.shag);
}

void ViewerScreen::set_scroll(int value) {
    const QSignalBlocker quiet(scroll_bar_);
    scroll_bar_->setRange(0, scroll_.maximum);
    scroll_bar_->setSingleStep(scroll_.arrow_step);
    scroll_bar_->setPageStep(scroll_.page_step);
    scroll_bar_->setEnabled(scroll_.maximum > 0);
    scroll_bar_->setValue(value);
    place_page(scroll_bar_->value());
}

std::shared_ptr<const PagePicture> ViewerScreen::sharp_page(const std::string& path) {
    // Only a screen drawn larger than its design gains from the larger page.
    if (devicePixelRatioF() <= 1.0) return nullptr;
    const std::string sharp = sharp_page_path(path);
    const auto file = sharp.empty() ? std::nullopt : map_onto_tree(folder_, sharp, EntryKind::file);
    if (!file) return nullptr;
    auto taken = shelf_->take(*file);
    // A sharp page that cannot be read leaves the design-size one to show (or to
    // report on).
    auto* page = std::get_if<std::shared_ptr<const PagePicture>>(&taken);
    return page != nullptr ? std::move(*page) : nullptr;
}

void ViewerScreen::load_page() {
    switch_button_->setText(host::qt_text(texts::kWaitCaption));
    close_button_->show();

    const auto path = page_path(folder_, state_.tema, state_.teoria);
    picture_->setAccessibleName(host::qt_text(state_.teoria ? texts::accessible::kTheoryPage
                                                            : texts::accessible::kExamplePage));
    picture_->setAccessibleDescription(host::qt_text(state_.zagol));
    // The path stays the system's bytes; only its message form is decoded.
    const QString shown =
        path ? host::qt_text(shown_path(native_form(folder_, *path, EntryKind::file))) : QString();
    const auto file = path ? map_onto_tree(folder_, *path, EntryKind::file) : std::nullopt;
    if (!file) {
        show_problem(
            host::qt_text(page_failure_text({PageOpenFault::missing}, shown.toStdString())));
    } else if (auto sharp = sharp_page(*path)) {
        show_page(std::move(sharp), shown, kSharpPageScale);
    } else {
        auto taken = shelf_->take(*file);
        if (const auto* failure = std::get_if<PageOpenFailure>(&taken)) {
            show_problem(host::qt_text(page_failure_text(*failure, shown.toStdString())));
        } else {
            show_page(std::get<std::shared_ptr<const PagePicture>>(std::move(taken)), shown, 1);
        }
    }
    set_scroll(0);

    switch_button_->setText(host::qt_text(switch_caption(state_.teoria)));
    frame_->show();
}

void ViewerScreen::page_progressed() {
    progress_posted_ = false;
    const PagePicture* page = picture_->page();
    if (!page || picture_->isHidden()) return;
    const int height = shown_design_height(*page, page_scale_);
    if (height != picture_->height()) {
        // Cut short: the page now ends with its notice below the rows that were read.
        picture_->resize(picture_->width(), height);
        scroll_ = scroll_for_page(height, state_.shag);
        set_scroll(scroll_bar_->value());
    }
    picture_->page_progressed();
}

void ViewerScreen::place_page(int value) {
    picture_->move(0, page_top_px(scroll_, value));
}

}  // namespace velmora::app
