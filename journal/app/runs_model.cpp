/*
 * Serves the table of runs from rows held in memory, fetched in pages through the shared store.
 * show_runs() starts a new list, and fetchMore() continues it from the key in last_ until
 * complete_ is set or a read fails. runs_ and confirmations_ are parallel, so whatever changes the
 * length of one must change the other before the view is told.
 */
#include "runs_model.h"

#include "run_text.h"
#include "verification.h"

namespace journal::app {

namespace {

// A recorded text as a cell may show it (no control characters).
QString text(const std::string& value) {
    return QString::fromStdString(visible_text(value));
}

// Two flags "a" and "b" give "a; b"; no flags give an empty cell.
std::string join_flags(const std::vector<std::string>& flags) {
    std::string joined;
    for (const std::string& flag : flags) joined += (joined.empty() ? "" : "; ") + flag;
    return joined;
}

}  // namespace

// Only a reference is kept, so the store must outlive the use of the model.
RunsModel::RunsModel(Store& store, QObject* parent) : QAbstractTableModel(parent), store_(store) {}

std::optional<Failure> RunsModel::show_runs(const RunFilter& filter, const TrustRules& rules,
                                            RosterIndex roster) {
    // Everything from the old list is dropped inside the reset, and complete_ starts as true, so a
    // failure leaves an empty table that asks for no further pages.
    beginResetModel();
    filter_ = filter;
    rules_ = rules;
    roster_ = std::move(roster);
    runs_.clear();
    confirmations_.clear();
    last_.reset();
    complete_ = true;
    total_ = 0;
    failure_.reset();
    const RunCount count = count_runs(store_, filter_);
    RunPage page;
    // The page is read only if the count succeeded, so the first failure is the one reported.
    if (!count.failure) page = list_runs_page(store_, filter_, std::nullopt, kPageRows);
    failure_ = count.failure ? count.failure : page.failure;
    if (!failure_) {
        total_ = count.runs;
        runs_ = std::move(page.runs);
        confirmations_.resize(runs_.size());
        last_ = page.last;
        complete_ = page.complete;
    }
    endResetModel();
    return failure_;
}

// Empties the rows without reading the store; failure_ keeps its value.
void RunsModel::clear() {
    beginResetModel();
    runs_.clear();
    confirmations_.clear();
    last_.reset();
    complete_ = true;
    total_ = 0;
    endResetModel();
}

// The pointer goes into runs_ and is good only until the rows change, as fetchMore() may move
// them. A row out of range gives null.
const RunSummary* RunsModel::run(int row) const {
    if (row < 0 || static_cast<std::size_t>(row) >= runs_.size()) return nullptr;
    return &runs_[static_cast<std::size_t>(row)];
}

int RunsModel::rowCount(const QModelIndex& parent) const {
    // Counts the rows read so far, not total(). A valid parent has no children, since the table is
    // flat.
    return parent.isValid() ? 0 : static_cast<int>(runs_.size());
}

int RunsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : column_count;
}

QVariant RunsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= column_count) return {};
    // A narrowed column elides its text; the tooltip holds the whole of it.
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole) return {};
    return cell(static_cast<std::size_t>(index.row()), index.column());
}

QString RunsModel::cell(std::size_t row, int column) const {
    const RunSummary& run = runs_[row];
    switch (static_cast<Column>(column)) {
        case started:
            return text(short_time(run.start.started_at));
        case program:
            return text(run.start.program);
        case surname:
            return text(run.start.surname);
        case variant:
            return text(run.start.variant);
        case steps:
            return QString::number(run.steps);
        case outcome:
            // A run without a recorded end leaves this cell and the next one empty.
            return run.end ? text(outcome_text(run.end->outcome)) : QString();
        case detail:
            // Rows are one line high, so line breaks become spaces.
            return run.end ? text(run.end->detail).replace('\n', ' ') : QString();
        case host:
            return text(run.start.host);
        case confirmed:
            return text(confirmation_of(row));
        case warnings:
            return text(join_flags(run_flags(run, rules_)));
        case group:
            // With no class lists the column stays empty.
            return roster_.empty() ? QString()
                                   : text(roster_.groups_of(run.start.surname, run.start.login));
        case column_count:
            break;
    }
    return {};
}

// The first request for a row reads the whole run and judges it; later ones return the stored
// mark. A run that could not be read is stored as "?", which is not empty, so it is not tried
// again until the list is read anew.
std::string RunsModel::confirmation_of(std::size_t row) const {
    std::string& mark = confirmations_[row];
    if (mark.empty()) {
        const RunLookup lookup = find_run(store_, runs_[row].start.run_id);
        mark = lookup.run ? verification_mark(verify_run(*lookup.run)) : "?";
    }
    return mark;
}

QVariant RunsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    // The titles stand in the order of Column; a new column needs its title at the same place.
    static const QStringList kTitles = {
        QStringLiteral("Начало (UTC)"), QStringLiteral("Программа"), QStringLiteral("Фамилия"),
        QStringLiteral("Вариант"),      QStringLiteral("Шагов"),     QStringLiteral("Итог"),
        QStringLiteral("Подробности"),  QStringLiteral("Машина"),    QStringLiteral("Подтверждено"),
        QStringLiteral("Внимание"),     QStringLiteral("Группа")};
    return section >= 0 && section < kTitles.size() ? kTitles[section] : QVariant();
}

// After a failed page this stays false until show_runs() clears the failure, so scrolling does not
// repeat the failing read.
bool RunsModel::canFetchMore(const QModelIndex& parent) const {
    return !parent.isValid() && !complete_ && !failure_;
}

void RunsModel::fetchMore(const QModelIndex& parent) {
    if (!canFetchMore(parent)) return;
    RunPage page = list_runs_page(store_, filter_, last_, kPageRows);
    if (page.failure) {
        failure_ = page.failure;  // the rows read stay; the view asks no more
        emit page_failed();
        return;
    }
    last_ = page.last;
    complete_ = page.complete;
    // An empty page must stop here, because beginInsertRows() would get a last row before the
    // first.
    if (page.runs.empty()) return;
    const int first = rowCount();
    // The last row is inclusive: with 200 rows present, a page of 50 is announced as 200 to 249.
    beginInsertRows({}, first, first + static_cast<int>(page.runs.size()) - 1);
    for (RunSummary& run : page.runs) runs_.push_back(std::move(run));
    // The new marks must exist before endInsertRows(), after which the view may ask for those
    // cells.
    confirmations_.resize(runs_.size());
    endInsertRows();
}

}  // namespace journal::app
