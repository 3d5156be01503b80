/*
 * Builds the rules screen and the exit confirmation from their design data. Both constructors call
 * build() for the texts, the frame and two buttons, then name the buttons and pass their clicks on
 * as signals, leaving the decision to the receiver. The confirmation also carries a note about the
 * journal, and it favours No: that button gets the focus at each showing and an Enter no other
 * control has taken.
 */
#include "small_screens.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <utility>

#include "accessible_names.h"

namespace ellipsa::app {
namespace {

// The texts, the frame and the two buttons of a small screen's design.
std::pair<DesignButton*, DesignButton*> build(QWidget* design, const SmallScreenDesign& screen) {
    for (const ScreenText& entry : screen.texts) {
        auto* label = new QLabel(host::qt_text(entry.text), design);
        label->setTextFormat(Qt::PlainText);
        label->setGeometry(to_rect(entry.place));
        label->setFont(design_font(entry.font));
        // The | binds tighter than ?:, so this reads as centred both ways, or else left and top
        // together.
        label->setAlignment(entry.centred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop);
        label->setWordWrap(true);
        if (entry.red) {
            QPalette colours = label->palette();
            colours.setColor(QPalette::WindowText, kHeadingRed);
            label->setPalette(colours);
        }
    }
    auto* frame = new QFrame(design);
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    frame->setGeometry(to_rect(screen.frame));
    // The frame is made after the texts and would lie above them; this puts it beneath.
    frame->lower();
    const auto button = [design](const ScreenButton& entry) {
        auto* made = new DesignButton(host::qt_text(entry.caption), entry.place, design);
        made->setAccessibleDescription(host::qt_text(entry.description));
        return made;
    };
    // Made in the order Tab visits them: left to right.
    DesignButton* first = button(screen.first);
    // The pair keeps the design's order, and both constructors unpack it by position: swapping the
    // two would swap what the buttons do.
    return {first, button(screen.second)};
}

}  // namespace

RulesScreen::RulesScreen() : ScreenWindow(QStringLiteral("RulesScreen")) {
    setAccessibleName(host::qt_text(screen_accessible_name(Screen::rules)));
    const auto [go, leave] = build(design(), rules_design());
    go->setObjectName(QStringLiteral("GoToTest"));
    leave->setObjectName(QStringLiteral("Leave"));
    connect(go, &QPushButton::clicked, this, &RulesScreen::go_to_test_clicked);
    connect(leave, &QPushButton::clicked, this, &RulesScreen::leave_clicked);
}

ExitConfirmation::ExitConfirmation() : ScreenWindow(QStringLiteral("ExitConfirmation")) {
    setAccessibleName(host::qt_text(screen_accessible_name(Screen::confirm)));
    const auto [yes, no] = build(design(), exit_confirmation_design());
    yes->setObjectName(QStringLiteral("Yes"));
    no->setObjectName(QStringLiteral("No"));
    // Kept as a member because showEvent() and keyPressEvent() need the button later.
    no_ = no;
    no_->setDefault(true);
    connect(yes, &QPushButton::clicked, this, &ExitConfirmation::yes_clicked);
    connect(no_, &QPushButton::clicked, this, &ExitConfirmation::no_clicked);
    const ScreenText& note = exit_journal_note_design();
    journal_note_ = new QLabel(design());
    journal_note_->setObjectName(QStringLiteral("JournalNote"));
    journal_note_->setTextFormat(Qt::PlainText);
    journal_note_->setGeometry(to_rect(note.place));
    journal_note_->setFont(design_font(note.font));
    journal_note_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    journal_note_->setWordWrap(true);
    // Stays hidden until set_journal_note() brings a text that is not empty; an empty one hides it
    // again.
    journal_note_->hide();
}

void ExitConfirmation::set_journal_note(const QString& text) {
    journal_note_->setText(text);
    journal_note_->setVisible(!text.isEmpty());
}

void ExitConfirmation::showEvent(QShowEvent* event) {
    ScreenWindow::showEvent(event);
    // Done at each showing, as the window is reused: a focus left on Yes from an earlier time does
    // not carry over.
    no_->setFocus();
}

void ExitConfirmation::keyPressEvent(QKeyEvent* event) {
    // Return is the main key and Enter the one on the keypad. A focused button takes the key
    // itself, so Enter on Yes still means Yes; only a key that reaches the window counts as No.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        no_->click();
        return;
    }
    ScreenWindow::keyPressEvent(event);
}

}  // namespace ellipsa::app
