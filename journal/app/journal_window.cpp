/*
 * Lays out the runs page and the group page, and ties the filter fields, the table and the CSV
 * files together. reload() turns the fields into a RunFilter, opens the store if it is closed and
 * has RunsModel read the first page; choosing a row then makes show_chosen_run() read that run
 * whole into chosen_. Export depends on two members: shown_, the filter of the last successful
 * reload, and chosen_, the run whose steps are displayed. Both pages read through the same store_,
 * and failures of a read or an export end as text in the status line.
 */
#include "journal_window.h"

#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QFileDialog>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "class_view.h"
#include "csv_export.h"
#include "roster.h"
#include "roster_store.h"
#include "run_text.h"
#include "runs_model.h"
#include "verification.h"

namespace journal::app {

namespace {

// A recorded text as a cell or a line may show it (no control characters).
QString text(const std::string& value) {
    return QString::fromStdString(visible_text(value));
}

// A database's message can be long: the status line shows its beginning.
QString bounded(const std::string& value) {
    QString shown = text(value);
    constexpr int kLongest = 300;
    // The ellipsis counts towards the limit: 299 characters are kept and the mark makes 300.
    if (shown.size() > kLongest) shown = shown.left(kLongest - 1) + QChar(0x2026);
    return shown;
}

// A day of the filter as stored times compare; `add_days` 1 makes "to" inclusive.
std::optional<std::string> filter_day(const QLineEdit* field, int add_days) {
    const QString value = field->text().trimmed();
    // An empty field gives an empty string, meaning no bound, while nullopt means a mistyped date;
    // filter() relies on the difference.
    if (value.isEmpty()) return std::string();
    const QDate day = QDate::fromString(value, Qt::ISODate);
    if (!day.isValid()) return std::nullopt;
    // With add_days 1, "2026-12-31" becomes "2027-01-01": the calendar carries the day over into
    // the next month or year.
    return day.addDays(add_days).toString(Qt::ISODate).toStdString();
}

// True only if the file opened, took every byte and flushed. Opening truncates, so the former
// content is gone even when a later step fails. Without the Text flag line ends go out exactly as
// they stand in content.
bool write_file(const QString& file, const std::string& content) {
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    const auto size = static_cast<qint64>(content.size());
    return out.write(content.data(), size) == size && out.flush();
}

}  // namespace

// source_ is declared before store_ in the class, so it already holds the moved value when store_
// is built from it. Signals are connected at the end, when the widgets their handlers use exist.
JournalWindow::JournalWindow(JournalSource source)
    : source_(std::move(source)), store_(source_.dialect, source_.target) {
    setWindowTitle(QStringLiteral("Журнал результатов"));
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);

    auto* filters = new QHBoxLayout;
    program_ = new QComboBox(central);
    // Entry 0 must stay the "all programs" choice, because filter() takes the text of any later
    // entry as the program to look for. Filling the list changes the current index, which starts
    // no reload since nothing is connected yet.
    program_->addItems({QStringLiteral("все программы"), QStringLiteral("tensiq"),
                        QStringLiteral("buckra"), QStringLiteral("inermo"),
                        QStringLiteral("ellipsa"), QStringLiteral("epyura"),
                        QStringLiteral("progib")});
    surname_ = new QLineEdit(central);
    surname_->setPlaceholderText(QStringLiteral("фамилия"));
    from_ = new QLineEdit(central);
    from_->setPlaceholderText(QStringLiteral("с ГГГГ-ММ-ДД"));
    to_ = new QLineEdit(central);
    to_->setPlaceholderText(QStringLiteral("по ГГГГ-ММ-ДД"));
    auto* show = new QPushButton(QStringLiteral("Показать"), central);
    show->setDefault(true);
    filters->addWidget(new QLabel(QStringLiteral("Программа:"), central));
    filters->addWidget(program_);
    filters->addWidget(surname_, 2);
    filters->addWidget(from_, 1);
    filters->addWidget(to_, 1);
    filters->addWidget(show);
    layout->addLayout(filters);

    auto* splitter = new QSplitter(Qt::Vertical, central);
    table_ = new QTableView(splitter);
    runs_model_ = new RunsModel(store_, table_);
    table_->setModel(runs_model_);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setWordWrap(false);
    table_->setTextElideMode(Qt::ElideRight);
    table_->horizontalHeader()->setStretchLastSection(true);
    // Fitting a column reads the rows in view only, not every run of the journal.
    table_->horizontalHeader()->setResizeContentsPrecision(0);
    table_->verticalHeader()->hide();
    // Every row one line high: the view need not measure rows it does not show.
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The fixed height follows the table's own font, with 6 pixels to spare.
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
    details_ = new QPlainTextEdit(splitter);
    details_->setReadOnly(true);
    details_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    layout->addWidget(splitter, 1);

