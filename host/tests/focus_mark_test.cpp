// The focus ring stands whole around the focused control, also where the control
// fills its parent (as a message box's buttons fill their row).
#include "focus_mark.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QtTest>

namespace {

QWidget* ring_in(QWidget& window) {
    return window.findChild<QWidget*>(QStringLiteral("focus_mark"));
}

// The control's rectangle in `holder`'s coordinates.
QRect place_in(const QWidget& control, const QWidget& holder) {
    return QRect(control.mapTo(&holder, QPoint(0, 0)), control.size());
}

}  // namespace

class FocusMarkTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { host::mark_focus_clearly(*qApp); }

    void ringStandsWholeAroundTheFocusedControl_data() {
        QTest::addColumn<int>("row_margin");
        QTest::newRow("room in the parent") << 10;
        QTest::newRow("the control fills its parent") << 0;
    }
    void ringStandsWholeAroundTheFocusedControl() {
        QFETCH(int, row_margin);
        QWidget window;
        window.resize(300, 120);
        auto* row = new QWidget(&window);
        row->setGeometry(40, 40, 200, 40);
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(row_margin, row_margin, row_margin, row_margin);
        auto* first = new QPushButton(QStringLiteral("Да"), row);
        auto* second = new QPushButton(QStringLiteral("Нет"), row);
        layout->addWidget(first);
        layout->addWidget(second);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        for (QPushButton* button : {first, second}) {
            button->setFocus();
            QTRY_VERIFY(ring_in(window) != nullptr && ring_in(window)->isVisible());
            QWidget* ring = ring_in(window);
            QWidget* holder = ring->parentWidget();
            // Seen whole in the widget that holds it, and around the control with a gap.
            QVERIFY(holder->rect().contains(ring->geometry()));
            const QRect control = place_in(*button, *holder);
            QVERIFY(ring->geometry().contains(control.adjusted(-2, -2, 2, 2)));
            QCOMPARE(ring->geometry(), control.adjusted(-3, -3, 3, 3));
        }
    }
};

QTEST_MAIN(FocusMarkTest)
#include "focus_mark_test.moc"
