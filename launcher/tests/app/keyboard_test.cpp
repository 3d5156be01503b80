// The launcher without a mouse: the topic list has the focus when the menu opens,
// the arrows move the blue bar, Enter starts the topic, Tab reaches every control,
// and each control carries a Russian name for a screen reader.
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "focus_mark.h"
#include "key_driving.h"
#include "menu_screen.h"
#include "screen_fixture.h"
#include "temp_tree.h"
#include "viewer_screen.h"

namespace velmora::app {

using testing::ScriptedDesktop;
using testing::TempTree;

using host::testing::focus;
using host::testing::focus_name;
using host::testing::has_cyrillic;
using host::testing::press;
using host::testing::type;

namespace {

// The controls Tab visits from the focused one until it comes back to it.
QStringList tab_round() {
    QStringList names;
    const QString first = focus_name();
    for (int i = 0; i < 20; ++i) {
        press(Qt::Key_Tab);
        names << focus_name();
        if (names.last() == first) break;
    }
    return names;
}

}  // namespace

class KeyboardTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { host::mark_focus_clearly(*qApp); }

    void downAndEnterStartTopicOne() {
        TempTree tree("курс");
        tree.add_file("Prog/tq/tensiq", "", true);
        ScriptedDesktop desktop;
        MenuScreen* menu = open_menu(tree.folder(), desktop.services());
        QVERIFY(QTest::qWaitForWindowActive(menu));
        QCOMPARE(focus_name(), QStringLiteral("Frame4"));

        press(Qt::Key_Down);
        QCOMPARE(menu->state().tema, 7u);  // the first Down chooses topic 1
        press(Qt::Key_Down);
        QCOMPARE(menu->state().tema, 4u);
        press(Qt::Key_Up);
        QCOMPARE(menu->state().tema, 7u);
        press(Qt::Key_Up);  // held at the first topic
        QCOMPARE(menu->state().tema, 7u);
        QVERIFY(menu->findChild<QLabel*>(QStringLiteral("Label7"))->autoFillBackground());

        press(Qt::Key_Return);
        QVERIFY2(desktop.errors.isEmpty(), qPrintable(desktop.errors.join(u'\n')));
        QCOMPARE(desktop.started.size(), std::size_t(1));
        QCOMPARE(desktop.started[0].program, tree.root() / "Prog/tq/tensiq");
        menu->deleteLater();
        QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty() ||
                    !QApplication::topLevelWidgets().contains(menu));
    }

    void enterBeforeAnyTopicStartsNothing() {
        ScriptedDesktop desktop;
        MenuScreen menu("/nowhere", desktop.services());
        menu.show();
        QVERIFY(QTest::qWaitForWindowActive(&menu));
        press(Qt::Key_Return);
        QVERIFY(desktop.started.empty());
        QVERIFY(desktop.errors.isEmpty());
    }

    void tabReachesEveryControlAndComesBack() {
        ScriptedDesktop desktop;
        MenuScreen menu("/nowhere", desktop.services());
        menu.show();
        QVERIFY(QTest::qWaitForWindowActive(&menu));
        // Before a topic is chosen the three topic buttons cannot be pressed.
        QCOMPARE(tab_round(), (QStringList{"Command4", "Command5", "Frame4"}));
        press(Qt::Key_Down);
        QCOMPARE(tab_round(), (QStringList{"Command1", "Command2", "Command3", "Command4",
                                           "Command5", "Frame4"}));
        QCOMPARE(focus_name(), QStringLiteral("Frame4"));
        press(Qt::Key_Backtab);
        QCOMPARE(focus_name(), QStringLiteral("Command5"));
    }

    void theFocusMarkSurroundsTheFocusedControl() {
        ScriptedDesktop desktop;
        MenuScreen menu("/nowhere", desktop.services());
        menu.show();
        QVERIFY(QTest::qWaitForWindowActive(&menu));
        for (int i = 0; i < 3; ++i) {
            QWidget* focus = QApplication::focusWidget();
            auto* mark = focus->parentWidget()->findChild<QWidget*>(QStringLiteral("focus_mark"),
                                                                    Qt::FindDirectChildrenOnly);
            QVERIFY2(mark && mark->isVisible(), qPrintable(focus->objectName()));
            QVERIFY(mark->geometry().contains(focus->geometry()));
            QVERIFY(mark->geometry() != focus->geometry());
            press(Qt::Key_Tab);
        }
    }

    void theFocusMarkComesBackWithTheFocusFromTheAboutScreen() {
        ScriptedDesktop desktop;
        MenuScreen menu("/nowhere", desktop.services());
        menu.show();
        QVERIFY(QTest::qWaitForWindowActive(&menu));
        press(Qt::Key_Tab);
        QCOMPARE(focus_name(), QStringLiteral("Command4"));  // "О программе..."
        press(Qt::Key_Return);
        QTRY_VERIFY(menu.about() && menu.about()->isVisible());
        QTRY_VERIFY(menu.about()->isAncestorOf(QApplication::focusWidget()));
        for (int i = 0; i < 5 && focus_name() != QStringLiteral("Command1"); ++i)
            press(Qt::Key_Tab);
        QCOMPARE(focus_name(), QStringLiteral("Command1"));  // "Закрыть"
        press(Qt::Key_Return);
        QTRY_VERIFY(!menu.about());
        QTRY_COMPARE(focus_name(), QStringLiteral("Command4"));
        QWidget* focus = QApplication::focusWidget();
        QWidget* mark = nullptr;
        QTRY_VERIFY((mark = menu.findChild<QWidget*>(QStringLiteral("focus_mark"))) != nullptr &&
                    mark->isVisible());
        const QRect control(focus->mapTo(mark->parentWidget(), QPoint(0, 0)), focus->size());
        QVERIFY(mark->geometry().contains(control));
    }

    void theViewerOpensClosesAndSwitchesFromTheKeyboard() {
        ScriptedDesktop desktop;
        MenuScreen menu("/nowhere", desktop.services());
        menu.show();
        QVERIFY(QTest::qWaitForWindowActive(&menu));
        press(Qt::Key_Down);
        press(Qt::Key_Tab);
        press(Qt::Key_Tab);
        QCOMPARE(focus_name(), QStringLiteral("Command2"));  // "Теория..."
        press(Qt::Key_Return);
        QTRY_VERIFY(menu.viewer()->isVisible());
        QVERIFY(menu.state().teoria);
        QCOMPARE(focus_name(), QStringLiteral("Command1"));  // "Закрыть"
        press(Qt::Key_Tab);
        QCOMPARE(focus_name(), QStringLiteral("Command2"));
        press(Qt::Key_Return);
        QVERIFY(!menu.state().teoria);  // now the example page
        press(Qt::Key_Backtab);
        QCOMPARE(focus_name(), QStringLiteral("Command1"));
        press(Qt::Key_Return);
        QTRY_VERIFY(!menu.viewer()->isVisible());
        QVERIFY(QApplication::focusWidget() && QApplication::focusWidget()->isVisible());
    }

    void everyControlHasARussianNameAndTheListADescription() {
        ScriptedDesktop desktop;
        MenuScreen menu("/nowhere", desktop.services());
        menu.show();
        QVERIFY(QTest::qWaitForWindowActive(&menu));
        press(Qt::Key_Down);
        QStringList visited = tab_round();
        for (const QString& name : visited) {
            QWidget* control = menu.findChild<QWidget*>(name);
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
            QVERIFY2(accessible, qPrintable(name));
            QVERIFY2(has_cyrillic(accessible->text(QAccessible::Name)), qPrintable(name));
            QVERIFY2(has_cyrillic(accessible->text(QAccessible::Description)), qPrintable(name));
        }
        for (const char* name : {"Picture1", "VScroll1", "Frame2"}) {
            QWidget* control = menu.viewer()->findChild<QWidget*>(QLatin1String(name));
            QVERIFY2(control, name);
            menu.open_viewer(true);
            QVERIFY2(has_cyrillic(control->accessibleName()), name);
        }
    }
};

}  // namespace velmora::app

QTEST_MAIN(velmora::app::KeyboardTest)
#include "keyboard_test.moc"
