#pragma once

#include <thread>

namespace host {

// Connects the desktop's session bus on a thread of its own. Qt's screen-reader bridge
// connects it the first time a control tells its name or text, and the program's main
// thread waits for that (a few milliseconds; more where no bus runs and D-Bus first
// tries to start one); begun right after the application, the connection is made while
// the screens are built. Make it right after the application, so that it ends before
// the application does; the destructor waits for the thread. Does nothing on platforms
// without a screen-reader bridge (the screen tests' offscreen one).
class SessionBusWarmUp {
  public:
    SessionBusWarmUp();
    ~SessionBusWarmUp();
    SessionBusWarmUp(const SessionBusWarmUp&) = delete;
    SessionBusWarmUp& operator=(const SessionBusWarmUp&) = delete;

  private:
    std::thread thread_;
};

}  // namespace host
