#pragma once

// Marks a window's first paint for whole-process start-up benchmarks: once the first
// paint has been handled and the display server has put it on the screen, writes one
// line to stderr,
//   first-paint <wall clock in ns since the epoch> maxrss-kb <peak resident set>
//   main-cpu-us <main thread's CPU time> all-cpu-us <all threads' CPU time>
//   main-waits <times the main thread slept, waiting for the server, a lock or a thread>
// and, when asked, ends the program. A runner takes the time before it starts the
// process and subtracts it; the rest tells where a difference in time comes from.

#include <sys/resource.h>
#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace bench {

// On X11 the painted picture reaches the server as a request that is only queued when
// the paint ends; the server draws it some milliseconds later. A round trip returns once
// the server has handled every earlier request, so every program is timed to the same
// moment: its first picture on the screen, not merely sent. Whatever round trips a
// program makes on its own after painting then cost it nothing extra here.
inline void wait_until_display_has_drawn() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr) return;  // offscreen: nothing is drawn elsewhere
    xcb_connection_t* connection = x11->connection();
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

class FirstPaintMark : public QObject {
  public:
    explicit FirstPaintMark(bool quit_after) : quit_after_(quit_after) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!seen_ && event->type() == QEvent::Paint) {
            seen_ = true;
            // The paint in progress is flushed to the window before queued calls run.
            QTimer::singleShot(0, this, [this] { report(); });
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    void report() {
        wait_until_display_has_drawn();
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        rusage main_thread{};
        getrusage(RUSAGE_THREAD, &main_thread);
        const auto cpu_us = [](const rusage& u) {
            return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1000000L + u.ru_utime.tv_usec +
                   u.ru_stime.tv_usec;
        };
        std::fprintf(
            stderr,
            "first-paint %lld maxrss-kb %ld main-cpu-us %ld all-cpu-us %ld main-waits %ld\n",
            static_cast<long long>(
                std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()),
            usage.ru_maxrss, cpu_us(main_thread), cpu_us(usage), main_thread.ru_nvcsw);
        std::fflush(stderr);
        if (quit_after_) QCoreApplication::quit();
    }

    bool quit_after_;
    bool seen_ = false;
};

}  // namespace bench
