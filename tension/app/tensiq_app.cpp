#include "tensiq_app.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMessageBox>
#include <QTimer>
#include <array>

#include "closing_saving.h"
#include "screen_recorder.h"

namespace tensiq::app {

TensiqApp::TensiqApp() {
    rules_.installEventFilter(this);
    connect(&rules_, &RulesScreen::go_to_test_clicked, this, [this] {
        run_.go_to_test();
        show_current_screen();
    });
    connect(&rules_, &RulesScreen::leave_clicked, this, [this] {
        run_.leave_from_rules();
        show_current_screen();
    });
    // Closing a screen through the window system does what its own way out does.
    connect(&rules_, &FormWindow::close_requested, &rules_, &RulesScreen::leave_clicked);
}

bool TensiqApp::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &rules_ && event->type() == QEvent::Paint) {
        rules_.removeEventFilter(this);
        // Once the paint in progress is on the display.
        QTimer::singleShot(0, this, [this] { run_journal(); });
    }
    return QObject::eventFilter(watched, event);
}

journal::Recorder& TensiqApp::run_journal() {
    if (!journal_) {
        journal_ = journal::open_screen_recorder(
            *this, [this](const journal::Saving& saving) { take_saving(saving); });
    }
    return *journal_;
}

void TensiqApp::take_saving(const journal::Saving& saving) {
    run_.set_saving(journal::told_as<Saving>(journal::told_saving(saving)));
    if (exercise_) exercise_->render(run_.exercise_screen(), run_.scheme(), true);
    if (confirm_) confirm_->set_journal_note(host::qt_text(journal::exit_note(saving.unsaved)));
}

void TensiqApp::record_submission() {
    if (!run_.last_submission()) return;
    const Submission& submission = *run_.last_submission();
    journal_->step(submission_subject(submission), submission.typed, submission_result(submission));
    // A solved test is recorded as soon as it is solved, so that the closing
    // text can say so; what follows it is still recorded as steps.
    if (run_.outcome().kind != RunEndKind::left) record_end();
}

void TensiqApp::record_end() {
    const RunOutcome outcome = run_.outcome();
    journal_->end(outcome_word(outcome.kind), outcome_detail(outcome));
}

ExitConfirmation& TensiqApp::exit_confirmation() {
    if (confirm_) {
        return *confirm_;
    }
    confirm_ = std::make_unique<ExitConfirmation>();
    connect(confirm_.get(), &ExitConfirmation::yes_clicked, this, [this] {
        run_.confirm_exit();
        show_current_screen();
    });
    connect(confirm_.get(), &ExitConfirmation::no_clicked, this, [this] {
        run_.cancel_exit();
        show_current_screen();
    });
    connect(confirm_.get(), &FormWindow::close_requested, confirm_.get(),
            &ExitConfirmation::no_clicked);
    return *confirm_;
}

ExerciseWindow& TensiqApp::exercise_window() {
    if (exercise_) {
        return *exercise_;
    }
    run_journal();  // the exercise screen shows how saving goes
    exercise_ = std::make_unique<ExerciseWindow>();
    exercise_->render(run_.exercise_screen(), run_.scheme(), true);
    connect(exercise_.get(), &FormWindow::close_requested, exercise_.get(),
            &ExerciseWindow::exit_clicked);
    connect(exercise_.get(), &ExerciseWindow::exit_clicked, this, [this] {
        run_.ask_exit();
        show_current_screen();
    });
    connect(exercise_.get(), &ExerciseWindow::surname_entered, this, [this](const QString& text) {
        run_.enter_surname(host::utf8_text(text));
        if (run_.scheme()) {
            journal_->start(
                {"tensiq", run_.exercise_screen().surname, scheme_text(*run_.scheme()), ""});
        }
        exercise_->render(run_.exercise_screen(), run_.scheme(), true);
    });
    connect(exercise_.get(), &ExerciseWindow::answer_submitted, this, [this](const QString& text) {
        run_.submit_answer(host::utf8_text(text));
        record_submission();
        after_answer();
    });
    return *exercise_;
}

void TensiqApp::start() {
    show_current_screen();
}

void TensiqApp::after_answer() {
    exercise_->render(run_.exercise_screen(), run_.scheme(), true);
    if (!run_.exercise_screen().test_failed) {
        return;
    }
    // The count of 5 and the verdict are on the screen while the box is open.
    QMessageBox box(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(),
                    host::qt_text(kFifthErrorMessage), QMessageBox::Ok, exercise_.get());
    box.exec();
    run_.close_failure_message();
    show_current_screen();
}

void TensiqApp::show_current_screen() {
    if (ended_) {
        return;
    }
    const Screen screen = run_.current_screen();
    if (screen == Screen::ended) {
        ended_ = true;
        // A run that never reached the test has nothing in the journal to end.
        if (journal_) {
            record_end();
            // What the store does not take within a few seconds goes to the fallback.
            journal_->finish();
        }
        emit ended();
        return;
    }
    // Show the next screen before hiding the others, so that one is always up.
    FormWindow* shown = &rules_;
    if (screen == Screen::exercise) {
        shown = &exercise_window();
    } else if (screen == Screen::confirm) {
        shown = &exit_confirmation();
        const int unsaved = journal_ ? journal_->unsaved() : 0;
        confirm_->set_journal_note(host::qt_text(journal::exit_note(unsaved)));
    }
    shown->show_screen();
    const std::array<FormWindow*, 3> screens = {&rules_, exercise_.get(), confirm_.get()};
    for (FormWindow* other : screens) {
        if (other != nullptr && other != shown) {
            other->hide();
        }
    }
    if (screen == Screen::exercise) {
        exercise_->input_field()->setFocus();
    }
}

}  // namespace tensiq::app
