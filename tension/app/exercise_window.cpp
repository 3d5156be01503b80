/*
 * Builds the exercise screen from a table of design controls and redraws it from a given state.
 * The constructor makes one widget per control and keeps the pairs; each render walks these pairs
 * to set visibility and text, then hands the two pictures their data. In the other direction,
 * clicks and the Enter key end in signals that carry the typed text, and nothing here changes the
 * state. Building has to come first, because it also fills the pointers to the input, the buttons
 * and the pictures that the other methods use.
 */
#include "exercise_window.h"

#include <QFrame>
#include <QKeyEvent>

#include "accessible_names.h"
#include "qt_text.h"

namespace tensiq::app {
namespace {

void name_for_screen_reader(QWidget* widget, const DesignControl& control) {
    widget->setAccessibleName(host::qt_text(accessible_name(control)));
    widget->setAccessibleDescription(host::qt_text(accessible_description(control)));
}

// Setting the text of a line edit clears the selection and moves the cursor, so an unchanged text
// is left alone. After a change the cursor goes to the start, so that a text longer than the cell
// shows its beginning.
void set_text_if_changed(QLineEdit* box, const QString& text) {
    if (box->text() != text) {
        box->setText(text);
        box->setCursorPosition(0);
    }
}

// The same precaution for areas of several lines; setPlainText already puts the cursor at the
// start.
void set_text_if_changed(QPlainTextEdit* box, const QString& text) {
    if (box->toPlainText() != text) {
        box->setPlainText(text);
    }
}

// Labels draw with WindowText and Window, edit fields with Text and Base. Setting all four lets
// one function serve both kinds; the other roles keep their colours.
void paint_text(QWidget* widget, const QColor& text, const QColor& background) {
    QPalette colours = widget->palette();
    colours.setColor(QPalette::WindowText, text);
    colours.setColor(QPalette::Text, text);
    colours.setColor(QPalette::Base, background);
    colours.setColor(QPalette::Window, background);
    widget->setPalette(colours);
}

void apply_colours(QWidget* widget, Colours colours) {
    switch (colours) {
        case Colours::red:
            paint_text(widget, kHeadingRed, kScreenGreen);
            break;
        case Colours::red_on_white:
            // A label does not fill its own background, so without this the white would not
            // appear. Plain red needs no fill, as its background is the colour of the screen.
            widget->setAutoFillBackground(true);
            paint_text(widget, kHeadingRed, Qt::white);
            break;
        case Colours::grey:
            paint_text(widget, Qt::black, kSurnameGrey);
            break;
        case Colours::on_green:
            paint_text(widget, Qt::black, kScreenGreen);
            break;
        case Colours::standard:
            break;
    }
}

// Gives only the horizontal part; callers add the vertical centring. Left is also the result for a
// value that no case names.
Qt::Alignment to_qt(Alignment alignment) {
    switch (alignment) {
        case Alignment::centre:
            return Qt::AlignHCenter;
        case Alignment::right:
            return Qt::AlignRight;
        case Alignment::left:
            break;
    }
    return Qt::AlignLeft;
}

QRect to_qt(DesignPlace place) {
    return {place.left, place.top, place.width, place.height};
}

// The results cells hold formulas as typed, often longer than the cell: the whole
// text is in the cell's tooltip.
bool is_result(Shows shows) {
    // This depends on the order of the enumerators: everything declared from equation onwards
    // counts as a result, so a new value must be placed with that in mind.
    return shows >= Shows::equation;
}

// Qt reports the main key as Return and the one on the keypad as Enter.
bool is_enter(const QKeyEvent* key) {
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

}  // namespace

ExerciseWindow::ExerciseWindow()
    : FormWindow(QStringLiteral("Form1"), kDesignWidth, kDesignHeight) {
    for (const DesignControl& control : exercise_design()) {
        // Only the address of the control is stored, and every render reads it again, so the
        // design table must outlive the window and must not move.
        built_.push_back({&control, build(control)});
    }
    // The design must contain both buttons and the input, since their pointers are used from here
    // on without a check. The text is read at the moment of the click, not when connecting.
    connect(surname_button_, &QPushButton::clicked, this,
            [this] { emit surname_entered(input_->toPlainText()); });
    connect(answer_button_, &QPushButton::clicked, this,
            [this] { emit answer_submitted(input_->toPlainText()); });
    answer_button_->setDefault(true);
    setTabOrder(input_, surname_button_);
    input_->setFocus();
}

// Creates the widget for one control as a child of the design area, which owns and deletes it. The
// switch does what is special to the kind; name, place, font and colours follow in common below.
// Pictures return before that.
QWidget* ExerciseWindow::build(const DesignControl& control) {
    const QString name = host::qt_text(control.name);
    const QString text = host::qt_text(control.text);
    const QRect place = to_qt(control.place);
    QWidget* widget = nullptr;
    switch (control.kind) {
        case ControlKind::label: {
            auto* label = new QLabel(text, design());
            // Keeps Qt from guessing that a caption with angle brackets is rich text.
            label->setTextFormat(Qt::PlainText);
            // A label two lines high wraps its caption ("КОЛИЧЕСТВО ОШИБОК :").
            label->setWordWrap(control.place.height >= 30);
            label->setAlignment(to_qt(control.alignment) | Qt::AlignVCenter);
            widget = label;
            break;
        }
        case ControlKind::cell: {
            auto* cell = new QLineEdit(text, design());
            cell->setReadOnly(true);
            cell->setAlignment(to_qt(control.alignment) | Qt::AlignVCenter);
            cell->setTextMargins(1, 0, 1, 0);
            cell->setCursorPosition(0);
            cell->setFrame(control.colours != Colours::on_green);
            widget = cell;
            break;
        }
        case ControlKind::text_area:
        case ControlKind::input: {
            const bool input = control.kind == ControlKind::input;
            // The surname limit is only the starting value; each render replaces it with the limit
            // for the current state.
            auto* box = new TextField(design(), input ? kSurnameLimit : 0);
            box->setReadOnly(!input);
            // Tab moves on to the next control instead of being typed into the text.
            box->setTabChangesFocus(true);
            box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
            box->document()->setDocumentMargin(2);
            if (input) {
                // The edit field would take Enter as a line break before the window saw the key,
                // so the window has to look at its keys first.
                box->installEventFilter(this);
                input_ = box;
            } else {
                // Follows setReadOnly, which changes these same flags; the text can then also be
                // selected with the keyboard.
                box->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                             Qt::TextSelectableByKeyboard);
            }
            widget = box;
            break;
        }
        case ControlKind::button: {
            auto* button = new DesignButton(text, name, place, design());
            if (control.shows == Shows::surname_button) surname_button_ = button;
            if (control.shows == Shows::answer_button) answer_button_ = button;
            // No pointer is kept for this button, so its signal is passed on right here.
            if (control.shows == Shows::exit_button) {
                connect(button, &QPushButton::clicked, this, &ExerciseWindow::exit_clicked);
            }
            widget = button;
            break;
        }
        case ControlKind::rule: {
            auto* rule = new QFrame(design());
            rule->setAutoFillBackground(true);
            QPalette colours = rule->palette();
            colours.setColor(QPalette::Window, Qt::black);
            rule->setPalette(colours);
            widget = rule;
            break;
        }
        case ControlKind::picture:
            if (control.shows == Shows::scheme_picture) {
                widget = picture_ = new SchemePicture(design());
            } else {
                // Every picture that is not the scheme is taken to be the force diagram.
                widget = diagram_ = new ForceDiagramPicture(design());
            }
            // Only the corner of the place is used; its width and height are not applied to a
            // picture.
            widget->move(place.topLeft());
            name_for_screen_reader(widget, control);
            return widget;
    }
    widget->setObjectName(name);
    name_for_screen_reader(widget, control);
    widget->setGeometry(place);
    widget->setFont(design_font(control.font));
    // Standard colours change nothing, so a button keeps the yellow that its constructor gave it.
    apply_colours(widget, control.colours);
    return widget;
}

// Brings all widgets in line with the state. Without with_input the typed text, cursor and focus
// are left alone, so the screen can be redrawn while someone is typing.
void ExerciseWindow::render(const ExerciseScreen& state, const std::optional<BarScheme>& scheme,
                            bool with_input) {
    // Comes before the new text is put in below, so that the text meets the limit of its own
    // state.
    input_->set_limit(input_limit(state));
    for (const Built& built : built_) {
        const DesignControl& control = *built.control;
        built.widget->setVisible(shown(control, state));
        // These have no text to update: captions were set when built, and the pictures get their
        // data after the loop. Their visibility has been set already.
        if (control.shows == Shows::fixed || control.kind == ControlKind::button ||
            control.kind == ControlKind::picture) {
            continue;
        }
        if (control.kind == ControlKind::input) {
            if (with_input) {
                const QString input = host::qt_text(state.input);
                // An equal text is not set again, as that would discard the undo history; the
                // cursor still goes to the end, ready for further typing.
                if (input_->toPlainText() != input) input_->setPlainText(input);
                input_->moveCursor(QTextCursor::End);
                input_->setFocus();
            }
            continue;
        }
        const QString text = host::qt_text(shown_text(control, state));
        if (auto* cell = qobject_cast<QLineEdit*>(built.widget)) {
            set_text_if_changed(cell, text);
            if (is_result(control.shows)) cell->setToolTip(text);
        } else if (auto* area = qobject_cast<QPlainTextEdit*>(built.widget)) {
            set_text_if_changed(area, text);
        }
    }
    picture_->show_scheme(state.value_captions, state.value_in_red, scheme);
    diagram_->show_diagram(state.results.diagram);
}

void ExerciseWindow::press_default_button() {
    // The answer button is the screen's default button once the scheme is chosen;
    // before that Enter confirms the surname instead of breaking the line.
    if (!answer_button_->isHidden()) {
        answer_button_->click();
    } else if (!surname_button_->isHidden()) {
        surname_button_->click();
    }
}

bool ExerciseWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == input_ && event->type() == QEvent::KeyPress &&
        is_enter(static_cast<QKeyEvent*>(event))) {
        press_default_button();
        // Returning true ends the event here, so no line break reaches the input.
        return true;
    }
    return FormWindow::eventFilter(watched, event);
}

// Gets the keys that the focused widget did not use. A focused button handles Enter itself, being
// an auto-default button, so mainly Enter from elsewhere on the screen arrives here.
void ExerciseWindow::keyPressEvent(QKeyEvent* event) {
    if (is_enter(event)) {
        press_default_button();
        return;
    }
    FormWindow::keyPressEvent(event);
}

}  // namespace tensiq::app
