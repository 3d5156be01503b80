#pragma once

#include <QList>
#include <QRgb>
#include <QString>
#include <QWidget>
#include <memory>

#include "page_picture.h"

namespace velmora::app {

// The page picture of the viewer (`Picture1`): as tall as the page, moved inside the
// clipping area, it draws only the rows in view straight from the indexed page. Its
// first paint waits for the rows it shows; later, rows not yet decoded show
// "Подождите..." until they come. A page cut short shows its notice below the rows
// that were read.
class PageView : public QWidget {
  public:
    explicit PageView(QWidget* parent);

    // `scale`: the page's pixels for one of the design's (2 for a page made at twice
    // its size, drawn sharp on a scaled-up screen).
    void set_page(std::shared_ptr<const PagePicture> page, const QString& cut_short_notice,
                  int scale = 1);
    const PagePicture* page() const { return page_.get(); }
    // More rows are ready, or decoding has ended: repaints what that changes in view.
    void page_progressed();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::shared_ptr<const PagePicture> page_;
    QList<QRgb> colours_;
    QString notice_;
    int scale_ = 1;
    bool first_paint_ = true;
    int painted_ready_ = 0;
    DecodeState painted_state_ = DecodeState::decoding;
};

}  // namespace velmora::app