    auto* bottom = new QHBoxLayout;
    status_ = new QLabel(central);
    status_->setTextFormat(Qt::PlainText);
    // A long message wraps within the window instead of widening it.
    status_->setWordWrap(true);
    status_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* export_runs_button = new QPushButton(QStringLiteral("Экспорт списка в CSV…"), central);
    auto* export_steps_button = new QPushButton(QStringLiteral("Экспорт шагов в CSV…"), central);
    bottom->addWidget(status_, 1);
    bottom->addWidget(export_runs_button);
    bottom->addWidget(export_steps_button);
    layout->addLayout(bottom);
    pages_ = new QTabWidget(this);
    pages_->addTab(central, QStringLiteral("Запуски"));
    class_view_ = new ClassView(store_, source_, pages_);
    pages_->addTab(class_view_, QStringLiteral("Группы"));
    setCentralWidget(pages_);
    // As large as suits the table, within the screen's free area.
    QSize size(1100, 700);
    // Each side is limited separately: a free area of 1024 by 728 gives a window of 1024 by 700.
    if (const QScreen* screen = this->screen()) size = size.boundedTo(screen->availableSize());
    resize(size);
    // The group's statistics are read when the page is first opened.
    connect(pages_, &QTabWidget::currentChanged, this, [this](int page) {
        // A filled group choice means the page was read before. If the lists gave no groups the
        // choice stays empty, and the next opening tries again.
        if (pages_->widget(page) != class_view_ || class_view_->group_choice()->count() > 0) return;
        class_view_->load_groups();
        class_view_->reload();
    });

    // The model stores its failure before it emits page_failed, so the dereference is valid here.
    // The rows already read stay in the table.
    connect(runs_model_, &RunsModel::page_failed, this, [this] {
        status_->setText(bounded(source_name(source_) + ": " + describe(*runs_model_->failure())));
    });
    connect(show, &QPushButton::clicked, this, &JournalWindow::reload);
    connect(surname_, &QLineEdit::returnPressed, this, &JournalWindow::reload);
    connect(program_, &QComboBox::currentIndexChanged, this, &JournalWindow::reload);
    // setModel() created this selection model, so the connection has to come after it, and setting
    // another model would need a new connection.
    connect(table_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &JournalWindow::show_chosen_run);
    connect(export_runs_button, &QPushButton::clicked, this, &JournalWindow::ask_export_runs);
    connect(export_steps_button, &QPushButton::clicked, this, &JournalWindow::ask_export_steps);
}

// Gathers the fields into a filter, or explains the date format and returns nullopt if either day
// is invalid. The same day in both fields, say 2026-09-01, gives the bounds "2026-09-01" and
// "2026-09-02", which take in that whole day.
std::optional<RunFilter> JournalWindow::filter() {
    RunFilter filter;
    if (program_->currentIndex() > 0) filter.program = program_->currentText().toStdString();
    filter.surname = surname_->text().trimmed().toStdString();
    const auto from = filter_day(from_, 0);
    const auto to = filter_day(to_, 1);
    if (!from || !to) {
        status_->setText(QStringLiteral("Дата пишется как ГГГГ-ММ-ДД, например 2026-12-30"));
        return std::nullopt;
    }
    filter.started_from = *from;
    filter.started_until = *to;
    return filter;
}

void JournalWindow::show_group(const QString& group) {
    // Switching first matters: if the page was not open yet, currentChanged fills the group choice
    // before findText() searches it.
    pages_->setCurrentWidget(class_view_);
    const int index = class_view_->group_choice()->findText(
        QString::fromStdString(group_name(group.toStdString())));
    // A group that is not in the lists leaves the present choice as it is.
    if (index >= 0) class_view_->group_choice()->setCurrentIndex(index);
}

