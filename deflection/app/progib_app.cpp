/*
 * Connects the run, its three windows and the results journal. A window's signal changes the run,
 * then show_current_screen asks the run which screen it is on and shows that one, while judged
 * answers go through after_judging to be recorded first. The journal and two of the windows are
 * created on first use, so code here either calls their getter or checks the pointer. Once the run
 * has ended, the journal is finished, ended() is emitted and later calls do nothing.
 */
#include "progib_app.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMessageBox>
#include <QTimer>
#include <array>

#include "closing_saving.h"
#include "qt_text.h"
#include "screen_recorder.h"

namespace progib::app {
namespace {

// With no default label, compilers can warn about an enumerator added later; a value not listed is
// recorded as a hint.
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

std::string_view outcome_word(RunEndKind kind) {
    switch (kind) {
        case RunEndKind::solved:
            return journal::kOutcomeSolved;
        case RunEndKind::failed:
            return journal::kOutcomeFailed;
        case RunEndKind::left:
            break;
    }
    return journal::kOutcomeLeft;
}

}  // namespace

ProgibApp::ProgibApp() {
    rules_.installEventFilter(this);
    connect(&rules_, &RulesScreen::go_to_test_clicked, this, [this] {
        run_.go_to_test();
        show_current_screen();
    });
    connect(&rules_, &RulesScreen::leave_clicked, this, [this] {
        run_.leave_from_rules();
        show_current_screen();
    });
    // Closing the rules window counts as pressing its leave button.
    connect(&rules_, &ScreenWindow::close_requested, &rules_, &RulesScreen::leave_clicked);
}

// Waits for the first paint of the rules screen, then removes itself so that later paints do
// nothing here. The event is passed on, so the paint itself goes ahead.
bool ProgibApp::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &rules_ && event->type() == QEvent::Paint) {
        rules_.removeEventFilter(this);
        // Once the paint in progress is on the display.
        QTimer::singleShot(0, this, [this] { run_journal(); });
    }
    return QObject::eventFilter(watched, event);
}

ExitConfirmation& ProgibApp::exit_confirmation() {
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
    // Closing this window counts as "Нет", so the run goes on.
    connect(confirm_.get(), &ScreenWindow::close_requested, confirm_.get(),
            &ExitConfirmation::no_clicked);
    return *confirm_;
}

ExerciseWindow& ProgibApp::exercise_window() {
    if (exercise_) return *exercise_;
    run_journal();  // the closing text follows how saving goes
    exercise_ = std::make_unique<ExerciseWindow>();
    ExerciseWindow* window = exercise_.get();
    window->render(run_);
    connect(window, &ScreenWindow::close_requested, window, &ExerciseWindow::exit_clicked);
    connect(window, &ExerciseWindow::exit_clicked, this, [this] {
        run_.ask_exit();
        show_current_screen();
    });
    connect(window, &ExerciseWindow::surname_entered, this, [this](const QString& text) {
        // True means the surname was accepted, and the run must then have a task, which is
        // dereferenced for the journal's start record. The window is rendered either way, so it
        // also shows the run's state after a refusal.
        if (run_.enter_surname(host::utf8_text(text))) {
            run_journal().start({"progib", run_.screen().surname, task_text(*run_.task()), ""});
        }
        exercise_->render(run_);
        exercise_->place_focus();
    });
    connect(window, &ExerciseWindow::answer_submitted, this, [this](const QString& text) {
        // An answer the run does not judge is neither recorded nor followed by a render.
        if (run_.submit_answer(host::utf8_text(text))) after_judging();
    });
    connect(window, &ExerciseWindow::check_chosen, this, [this](bool met) {
        if (run_.choose_check(met)) after_judging();
    });
    return *exercise_;
}

// Opens the journal on the first call and returns the same one afterwards, so it does not matter
// whether the first paint or the exercise window asks first.
journal::Recorder& ProgibApp::run_journal() {
    if (!journal_) {
        journal_ = journal::open_screen_recorder(
            *this, [this](const journal::Saving& saving) { take_saving(saving); });
    }
    return *journal_;
}

// Called back by the journal when the state of saving changes. Either window may not exist yet;
// the run keeps the state, so an exercise window built later still shows it.
void ProgibApp::take_saving(const journal::Saving& saving) {
    run_.set_saving(journal::told_as<Saving>(journal::told_saving(saving)));
    if (exercise_) exercise_->render(run_);
    if (confirm_) confirm_->set_journal_note(host::qt_text(journal::exit_note(saving.unsaved)));
}

void ProgibApp::after_judging() {
    // Called only for an answer the run judged: last_step() is that answer.
    const JudgedStep& step = *run_.last_step();
    // The step goes into the journal before the end of the test that it may bring about.
    run_journal().step(journal::question_subject(step.question, step.subject), step.typed,
                       journal::step_result(journal_verdict(step.verdict), step.value));
    // A solved or failed test is recorded at once, so that the closing text can say so.
    if (run_.outcome() != RunEndKind::left) record_end();
    // Rendered before the message box opens, so the window behind it already shows the failed
    // test.
    exercise_->render(run_);
    exercise_->place_focus();
    if (!run_.screen().test_failed) return;
    QMessageBox box(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(),
                    host::qt_text(kFifthErrorMessage), QMessageBox::Ok, exercise_.get());
    box.setObjectName(QStringLiteral("fifthError"));
    box.button(QMessageBox::Ok)->setObjectName(QStringLiteral("fifthErrorOk"));
    box.button(QMessageBox::Ok)->setText(host::qt_text(kFifthErrorButton));
    apply_accessible_texts(box, fifth_error_box_texts());
    // exec() runs its own event loop and returns once the box is closed, by the button or
    // otherwise; the run moves on only after that.
    box.exec();
    run_.close_failure_message();
    show_current_screen();
}

// Without a journal there is nothing to record. A solved run comes here twice, after its last
// answer and again when the run ends, so Recorder::end has to accept a repeated call.
void ProgibApp::record_end() {
    if (journal_) journal_->end(outcome_word(run_.outcome()), run_.outcome_detail());
}

void ProgibApp::start() {
    show_current_screen();
}

void ProgibApp::show_current_screen() {
    if (ended_) return;
    const Screen screen = run_.current_screen();
    if (screen == Screen::ended) {
        // Set first, so that a call arriving during finish() or ended() returns at once and
        // ended() is emitted a single time.
        ended_ = true;
        if (journal_) {
            record_end();  // ignored for a run that never started
            // What the store does not take within a few seconds goes to the fallback.
            journal_->finish();
        }
        emit ended();
        return;
    }
    // The next screen is shown before the others are hidden, so that one is always up.
    ScreenWindow* shown = &rules_;
    if (screen == Screen::exercise) shown = &exercise_window();
    if (screen == Screen::confirm) {
        shown = &exit_confirmation();
        // Read afresh, because a confirmation built just now has missed any earlier report from
        // take_saving.
        const int unsaved = journal_ ? journal_->unsaved() : 0;
        confirm_->set_journal_note(host::qt_text(journal::exit_note(unsaved)));
    }
    shown->show_screen();
    // Collected after the getters above, so a window built in this call is included; those not
    // built yet are null and skipped.
    const std::array<ScreenWindow*, 3> screens = {&rules_, exercise_.get(), confirm_.get()};
    for (ScreenWindow* other : screens) {
        if (other != nullptr && other != shown) other->hide();
    }
    if (screen == Screen::exercise) {
        // A window kept from before may be out of date, for example after a cancelled exit, so it
        // is refreshed and the focus placed again.
        exercise_->render(run_);
        exercise_->place_focus();
    }
}

}  // namespace progib::app
