#pragma once

#include <QProcess>
#include <QSize>
#include <QString>
#include <QTemporaryDir>

class QWidget;

namespace host::testing {

// A Wayland session of its own for a screen test: Debian's weston on its headless
// back end with one output, in a runtime folder of its own, ended with the object.
// Made before the QApplication, it points this process's Qt at it.
class HeadlessWayland {
  public:
    // `output` in the desktop's device-independent pixels; the output has `scale` times
    // as many, as a desktop scaling its display by `scale` shows it.
    explicit HeadlessWayland(QSize output, int scale = 1);
    ~HeadlessWayland();
    HeadlessWayland(const HeadlessWayland&) = delete;
    HeadlessWayland& operator=(const HeadlessWayland&) = delete;

    // Empty when the compositor runs; otherwise what went wrong.
    const QString& problem() const { return problem_; }

  private:
    QTemporaryDir runtime_;
    QProcess weston_;
    QString problem_;
};

// Whether `screen` is configured full screen at the size of the output it is on.
bool full_screen_on_the_output(const QWidget& screen);

}  // namespace host::testing

// main() of a Qt Test class run in a headless Wayland session with one output of
// 1920 × 1080 pixels; it fails at once when the session cannot be started.
#define HOST_WAYLAND_TEST_MAIN(TestClass)                                                    \
    int main(int argc, char** argv) {                                                        \
        host::testing::HeadlessWayland session(QSize(1920, 1080));                           \
        if (!session.problem().isEmpty()) {                                                  \
            std::fprintf(stderr, "no Wayland session: %s\n", qPrintable(session.problem())); \
            return 1;                                                                        \
        }                                                                                    \
        QApplication app(argc, argv);                                                        \
        TestClass test;                                                                      \
        return QTest::qExec(&test, argc, argv);                                              \
    }
