// tensiq without a mouse: from the rules screen through the surname and the first
// answer to leaving with "Да", by keys alone; Tab reaches every control, each
// shows the focus mark and carries a Russian name for a screen reader.
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "application_setup.h"
#include "focus_mark.h"
#include "key_driving.h"
#include "tensiq_app.h"

using tensiq::app::TensiqApp;

using host::testing::focus;
using host::testing::focus_name;
using host::testing::has_cyrillic;
using host::testing::press;
using host::testing::type;

namespace {

// Every control a student could use on the screen, and the ones Tab visits from
// the focused one until it comes back.
QSet<QWidget*> usable_controls(QWidget& screen) {
    QSet<QWidget*> controls;
    for (QWidget* widget : screen.findChildren<QWidget*>()) {
        const bool kind = qobject_cast<QPushButton*>(widget) || qobject_cast<QLineEdit*>(widget) ||
                          qobject_cast<QPlainTextEdit*>(widget) || qobject_cast<QComboBox*>(widget);
        if (kind && widget->isVisibleTo(&screen) && widget->isEnabled()) controls << widget;
    }
    return controls;
}

QSet<QWidget*> tab_round() {
    QSet<QWidget*> visited;
    QWidget* first = focus();
    for (int i = 0; i < 100; ++i) {
        press(Qt::Key_Tab);
        if (focus() == first) break;
        visited << focus();
    }
    visited << first;
    return visited;
}

// Every usable control is reached by Tab, and each has a Russian name.
void check_controls(QWidget& screen) {
    const QSet<QWidget*> reached = tab_round();
    for (QWidget* control : usable_controls(screen)) {
        QVERIFY2(reached.contains(control), qPrintable(control->objectName() + " not reached"));
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        QVERIFY2(accessible && has_cyrillic(accessible->text(QAccessible::Name)),
                 qPrintable(control->objectName() + " has no Russian name"));
        // Fixed captions speak for themselves; what can be used says how.
        if (qobject_cast<QPushButton*>(control) || !control->property("readOnly").toBool()) {
            QVERIFY2(has_cyrillic(accessible->text(QAccessible::Description)),
                     qPrintable(control->objectName() + " has no Russian description"));
        }
    }
}

}  // namespace

class KeyboardTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        tensiq::app::set_up_application();
        host::mark_focus_clearly(*qApp);
    }

    void mainPathByKeysAlone() {
        TensiqApp app;
        QSignalSpy ended(&app, &TensiqApp::ended);
        app.start();
        QVERIFY(QTest::qWaitForWindowActive(&app.rules_screen()));
        check_controls(app.rules_screen());
        QCOMPARE(focus_name(), QStringLiteral("Command1"));  // "ПЕРЕЙТИ К ТЕСТУ"
        press(Qt::Key_Return);

        QWidget& form1 = app.exercise_window();
        QTRY_VERIFY(form1.isActiveWindow());
        QCOMPARE(focus(), app.exercise_window().input_field());
        type(QStringLiteral("КАРАНДАШ"));
        press(Qt::Key_Return);
        QCOMPARE(form1.findChild<QLineEdit*>(QStringLiteral("Text11"))->text(),
                 QStringLiteral("1"));
        QCOMPARE(focus(), app.exercise_window().input_field());
        type(QStringLiteral("0"));  // x1 starts at the free end
        press(Qt::Key_Return);
        QCOMPARE(form1.findChild<QLineEdit*>(QStringLiteral("Text11"))->text(),
                 QStringLiteral("2"));
        check_controls(form1);

        // To "Выход", then "Да".
        for (int i = 0; i < 100 && focus_name() != QStringLiteral("Command1"); ++i)
            press(Qt::Key_Tab);
        QCOMPARE(focus_name(), QStringLiteral("Command1"));
        press(Qt::Key_Return);
        QTRY_VERIFY(app.exit_confirmation().isActiveWindow());
        check_controls(app.exit_confirmation());
        for (int i = 0;
             i < 10 && focus() && focus()->property("text").toString() != QStringLiteral("Да"); ++i)
            press(Qt::Key_Tab);
        press(Qt::Key_Return);
        QTRY_COMPARE(ended.size(), 1);
    }
};

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
