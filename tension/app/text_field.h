#pragma once

#include <QPlainTextEdit>

namespace tensiq::app {

// A box of several lines that takes plain text only and no more characters than
// its bound, whether typed, pasted (Ctrl+V, Shift+Insert, the middle button) or
// dropped: what does not fit is left out. A read-only box takes nothing. Qt 6.4's
// own paste reads a clipboard that holds nothing without checking; every
// insertion here comes through the checks below.
class TextField : public QPlainTextEdit {
    Q_OBJECT
  public:
    TextField(QWidget* parent, int limit);

    int limit() const { return limit_; }
    void set_limit(int limit) { limit_ = limit; }

  protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

  private:
    // Characters that may still go in, counting the selection an insertion replaces.
    int room() const;

    int limit_;
};

}  // namespace tensiq::app
