#include "exercise_window.h"

#include "accessible_names.h"
#include "qt_text.h"
#include "results_view.h"

namespace epyura::app {
namespace {

QLabel* white_box(QWidget* parent, const char* name, Place place, int points) {
    auto* box = new QLabel(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(to_rect(place));
    box->setFont(design_font(points));
    box->setAutoFillBackground(true);
    box->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    box->setWordWrap(true);
    box->setTextFormat(Qt::PlainText);
    box->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QPalette colours = box->palette();
    colours.setColor(QPalette::Window, Qt::white);
    box->setPalette(colours);
    return box;
}

}  // namespace

ExerciseWindow::ExerciseWindow() : ScreenWindow(QStringLiteral("exerciseScreen")) {
    using namespace exercise;
    QWidget* d = design();
    message_ = white_box(d, "message", kMessage, 10);
    message_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    add_text(d, kInputCaption);
    terms_ = new QLabel(d);
    terms_->setObjectName(QStringLiteral("answerTerms"));
    terms_->setGeometry(to_rect(kAnswerTerms));
    terms_->setFont(design_font(9));
    input_ = new QLineEdit(d);
    input_->setObjectName(QStringLiteral("input"));
    input_->setGeometry(to_rect(kInput));
    input_->setFont(design_font(12, false));
    input_->setMaxLength(200);
    surname_button_ = add_button(d, kSurnameButton);
    answer_button_ = add_button(d, kAnswerButton);
    answer_button_->hide();
    drawing_ = new DrawingPicture(d);
    drawing_->setObjectName(QStringLiteral("drawing"));
    drawing_->setGeometry(to_rect(kDrawing));
    results_ = new ResultsPicture(d);
    results_->setObjectName(QStringLiteral("results"));
    results_->setGeometry(to_rect(kTable));
    number_caption_ = add_text(d, kQuestionCaption);
    number_ = white_box(d, "questionNumber", kQuestionNumber, 14);
    number_->setAlignment(Qt::AlignCenter);
    add_text(d, kErrorCaption);
    errors_ = white_box(d, "errorCount", kErrorCount, 18);
    errors_->setAlignment(Qt::AlignCenter);
    add_text(d, kResultCaption);
    verdict_ = white_box(d, "verdict", kVerdict, 9);
    remark_ = new QLabel(d);
    remark_->setObjectName(QStringLiteral("remark"));
    remark_->setGeometry(to_rect(kRemark));
    remark_->setFont(design_font(9));
    remark_->setWordWrap(true);
    remark_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    surname_ = white_box(d, "surname", kSurname, 9);
    surname_->setAlignment(Qt::AlignCenter);
    QPalette grey = surname_->palette();
    grey.setColor(QPalette::Window, kSurnameGrey);
    surname_->setPalette(grey);
    exit_ = add_button(d, kExitButton);

    connect(surname_button_, &QPushButton::clicked, this,
            [this] { emit surname_entered(input_->text()); });
    connect(answer_button_, &QPushButton::clicked, this,
            [this] { emit answer_submitted(input_->text()); });
    // Enter in the input line takes what is typed, as the visible button would.
    connect(input_, &QLineEdit::returnPressed, this,
            [this] { (answer_button_->isVisible() ? answer_button_ : surname_button_)->click(); });
    connect(exit_, &QPushButton::clicked, this, &ExerciseWindow::exit_clicked);
    order_for_keyboard();
}

void ExerciseWindow::order_for_keyboard() {
    // The question and the verdict can be read and copied from the keyboard, and
    // the pictures reached, so that a screen reader tells them; Tab goes from the
    // question through the answer and its verdict to the drawing, the table and
    // "Выход". A click on a picture leaves the focus in the input line.
    for (QLabel* box : {message_, verdict_}) {
        box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        box->setFocusPolicy(Qt::StrongFocus);  // the flags alone give click focus only
    }
    drawing_->setFocusPolicy(Qt::TabFocus);
    results_->setFocusPolicy(Qt::TabFocus);
    QWidget* const order[] = {message_, input_,   surname_button_, answer_button_,
                              verdict_, drawing_, results_,        exit_};
    for (std::size_t k = 1; k < std::size(order); ++k) setTabOrder(order[k - 1], order[k]);
    QWidget* const named[] = {input_, drawing_, results_};  // their descriptions follow the run
    for (QWidget* control : named) {
        const SpokenText spoken = spoken_control(control->objectName().toStdString());
        control->setAccessibleName(host::qt_text(spoken.name));
        control->setAccessibleDescription(host::qt_text(spoken.description));
    }
}

void ExerciseWindow::speak_shown() {
    // A box's caption stands beside it: its name says what it holds and what it shows.
    for (QLabel* box : {message_, terms_, number_, errors_, verdict_, remark_, surname_}) {
        const std::string control = box->objectName().toStdString();
        box->setAccessibleName(
            host::qt_text(spoken_with_shown(control, host::utf8_text(box->text()))));
        if (box != verdict_) {
            box->setAccessibleDescription(host::qt_text(spoken_control(control).description));
        }
    }
    // The slip's sentence or the hint is told with the verdict.
    verdict_->setAccessibleDescription(remark_->text().isEmpty()
                                           ? host::qt_text(spoken_control("verdict").description)
                                           : remark_->text());
}

void ExerciseWindow::render(const ExerciseRun& run, bool clear_input) {
    message_->setText(host::qt_text(run.message()));
    const bool choosing = run.stage() == Stage::surname;
    surname_button_->setVisible(choosing);
    answer_button_->setVisible(!choosing);
    answer_button_->setEnabled(run.stage() == Stage::questions);
    number_caption_->setVisible(!choosing);
    number_->setVisible(!choosing);
    number_->setText(QString::number(std::min(run.current() + 1, run.questions().size())));
    errors_->setText(QString::number(run.error_count()));
    const Question* question = run.current_question();
    terms_->setText(question ? host::qt_text(epyura::answer_terms(*question)) : QString());
    verdict_->setText(host::qt_text(run.verdict()));
    remark_->setText(host::qt_text(run.remark()));
    surname_->setText(host::qt_text(run.surname()));
    speak_shown();
    input_->setAccessibleDescription(host::qt_text(input_description(run)));
    drawing_->setAccessibleDescription(host::qt_text(drawing_description(run)));
    results_->setAccessibleDescription(host::qt_text(results_description(run)));
    // A refused surname stays in the field to be corrected.
    if (clear_input && !choosing) input_->clear();
    if (run.variant()) {
        if (!beam_drawn_) {
            beam_ = beam_drawing(*run.variant());
            beam_drawn_ = true;
        }
        drawing_->show_drawings(beam_,
                                diagrams_drawing(*run.variant(), run.solution(), run.results()));
        results_->show_results(table_columns(run.solution(), run.results()),
                               reactions_line(*run.variant(), run.results()),
                               strength_line(run.solution(), run.results()));
    }
}

}  // namespace epyura::app
