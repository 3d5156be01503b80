#pragma once

#include <QProcess>
#include <QSize>
#include <QString>
#include <cstdio>

namespace host::testing {

// An X server of its own for a screen test: Xvfb with one screen and no window manager,
// on a display it picks itself, ended with the object. Made before the QApplication, it
// points this process's Qt at it.
class HeadlessX11 {
  public:
    explicit HeadlessX11(QSize screen);
    ~HeadlessX11();
    HeadlessX11(const HeadlessX11&) = delete;
    HeadlessX11& operator=(const HeadlessX11&) = delete;

    // Empty when the server runs; otherwise what went wrong.
    const QString& problem() const { return problem_; }

  private:
    QProcess xvfb_;
    QString problem_;
};

}  // namespace host::testing

// main() of a Qt Test class run on an X server of its own with a screen of 1280 × 1024
// pixels; it fails at once when the server cannot be started.
#define HOST_X11_TEST_MAIN(TestClass)                                                \
    int main(int argc, char** argv) {                                                \
        host::testing::HeadlessX11 server(QSize(1280, 1024));                        \
        if (!server.problem().isEmpty()) {                                           \
            std::fprintf(stderr, "no X server: %s\n", qPrintable(server.problem())); \
            return 1;                                                                \
        }                                                                            \
        QApplication app(argc, argv);                                                \
        TestClass test;                                                              \
        return QTest::qExec(&test, argc, argv);                                      \
    }
