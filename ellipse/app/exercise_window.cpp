/*
 * Builds the exercise screen once and then refreshes it from the run as often as asked. The
 * constructor lays out fixed widgets on the design area, and render() copies the run's state into
 * them, down to the names a screen reader tells. Nothing is judged here: what is typed leaves
 * through enter() as a signal, and the receiver is expected to change the run and call render()
 * again. The flag task_chosen_, refreshed by each render, decides whether the input line is sent
 * as a surname or as an answer.
 */
#include "exercise_window.h"

#include <QFrame>
#include <utility>

#include "accessible_names.h"

namespace ellipsa::app {
namespace {

void make_box(QLabel* label, QColor background) {
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    // A child label does not paint its Window colour by itself; without this the background set
    // below would not show.
    label->setAutoFillBackground(true);
    QPalette colours = label->palette();
    colours.setColor(QPalette::Window, background);
    label->setPalette(colours);
    label->setMargin(2);
}

void make_red(QLabel* label) {
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, kHeadingRed);
    label->setPalette(colours);
}

// Set only when it changes: each change is an event that a screen reader hears.
void speak(QWidget* widget, const AccessibleText& text) {
    const QString name = host::qt_text(text.name);
    const QString description = host::qt_text(text.description);
    if (widget->accessibleName() != name) widget->setAccessibleName(name);
    if (widget->accessibleDescription() != description) {
        widget->setAccessibleDescription(description);
    }
}

}  // namespace

ExerciseWindow::ExerciseWindow() : ScreenWindow(QStringLiteral("ExerciseScreen")) {
    setAccessibleName(host::qt_text(screen_accessible_name(Screen::exercise)));
    const ExerciseLayout& layout = exercise_layout();
    // The widgets are children of the design area, which places them in design coordinates and
    // deletes them; the members are plain pointers that own nothing.
    picture_ = new SectionPicture(design());
    picture_->setObjectName(QStringLiteral("Picture"));
    picture_->setGeometry(to_rect(layout.picture));

    add_label({}, layout.surname_caption)->setText(host::qt_text(kSurnameCaption));
    surname_ = add_label(QStringLiteral("Surname"), layout.surname);
    make_box(surname_, kSurnameGrey);
    task_data_ = add_label(QStringLiteral("TaskData"), layout.task_data, {8, false});
    task_data_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    make_box(task_data_, Qt::white);

    add_label({}, layout.question_caption)->setText(host::qt_text(kQuestionCaption));
    question_number_ = add_label(QStringLiteral("QuestionNumber"), layout.question_number);
    make_box(question_number_, Qt::white);
    question_number_->setAlignment(Qt::AlignCenter);
    add_label({}, layout.errors_caption)->setText(host::qt_text(kErrorsCaption));
    error_count_ = add_label(QStringLiteral("ErrorCount"), layout.error_count);
    make_box(error_count_, Qt::white);
    error_count_->setAlignment(Qt::AlignCenter);

    message_ = add_label(QStringLiteral("Message"), layout.message, {9, true});
    message_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    symbol_ = add_label(QStringLiteral("Symbol"), layout.symbol, {10, true});
    symbol_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    input_ = new QLineEdit(design());
    input_->setObjectName(QStringLiteral("Input"));
    input_->setGeometry(to_rect(layout.input));
    input_->setFont(design_font({10, true}));
    // The first text asked for is the surname; render() later changes the limit to suit what is
    // being asked.
    input_->setMaxLength(kSurnameLimit);
    unit_ = add_label(QStringLiteral("Unit"), layout.unit, {10, true});

    enter_ = new DesignButton(host::qt_text(kSurnameButton), layout.enter_button, design());
    enter_->setObjectName(QStringLiteral("Enter"));
    // The button and Enter in the input line both lead to enter(), so the two ways of sending
    // cannot drift apart.
    connect(enter_, &QPushButton::clicked, this, &ExerciseWindow::enter);
    connect(input_, &QLineEdit::returnPressed, this, &ExerciseWindow::enter);

    add_label({}, layout.verdict_caption)->setText(host::qt_text(kVerdictCaption));
    verdict_ = add_label(QStringLiteral("Verdict"), layout.verdict);
    make_box(verdict_, Qt::white);
    hint_ = add_label(QStringLiteral("Hint"), layout.hint, {9, true});
    hint_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    make_red(hint_);

    // The results: a header row and a row of values, one column a question.
    const DesignPlace& table = layout.results;
    // Whole-number division: a remainder stays unused at the right edge. A table 203 wide with 10
    // columns, for example, would get columns of 20 and leave 3 over.
    const int column = table.width / kQuestionCount;
    const int row = table.height / 2;
    for (int i = 0; i < kQuestionCount; ++i) {
        // One pixel wider and higher than the grid step, so that neighbouring boxes overlap in a
        // single frame line. With a step of 20, the first box covers pixels 0 to 20 and the second
        // starts at 20.
        const DesignPlace head{table.left + i * column, table.top, column + 1, row + 1};
        QLabel* header = add_label({}, head);
        header->setText(host::qt_text(result_header(question(i + 1))));
        header->setAlignment(Qt::AlignCenter);
        make_box(header, kButtonYellow);
        const DesignPlace cell{table.left + i * column, table.top + row, column + 1, row + 1};
        // Questions count from 1 and the array from 0: cell i belongs to question i + 1, here and
        // in render().
        result_cells_[static_cast<std::size_t>(i)] =
            add_label(QStringLiteral("Result%1").arg(i + 1), cell, {9, true});
        result_cells_[static_cast<std::size_t>(i)]->setAlignment(Qt::AlignCenter);
        make_box(result_cells_[static_cast<std::size_t>(i)], Qt::white);
    }
    check_ = add_label(QStringLiteral("Check"), layout.check, {9, true});

    exit_ = new DesignButton(host::qt_text(kExitButton), layout.exit_button, design());
    exit_->setObjectName(QStringLiteral("Exit"));
    connect(exit_, &QPushButton::clicked, this, &ExerciseWindow::exit_clicked);
    // Tab goes from the answer to its button and on to leaving; the labels and the
    // picture only show, and take no focus.
    setTabOrder(input_, enter_);
    setTabOrder(enter_, exit_);
}

