#include "exercise_window.h"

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
    drawing_->setGeometry(to_rect(kDrawing));
    results_ = new ResultsPicture(d);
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
