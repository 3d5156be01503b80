// ellipsa without a mouse: from the rules screen through the surname and all
// eleven answers (one of them wrong first, one sent with the button) to leaving
// with "Да", by keys alone. On every screen Tab and Shift+Tab go round the
// controls in order, and everything shown carries a Russian name.
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QtTest>

#include "answer_key.h"
#include "ellipsa_app.h"
#include "focus_mark.h"
#include "key_driving.h"

using namespace ellipsa;
using ellipsa::app::EllipsaApp;

using host::testing::focus;
using host::testing::focus_name;
using host::testing::has_cyrillic;
using host::testing::press;
using host::testing::type;

namespace {

// The controls Tab visits from the focused one until it comes back, in order.
QStringList tab_round(Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QStringList visited;
    QWidget* first = focus();
    for (int i = 0; i < 50; ++i) {
        visited << focus_name();
        press(Qt::Key_Tab, modifiers);
        if (focus() == first) break;
    }
    return visited;
}

// Tab goes round in this order from the focused control, and Shift+Tab the other
// way; the focus mark stands around each.
void check_tab_order(const QStringList& expected) {
    QCOMPARE(tab_round(), expected);
    QStringList back{expected.front()};
    for (qsizetype i = expected.size() - 1; i > 0; --i) back << expected[i];
    QCOMPARE(tab_round(Qt::ShiftModifier), back);
    const auto on_screen = [](const QWidget* widget) {
        return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    };
    bool marked = false;
    for (const QWidget* mark :
         focus()->window()->findChildren<QWidget*>(QStringLiteral("focus_mark")))
        marked = marked || (mark->isVisible() && on_screen(mark).contains(on_screen(focus())));
    QVERIFY2(marked, qPrintable(focus_name() + " has no focus mark around it"));
}

// The screen and everything shown on it but its frames and the focus mark have a
// Russian name for a screen reader; the controls and the picture say what they do
// or show.
void check_names(QWidget& screen) {
    QVERIFY(has_cyrillic(QAccessible::queryAccessibleInterface(&screen)->text(QAccessible::Name)));
    int named = 0;
    for (QWidget* widget : screen.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&screen)) continue;
        const bool decoration = widget->metaObject() == &QFrame::staticMetaObject ||
                                widget->objectName() == QStringLiteral("focus_mark") ||
                                widget->parentWidget() == &screen;  // the design area
        if (decoration) {
            QCOMPARE(widget->focusPolicy(), Qt::NoFocus);
            continue;
        }
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(accessible);
        const QString what = widget->objectName() + " " + widget->metaObject()->className();
        QVERIFY2(has_cyrillic(accessible->text(QAccessible::Name)),
                 qPrintable(what + " has no Russian name"));
        const bool described = widget->focusPolicy() != Qt::NoFocus ||
                               widget->objectName() == QStringLiteral("Picture");
        if (described) {
            QVERIFY2(has_cyrillic(accessible->text(QAccessible::Description)),
                     qPrintable(what + " has no Russian description"));
        } else {
            QCOMPARE(widget->focusPolicy(), Qt::NoFocus);  // shown, not used
        }
        ++named;
    }
    QVERIFY(named > 0);
}

QString right_answer(const EllipsaApp& app) {
    const Question& q = question(app.run().current_question());
    return QString::fromStdString(exact_text(expected_value(q.quantity, app.run().properties())));
}

QString label_text(QWidget& screen, const char* name) {
    return screen.findChild<QLabel*>(QString::fromLatin1(name))->text();
}

}  // namespace

class KeyboardTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        QApplication::setStyle(QStringLiteral("Fusion"));
        host::mark_focus_clearly(*qApp);
    }

    void mainPathByKeysAlone() {
        EllipsaApp app;
        QSignalSpy ended(&app, &EllipsaApp::ended);
        app.start();
        QVERIFY(QTest::qWaitForWindowActive(&app.rules_screen()));
        QTRY_COMPARE(focus_name(), QStringLiteral("GoToTest"));
        check_tab_order({"GoToTest", "Leave"});
        check_names(app.rules_screen());
        press(Qt::Key_Return);

        app::ExerciseWindow& window = app.exercise_window();
        QTRY_VERIFY(window.isActiveWindow());
        QCOMPARE(focus(), window.input_line());
        check_tab_order({"Input", "Enter", "Exit"});
        check_names(window);
        type(QStringLiteral("ИВАНОВ"));
        press(Qt::Key_Return);
        QVERIFY(app.run().task());
        QVERIFY(window.picture()->accessibleDescription().contains(QStringLiteral("швеллер")));
        QCOMPARE(QAccessible::queryAccessibleInterface(window.picture())->role(),
                 QAccessible::Graphic);

        for (int n = 1; n <= kQuestionCount; ++n) {
            QCOMPARE(focus(), window.input_line());
            QCOMPARE(label_text(window, "QuestionNumber"), QString::number(n));
            if (n == 4) {
                // A wrong value stays, selected, and the right one typed replaces it.
                type(QStringLiteral("1"));
                press(Qt::Key_Return);
                QCOMPARE(label_text(window, "ErrorCount"), QStringLiteral("1"));
                QCOMPARE(label_text(window, "QuestionNumber"), QStringLiteral("4"));
                QCOMPARE(window.input_line()->selectedText(), QStringLiteral("1"));
            }
            type(right_answer(app));
            if (n == 6) {
                // Sent with the button: Tab to it and Space; the focus comes back.
                press(Qt::Key_Tab);
                QCOMPARE(focus_name(), QStringLiteral("Enter"));
                press(Qt::Key_Space);
            } else {
                press(Qt::Key_Return);
            }
            QCOMPARE(label_text(window, "Verdict"), QStringLiteral("Правильно"));
        }
        QVERIFY(app.run().screen().solved);
        QCOMPARE(label_text(window, "ErrorCount"), QStringLiteral("1"));
        QVERIFY(window.picture()->accessibleDescription().contains(QStringLiteral("эллипс")));
        // The input row is gone: only "Выход" is left to use.
        QCOMPARE(focus_name(), QStringLiteral("Exit"));
        check_tab_order({"Exit"});
        check_names(window);

        press(Qt::Key_Return);
        app::ExitConfirmation& confirm = app.exit_confirmation();
        QTRY_VERIFY(confirm.isActiveWindow());
        QCOMPARE(focus_name(), QStringLiteral("No"));
        check_tab_order({"No", "Yes"});
        check_names(confirm);
        // "Нет" goes back to the solved task, with the focus on "Выход" again.
        press(Qt::Key_Return);
        QTRY_VERIFY(window.isActiveWindow());
        QTRY_COMPARE(focus_name(), QStringLiteral("Exit"));
        press(Qt::Key_Return);
        QTRY_VERIFY(confirm.isActiveWindow());
        QTRY_COMPARE(focus_name(), QStringLiteral("No"));
        press(Qt::Key_Tab);
        QCOMPARE(focus_name(), QStringLiteral("Yes"));
        press(Qt::Key_Return);
        QTRY_COMPARE(ended.size(), 1);
        QCOMPARE(app.run().outcome().kind, RunEndKind::solved);
    }

    // Five wrong answers end the test; Enter closes the message box, and the program ends.
    void theFifthErrorByKeys() {
        EllipsaApp app;
        QSignalSpy ended(&app, &EllipsaApp::ended);
        app.start();
        QVERIFY(QTest::qWaitForWindowActive(&app.rules_screen()));
        QTRY_COMPARE(focus_name(), QStringLiteral("GoToTest"));
        press(Qt::Key_Return);
        QTRY_VERIFY(app.exercise_window().isActiveWindow());
        type(QStringLiteral("АЖВВЖ"));
        press(Qt::Key_Return);
        QString message;
        for (int wrong = 1; wrong <= 5; ++wrong) {
            if (wrong == 5) {
                // The box is modal: the key that closes it is sent from inside its loop.
                QTimer::singleShot(0, this, [&message] {
                    QWidget* box = QApplication::activeModalWidget();
                    // Should the keys fail, the box is closed all the same: no hang.
                    const auto close_box = qScopeGuard([box] {
                        if (box != nullptr && box->isVisible()) box->close();
                    });
                    QVERIFY(box);
                    QTRY_COMPARE(QApplication::activeWindow(), box);
                    message = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->text();
                    QVERIFY(focus() && focus()->window() == box);
                    press(Qt::Key_Return);
                });
            }
            type(QString::number(wrong));
            press(Qt::Key_Return);
        }
        QCOMPARE(message, QStringLiteral("В ЭТОТ РАЗ ТЕСТ ДЛЯ ВАС ОКОНЧЕН."));
        QTRY_COMPARE(ended.size(), 1);
        QCOMPARE(app.run().outcome().kind, RunEndKind::failed);
    }

    // "ВЫХОД" on the rules screen by Tab and Enter ends the program at once.
    void leavingFromTheRulesByKeys() {
        EllipsaApp app;
        QSignalSpy ended(&app, &EllipsaApp::ended);
        app.start();
        QVERIFY(QTest::qWaitForWindowActive(&app.rules_screen()));
        QTRY_COMPARE(focus_name(), QStringLiteral("GoToTest"));
        press(Qt::Key_Tab);
        press(Qt::Key_Return);
        QTRY_COMPARE(ended.size(), 1);
    }
};

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