void ExerciseWindow::focus_first_control() {
    // isHidden() tells whether the line itself was hidden, so the choice is right even before the
    // window is shown, when isVisible() would be false for each control.
    if (!input_->isHidden()) {
        input_->setFocus();
    } else {
        exit_->setFocus();
    }
}

void ExerciseWindow::name_for_screen_reader(const ExerciseRun& run) {
    const std::pair<ExercisePart, QWidget*> parts[] = {
        {ExercisePart::picture, picture_},
        {ExercisePart::surname, surname_},
        {ExercisePart::task_data, task_data_},
        {ExercisePart::question_number, question_number_},
        {ExercisePart::error_count, error_count_},
        {ExercisePart::message, message_},
        {ExercisePart::symbol, symbol_},
        {ExercisePart::input, input_},
        {ExercisePart::unit, unit_},
        {ExercisePart::enter_button, enter_},
        {ExercisePart::verdict, verdict_},
        {ExercisePart::hint, hint_},
        {ExercisePart::check, check_},
        {ExercisePart::exit_button, exit_},
    };
    // Names come from the run, not from the labels' texts, so a new widget needs its own entry
    // above to be given one.
    for (const auto& [part, widget] : parts) speak(widget, accessible_text(part, run));
    for (int i = 0; i < kQuestionCount; ++i) {
        speak(result_cells_[static_cast<std::size_t>(i)],
              result_accessible_text(run.screen(), i + 1));
    }
}

// Makes a label at a fixed place of the design; long text wraps inside it instead of widening it.
// Plain text matters because the surname is typed by the student: characters that look like markup
// are shown as they are. Captions pass an empty name, since nothing refers to them later.
QLabel* ExerciseWindow::add_label(const QString& name, DesignPlace place, FontLook font) {
    auto* label = new QLabel(design());
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(to_rect(place));
    label->setFont(design_font(font));
    label->setWordWrap(true);
    return label;
}

void ExerciseWindow::enter() {
    // The flag dates from the last render(), so a surname that brings a task must be followed by a
    // render, or the next text would go out as a surname again.
    if (task_chosen_) {
        emit answer_submitted(input_->text());
    } else {
        emit surname_entered(input_->text());
    }
}

// Safe to repeat at any time with with_input false: news about saving arrives that way while the
// student may be typing, and the text in the line stays as it is.
void ExerciseWindow::render(const ExerciseRun& run, bool with_input) {
    const ExerciseScreen& state = run.screen();
    task_chosen_ = run.task().has_value();
    surname_->setText(host::qt_text(state.surname));
    // Without a task the data box and the picture are left untouched, which on a new screen means
    // empty.
    if (run.task()) {
        QStringList lines;
        for (const std::string& line : task_lines(*run.task())) lines << host::qt_text(line);
        task_data_->setText(lines.join(QLatin1Char('\n')));
        const DesignPlace& place = exercise_layout().picture;
        // The drawing is computed for the same width and height that the constructor gave the
        // picture, so its pixel coordinates fit the widget without scaling.
        picture_->show_drawing(section_drawing(run.task()->section, run.properties(), state.stage,
                                               place.width, place.height));
    }
    // A number of 0 or a solved run leaves the box blank.
    question_number_->setText(state.question_number > 0 && !state.solved
                                  ? QString::number(state.question_number)
                                  : QString());
    error_count_->setText(QString::number(state.error_count));
    const ExerciseLayout& layout = exercise_layout();
    // The closing message has a place of its own, so the geometry is chosen anew with each render.
    message_->setGeometry(to_rect(state.solved ? layout.closing_message : layout.message));
    message_->setText(host::qt_text(state.message));
    symbol_->setText(host::qt_text(symbol_text(state)));
    unit_->setText(host::qt_text(unit_text(state)));
    // Something is asked while there is no task yet (the surname) or while a question is current.
    // Otherwise the button and the line are both hidden. The read-only flag below should be the
    // opposite of this value, so it is changed only when the two are equal.
    const bool asking = run.current_question() != 0 || !run.task();
    enter_->setText(host::qt_text(run.task() ? kAnswerButton : kSurnameButton));
    enter_->setVisible(asking);
    input_->setVisible(asking);
    // Setting the bound again would drop the selection of a kept answer.
    if (input_->isReadOnly() == asking) input_->setReadOnly(!asking);
    // This has to come before the text is set: QLineEdit cuts a text to the limit in force at that
    // moment, so an old, shorter limit could lose the end of it.
    if (input_->maxLength() != input_limit(state)) input_->setMaxLength(input_limit(state));
    if (with_input) {
        input_->setText(host::qt_text(state.input));
        // A text kept to be mended is selected: typing a new answer replaces it.
        input_->selectAll();
    }
    verdict_->setText(host::qt_text(state.verdict));
    hint_->setText(host::qt_text(state.hint));
    for (int i = 0; i < kQuestionCount; ++i) {
        result_cells_[static_cast<std::size_t>(i)]->setText(
            host::qt_text(result_cell(state, i + 1)));
    }
    check_->setText(host::qt_text(check_line(state)));
    name_for_screen_reader(run);
    // After a surname or an answer sent with the button, the next one is typed.
    if (with_input && isVisible()) focus_first_control();
}

}  // namespace ellipsa::app
