/*
 * Builds the exercise screen once and then redraws it from the run's state. The constructor
 * creates the widgets, sets the Tab order and turns clicks and Enter into signals carrying the
 * student's input. The receiver changes the run and calls render, which copies the run's screen
 * into the widgets, and then place_focus, which relies on the visibility render has just set. The
 * one piece of run state kept here is choosing_surname_, which tells enter() what the typed text
 * means.
 */
#include "exercise_window.h"

#include "exercise_design.h"
#include "qt_text.h"
#include "typed_number.h"

namespace progib::app {
namespace {

// Places the label in design coordinates and makes it a child of the parent, which deletes it;
// that is why the captions can be created without keeping a pointer.
QLabel* label(QWidget* parent, const QString& name, DesignPlace place, QFont font,
              const QString& style = {}) {
    auto* shown = new QLabel(parent);
    shown->setObjectName(name);
    shown->setGeometry(design_rect(place));
    shown->setFont(font);
    if (!style.isEmpty()) shown->setStyleSheet(style);
    return shown;
}

// A text the student can reach with Tab, select with the keys and copy; a screen
// reader reads it there. A click leaves the focus where it is, in the input line.
void make_readable(QLabel* text) {
    text->setTextInteractionFlags(Qt::TextSelectableByKeyboard);
    // This has to come after the interaction flags, because QLabel sets a focus policy of its own
    // when they change.
    text->setFocusPolicy(Qt::TabFocus);
}

}  // namespace

ExerciseWindow::ExerciseWindow() : ScreenWindow(QStringLiteral("ExerciseWindow")) {
    namespace places = exercise_places;
    QWidget* area = design();
    message_ = label(area, QStringLiteral("message"), places::message, design_font(10),
                     QStringLiteral("background: white; border: 1px solid gray; padding: 2px;"));
    message_->setWordWrap(true);
    verdict_ = label(area, QStringLiteral("verdict"), places::verdict, design_font(8.5),
                     QStringLiteral("color: rgb(255, 0, 0);"));
    verdict_->setWordWrap(true);
    label(area, QStringLiteral("inputCaption"), places::input_caption, design_font(8),
          QStringLiteral("color: rgb(255, 0, 0); background: white;"))
        ->setText(host::qt_text(kInputCaption));
    question_caption_ =
        label(area, QStringLiteral("questionCaption"), places::question_caption, design_font(8));
    question_caption_->setText(host::qt_text(kQuestionCaption));
    question_number_ = label(area, QStringLiteral("questionNumber"), places::question_number,
                             design_font(8), QStringLiteral("background: white;"));
    input_ = new QLineEdit(area);
    input_->setObjectName(QStringLiteral("input"));
    input_->setGeometry(design_rect(places::input));
    input_->setFont(design_font(12, false));
    input_->setMaxLength(static_cast<int>(host::kTypedNumberMaxLength));
    unit_ = label(area, QStringLiteral("unit"), places::unit, design_font(10));
    // One button serves both the surname and the answers; render changes its caption.
    enter_ = design_button(kSurnameButton, QStringLiteral("enter"), places::enter_button, area);
    met_ = design_button(kCheckMet, QStringLiteral("met"), places::met_button, area);
    not_met_ = design_button(kCheckNotMet, QStringLiteral("notMet"), places::not_met_button, area);
    picture_ = new BeamPicture(area);
    picture_->setGeometry(design_rect(places::picture));
    task_panel_ = label(area, QStringLiteral("taskPanel"), places::task_panel, design_font(8),
                        QStringLiteral("background: white; border: 1px solid gray; padding: 4px;"));
    task_panel_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    task_panel_->setWordWrap(true);
    results_ = new ResultsTable(area);
    results_->setGeometry(design_rect(places::results));
    label(area, QStringLiteral("errorCaption"), places::error_caption, design_font(8),
          QStringLiteral("color: rgb(255, 0, 0);"))
        ->setText(host::qt_text(kErrorCaption));
    errors_ = label(area, QStringLiteral("errorCount"), places::error_count, design_font(24),
                    QStringLiteral("background: white; border: 1px solid gray;"));
    errors_->setAlignment(Qt::AlignCenter);
    surname_ = label(area, QStringLiteral("surname"), places::surname, design_font(8),
                     QStringLiteral("background: rgb(192, 192, 192);"));
    surname_->setAlignment(Qt::AlignCenter);
    exit_ = design_button(kExitButton, QStringLiteral("exit"), places::exit_button, area);
    make_readable(message_);
    make_readable(verdict_);
    make_readable(task_panel_);
    // Top to bottom, left to right, as the screen is read.
    QWidget* const order[] = {message_, verdict_, input_,      enter_,   met_,
                              not_met_, picture_, task_panel_, results_, exit_};
    // setTabOrder links one pair at a time, so walking the array in order chains all ten. A new
    // focusable widget needs its place in the array.
    for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

    connect(input_, &QLineEdit::returnPressed, this, &ExerciseWindow::enter);
    connect(enter_, &QPushButton::clicked, this, &ExerciseWindow::enter);
    // clicked carries the button's checked state, not the student's choice, so the lambdas supply
    // true or false themselves.
    connect(met_, &QPushButton::clicked, this, [this] { emit check_chosen(true); });
    connect(not_met_, &QPushButton::clicked, this, [this] { emit check_chosen(false); });
    connect(exit_, &QPushButton::clicked, this, &ExerciseWindow::exit_clicked);
}

// Reached from Enter in the input line and from the button alike. The text goes out as typed, with
// no checks here. Outside the surname step it counts as an answer only while the input line is
// visible.
void ExerciseWindow::enter() {
    if (choosing_surname_) {
        emit surname_entered(input_->text());
    } else if (input_->isVisible()) {
        emit answer_submitted(input_->text());
    }
}

// Rewrites the screen from the run's state whatever was shown before, so it can be called after
// any change, and repeatedly. A new widget that depends on the run must be set on every path here,
// or it keeps its old content.
void ExerciseWindow::render(const ExerciseRun& run) {
    namespace places = exercise_places;
    const ExerciseScreen& s = run.screen();
    choosing_surname_ = s.choosing_surname;
    message_->setText(host::qt_text(s.message));
    // A solved run moves the message to the closing text's place and hides the verdict.
    message_->setGeometry(design_rect(s.solved ? places::closing_text : places::message));
    verdict_->setText(host::qt_text(s.verdict));
    verdict_->setVisible(!s.solved);
    // An empty question number means that no question is being asked, so its caption goes too.
    const bool asking = !s.question_number.empty();
    question_caption_->setVisible(asking);
    question_number_->setVisible(asking);
    question_number_->setText(host::qt_text(s.question_number));
    const bool typing = s.choosing_surname || s.answer_visible;
    input_->setVisible(typing);
    // After a failed test the line may still be seen but takes no typing, and place_focus passes
    // over it.
    input_->setEnabled(!s.test_failed);
    // setText moves the cursor to the end and drops the selection and the undo history, so it is
    // skipped when the text is already the same.
    if (input_->text() != host::qt_text(s.input)) input_->setText(host::qt_text(s.input));
    unit_->setText(host::qt_text(s.unit));
    unit_->setVisible(s.answer_visible);
    enter_->setVisible(typing);
    enter_->setText(host::qt_text(s.choosing_surname ? kSurnameButton : kAnswerButton));
    met_->setVisible(s.choice_visible);
    not_met_->setVisible(s.choice_visible);
    errors_->setText(QString::number(s.error_count));
    surname_->setText(host::qt_text(s.surname));
    surname_->setVisible(!s.surname.empty());
    results_->show_rows(s.results);
    // A task is expected to come with its solved beam: both are dereferenced below after testing
    // the task alone.
    if (run.task()) {
        QStringList lines;
        for (const std::string& line : task_lines(*run.task())) lines << host::qt_text(line);
        task_panel_->setText(lines.join(QLatin1Char('\n')));
        picture_->show_drawing(beam_drawing(*run.task(), *run.solved_beam(), s.drawing));
    } else {
        // Clears what an earlier task left; the picture keeps just its frame.
        task_panel_->clear();
        picture_->show_drawing(std::nullopt);
    }
    // What is empty takes no stop of the Tab round.
    verdict_->setFocusPolicy(s.verdict.empty() ? Qt::NoFocus : Qt::TabFocus);
    const Qt::FocusPolicy shown_task = run.task() ? Qt::TabFocus : Qt::NoFocus;
    task_panel_->setFocusPolicy(shown_task);
    picture_->setFocusPolicy(shown_task);
    results_->setFocusPolicy(shown_task);
    // Done last and on every render, since these texts are made from the run's current state.
    apply_accessible_texts(*this, exercise_screen_texts(run));
}

void ExerciseWindow::place_focus() {
    // isVisibleTo(this) ignores whether the window itself is on display, so the choice is also
    // right before the window is shown. isVisible() would be false for every widget then.
    if (input_->isVisibleTo(this) && input_->isEnabled()) {
        input_->setFocus();
    } else if (met_->isVisibleTo(this)) {
        // If the student is already on the second choice button, the focus stays there instead of
        // jumping back to the first.
        if (!not_met_->hasFocus()) met_->setFocus();
    } else {
        exit_->setFocus();
    }
}

}  // namespace progib::app
