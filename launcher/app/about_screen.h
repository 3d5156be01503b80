#pragma once

#include <QWidget>

namespace velmora::app {

// The about screen: shown modally over the menu and discarded by its "Закрыть".
// Its controls are built when it is first shown, so that creating it at start-up
// costs next to nothing.
class AboutScreen : public QWidget {
  public:
    explicit AboutScreen(QWidget* parent);

  protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void build();
    bool built_ = false;
    // The 800 × 600 design, centred on a larger screen; the background fills the rest.
    QWidget* design_ = nullptr;
};

}  // namespace velmora::app
