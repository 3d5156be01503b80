// The launcher in a Wayland session of its own (headless weston): its menu maps as
// a maximised surface filling the output, answers the arrow key, and ends.
#include <QApplication>
#include <QTest>
#include <cstdio>

#include "headless_wayland.h"
#include "menu_screen.h"
#include "screen_fixture.h"

namespace velmora::app {

class WaylandTest : public QObject {
    Q_OBJECT

  private slots:
    void menuMapsFillingTheOutputAndAnswersAKey() {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
        testing::ScriptedDesktop desktop;
        QPointer<MenuScreen> menu = open_menu("/nowhere", desktop.services());
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        // The compositor's answer, not the request: it configures the surface.
        QTRY_VERIFY(menu->windowHandle()->windowStates() & Qt::WindowMaximized);
        const QSize output = menu->screen()->geometry().size();
        QCOMPARE(output, QSize(1920, 1080));
        QCOMPARE(menu->width(), output.width());
        QVERIFY2(menu->height() >= output.height() - 64, "less than the output beside a panel");

        QWidget* list = menu->window()->focusWidget();
        QVERIFY(list);
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(menu->state().tema, 7u);

        menu->close();
        QTRY_VERIFY(menu.isNull());  // deleted on close: the launcher's last screen is gone
    }
};

}  // namespace velmora::app

HOST_WAYLAND_TEST_MAIN(velmora::app::WaylandTest)
#include "wayland_test.moc"
