#pragma once

#include <QWidget>

namespace velmora::app {

// A group frame with an etched border and an optional caption set into its top line.
// Drawn here rather than by the style: the style's group box loads pictures, and the
// first of those loads every image plugin, which shows in the start-up time.
class CaptionFrame : public QWidget {
  public:
    explicit CaptionFrame(const QString& caption, QWidget* parent);

    QString caption() const { return caption_; }
    void set_caption(const QString& caption);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString caption_;
};

}  // namespace velmora::app
