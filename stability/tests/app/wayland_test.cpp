// buckra in a Wayland session of its own (headless weston): Form1 maps as a full-screen
// surface, the surname typed with Enter brings the task, and "Выход" ends it.
#include <QApplication>
#include <QLineEdit>
#include <QtTest>
#include <cstdio>
#include <memory>

#include "course_data.h"
#include "course_fixture.h"
#include "form1.h"
#include "full_screen.h"
#include "headless_wayland.h"

using buckra::app::Form1;

class WaylandTest : public QObject {
    Q_OBJECT
  private slots:
    void formMapsFullScreenAndAnswersKeys() {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
        buckra::testing::CourseFolder folder;
        folder.write_standard(buckra::testing::codes_line({}));
        auto data = buckra::load_course_data(folder.path());
        QVERIFY(std::holds_alternative<buckra::CourseData>(data));
        const QSize output = QGuiApplication::primaryScreen()->geometry().size();
        QCOMPARE(output, QSize(1920, 1080));
        Form1 form(
            std::get<buckra::CourseData>(std::move(data)), [] { return 0.5; }, output);
        host::show_full_screen(&form);
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTRY_VERIFY(form.windowHandle()->windowStates() & Qt::WindowFullScreen);
        QTRY_COMPARE(form.size(), output);

        // The surname is put in, not typed: with no seat in the headless session, Qt's
        // Wayland plugin has no input method to ask about a key released in a text box.
        auto* surname = form.findChild<QLineEdit*>(QStringLiteral("Text1"));
        surname->setText(QStringLiteral("ИВАНОВ"));
        QTest::keyClick(form.findChild<QWidget*>(QStringLiteral("Command1")), Qt::Key_Return);
        QTRY_VERIFY(form.findChild<QWidget*>(QStringLiteral("Frame1"))->isVisible());

        int code = -1;
        connect(&form, &Form1::closed, this, [&code](int c) { code = c; });
        QTest::keyClick(form.findChild<QWidget*>(QStringLiteral("Command10")), Qt::Key_Return);
        QCOMPARE(code, 0);
        QTRY_VERIFY(!form.isVisible());
    }
};

HOST_WAYLAND_TEST_MAIN(WaylandTest)
#include "wayland_test.moc"