// The filter is checked before anything is touched, so a mistyped date leaves the listed runs and
// the chosen one in place.
bool JournalWindow::reload() {
    const auto chosen_filter = filter();
    if (!chosen_filter) return false;
    std::optional<Failure> failure;
    if (!store_.is_open()) failure = open_for_reading(store_);
    // The choice is dropped before the model is reset, because a reset forgets the selection
    // without emitting selectionChanged. Otherwise export_steps() could still write a run that is
    // no longer listed.
    chosen_.reset();
    details_->clear();
    table_->clearSelection();
    if (!failure) {
        // The group of each run's surname; with no class lists the column stays empty.
        const RosterIndex roster(list_roster(store_, "").students);
        failure = runs_model_->show_runs(*chosen_filter, rules_, roster);
    }
    if (failure) {
        // If opening failed, show_runs() was not called and the old rows are still there. They go
        // before the store is closed, so the view has no cells left that would look up a run in
        // it.
        runs_model_->clear();
        store_.close();  // opened afresh next time: the server may come back
        status_->setText(bounded(source_name(source_) + ": " + describe(*failure)));
        return false;
    }
    // Set only after success, so export follows the listed runs and not fields edited since.
    shown_ = *chosen_filter;
    fit_columns();
    status_->setText(QStringLiteral("Запусков: %1").arg(runs_model_->total()));
    return true;
}

void JournalWindow::fit_columns() {
    table_->resizeColumnsToContents();
    // A viewport of 1080 pixels allows 360 for a column; below 600 the limit stays at 200.
    const int widest = std::max(table_->viewport()->width(), 600) / 3;
    for (int column = 0; column < runs_model_->columnCount(); ++column) {
        if (table_->columnWidth(column) > widest) table_->setColumnWidth(column, widest);
    }
}

// Runs on every change of selection, including its clearing. chosen_ is emptied first, so
// whichever way the method returns early, no earlier run is left for export. The model has only
// summaries; the steps come from find_run().
void JournalWindow::show_chosen_run() {
    const auto rows = table_->selectionModel()->selectedRows();
    chosen_.reset();
    details_->clear();
    if (rows.isEmpty()) return;
    const RunSummary* run = runs_model_->run(rows.front().row());
    if (!run) return;
    const RunLookup lookup = find_run(store_, run->start.run_id);
    // A failed read and a run that is no longer found are told apart in the message.
    if (lookup.failure || !lookup.run) {
        status_->setText(lookup.failure ? bounded(describe(*lookup.failure))
                                        : QStringLiteral("Запуск не найден"));
        return;
    }
    chosen_ = lookup.run;
    details_->setPlainText(QString::fromStdString(
        run_details_text(*chosen_, rules_, verification_text(verify_run(*chosen_)))));
}

// Asks the store again with shown_ instead of using the model, which may hold only the first 200
// of 450 matching runs. The read comes before write_file(), so its failure leaves an existing file
// untouched.
bool JournalWindow::export_runs(const QString& file) {
    const RunList list = list_runs(store_, shown_);
    if (list.failure) {
        status_->setText(bounded(describe(*list.failure)));
        return false;
    }
    const bool written = write_file(file, runs_csv(list.runs));
    status_->setText(written ? QStringLiteral("Записано: %1").arg(file)
                             : QStringLiteral("Не удалось записать %1").arg(file));
    return written;
}

// Works from chosen_ in memory and does not read the store.
bool JournalWindow::export_steps(const QString& file) {
    if (!chosen_) {
        status_->setText(QStringLiteral("Выберите запуск в таблице"));
        return false;
    }
    const bool written = write_file(file, steps_csv(*chosen_));
    status_->setText(written ? QStringLiteral("Записано: %1").arg(file)
                             : QStringLiteral("Не удалось записать %1").arg(file));
    return written;
}

void JournalWindow::ask_export_runs() {
    const QString file =
        QFileDialog::getSaveFileName(this, QStringLiteral("Экспорт списка"),
                                     QStringLiteral("journal.csv"), QStringLiteral("CSV (*.csv)"));
    // An empty name means the dialog was cancelled. The result can be ignored, as export_runs()
    // reports it in the status line.
    if (!file.isEmpty()) export_runs(file);
}

void JournalWindow::ask_export_steps() {
    // export_steps() checks this too; asking here spares the user from naming a file for nothing.
    if (!chosen_) {
        status_->setText(QStringLiteral("Выберите запуск в таблице"));
        return;
    }
    const QString file =
        QFileDialog::getSaveFileName(this, QStringLiteral("Экспорт шагов"),
                                     QStringLiteral("steps.csv"), QStringLiteral("CSV (*.csv)"));
    if (!file.isEmpty()) export_steps(file);
}

}  // namespace journal::app
