// Driving a program's screens from the keyboard alone in a screen test: keys go
// to the control that has the focus, as a student's would.
#pragma once

#include <QString>
#include <Qt>

class QWidget;

namespace host::testing {

// The control that has the keyboard focus, or nullptr.
QWidget* focus();

// Its object name, "(none)" when nothing has the focus.
QString focus_name();

// One key (with modifiers) pressed and released on the focused control; the test
// fails when nothing has the focus.
void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// Key presses carrying the characters, Cyrillic ones included, to the focused
// control (QTest::keyClicks takes Latin-1 only).
void type(const QString& text);

// Whether `text` has a letter of the Russian alphabet (А–я).
bool has_cyrillic(const QString& text);

}  // namespace host::testing
