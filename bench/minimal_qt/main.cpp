// The smallest Qt Widgets programs that start-up benchmarks compare against: one
// frameless window filling the screen, bare or (--with-text) with a label and a button,
// the floor of a program that draws font text. It marks its first paint on stderr;
// with --exit-on-first-paint it ends right after.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QWidget>
#include <string_view>

#include "first_paint_mark.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    bool quit_after = false;
    bool with_text = false;
    for (int i = 1; i < argc; ++i) {
        quit_after |= std::string_view(argv[i]) == "--exit-on-first-paint";
        with_text |= std::string_view(argv[i]) == "--with-text";
    }
    bench::FirstPaintMark mark(quit_after);

    QWidget window(nullptr, Qt::FramelessWindowHint);
    if (with_text) {
        auto* label = new QLabel(QStringLiteral("Сопротивление материалов"), &window);
        label->setGeometry(20, 20, 300, 24);
        auto* button = new QPushButton(QStringLiteral("Выход"), &window);
        button->setGeometry(20, 60, 89, 33);
    }
    window.installEventFilter(&mark);
    if (QScreen* screen = QGuiApplication::primaryScreen()) window.setGeometry(screen->geometry());
    window.showMaximized();
    return app.exec();
}
