/*
 * Sends key events to the widget that holds the focus at that moment.
 */
#include "key_driving.h"

#include <QApplication>
#include <QWidget>
#include <QtTest>
#include <algorithm>

namespace host::testing {

QWidget* focus() {
    return QApplication::focusWidget();
}

QString focus_name() {
    return focus() ? focus()->objectName() : QStringLiteral("(none)");
}

void press(int key, Qt::KeyboardModifiers modifiers) {
    // On failure QVERIFY2 records it and leaves this function only; the calling test goes on.
    QVERIFY2(focus(), "nothing has the focus");
    QTest::keyClick(focus(), static_cast<Qt::Key>(key), modifiers);
}

void type(const QString& text) {
    for (const QChar character : text) {
        // The focus is looked up anew for each character, so one that moves it sends the rest to
        // the new control.
        QTest::sendKeyEvent(QTest::Click, focus(), Qt::Key_unknown, QString(character),
                            Qt::NoModifier);
    }
}

bool has_cyrillic(const QString& text) {
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.unicode() >= 0x0410 && c.unicode() <= 0x044F; });
}

}  // namespace host::testing
