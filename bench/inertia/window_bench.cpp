// The whole inermo window on a real display (Xvfb): whether the first painted frame already
// shows the title screen, the processor time of the process while it waits at the first
// formula prompt, and the time from a key press reaching the window to the end of the paint
// that shows its effect.

#include <sys/resource.h>
#include <time.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "screen_window.h"
#include "window_program.h"

namespace {

using Clock = std::chrono::steady_clock;

double process_seconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Processor time of each thread of the process in nanoseconds, by name and thread id: the
// kernel's clock of a thread id (its CPU-time clock, made as glibc makes pthread_getcpuclockid's),
// finer than the clock ticks of /proc.
std::map<std::string, long long> thread_times() {
    std::map<std::string, long long> times;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        const int tid = std::atoi(task.path().filename().c_str());
        std::ifstream name_file(task.path() / "comm");
        std::string name;
        std::getline(name_file, name);
        const auto clock = static_cast<clockid_t>((~static_cast<unsigned>(tid) << 3) | 6U);
        timespec on_cpu{};
        if (clock_gettime(clock, &on_cpu) != 0) continue;
        times[name + " " + std::to_string(tid)] = on_cpu.tv_sec * 1000000000LL + on_cpu.tv_nsec;
    }
    return times;
}

void post_key(QWidget& window, int key, const QString& text) {
    QCoreApplication::postEvent(&window,
                                new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text));
    QCoreApplication::postEvent(&window,
                                new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, text));
}

// Drives the run: checks the first frame, goes to task 1's formula line, sits there idle,
// then types and measures.
class Bench : public QObject {
  public:
    Bench(inermo::app::ScreenWindow& window, inermo::screen::Screen& screen, int idle_seconds,
          int keys)
        : window_(window), screen_(screen), idle_seconds_(idle_seconds), keys_(keys) {
        window_.installEventFilter(this);
        connect(&window_, &inermo::app::ScreenWindow::screen_changed, this, [this] {
            if (measuring_ && key_shown()) awaiting_paint_ = true;
        });
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            if (paints_++ == 0) first_frame_has_title_ = title_shown();
            // The paint under way is put on the display before queued calls run.
            QTimer::singleShot(0, this, [this] { painted(); });
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    bool title_shown() const {
        // "ТЕСТ" at row 8, column 39: the top bar of its first letter is white.
        return (window_.picture().pixel(38 * 8 + 2, 7 * 14 + 3) & 0xFFFFFFU) == 0xFFFFFFU;
    }
    bool key_shown() const {
        const bool typed = screen_.text_row(20).find("Jz=1") != std::string::npos;
        return typed == (sent_ % 2 == 1);
    }

    void painted() {
        if (paints_ == 1 && !started_) {
            started_ = true;
            post_key(window_, Qt::Key_Space, QStringLiteral(" "));
            wait_for_prompt();
            return;
        }
        if (measuring_ && awaiting_paint_) {
            awaiting_paint_ = false;
            latencies_.push_back(
                std::chrono::duration<double, std::milli>(Clock::now() - sent_at_).count());
            if (static_cast<int>(latencies_.size()) >= keys_) {
                finish();
                return;
            }
            // Keys come at uneven moments, as typed ones do, not in step with the caret.
            QTimer::singleShot(15 + std::rand() % 20, this, [this] { send_key(); });
        }
    }

    void wait_for_prompt() {
        if (screen_.text_row(20).find("Jz=") == std::string::npos) {
            QTimer::singleShot(10, this, [this] { wait_for_prompt(); });
            return;
        }
        QTimer::singleShot(1000, this, [this] {
            cpu_start_ = process_seconds();
            threads_start_ = thread_times();
            wall_start_ = Clock::now();
            QTimer::singleShot(idle_seconds_ * 1000, this, [this] { idle_done(); });
        });
    }

    void idle_done() {
        const double cpu = process_seconds() - cpu_start_;
        const double wall = std::chrono::duration<double>(Clock::now() - wall_start_).count();
        std::printf(
            "idle at the formula prompt: %.3f s of processor time in %.1f s = %.3f %% "
            "(goal at most 0.2 %%)\n",
            cpu, wall, 100.0 * cpu / wall);
        for (const auto& [name, on_cpu] : thread_times()) {
            const long long used = on_cpu - threads_start_[name];
            std::printf("  thread %-24s %.3f %%\n", name.c_str(),
                        100.0 * double(used) / 1e9 / wall);
        }
        measuring_ = true;
        send_key();
    }

    void send_key() {
        ++sent_;
        sent_at_ = Clock::now();
        if (sent_ % 2 == 1) {
            post_key(window_, Qt::Key_1, QStringLiteral("1"));
        } else {
            post_key(window_, Qt::Key_Backspace, QStringLiteral("\b"));
        }
    }

    void finish() {
        measuring_ = false;
        std::vector<double> sorted = latencies_;
        std::sort(sorted.begin(), sorted.end());
        const double median = sorted[sorted.size() / 2];
        const double p90 = sorted[sorted.size() * 9 / 10];
        std::printf(
            "key to paint over %zu keys: median %.3f ms, 90th percentile %.3f ms, "
            "longest %.3f ms (goal: median at most 2 ms)\n",
            sorted.size(), median, p90, sorted.back());
        std::printf("title in the first painted frame: %s\n",
                    first_frame_has_title_ ? "yes" : "no");
        post_key(window_, Qt::Key_Escape, QStringLiteral("\x1b"));
    }

    inermo::app::ScreenWindow& window_;
    inermo::screen::Screen& screen_;
    int idle_seconds_;
    int keys_;
    int paints_ = 0;
    bool first_frame_has_title_ = false;
    bool started_ = false;
    double cpu_start_ = 0;
    std::map<std::string, long long> threads_start_;
    Clock::time_point wall_start_;
    bool measuring_ = false;
    bool awaiting_paint_ = false;
    int sent_ = 0;
    Clock::time_point sent_at_;
    std::vector<double> latencies_;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const int idle_seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    const int keys = argc > 2 ? std::max(1, std::atoi(argv[2])) : 200;
    std::srand(1);
    std::unique_ptr<Bench> bench;
    const int status = inermo::app::run_in_window(
        application, [&](inermo::app::ScreenWindow& window, inermo::screen::Screen& screen,
                         inermo::screen::KeyQueue&) {
            bench = std::make_unique<Bench>(window, screen, idle_seconds, keys);
        });
    bench.reset();
    return status;
}
