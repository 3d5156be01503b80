// epyura without a mouse: from the rules screen through the surname, one wrong
// answer and every question answered as the teacher's key gives it, to the
// solved task and leaving with "Да", by keys alone. On each screen Tab and
// Shift+Tab go round the controls in reading order, only controls take the
// focus, and every control and picture carries a Russian name.
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include "answer_key.h"
#include "drawing_picture.h"
#include "epyura_app.h"
#include "focus_mark.h"
#include "key_driving.h"
#include "program.h"

using epyura::app::EpyuraApp;

using host::testing::focus;
using host::testing::focus_name;
using host::testing::has_cyrillic;
using host::testing::press;
using host::testing::type;

namespace {

// The names Tab (or Shift+Tab) visits from the focused control until it is back.
QStringList round(Qt::KeyboardModifiers modifiers) {
    QStringList visited{focus_name()};
    for (int i = 0; i < 40; ++i) {
        press(Qt::Key_Tab, modifiers);
        if (focus_name() == visited.front()) return visited;
        visited << focus_name();
    }
    return visited << QStringLiteral("(never back)");
}

// Tab goes round exactly these controls in this order from the focused one, and
// Shift+Tab the same way back.
void check_tab_order(const QStringList& expected) {
    const QStringList forward = round(Qt::NoModifier);
    QVERIFY2(forward == expected, qPrintable(forward.join(QLatin1Char(' '))));
    QStringList back{expected.front()};
    for (auto k = expected.size() - 1; k > 0; --k) back << expected[k];
    QCOMPARE(round(Qt::ShiftModifier), back);
}

bool is_control_or_picture(QWidget* widget) {
    return qobject_cast<QLabel*>(widget) || qobject_cast<QPushButton*>(widget) ||
           qobject_cast<QLineEdit*>(widget) || qobject_cast<epyura::app::DrawingPicture*>(widget) ||
           qobject_cast<epyura::app::ResultsPicture*>(widget);
}

// Every visible control, caption and picture has a Russian name; whatever can be
// pressed or typed into also says how it is used.
void check_names(QWidget& screen) {
    int checked = 0;
    for (QWidget* widget : screen.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&screen) || !is_control_or_picture(widget)) continue;
        ++checked;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        QVERIFY2(accessible && has_cyrillic(accessible->text(QAccessible::Name)),
                 qPrintable(widget->objectName() + " has no Russian name"));
        if (qobject_cast<QPushButton*>(widget) || qobject_cast<QLineEdit*>(widget)) {
            QVERIFY2(has_cyrillic(accessible->text(QAccessible::Description)),
                     qPrintable(widget->objectName() + " has no Russian description"));
        }
    }
    QVERIFY(checked >= 3);
}

QString description(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
}

// The expected answers of a surname as the teacher's key prints them: its lines
// "N <tab> what is asked <tab> value <tab> unit <tab> tolerance".
QStringList key_answers(const char* surname) {
    QStringList answers;
    const QString key = QString::fromStdString(epyura::answer_key(surname));
    for (const QString& line : key.split(QLatin1Char('\n'))) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        bool numbered = false;
        fields.front().toInt(&numbered);
        if (numbered && fields.size() >= 3) answers << fields[2];
    }
    return answers;
}

}  // namespace

class KeyboardTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        epyura::app::set_up_application();
        host::mark_focus_clearly(*qApp);
    }

    void mainPathByKeysAlone() {
        EpyuraApp app;
        QSignalSpy ended(&app, &EpyuraApp::ended);
        app.start();
        QVERIFY(QTest::qWaitForWindowActive(&app.rules_screen()));
        QCOMPARE(focus_name(), QStringLiteral("goToTest"));
        check_tab_order({QStringLiteral("goToTest"), QStringLiteral("leave")});
        check_names(app.rules_screen());
        press(Qt::Key_Return);

        epyura::app::ExerciseWindow& screen = app.exercise_window();
        QTRY_VERIFY(screen.isActiveWindow());
        QCOMPARE(focus(), screen.input_field());
        check_tab_order(
            {"input", "enterSurname", "verdict", "drawing", "results", "exit", "message"});
        check_names(screen);
        QVERIFY(description(screen.drawing()).contains(QStringLiteral("по фамилии")));

        const char* surname = "ААШАРРААА";  // the worked example's beam
        type(QString::fromUtf8(surname));
        press(Qt::Key_Return);
        QVERIFY(app.run().variant());
        QCOMPARE(screen.question_number()->text(), QStringLiteral("1"));
        QVERIFY(description(screen.drawing())
                    .contains(QStringLiteral("сила F = 20 кН вниз при z = 1 м")));
        QVERIFY(description(screen.results()).contains(QStringLiteral("пока пуста")));

        const QStringList answers = key_answers(surname);
        QCOMPARE(answers.size(), static_cast<qsizetype>(app.run().questions().size()));
        for (qsizetype k = 0; k < answers.size(); ++k) {
            QCOMPARE(focus(), screen.input_field());
            if (k == 2) {
                type(QStringLiteral("-") + answers[k]);  // the sign reversed
                press(Qt::Key_Return);
                QCOMPARE(screen.error_count()->text(), QStringLiteral("1"));
                QCOMPARE(screen.question_number()->text(), QStringLiteral("3"));
                // The verdict reached by Tab tells what went wrong, as the screen does.
                QCOMPARE(QAccessible::queryAccessibleInterface(screen.verdict())
                             ->text(QAccessible::Name),
                         QStringLiteral("Результат: Неправильно. Введите ещё раз"));
                QVERIFY(!screen.remark()->text().isEmpty());
                QCOMPARE(description(screen.verdict()), screen.remark()->text());
            }
            type(answers[k]);
            press(Qt::Key_Return);
            QCOMPARE(screen.verdict()->text(), QStringLiteral("Правильно"));
        }
        QCOMPARE(app.run().stage(), epyura::Stage::solved);
        QCOMPARE(screen.message()->text(), QStringLiteral("Задача решена."));
        QCOMPARE(screen.error_count()->text(), QStringLiteral("1"));
        QVERIFY(description(screen.results()).contains(QStringLiteral("двутавр №20а")));
        QVERIFY(description(screen.drawing())
                    .contains(QStringLiteral("эпюра Mz построена на всех участках")));
        // The answer button is no longer of use: Tab passes it by.
        check_tab_order({"input", "verdict", "drawing", "results", "exit", "message"});
        check_names(screen);

        // "Выход" asks; Enter keeps the student in the test, Escape too.
        for (int i = 0; i < 10 && focus_name() != QStringLiteral("exit"); ++i) press(Qt::Key_Tab);
        press(Qt::Key_Return);
        back_from_confirmation(app, Qt::Key_Return);
        for (int i = 0; i < 10 && focus_name() != QStringLiteral("exit"); ++i) press(Qt::Key_Tab);
        press(Qt::Key_Return);
        back_from_confirmation(app, Qt::Key_Escape);

        // Then "Да", reached with Tab.
        for (int i = 0; i < 10 && focus_name() != QStringLiteral("exit"); ++i) press(Qt::Key_Tab);
        press(Qt::Key_Return);
        QTRY_VERIFY(app.exit_confirmation().isActiveWindow());
        press(Qt::Key_Tab);
        QCOMPARE(focus_name(), QStringLiteral("yes"));
        press(Qt::Key_Return);
        QTRY_COMPARE(ended.size(), 1);
    }

    // Five wrong answers end the test: the message box has the focus on its
    // button, named in Russian, and Enter closes it and the program.
    void fifthErrorByKeysAlone() {
        EpyuraApp app;
        QSignalSpy ended(&app, &EpyuraApp::ended);
        app.start();
        QVERIFY(QTest::qWaitForWindowActive(&app.rules_screen()));
        press(Qt::Key_Return);
        QTRY_VERIFY(app.exercise_window().isActiveWindow());
        type(QStringLiteral("ПЕТРОВ"));
        press(Qt::Key_Return);
        QString button_name;
        connect(&app, &EpyuraApp::failure_message_shown, this, [&button_name] {
            QTimer::singleShot(0, [&button_name] {
                press_focused_in_box(button_name);
                // A failed check leaves the box open: close it, so that the test ends.
                QWidget* box = QApplication::activeModalWidget();
                if (box && QTest::currentTestFailed()) box->close();
            });
        });
        for (int i = 0; i < 5; ++i) {
            type(QStringLiteral("123456"));
            press(Qt::Key_Return);
        }
        QTRY_COMPARE(ended.size(), 1);
        QCOMPARE(button_name, QStringLiteral("ОК|ОК"));
    }

  private:
    // The message box takes the focus on its button; Enter presses it.
    static void press_focused_in_box(QString& name) {
        QWidget* box = QApplication::activeModalWidget();
        QVERIFY(box && QTest::qWaitForWindowActive(box));
        QTRY_VERIFY(focus() && focus()->window() == box);
        name = QAccessible::queryAccessibleInterface(focus())->text(QAccessible::Name);
        // What it shows, in the same Russian letters.
        if (auto* button = qobject_cast<QAbstractButton*>(focus())) name += "|" + button->text();
        press(Qt::Key_Return);
    }

    // The confirmation opens with "Нет" focused; `key` brings the student back.
    static void back_from_confirmation(EpyuraApp& app, int key) {
        QTRY_VERIFY(app.exit_confirmation().isActiveWindow());
        QCOMPARE(focus_name(), QStringLiteral("no"));
        check_tab_order({QStringLiteral("no"), QStringLiteral("yes")});
        check_names(app.exit_confirmation());
        press(key);
        QTRY_VERIFY(app.exercise_window().isActiveWindow());
        QCOMPARE(app.run().stage(), epyura::Stage::solved);
    }
};

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
