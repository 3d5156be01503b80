#pragma once

#include <QLabel>
#include <functional>

namespace velmora::app {

// A topic of the menu list: a label that reports a left click.
class TopicLabel : public QLabel {
  public:
    TopicLabel(const QString& caption, std::function<void()> on_click, QWidget* parent);

    // A topic's caption is the given font in bold.
    static QFont topic_font(QFont font);

    // Blue bold text on the menu colour, or the blue selection bar.
    void show_selected(bool selected);

  protected:
    void mousePressEvent(QMouseEvent* event) override;

  private:
    std::function<void()> on_click_;
};

}  // namespace velmora::app
