// progib without a mouse: from the rules screen through the surname and every
// question to the closing text and leaving with "Да", by keys alone. On each
// screen Tab reaches every control in reading order and Shift+Tab goes back the
// same way; every control carries a Russian name for a screen reader.
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>
#include <algorithm>

#include "focus_mark.h"
#include "key_driving.h"
#include "number_text.h"
#include "progib_app.h"
#include "program.h"
#include "questions.h"

using progib::app::ProgibApp;

using host::testing::focus;
using host::testing::focus_name;
using host::testing::has_cyrillic;
using host::testing::press;
using host::testing::type;

namespace {

QString spoken(QWidget* widget, QAccessible::Text what) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(what) : QString();
}

// Frames, the design area and the focus ring only hold or mark the others.
bool is_decoration(const QWidget* widget) {
    const QMetaObject* kind = widget->metaObject();
    return kind == &QFrame::staticMetaObject || kind == &QWidget::staticMetaObject ||
           widget->objectName() == QStringLiteral("focus_mark");
}

// The controls Tab visits from the focused one until it comes back, in order.
QList<QWidget*> tab_round(Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QList<QWidget*> visited{focus()};
    for (int i = 0; i < 100; ++i) {
        press(Qt::Key_Tab, modifiers);
        if (focus() == visited.first()) break;
        visited << focus();
    }
    return visited;
}

// Where a control stands on the screen, top to bottom, then left to right.
std::pair<int, int> reading_place(QWidget* control) {
    const QPoint at = control->mapTo(control->window(), QPoint(0, 0));
    return {at.y(), at.x()};
}

// On the screen as it stands: Tab reaches every control that takes the focus, in
// reading order from the first; Shift+Tab goes the same way back; every control
// and picture has a Russian name, and what can be used says how.
void check_screen(QWidget& screen) {
    const QList<QWidget*> forward = tab_round();
    QList<QWidget*> backward = tab_round(Qt::ShiftModifier);
    std::reverse(backward.begin() + 1, backward.end());
    QCOMPARE(backward, forward);

    QList<QWidget*> in_reading_order = forward;
    std::rotate(in_reading_order.begin(),
                std::min_element(
                    in_reading_order.begin(), in_reading_order.end(),
                    [](QWidget* a, QWidget* b) { return reading_place(a) < reading_place(b); }),
                in_reading_order.end());
    for (qsizetype i = 1; i < in_reading_order.size(); ++i) {
        QVERIFY2(reading_place(in_reading_order[i - 1]) < reading_place(in_reading_order[i]),
                 qPrintable(in_reading_order[i]->objectName() + " out of reading order"));
    }

    QVERIFY2(has_cyrillic(spoken(&screen, QAccessible::Name)),
             qPrintable(screen.objectName() + " has no Russian name"));
    for (QWidget* widget : screen.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&screen) || is_decoration(widget)) continue;
        const QString what = widget->objectName() + " «" + spoken(widget, QAccessible::Name) + "»";
        QVERIFY2(has_cyrillic(spoken(widget, QAccessible::Name)),
                 qPrintable(what + " has no Russian name"));
        const bool usable = qobject_cast<QPushButton*>(widget) || qobject_cast<QLineEdit*>(widget);
        if (usable && widget->isEnabled()) {
            QVERIFY2(forward.contains(widget), qPrintable(what + " not reached by Tab"));
            QVERIFY2(has_cyrillic(spoken(widget, QAccessible::Description)),
                     qPrintable(what + " has no Russian description"));
        }
        if (widget->objectName() == QStringLiteral("beamPicture")) {
            QVERIFY2(has_cyrillic(spoken(widget, QAccessible::Description)),
                     "the picture is not described");
        }
        // A label takes the focus only for a text worth reading.
        if (auto* label = qobject_cast<QLabel*>(widget); label && forward.contains(label)) {
            QVERIFY2(!label->text().isEmpty(), qPrintable(what + " takes the focus, empty"));
        }
    }
}

