#pragma once

#include <QFont>
#include <QPainter>
#include <QStringList>
#include <vector>

#include "class_charts.h"

class QPdfWriter;

namespace journal {

struct ReportRow {
    QStringList cells;
    std::vector<bool> bold;  // per cell
};

struct ReportTable {
    QStringList headers;
    std::vector<double> widths;  // shares of the text width, one per column
    std::vector<ReportRow> rows;
};

// A4 pages filled from the top: headings, paragraphs, tables that go on over
// pages with their header repeated, and charts two abreast. Black on white with
// grey fills, so that the pages read the same from a black-and-white printer.
class ReportPages {
  public:
    explicit ReportPages(QPdfWriter& writer);
    bool ready() const { return painter_.isActive(); }

    void heading(const QString& text, int points);
    void paragraph(const QString& text);
    void table(const ReportTable& table);
    void chart_pair(const ChartData& left, const ChartData* right);
    void finish();

  private:
    // Begins a new page when fewer than `height` units are left on this one.
    void need(int height);
    void new_page();
    void footer();
    int mm(double millimetres) const;
    int row_height(const ReportTable& table, const QStringList& cells, const QFont& font);
    void draw_row(const ReportTable& table, const QStringList& cells, const std::vector<bool>& bold,
                  bool header, int height);
    void draw_chart(const ChartData& chart, const QRect& box);

    QPdfWriter& writer_;
    QPainter painter_;
    QFont body_;
    int width_ = 0;
    int height_ = 0;
    int y_ = 0;
    int page_ = 1;
};

}  // namespace journal
