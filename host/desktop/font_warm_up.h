#pragma once

#include <thread>

namespace host {

// Loads the system's font configuration on a thread of its own. Fontconfig reads
// every file under /etc/fonts the first time a font is asked for (several
// milliseconds); begun first thing in main, that overlaps the connection to the
// display, and the first text painted finds it done. Fontconfig's start-up is
// safe to race with Qt's own. The destructor waits for the thread.
class FontWarmUp {
  public:
    FontWarmUp();
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

  private:
    std::thread thread_;
};

}  // namespace host
