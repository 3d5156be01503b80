#pragma once

#include <QWidget>
#include <vector>

#include "exercise_run.h"

namespace progib::app {

// The results table: a cell per right answer, "caption = value", filled row by row.
class ResultsTable : public QWidget {
    Q_OBJECT
  public:
    explicit ResultsTable(QWidget* parent);
    void show_rows(const std::vector<ResultRow>& rows);
    QString cell_text(int index) const;  // "" for an empty cell

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::vector<QString> cells_;
};

}  // namespace progib::app
