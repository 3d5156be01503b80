#pragma once

#include <QFont>
#include <QList>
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

// Reads the system's fonts into Qt's font database on a thread of its own. The
// database is one for all threads (and thread-safe), so the first text painted
// finds it filled while the screens are still being built. Needs the application:
// make it right after the application, so that it ends before the application does.
class FontDatabaseWarmUp {
  public:
    // The fonts, if any, are resolved there too once the database is filled.
    explicit FontDatabaseWarmUp(QList<QFont> fonts = {});
    ~FontDatabaseWarmUp();
    FontDatabaseWarmUp(const FontDatabaseWarmUp&) = delete;
    FontDatabaseWarmUp& operator=(const FontDatabaseWarmUp&) = delete;

  private:
    std::thread thread_;
};

}  // namespace host
