#pragma once

#include <QColor>
#include <QSize>
#include <QString>
#include <QWidget>

namespace host {

// A program's screen of a fixed design: a frameless window kept out of the task
// bar, filled with the design's background colour, that holds the design area
// (its size in design pixels) centred on the display. Closing it from the
// window system only asks: the program decides what follows.
class DesignScreen : public QWidget {
    Q_OBJECT
  public:
    DesignScreen(const QString& object_name, const QString& title, const QColor& background,
                 QSize design_size);

    QWidget* design() const { return design_; }
    // Full screen (show_full_screen), the design centred in it.
    void show_screen();

  signals:
    // The window system asked to close the screen.
    void close_requested();

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    QWidget* design_;
};

}  // namespace host
