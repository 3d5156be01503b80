#include "focus_mark.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QPointer>
#include <QWidget>

namespace host {
namespace {

constexpr int kRingWidth = 2;
constexpr int kRingGap = 1;  // between the control's edge and the ring
const QColor kRingColour(255, 120, 0);

constexpr int kRingOutset = kRingWidth + kRingGap;

// The ring's place around `control`, in the coordinates of its ancestor `holder`.
QRect ring_around(const QWidget* control, const QWidget* holder) {
    const QRect in_holder(control->mapTo(holder, QPoint(0, 0)), control->size());
    return in_holder.adjusted(-kRingOutset, -kRingOutset, kRingOutset, kRingOutset);
}

// The nearest ancestor of `control` that has room for the whole ring: a control
// that fills its parent (a message box's row of buttons) would show only a clipped
// piece of it. The window, when no ancestor below it has the room.
QWidget* ring_holder(QWidget* control) {
    QWidget* holder = control->parentWidget();
    while (!holder->isWindow() && !holder->rect().contains(ring_around(control, holder)))
        holder = holder->parentWidget();
    return holder;
}

// Drawn over the focused control's ancestor, around the control; it never takes the
// mouse or the focus itself.
class FocusRing : public QWidget {
  public:
    FocusRing() {
        setObjectName(QStringLiteral("focus_mark"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
    }

    void follow(QWidget* control) {
        if (control_ != nullptr) control_->removeEventFilter(this);
        control_ = control;
        QWidget* parent = control != nullptr ? control->parentWidget() : nullptr;
        if (parent == nullptr || control->isWindow()) {
            hide();
            return;
        }
        parent = ring_holder(control);
        if (parentWidget() != parent) setParent(parent);
        control->installEventFilter(this);
        place();
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::Show:
            case QEvent::Hide:
            case QEvent::ZOrderChange:
                place();
                break;
            default:
                break;
        }
        return false;
    }

    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const int half = kRingWidth / 2;
        painter.setPen(QPen(kRingColour, kRingWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.drawRect(rect().adjusted(half, half, -half, -half));
    }

  private:
    void place() {
        if (control_ == nullptr || !control_->isVisible() || parentWidget() == nullptr) {
            hide();
            return;
        }
        setGeometry(ring_around(control_, parentWidget()));
        show();
        raise();
    }

    QPointer<QWidget> control_;
};

// The ring lives in the screen of the control it marks and goes with that
// screen; a new one is made for the next control then.
class FocusMarker : public QObject {
  public:
    using QObject::QObject;
    void follow(QWidget* control) {
        if (ring_ == nullptr) ring_ = new FocusRing;
        ring_->follow(control);
    }

  private:
    QPointer<FocusRing> ring_;
};

}  // namespace

void mark_focus_clearly(QApplication& application) {
    auto* marker = new FocusMarker(&application);
    QObject::connect(&application, &QApplication::focusChanged, marker,
                     [marker](QWidget*, QWidget* now) { marker->follow(now); });
}

}  // namespace host
