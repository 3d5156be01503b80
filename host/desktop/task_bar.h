#pragma once

class QWidget;

namespace host {

// Keeps a window out of the desktop's task bar and pager each time it is shown.
// Only X11 has a way to ask for it; on other platforms nothing changes.
void keep_out_of_task_bar(QWidget* window);

}  // namespace host
