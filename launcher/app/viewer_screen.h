#pragma once

#include <QWidget>
#include <string>

#include "launcher_state.h"
#include "page_scroll.h"

class QLabel;
class QPushButton;
class QScrollBar;

namespace velmora::app {

class CaptionFrame;

// The theory and example page viewer. It reads the topic and the mode from the
// launcher state it shares with the menu and loads the page each time it is shown.
class ViewerScreen : public QWidget {
  public:
    ViewerScreen(LauncherState& state, std::string folder, QWidget* parent);

    // Before showing: the page frame and "Закрыть" reappear once the page is loaded.
    void hide_until_loaded();
    void load_page();
    void place_page(int value);

    const PageScroll& scroll() const { return scroll_; }

  protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void switch_mode();
    void show_problem(const QString& text);

    LauncherState& state_;
    std::string folder_;
    PageScroll scroll_;
    CaptionFrame* frame_ = nullptr;
    QWidget* page_area_ = nullptr;
    QLabel* picture_ = nullptr;
    QLabel* problem_ = nullptr;
    QScrollBar* scroll_bar_ = nullptr;
    QPushButton* close_button_ = nullptr;
    QPushButton* switch_button_ = nullptr;
};

}  // namespace velmora::app
