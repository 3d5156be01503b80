#pragma once

class QApplication;

namespace host {

// A clearly visible focus mark for every control of the program: a two-pixel
// ring just outside the control that has the keyboard focus, in a colour that
// stands out on the screens' light and dark backgrounds. The style's own mark
// (a faint dotted or tinted edge) is hardly seen from a student's seat.
// Call once, after the QApplication exists; the ring follows the focus.
void mark_focus_clearly(QApplication& application);

}  // namespace host
