#include "tensiq_app.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <array>

namespace tensiq::app {

TensiqApp::TensiqApp() {
    run_.set_saving(journal_.saving());
    connect(&journal_, &RunJournal::saving_changed, this, [this](const Saving& saving) {
        run_.set_saving(saving);
        if (exercise_) exercise_->render(run_.exercise_screen(), run_.scheme(), true);
    });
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
        journal_.record_start(run_);
        exercise_->render(run_.exercise_screen(), run_.scheme(), true);
    });
    connect(exercise_.get(), &ExerciseWindow::answer_submitted, this, [this](const QString& text) {
        run_.submit_answer(host::utf8_text(text));
        journal_.record_submission(run_);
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
        journal_.record_end(run_);
        emit ended();
        return;
    }
    // Show the next screen before hiding the others, so that one is always up.
    FormWindow* shown = &rules_;
    if (screen == Screen::exercise) {
        shown = &exercise_window();
    } else if (screen == Screen::confirm) {
        shown = &exit_confirmation();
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