// The teacher's key for the surname: what every question expects.
std::vector<progib::PosedQuestion> key_of(const char* surname) {
    const progib::SurnameChoice choice = progib::choose_task(surname);
    return choice.task ? progib::pose_questions(*choice.task)
                       : std::vector<progib::PosedQuestion>{};
}

}  // namespace

class KeyboardTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        qputenv("MECHANICS_COURSE_JOURNAL", "off");
        progib::app::set_up_application();
        host::mark_focus_clearly(*qApp);
    }

    void mainPathByKeysAlone_data() {
        QTest::addColumn<QString>("surname");
        QTest::newRow("two supports") << QStringLiteral("ПЕТРОВА");
        QTest::newRow("overhang") << QStringLiteral("КАРАНДАШ");
        QTest::newRow("cantilever") << QStringLiteral("ИВАНОВ");
    }

    void mainPathByKeysAlone() {
        QFETCH(QString, surname);
        const std::vector<progib::PosedQuestion> key = key_of(surname.toUtf8().constData());
        QVERIFY(!key.empty());

        ProgibApp app;
        QSignalSpy ended(&app, &ProgibApp::ended);
        app.start();
        QVERIFY(QTest::qWaitForWindowActive(&app.rules_screen()));
        QCOMPARE(focus_name(), QStringLiteral("goToTest"));
        check_screen(app.rules_screen());
        QCOMPARE(focus_name(), QStringLiteral("goToTest"));
        press(Qt::Key_Return);

        progib::app::ExerciseWindow& window = app.exercise_window();
        QTRY_VERIFY(window.isActiveWindow());
        QCOMPARE(focus(), window.input_field());
        check_screen(window);
        QCOMPARE(focus(), window.input_field());
        type(surname);
        press(Qt::Key_Return);
        QVERIFY(app.run().task().has_value());
        QCOMPARE(focus(), window.input_field());

        // One wrong answer first: it counts, and the line keeps it for mending.
        type(QString::fromStdString(progib::number_text(key.front().expected * 3 + 7)));
        press(Qt::Key_Return);
        QCOMPARE(window.error_count()->text(), QStringLiteral("1"));
        QCOMPARE(focus(), window.input_field());
        press(Qt::Key_A, Qt::ControlModifier);  // typing replaces it

        bool checked_mid_run = false;
        for (const progib::PosedQuestion& question : key) {
            QCOMPARE(app.run().current_question(), question.number);
            if (question.is_choice()) {
                QCOMPARE(focus(), window.met_button());
                check_screen(window);
                checked_mid_run = true;
                if (question.expected == 0) press(Qt::Key_Tab);
                QCOMPARE(focus(),
                         question.expected == 1 ? window.met_button() : window.not_met_button());
                press(Qt::Key_Return);
            } else {
                QCOMPARE(focus(), window.input_field());
                type(QString::fromStdString(progib::number_text(question.expected, 8)));
                press(Qt::Key_Return);
            }
        }
        QVERIFY(checked_mid_run);
        QVERIFY(app.run().screen().solved);
        QCOMPARE(window.error_count()->text(), QStringLiteral("1"));
        QCOMPARE(window.message()->text(), QString::fromUtf8(progib::kSolvedText));
        QCOMPARE(focus(), window.exit_button());
        check_screen(window);

        QCOMPARE(focus(), window.exit_button());
        press(Qt::Key_Return);
        QTRY_VERIFY(app.exit_confirmation().isActiveWindow());
        QCOMPARE(focus(), app.exit_confirmation().no_button());
        check_screen(app.exit_confirmation());
        press(Qt::Key_Tab);
        QCOMPARE(focus(), app.exit_confirmation().yes_button());
        press(Qt::Key_Return);
        QTRY_COMPARE(ended.size(), 1);
    }

    // The fifth wrong answer's message box has the focus; Enter closes it and the
    // program ends.
    void fifthErrorClosedWithEnter() {
        ProgibApp app;
        QSignalSpy ended(&app, &ProgibApp::ended);
        app.start();
        QVERIFY(QTest::qWaitForWindowActive(&app.rules_screen()));
        press(Qt::Key_Return);
        QTRY_VERIFY(app.exercise_window().isActiveWindow());
        type(QStringLiteral("ПЕТРОВА"));
        press(Qt::Key_Return);
        for (int i = 0; i < 4; ++i) {
            press(Qt::Key_A, Qt::ControlModifier);
            type(QStringLiteral("1"));
            press(Qt::Key_Return);
        }
        QCOMPARE(app.exercise_window().error_count()->text(), QStringLiteral("4"));
        // Checked inside the box's own event loop; the box is closed whatever is found,
        // so that a failure cannot leave the test waiting.
        bool focus_in_box = false;
        QString box_name;
        QTimer::singleShot(0, [&] {
            if (!QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }))
                return;
            QWidget* box = QApplication::activeModalWidget();
            focus_in_box =
                QTest::qWaitFor([box] { return focus() != nullptr && focus()->window() == box; });
            box_name = spoken(box, QAccessible::Name) + " / " + spoken(focus(), QAccessible::Name);
            if (focus_in_box) {
                press(Qt::Key_Return);
            } else {
                box->close();
            }
        });
        press(Qt::Key_A, Qt::ControlModifier);
        type(QStringLiteral("1"));
        press(Qt::Key_Return);
        QTRY_COMPARE(ended.size(), 1);
        QVERIFY2(focus_in_box, "the message box has not the focus");
        // The box and its button, which has the focus.
        QCOMPARE(box_name, QStringLiteral("Тест окончен / ОК"));
    }

    // What Tab reaches only to be read keeps a click from taking the focus out of
    // the input line, where a student with a mouse goes on typing.
    void aClickOnTheTextsLeavesTheFocusInTheInputLine() {
        ProgibApp app;
        app.start();
        QVERIFY(QTest::qWaitForWindowActive(&app.rules_screen()));
        press(Qt::Key_Return);
        progib::app::ExerciseWindow& window = app.exercise_window();
        QTRY_VERIFY(window.isActiveWindow());
        type(QStringLiteral("ПЕТРОВА"));
        press(Qt::Key_Return);
        type(QStringLiteral("1"));
        press(Qt::Key_Return);  // a verdict to click on
        const QList<QWidget*> texts = {window.message(), window.verdict(), window.picture(),
                                       window.results()};
        for (QWidget* text : texts) {
            QTest::mouseClick(text, Qt::LeftButton);
            QCOMPARE(focus(), window.input_field());
        }
    }

    // "Нет" brings the student back to the line the answer goes into; "ВЫХОД"
    // on the rules screen ends the program, all by keys.
    void backFromTheExitQuestionAndLeavingFromTheRules() {
        {
            ProgibApp app;
            QSignalSpy ended(&app, &ProgibApp::ended);
            app.start();
            QVERIFY(QTest::qWaitForWindowActive(&app.rules_screen()));
            press(Qt::Key_Return);
            progib::app::ExerciseWindow& window = app.exercise_window();
            QTRY_VERIFY(window.isActiveWindow());
            type(QStringLiteral("ПЕТРОВА"));
            press(Qt::Key_Return);
            for (int i = 0; i < 20 && focus() != window.exit_button(); ++i) press(Qt::Key_Tab);
            press(Qt::Key_Return);
            QTRY_VERIFY(app.exit_confirmation().isActiveWindow());
            press(Qt::Key_Return);  // "Нет" is the default
            QTRY_VERIFY(window.isActiveWindow());
            QCOMPARE(focus(), window.input_field());
            QCOMPARE(ended.size(), 0);
        }

        ProgibApp second;
        QSignalSpy second_ended(&second, &ProgibApp::ended);
        second.start();
        QVERIFY(QTest::qWaitForWindowActive(&second.rules_screen()));
        press(Qt::Key_Tab);
        QCOMPARE(focus_name(), QStringLiteral("leave"));
        press(Qt::Key_Return);
        QTRY_COMPARE(second_ended.size(), 1);
    }
};

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
