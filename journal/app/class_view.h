#pragma once

#include <QWidget>
#include <functional>
#include <vector>

#include "class_charts.h"
#include "class_statistics.h"
#include "journal_source.h"
#include "store.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;

class QChartView;

namespace journal::app {

// The teacher's view of one group: who has passed (a table with a filter),
// where the class fails (a table by question) and four charts.
class ClassView : public QWidget {
    Q_OBJECT
  public:
    ClassView(Store& store, const JournalSource& source, QWidget* parent = nullptr);

    // Reads the groups of the class lists into the group choice.
    void load_groups();
    // Reads the statistics for the chosen group, exercise and period; false
    // (and the reason in the status line) when they cannot be read.
    bool reload();
    // Writes the printed report of what is shown (PDF); false on failure.
    bool write_report(const QString& file);
    // Adds a class list file (as course-journal roster import does) to the journal;
    // false, and why in the status line, when nothing could be added.
    bool import_roster(const QString& file);

    QComboBox* group_choice() const { return group_; }
    QComboBox* program_choice() const { return program_; }
    QLineEdit* from_filter() const { return from_; }
    QLineEdit* to_filter() const { return to_; }
    QCheckBox* only_waiting() const { return only_waiting_; }
    QTableWidget* progress_table() const { return progress_table_; }
    QTableWidget* questions_table() const { return questions_table_; }
    QLabel* status() const { return status_; }
    // The charts in the order wrong shares, attempts, runs per day, inermo.
    const std::vector<QChartView*>& charts() const { return charts_; }
    const std::vector<ChartData>& chart_data() const { return chart_data_; }

  private:
    std::optional<ClassQuery> query();
    void fill_progress();
    void fill_questions();
    void fill_charts();
    void ask_report();
    void ask_import();

    Store& store_;
    JournalSource source_;
    ClassProgress progress_;
    QuestionReport questions_;
    std::vector<ChartData> chart_data_;
    ClassQuery shown_;

    QComboBox* group_;
    QComboBox* program_;
    QLineEdit* from_;
    QLineEdit* to_;
    QCheckBox* only_waiting_;
    QTableWidget* progress_table_;
    QTableWidget* questions_table_;
    std::vector<QChartView*> charts_;
    QLabel* status_;
};

}  // namespace journal::app
