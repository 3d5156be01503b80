#pragma once

#include <QMainWindow>
#include <optional>
#include <vector>

#include "journal_source.h"
#include "reading.h"
#include "store.h"
#include "trust.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTableView;
class QTabWidget;

namespace journal::app {

class ClassView;
class RunsModel;

// The teacher's window on the journal: a filter, the table of runs, the steps
// of the run chosen in it, and CSV export of both; and on a page of its own the
// view of a group (class_view.h).
class JournalWindow : public QMainWindow {
    Q_OBJECT
  public:
    explicit JournalWindow(JournalSource source);

    // What the server's facts are held against (the lab's student roles); flags follow it.
    void set_trust_rules(TrustRules rules) { rules_ = rules; }

    // Reads the runs that pass the filter; false (and the reason in the status line) on failure.
    bool reload();
    // Opens the page of a group of the class lists.
    void show_group(const QString& group);
    // Writes the listed runs, or the chosen run's steps, as CSV; false on failure.
    bool export_runs(const QString& file);
    bool export_steps(const QString& file);

    QComboBox* program_filter() const { return program_; }
    QLineEdit* surname_filter() const { return surname_; }
    QLineEdit* from_filter() const { return from_; }
    QLineEdit* to_filter() const { return to_; }
    QTableView* runs_table() const { return table_; }
    RunsModel* runs_model() const { return runs_model_; }
    QPlainTextEdit* details() const { return details_; }
    QLabel* status() const { return status_; }
    QTabWidget* pages() const { return pages_; }
    ClassView* class_view() const { return class_view_; }

  private:
    void show_chosen_run();
    // Columns as wide as the shown rows need, none wider than a third of the table.
    void fit_columns();
    void ask_export_runs();
    void ask_export_steps();
    std::optional<RunFilter> filter();

    JournalSource source_;
    TrustRules rules_;
    Store store_;
    RunFilter shown_;  // the filter of the listed runs
    std::optional<RunDetails> chosen_;

    QComboBox* program_;
    QLineEdit* surname_;
    QLineEdit* from_;
    QLineEdit* to_;
    QTableView* table_;
    RunsModel* runs_model_;
    QPlainTextEdit* details_;
    QLabel* status_;
    QTabWidget* pages_;
    ClassView* class_view_;
};

}  // namespace journal::app
