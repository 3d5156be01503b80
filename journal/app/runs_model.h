#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "reading.h"
#include "roster.h"
#include "store.h"
#include "trust.h"

namespace journal::app {

// The runs table's rows, read from the journal a page at a time as the view
// scrolls (canFetchMore/fetchMore), so that a faculty's journal opens at once.
// A cell that needs the run's steps (whether it is confirmed) is worked out
// when the view first shows it, and kept.
class RunsModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    enum Column {
        started,
        program,
        surname,
        variant,
        steps,
        outcome,
        detail,
        host,
        confirmed,
        warnings,
        group,
        column_count
    };
    static constexpr std::size_t kPageRows = 200;

    explicit RunsModel(Store& store, QObject* parent = nullptr);

    // Starts over with the runs that pass `filter`: counts them and reads the
    // first page. On failure the table is left empty and the failure returned.
    std::optional<Failure> show_runs(const RunFilter& filter, const TrustRules& rules,
                                     RosterIndex roster);
    void clear();

    // How many runs pass the filter, read or not yet.
    std::size_t total() const { return total_; }
    const RunSummary* run(int row) const;
    // The failure of the last page read, if any (a page the view asked for).
    const std::optional<Failure>& failure() const { return failure_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

  signals:
    // A page the view asked for could not be read (failure() says why).
    void page_failed();

  private:
    QString cell(std::size_t row, int column) const;
    // "да", "НЕТ", "—" or "?" (the run could not be read): its steps judged again.
    std::string confirmation_of(std::size_t row) const;

    Store& store_;
    RunFilter filter_;
    TrustRules rules_;
    RosterIndex roster_{{}};
    std::vector<RunSummary> runs_;
    mutable std::vector<std::string> confirmations_;  // beside runs_; empty: not yet judged
    std::optional<RunKey> last_;
    bool complete_ = true;
    std::size_t total_ = 0;
    std::optional<Failure> failure_;
};

}  // namespace journal::app
