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

  private:
    void build();
    bool built_ = false;
};

}  // namespace velmora::app
