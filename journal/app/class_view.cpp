#include "class_view.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>

#include "bounded_file.h"
#include "class_report.h"
#include "class_text.h"
#include "exercise_rules.h"
#include "roster.h"
#include "roster_store.h"

namespace journal::app {

namespace {

QString text(const std::string& value) {
    return QString::fromStdString(value);
}

QTableWidget* new_table(const QStringList& headers, QWidget* parent) {
    auto* table = new QTableWidget(0, static_cast<int>(headers.size()), parent);
    table->setHorizontalHeaderLabels(headers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalHeader()->hide();
    return table;
}

void set_row(QTableWidget* table, int row, const QStringList& cells) {
    for (int column = 0; column < cells.size(); ++column) {
        table->setItem(row, column, new QTableWidgetItem(cells[column]));
    }
}

// A day of the filter as stored times compare; `add_days` 1 makes "по" inclusive.
std::optional<std::string> filter_day(const QLineEdit* field, int add_days) {
    const QString value = field->text().trimmed();
    if (value.isEmpty()) return std::string();
    const QDate day = QDate::fromString(value, Qt::ISODate);
    if (!day.isValid()) return std::nullopt;
    return day.addDays(add_days).toString(Qt::ISODate).toStdString();
}

void show_chart(QChartView* view, const ChartData& data) {
    auto* chart = new QChart;
    chart->setTitle(text(data.title));
    chart->legend()->hide();
    QStringList labels;
    double top = 1;
    for (const ChartPoint& point : data.points) {
        labels << text(point.label);
        top = std::max(top, point.value);
    }
    auto* x = new QBarCategoryAxis;
    x->append(labels);
    x->setTitleText(text(data.axis_x));
    // Many categories: their labels stand on end, and a long row of days is named by its ends.
    if (labels.size() > 12) x->setLabelsAngle(-90);
    QFont small = x->labelsFont();
    small.setPointSizeF(small.pointSizeF() * 0.8);
    x->setLabelsFont(small);
    x->setTruncateLabels(false);
    if (data.kind == ChartKind::line && labels.size() > 20) {
        x->setLabelsVisible(false);
        x->setTitleText(QString());
        chart->setTitle(
            QStringLiteral("%1, %2 … %3").arg(text(data.title), labels.front(), labels.back()));
    }
    auto* y = new QValueAxis;
    y->setRange(0, data.percent ? 100 : top);
    y->setTitleText(text(data.axis_y));
    y->setLabelFormat(QStringLiteral("%d"));
    if (!data.percent) y->applyNiceNumbers();  // whole numbers at the ticks
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    if (data.kind == ChartKind::line) {
        auto* series = new QLineSeries;
        for (int i = 0; i < static_cast<int>(data.points.size()); ++i) {
            series->append(i, data.points[static_cast<std::size_t>(i)].value);
        }
        chart->addSeries(series);
        series->attachAxis(y);
        // Points at category positions: a value axis under the categories' labels.
        auto* positions = new QValueAxis;
        positions->setRange(-0.5, std::max<double>(0.5, double(data.points.size()) - 0.5));
        positions->setVisible(false);
        chart->addAxis(positions, Qt::AlignBottom);
        series->attachAxis(positions);
    } else {
        auto* set = new QBarSet(text(data.axis_y));
        for (const ChartPoint& point : data.points) *set << point.value;
        auto* series = new QBarSeries;
        series->append(set);
        chart->addSeries(series);
        series->attachAxis(x);
        series->attachAxis(y);
    }
    QChart* old = view->chart();
    view->setChart(chart);
    delete old;
}

}  // namespace

ClassView::ClassView(Store& store, const JournalSource& source, QWidget* parent)
    : QWidget(parent), store_(store), source_(source) {
    auto* layout = new QVBoxLayout(this);
    auto* filters = new QHBoxLayout;
    group_ = new QComboBox(this);
    group_->setMinimumContentsLength(8);
    program_ = new QComboBox(this);
    program_->addItem(QStringLiteral("все упражнения"));
    for (const std::string& program : known_programs()) {
        program_->addItem(text(exercise_title(program)), text(program));
    }
    from_ = new QLineEdit(this);
    from_->setPlaceholderText(QStringLiteral("с ГГГГ-ММ-ДД"));
    to_ = new QLineEdit(this);
    to_->setPlaceholderText(QStringLiteral("по ГГГГ-ММ-ДД"));
    only_waiting_ = new QCheckBox(QStringLiteral("только ещё не сдавшие"), this);
    auto* show = new QPushButton(QStringLiteral("Показать"), this);
    auto* report = new QPushButton(QStringLiteral("Отчёт…"), this);
    auto* import = new QPushButton(QStringLiteral("Список группы…"), this);
    filters->addWidget(new QLabel(QStringLiteral("Группа:"), this));
    filters->addWidget(group_);
    filters->addWidget(program_);
    filters->addWidget(from_, 1);
    filters->addWidget(to_, 1);
    filters->addWidget(only_waiting_);
    filters->addWidget(show);
    layout->addLayout(filters);

    auto* pages = new QTabWidget(this);
    progress_table_ = new_table({QStringLiteral("Студент")}, pages);
    pages->addTab(progress_table_, QStringLiteral("Кто сдал"));
    questions_table_ = new_table(
        {QStringLiteral("Упражнение"), QStringLiteral("Вопрос"), QStringLiteral("Попыток"),
         QStringLiteral("Неверных"), QStringLiteral("Доля неверных"),
         QStringLiteral("Медиана до верного"), QStringLiteral("Частые неверные ответы")},
        pages);
    pages->addTab(questions_table_, QStringLiteral("Где ошибаются"));
    auto* charts = new QWidget(pages);
    auto* grid = new QGridLayout(charts);
    for (int i = 0; i < 4; ++i) {
        auto* view = new QChartView(charts);
        view->setRenderHint(QPainter::Antialiasing);
        view->setMinimumSize(320, 220);
        grid->addWidget(view, i / 2, i % 2);
        charts_.push_back(view);
    }
    pages->addTab(charts, QStringLiteral("Графики"));
    layout->addWidget(pages, 1);

    status_ = new QLabel(this);
    status_->setTextFormat(Qt::PlainText);
    status_->setWordWrap(true);
    // The file buttons below, beside the status line: the bar of filters fits 800 pixels.
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(status_, 1);
    bottom->addWidget(import);
    bottom->addWidget(report);
    layout->addLayout(bottom);

    connect(show, &QPushButton::clicked, this, &ClassView::reload);
    connect(report, &QPushButton::clicked, this, &ClassView::ask_report);
    connect(import, &QPushButton::clicked, this, &ClassView::ask_import);
    connect(group_, &QComboBox::currentIndexChanged, this, &ClassView::reload);
    connect(program_, &QComboBox::currentIndexChanged, this, &ClassView::reload);
    connect(only_waiting_, &QCheckBox::toggled, this, &ClassView::fill_progress);
}

void ClassView::load_groups() {
    if (!store_.is_open()) {
        if (const auto failure = open_for_reading(store_)) {
            status_->setText(text(describe(*failure)));
            return;
        }
    }
    const RosterList list = list_roster(store_, "");
    if (list.failure) {
        status_->setText(text(describe(*list.failure)));
        return;
    }
    const QSignalBlocker quiet(group_);
    const QString chosen = group_->currentText();
    group_->clear();
    for (const RosterStudent& student : list.students) {
        if (group_->findText(text(student.group)) < 0) group_->addItem(text(student.group));
    }
    if (group_->count() == 0) {
        status_->setText(
            QStringLiteral("Списков групп нет: course-journal roster import СПИСОК.csv"));
        return;
    }
    group_->setCurrentIndex(std::max(0, group_->findText(chosen)));
}

std::optional<ClassQuery> ClassView::query() {
    const auto from = filter_day(from_, 0);
    const auto to = filter_day(to_, 1);
    if (!from || !to) {
        status_->setText(QStringLiteral("Дата пишется как ГГГГ-ММ-ДД, например 2026-12-30"));
        return std::nullopt;
    }
    return ClassQuery{group_->currentText().toStdString(),
                      program_->currentData().toString().toStdString(), *from, *to};
}

bool ClassView::reload() {
    const auto chosen = query();
    if (!chosen) return false;
    if (chosen->group.empty()) {
        status_->setText(QStringLiteral("Выберите группу"));
        return false;
    }
    std::optional<Failure> failure;
    if (!store_.is_open()) failure = open_for_reading(store_);
    ClassProgress progress;
    QuestionReport questions;
    DayCounts days;
    FigureCounts percentages;
    if (!failure) {
        progress = class_progress(store_, *chosen);
        questions = question_statistics(store_, *chosen);
        days = runs_per_day(store_, *chosen);
        percentages = inermo_percentages(store_, *chosen);
        for (const auto& part :
             {progress.failure, questions.failure, days.failure, percentages.failure}) {
            if (part && !failure) failure = part;
        }
    }
    if (failure) {
        store_.close();  // opened afresh next time: the server may come back
        status_->setText(text(source_name(source_) + ": " + describe(*failure)));
        return false;
    }
    shown_ = *chosen;
    progress_ = std::move(progress);
    questions_ = std::move(questions);
    chart_data_ = {wrong_share_chart(questions_), attempts_chart(progress_),
                   runs_per_day_chart(days), inermo_chart(percentages)};
    fill_progress();
    fill_questions();
    fill_charts();
    int waiting = 0;
    for (const StudentProgress& student : progress_.students) waiting += !student.passed_all();
    QString line = QStringLiteral("Студентов: %1, ещё без успеха: %2")
                       .arg(progress_.students.size())
                       .arg(waiting);
    const OutsideRoster outside = runs_outside_roster(store_, *chosen);
    if (!outside.failure && !outside.surnames.empty()) {
        line += QStringLiteral("; ") + text(outside_text(outside)).trimmed();
    }
    status_->setText(line);
    return true;
}

bool ClassView::write_report(const QString& file) {
    const auto chosen = query();
    if (!chosen) return false;
    if (chosen->group.empty()) {
        status_->setText(QStringLiteral("Выберите группу"));
        return false;
    }
    std::optional<Failure> failure;
    if (!store_.is_open()) failure = open_for_reading(store_);
    const auto last = filter_day(to_, 0);
    const ClassReport report =
        failure ? ClassReport{} : read_class_report(store_, *chosen, last.value_or(""));
    if (!failure) failure = report.failure;
    if (failure) {
        store_.close();
        status_->setText(text(source_name(source_) + ": " + describe(*failure)));
        return false;
    }
    std::string error;
    if (!write_class_report_pdf(report, file.toStdString(), error)) {
        status_->setText(text(error));
        return false;
    }
    status_->setText(QStringLiteral("Записан отчёт: %1").arg(file));
    return true;
}

void ClassView::ask_report() {
    const QString group = group_->currentText();
    const QString file = QFileDialog::getSaveFileName(
        this, QStringLiteral("Отчёт по группе"),
        QStringLiteral("отчёт %1.pdf").arg(group.isEmpty() ? QStringLiteral("группы") : group),
        QStringLiteral("PDF (*.pdf)"));
    if (!file.isEmpty()) write_report(file);
}

bool ClassView::import_roster(const QString& file) {
    // A class list of a few thousand lines is a few hundred kilobytes.
    constexpr std::uintmax_t kBound = 4 * 1024 * 1024;
    const host::FileContents contents = host::read_bounded_file(file.toStdString(), kBound);
    if (std::holds_alternative<host::FileFault>(contents)) {
        status_->setText(QStringLiteral("Не удалось прочитать %1").arg(file));
        return false;
    }
    const RosterFile roster = read_roster_csv(std::get<std::string>(contents), "");
    if (roster.students.empty()) {
        status_->setText(QStringLiteral("В файле %1 нет ни одного студента").arg(file));
        return false;
    }
    // The window reads its journal read-only: the list goes in through a connection of its own.
    Store writer(source_.dialect, source_.target);
    const RosterChange change = add_to_roster(writer, roster.students);
    if (change.failure) {
        status_->setText(text(source_name(source_) + ": " + describe(*change.failure)));
        return false;
    }
    QString line = QStringLiteral("Список %1: добавлено %2, уже были в списке %3")
                       .arg(file)
                       .arg(change.changed)
                       .arg(change.already);
    if (!roster.notes.empty()) {
        line += QStringLiteral("; пропущены строки");
        for (const RosterNote& note : roster.notes) line += ' ' + QString::number(note.line);
    }
    store_.close();  // read again: a journal opened before the lists existed has none
    load_groups();
    const QString first = text(roster.students.front().group);
    if (group_->findText(first) >= 0) group_->setCurrentText(first);
    reload();
    status_->setText(line);
    return true;
}

void ClassView::ask_import() {
    const QString file =
        QFileDialog::getOpenFileName(this, QStringLiteral("Список группы"), QString(),
                                     QStringLiteral("Списки (*.csv *.txt);;Все файлы (*)"));
    if (!file.isEmpty()) import_roster(file);
}

void ClassView::fill_progress() {
    QStringList headers{QStringLiteral("Студент")};
    for (const std::string& program : progress_.programs) headers << text(exercise_title(program));
    progress_table_->clear();
    progress_table_->setColumnCount(static_cast<int>(headers.size()));
    progress_table_->setHorizontalHeaderLabels(headers);
    std::vector<const StudentProgress*> shown;
    for (const StudentProgress& student : progress_.students) {
        if (!only_waiting_->isChecked() || !student.passed_all()) shown.push_back(&student);
    }
    progress_table_->setRowCount(static_cast<int>(shown.size()));
    for (int row = 0; row < static_cast<int>(shown.size()); ++row) {
        const StudentProgress& student = *shown[static_cast<std::size_t>(row)];
        QString name = text(student.student.surname);
        if (!student.student.given_name.empty()) name += ' ' + text(student.student.given_name);
        QStringList cells{name};
        for (const ExerciseProgress& exercise : student.exercises) {
            cells << text(progress_cell(exercise));
        }
        set_row(progress_table_, row, cells);
        for (int column = 1; column < cells.size(); ++column) {
            const bool passed = student.exercises[static_cast<std::size_t>(column - 1)].passed;
            QFont font = progress_table_->item(row, column)->font();
            font.setBold(!passed);  // what is still to do stands out, in print too
            progress_table_->item(row, column)->setFont(font);
        }
    }
    progress_table_->resizeColumnsToContents();
}

void ClassView::fill_questions() {
    questions_table_->setRowCount(static_cast<int>(questions_.questions.size()));
    for (int row = 0; row < static_cast<int>(questions_.questions.size()); ++row) {
        const QuestionStatistics& question = questions_.questions[static_cast<std::size_t>(row)];
        QStringList answers;
        for (const WrongAnswer& answer : question.frequent_wrong) {
            answers << QStringLiteral("«%1» ×%2").arg(text(answer.text)).arg(answer.count);
        }
        set_row(
            questions_table_, row,
            {text(question.program), text(question.question), QString::number(question.attempts),
             QString::number(question.wrong), text(share_text(question.wrong_share())),
             text(duration_text(question.median_seconds_to_right)),
             answers.join(QStringLiteral("; "))});
    }
    questions_table_->resizeColumnsToContents();
}

void ClassView::fill_charts() {
    for (std::size_t i = 0; i < charts_.size() && i < chart_data_.size(); ++i) {
        show_chart(charts_[i], chart_data_[i]);
    }
}

}  // namespace journal::app
