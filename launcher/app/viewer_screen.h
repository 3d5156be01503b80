#pragma once

#include <QWidget>
#include <atomic>
#include <memory>
#include <string>

#include "launcher_state.h"
#include "page_scroll.h"
#include "page_shelf.h"

class QLabel;
class QPushButton;
class QScrollBar;

namespace velmora::app {

class CaptionFrame;
class PageView;

// The theory and example page viewer, shown over the whole menu screen. It reads the
// topic and the mode from the launcher state it shares with the menu and loads the
// page each time it is shown.
class ViewerScreen : public QWidget {
  public:
    ViewerScreen(LauncherState& state, std::string folder, QWidget* parent);
    ~ViewerScreen() override;

    // Before showing: the page frame and "Закрыть" reappear once the page is loaded.
    void hide_until_loaded();
    void load_page();
    void place_page(int value);

    const PageScroll& scroll() const { return scroll_; }
    // The page shown, or nullptr; its decoding may still go on.
    const PagePicture* page() const;

  protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool scroll_by_key(int key);
    void switch_mode();
    void show_problem(const QString& text);
    // `scale`: the page's pixels for one of the design's (see sharp_pages.h).
    void show_page(std::shared_ptr<const PagePicture> page, const QString& shown_path, int scale);
    // The page at twice its size beside `path`, when the screen is scaled up and it
    // can be read; nullptr otherwise.
    std::shared_ptr<const PagePicture> sharp_page(const std::string& path);
    void set_scroll(int value);
    void page_progressed();

    LauncherState& state_;
    std::string folder_;
    PageScroll scroll_;
    int page_scale_ = 1;
    std::unique_ptr<PageShelf> shelf_;
    std::atomic<bool> progress_posted_{false};
    CaptionFrame* frame_ = nullptr;
    QWidget* page_area_ = nullptr;
    PageView* picture_ = nullptr;
    QLabel* problem_ = nullptr;
    QScrollBar* scroll_bar_ = nullptr;
    QPushButton* close_button_ = nullptr;
    QPushButton* switch_button_ = nullptr;
};

}  // namespace velmora::app
