#include "ellipsa_app.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMessageBox>
#include <QTimer>
#include <array>

#include "closing_saving.h"
#include "screen_recorder.h"

namespace ellipsa::app {
namespace {

journal::Verdict journal_verdict(Verdict verdict) {
    switch (verdict) {
        case Verdict::right:
            return journal::Verdict::right;
        case Verdict::wrong:
            return journal::Verdict::wrong;
        case Verdict::hint:
            break;
    }
    return journal::Verdict::hint;
}

}  // namespace

EllipsaApp::EllipsaApp() {
    rules_.installEventFilter(this);
    connect(&rules_, &RulesScreen::go_to_test_clicked, this, [this] {
        run_.go_to_test();
        show_current_screen();
    });
    connect(&rules_, &RulesScreen::leave_clicked, this, [this] {
        run_.leave_from_rules();
        show_current_screen();
    });
    connect(&rules_, &ScreenWindow::close_requested, &rules_, &RulesScreen::leave_clicked);
}

bool EllipsaApp::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &rules_ && event->type() == QEvent::Paint) {
        rules_.removeEventFilter(this);
        // Once the paint in progress is on the display.
        QTimer::singleShot(0, this, [this] { run_journal(); });
    }
    return QObject::eventFilter(watched, event);
}

journal::Recorder& EllipsaApp::run_journal() {
    if (!journal_) {
        journal_ = journal::open_screen_recorder(
            *this, [this](const journal::Saving& saving) { take_saving(saving); });
    }
    return *journal_;
}

void EllipsaApp::take_saving(const journal::Saving& saving) {
    run_.set_saving(journal::told_as<Saving>(journal::told_saving(saving)));
    if (exercise_) exercise_->render(run_, false);
    // The confirmation may be up while the records are stored (or fail to be).
    if (confirm_) confirm_->set_journal_note(host::qt_text(journal::exit_note(saving.unsaved)));
}

void EllipsaApp::record_answer() {
    const AnswerRecord& answer = *run_.last_answer();
    journal_->step(journal::question_subject(answer.question, question(answer.question).asks),
                   answer.typed,
                   journal::step_result(journal_verdict(answer.verdict), recorded_value(answer)));
    // A solved or failed run is ended at once, so that the closing text can say
    // it is saved; what follows is still recorded as steps.
    if (run_.outcome().kind != RunEndKind::left) record_end();
}

void EllipsaApp::record_end() {
    const RunOutcome outcome = run_.outcome();
    journal_->end(outcome_word(outcome.kind), outcome_detail(outcome));
}

ExitConfirmation& EllipsaApp::exit_confirmation() {
    if (confirm_) return *confirm_;
    confirm_ = std::make_unique<ExitConfirmation>();
    connect(confirm_.get(), &ExitConfirmation::yes_clicked, this, [this] {
        run_.confirm_exit();
        show_current_screen();
    });
    connect(confirm_.get(), &ExitConfirmation::no_clicked, this, [this] {
        run_.cancel_exit();
        show_current_screen();
    });
    connect(confirm_.get(), &ScreenWindow::close_requested, confirm_.get(),
            &ExitConfirmation::no_clicked);
    return *confirm_;
}

ExerciseWindow& EllipsaApp::exercise_window() {
    if (exercise_) return *exercise_;
    run_journal();  // the exercise screen shows how saving goes
    exercise_ = std::make_unique<ExerciseWindow>();
    exercise_->render(run_, true);
    connect(exercise_.get(), &ScreenWindow::close_requested, exercise_.get(),
            &ExerciseWindow::exit_clicked);
    connect(exercise_.get(), &ExerciseWindow::exit_clicked, this, [this] {
        run_.ask_exit();
        show_current_screen();
    });
    connect(exercise_.get(), &ExerciseWindow::surname_entered, this, [this](const QString& text) {
        run_.enter_surname(host::utf8_text(text));
        if (run_.task()) {
            journal_->start({"ellipsa", run_.screen().surname, variant_text(*run_.task()), ""});
        }
        exercise_->render(run_, true);
    });
    connect(exercise_.get(), &ExerciseWindow::answer_submitted, this, [this](const QString& text) {
        // An Enter the run does not judge (once solved, or over) is no step.
        if (!run_.submit_answer(host::utf8_text(text))) return;
        record_answer();
        after_answer();
    });
    return *exercise_;
}

void EllipsaApp::start() {
    show_current_screen();
}

void EllipsaApp::after_answer() {
    exercise_->render(run_, true);
    if (!run_.screen().test_failed) return;
    // The count of 5 and the verdict are on the screen while the box is open.
    QMessageBox box(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(),
                    host::qt_text(kFifthErrorMessage), QMessageBox::Ok, exercise_.get());
    box.setObjectName(QStringLiteral("FifthError"));
    box.button(QMessageBox::Ok)->setText(host::qt_text(kFifthErrorButton));
    box.exec();
    run_.close_failure_message();
    show_current_screen();
}

void EllipsaApp::show_current_screen() {
    if (ended_) return;
    const Screen screen = run_.current_screen();
    if (screen == Screen::ended) {
        ended_ = true;
        if (journal_) {
            record_end();  // ignored for a run that never started
            // What the store does not take within a few seconds goes to the fallback.
            journal_->finish();
        }
        emit ended();
        return;
    }
    // Show the next screen before hiding the others, so that one is always up.
    ScreenWindow* shown = &rules_;
    if (screen == Screen::exercise) {
        shown = &exercise_window();
    } else if (screen == Screen::confirm) {
        shown = &exit_confirmation();
        const int unsaved = journal_ ? journal_->unsaved() : 0;
        confirm_->set_journal_note(host::qt_text(journal::exit_note(unsaved)));
    }
    shown->show_screen();
    const std::array<ScreenWindow*, 3> screens = {&rules_, exercise_.get(), confirm_.get()};
    for (ScreenWindow* other : screens) {
        if (other != nullptr && other != shown) other->hide();
    }
    if (screen == Screen::exercise) exercise_->focus_first_control();
}

}  // namespace ellipsa::app
