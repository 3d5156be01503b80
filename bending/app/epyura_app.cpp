#include "epyura_app.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMessageBox>
#include <QTimer>
#include <array>

#include "accessible_names.h"
#include "closing_saving.h"
#include "qt_text.h"
#include "screen_recorder.h"

namespace epyura::app {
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

EpyuraApp::EpyuraApp() {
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

bool EpyuraApp::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &rules_ && event->type() == QEvent::Paint) {
        rules_.removeEventFilter(this);
        // Once the paint in progress is on the display.
        QTimer::singleShot(0, this, [this] { recorder(); });
    }
    return QObject::eventFilter(watched, event);
}

ExitConfirmation& EpyuraApp::exit_confirmation() {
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

ExerciseWindow& EpyuraApp::exercise_window() {
    if (exercise_) return *exercise_;
    recorder();  // the exercise screen shows how saving goes
    exercise_ = std::make_unique<ExerciseWindow>();
    ExerciseWindow* window = exercise_.get();
    window->render(run_, false);
    connect(window, &ScreenWindow::close_requested, window, &ExerciseWindow::exit_clicked);
    connect(window, &ExerciseWindow::exit_clicked, this, [this] {
        run_.ask_exit();
        show_current_screen();
    });
    connect(window, &ExerciseWindow::surname_entered, this, [this](const QString& text) {
        if (run_.enter_surname(host::utf8_text(text))) {
            recorder().start({"epyura", run_.surname(), variant_text(*run_.variant()), ""});
        }
        exercise_->render(run_, true);
    });
    connect(window, &ExerciseWindow::answer_submitted, this, [this](const QString& text) {
        if (!run_.submit_answer(host::utf8_text(text))) return;
        const Submission& s = *run_.last_submission();
        recorder().step(
            journal::question_subject(s.question, s.subject), s.typed,
            journal::step_result(journal_verdict(s.judgement.verdict), s.judgement.value_text));
        // A solved or failed test is recorded at once, so that the closing text can say so.
        if (run_.stage() == Stage::solved || run_.stage() == Stage::failed) record_end();
        after_answer();
    });
    return *exercise_;
}

EpyuraApp::~EpyuraApp() = default;

journal::Recorder& EpyuraApp::recorder() {
    if (!journal_) {
        journal_ = journal::open_screen_recorder(
            *this, [this](const journal::Saving& saving) { take_saving(saving); });
    }
    return *journal_;
}

void EpyuraApp::take_saving(const journal::Saving& saving) {
    run_.set_saving(journal::told_as<Saving>(journal::told_saving(saving)));
    if (exercise_) exercise_->render(run_, false);
    if (confirm_) confirm_->set_journal_note(host::qt_text(journal::exit_note(saving.unsaved)));
}

void EpyuraApp::record_end() {
    if (journal_) journal_->end(run_.outcome_word(), run_.outcome_detail());
}

void EpyuraApp::start() {
    show_current_screen();
}

void EpyuraApp::after_answer() {
    exercise_->render(run_, true);
    if (run_.stage() != Stage::failed) return;
    QMessageBox box(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(),
                    host::qt_text(kFifthErrorMessage), QMessageBox::Ok, exercise_.get());
    box.setObjectName(QStringLiteral("failureMessage"));
    QAbstractButton* ok = box.button(QMessageBox::Ok);
    ok->setObjectName(QStringLiteral("failureOk"));
    ok->setText(host::qt_text(kFifthErrorButton));
    const SpokenText spoken = spoken_control("failureOk");
    ok->setAccessibleName(host::qt_text(spoken.name));
    ok->setAccessibleDescription(host::qt_text(spoken.description));
    emit failure_message_shown();
    box.exec();
    run_.close_failure_message();
    show_current_screen();
}

void EpyuraApp::show_current_screen() {
    if (ended_) return;
    const Screen screen = run_.screen();
    if (screen == Screen::ended) {
        ended_ = true;
        record_end();
        // What the store does not take within a few seconds goes to the fallback.
        if (journal_) journal_->finish();
        emit ended();
        return;
    }
    // Show the next screen before hiding the others, so that one is always up.
    ScreenWindow* shown = &rules_;
    if (screen == Screen::exercise) shown = &exercise_window();
    if (screen == Screen::confirm) {
        shown = &exit_confirmation();
        const int unsaved = journal_ ? journal_->unsaved() : 0;
        confirm_->set_journal_note(host::qt_text(journal::exit_note(unsaved)));
    }
    shown->show_screen();
    for (ScreenWindow* other :
         std::array<ScreenWindow*, 3>{&rules_, exercise_.get(), confirm_.get()}) {
        if (other != nullptr && other != shown) other->hide();
    }
    if (screen == Screen::exercise) exercise_->input_field()->setFocus();
}

}  // namespace epyura::app
