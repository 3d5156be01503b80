/*
 * Builds the exercise's widgets and keeps them a mirror of the state held in ColumnExercise. A
 * user's action comes in through a Qt signal or the focus filter and runs in the core inside
 * handle, which then writes the journal and calls render to copy the whole Form1State back into
 * the widgets. Typing in the surname and formula boxes is simpler: the text is stored in the core
 * with no render. The constructor's order matters, since the signals need the core, render needs
 * the widgets and the focus needs their visibility. A reaction that asks to stop, or a scheme
 * picture that cannot be loaded, closes the window with exit code 1.
 */
#include "form1.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <type_traits>
#include <variant>

#include "accessible_names.h"
#include "course_file.h"
#include "failure_log.h"
#include "qt_text.h"
#include "row_caption.h"
#include "run_record.h"
#include "task_bar.h"
#include "twips.h"

namespace buckra::app {
namespace {

// Design places are whole twips; a control stands on the pixel its twips begin in.
int to_px(int twips) {
    // The cast drops the fraction, so a place part of the way into a pixel goes to that pixel and
    // not to the nearest one.
    return static_cast<int>(twips / host::kTwipsPerPixel);
}

// Left and width are cut to pixels separately, so the right edge follows from two rounded numbers
// and can differ by a pixel from the right edge in twips.
QRect pixels(const buckra::Place& p) {
    return {to_px(p.left), to_px(p.top), to_px(p.width), to_px(p.height)};
}

QString text_of(const std::string& utf8) {
    return host::qt_text(utf8);
}

// Creates a child whose object name is also the key for its spoken text. A name that
// accessible_text does not know gives an empty result, and the widget then keeps Qt's own
// accessible name, so renaming a control here can silently lose its description.
template <typename Widget>
Widget* make(QWidget* parent, const QString& name) {
    auto* widget = new Widget(parent);
    widget->setObjectName(name);
    // A caption holds the student's formulas, whose "<" and ">" a label
    // would otherwise be free to read as markup.
    if constexpr (std::is_same_v<Widget, QLabel>) widget->setTextFormat(Qt::PlainText);
    // Enter presses the button that has the focus, as Space does.
    if constexpr (std::is_same_v<Widget, QPushButton>) widget->setAutoDefault(true);
    const buckra::AccessibleText spoken = buckra::accessible_text(name.toStdString());
    if (!spoken.name.empty()) {
        widget->setAccessibleName(text_of(spoken.name));
        widget->setAccessibleDescription(text_of(spoken.description));
    }
    return widget;
}

void place(QWidget* widget, const buckra::Place& p, bool visible) {
    widget->setGeometry(pixels(p));
    // A child set visible inside a hidden frame appears only once the frame does, so the controls
    // of a frame can be given their state before it is shown.
    widget->setVisible(visible);
}

void show_label(QLabel* label, const buckra::Label& state) {
    label->setText(text_of(state.caption));
    place(label, state.place, state.visible);
}

void show_button(QPushButton* button, const buckra::Button& state) {
    button->setText(text_of(state.caption));
    button->setEnabled(state.enabled);
    place(button, state.place, state.visible);
}

void show_frame(QGroupBox* frame, const buckra::Frame& state) {
    frame->setTitle(text_of(state.caption));
    place(frame, state.place, state.visible);
}

// Brings a box up to the core's state without disturbing someone typing in it. A max_length of 0
// or less leaves the box's present limit alone.
void show_text(QLineEdit* box, const buckra::TextBox& state, bool set_caret) {
    // The bound goes first and only when it changes: setting it puts the
    // caret at the end of the text.
    if (state.max_length > 0 && box->maxLength() != state.max_length) {
        box->setMaxLength(state.max_length);
    }
    const QString text = text_of(state.text);
    // setText moves the caret to the end and clears the undo history, so text that already agrees
    // is left untouched.
    if (box->text() != text) box->setText(text);
    // The caret goes after the text, because setText would move it again.
    if (set_caret) box->setCursorPosition(state.caret);
    place(box, state.place, state.visible);
}

// Refills the list only when its entries differ, then selects the core's entry; a selected value
// of -1 shows no entry. Selecting from code does not emit activated, so this cannot come back as a
// user's choice.
void show_list(QComboBox* list, const buckra::ComboBox& state) {
    QStringList items;
    for (const std::string& item : state.items) items << text_of(item);
    QStringList current;
    for (int k = 0; k < list->count(); ++k) current << list->itemText(k);
    if (current != items) {
        list->clear();
        list->addItems(items);
    }
    list->setCurrentIndex(state.selected);
    // The design's 49 pixels leave this toolkit's arrow and frame too little
    // room for "0.65" or "12.5": a list grows to the left for its widest entry,
    // keeping its right edge where the design puts it.
    QRect area = pixels(state.place);
    const int needed = list->sizeHint().width();
    // QRect::right() is left + width - 1, hence the 1. With left 100 and width 49, right() is 148;
    // a needed width of 60 moves left to 148 + 1 - 60 = 89, which gives 60 pixels ending at 148 as
    // before.
    if (needed > area.width()) area.setLeft(area.right() + 1 - needed);
    list->setGeometry(area);
    list->setVisible(state.visible);
}

}  // namespace

Form1::Form1(buckra::CourseData data, buckra::UniformSource uniform, QSize screen, QWidget* parent)
    : QWidget(parent) {
    setObjectName("Form1");
    // Set before anything that can fail, since render reaches show_error through show_picture.
    show_error = [this](const QString& message) {
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Ошибка"), message, QMessageBox::Ok,
                        this);
        box.setTextFormat(Qt::PlainText);  // messages quote file names and profile values
        box.exec();
    };
    // The core lays out in twips, so the screen's pixels are converted on the way in; pixels()
    // converts its places back. The object is created once and not replaced, which the lambdas
    // holding a reference to it rely on.
    exercise_ = std::make_unique<buckra::ColumnExercise>(
        std::move(data), std::move(uniform),
        buckra::ScreenSize{static_cast<int>(host::px_to_twips(screen.width())),
                           static_cast<int>(host::px_to_twips(screen.height()))});
    // No place on screen for it: failures go to standard error.
    journal_ = std::make_unique<journal::Recorder>(journal::load_config(),
                                                   journal::failures_to_stderr("buckra"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    host::keep_out_of_task_bar(this);
    setWindowTitle(QStringLiteral("Устойчивость сжатого стержня"));
    // Set before build, because the children inherit the form's font and build also copies it to
    // make the larger label font.
    QFont form_font = font();
    form_font.setPixelSize(11);
    setFont(form_font);
    build();
    connect_events();
    render();
    apply_focus();
}

Form1::~Form1() = default;

// Creates the widgets without places or texts, which render supplies. A control's parent is the
// frame it stands in, so its place counts from that frame's corner. Qt's default Tab order follows
// the order of creation, so moving a line here can change how the keyboard walks through the form.
void Form1::build() {
    label1_ = make<QLabel>(this, "Label1");
    text1_ = make<QLineEdit>(this, "Text1");
    command1_ = make<QPushButton>(this, "Command1");
    command1_->setDefault(true);
    command10_ = make<QPushButton>(this, "Command10");
    QFont small_serif("Times New Roman");
    small_serif.setStyleHint(QFont::Serif);
    small_serif.setPixelSize(10);
    command10_->setFont(small_serif);

    frame1_ = make<QGroupBox>(this, "Frame1");
    label10_ = make<QLabel>(frame1_, "Label10");
    label11_ = make<QLabel>(frame1_, "Label11");
    label12_ = make<QLabel>(frame1_, "Label12");
    label13_ = make<QLabel>(frame1_, "Label13");
    label5_ = make<QLabel>(frame1_, "Label5");
    label5_->setWordWrap(true);
    picture1_ = make<QLabel>(frame1_, "Picture1");
    // A label does not take part in keyboard focus by default; this lets Tab and a click reach the
    // picture.
    picture1_->setFocusPolicy(Qt::StrongFocus);
    for (int i = 0; i < 2; ++i) {
        GroupWidgets& g = groups_[i];
        // The index becomes the suffix of the object name, such as "Text2_0", which
        // accessible_text splits off to tell the two groups apart.
        const QString n = QString::number(i);
        g.frame4 = make<QGroupBox>(frame1_, "Frame4_" + n);
        QFont big = font();
        big.setPixelSize(15);  // 12 point, narrowed so "Профиль" fits its 73 pixels
        g.label6 = make<QLabel>(g.frame4, "Label6_" + n);
        g.label7 = make<QLabel>(g.frame4, "Label7_" + n);
        g.label6->setFont(big);
        g.label7->setFont(big);
        g.combo1 = make<QComboBox>(g.frame4, "Combo1_" + n);
        g.combo2 = make<QComboBox>(g.frame4, "Combo2_" + n);
        for (QComboBox* list : {g.combo1, g.combo2}) {
            // Makes sizeHint follow the present entries; show_list relies on it to find the width
            // of the widest one.
            list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        }
        // A screen reader on Linux names a list by the label it is the buddy of.
        g.label6->setBuddy(g.combo1);
        g.label7->setBuddy(g.combo2);
        g.text2 = make<QLineEdit>(g.frame4, "Text2_" + n);
        g.text3 = make<QLineEdit>(g.frame4, "Text3_" + n);
        // The strip boxes report their loss of focus through eventFilter, as the core handles
        // leaving the box as an event separate from typing in it.
        g.text2->installEventFilter(this);
        g.text3->installEventFilter(this);
    }

    frame3_ = make<QGroupBox>(this, "Frame3");
    for (int r = 0; r < buckra::kFormulaRows; ++r) {
        const QString n = QString::number(r);
        rows_[r].label4 = make<QLabel>(frame3_, "Label4_" + n);
        rows_[r].text4 = make<QLineEdit>(frame3_, "Text4_" + n);
        rows_[r].command8 = make<QPushButton>(frame3_, "Command8_" + n);
    }
    label8_ = make<QLabel>(frame3_, "Label8");

    frame5_ = make<QGroupBox>(this, "Frame5");
    label9_ = make<QLabel>(frame5_, "Label9");
    label9_->setWordWrap(true);
}

// Uses textEdited and activated, which Qt emits for the user's actions and not for setText or
// setCurrentIndex. With textChanged or currentIndexChanged, render's own updates would arrive here
// as events.
void Form1::connect_events() {
    auto& core = *exercise_;
    connect(text1_, &QLineEdit::textEdited, this,
            [&core](const QString& text) { core.set_surname(text.toStdString()); });
    const auto confirm = [this] {
        // textEdited is silent about text set from code, so the surname is taken from the box
        // again before it is confirmed.
        exercise_->set_surname(text1_->text().toStdString());
        handle([this] { return exercise_->confirm_surname(); }, true);
    };
    connect(text1_, &QLineEdit::returnPressed, this, confirm);
    connect(command1_, &QPushButton::clicked, this, confirm);
    connect(command10_, &QPushButton::clicked, this, &QWidget::close);

    for (int i = 0; i < 2; ++i) {
        GroupWidgets& g = groups_[i];
        // The group index is captured by value, since the loop variable is gone when the signal
        // arrives.
        connect(g.combo1, &QComboBox::activated, this, [this, i](int index) {
            handle([=, this] { return exercise_->choose_profile(i, index); });
        });
        connect(g.combo2, &QComboBox::activated, this, [this, i](int index) {
            handle([=, this] { return exercise_->choose_thickness(i, index); });
        });
        // The caret is passed along with the text because the core keeps both, and render puts the
        // caret back from that state after the core has dealt with the text. It is read before
        // render can move it.
        connect(g.text2, &QLineEdit::textEdited, this,
                [this, i, box = g.text2](const QString& text) {
                    handle([=, this] {
                        return exercise_->change_strip_height(i, text.toStdString(),
                                                              box->cursorPosition());
                    });
                });
        connect(g.text3, &QLineEdit::textEdited, this,
                [this, i, box = g.text3](const QString& text) {
                    handle([=, this] {
                        return exercise_->change_strip_width(i, text.toStdString(),
                                                             box->cursorPosition());
                    });
                });
    }
    for (int r = 0; r < buckra::kFormulaRows; ++r) {
        // Typing a formula only stores it; the core is asked to act on the row when its button is
        // pressed.
        connect(rows_[r].text4, &QLineEdit::textEdited, this,
                [&core, r](const QString& text) { core.set_formula_text(r, text.toStdString()); });
        connect(rows_[r].command8, &QPushButton::clicked, this,
                [this, r] { handle([=, this] { return exercise_->press_edit(r); }, true); });
    }
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
    // While an event is being handled, render may hide the focused box or a message box may take
    // the focus; such a loss is not the user leaving the box.
    if (event->type() == QEvent::FocusOut && !handling_) {
        // Only a move to another control of the form counts, not a message
        // box or another window taking the focus.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            for (int i = 0; i < 2; ++i) {
                if (watched == groups_[i].text2) {
                    handle([=, this] { return exercise_->leave_strip_height(i); });
                } else if (watched == groups_[i].text3) {
                    handle([=, this] { return exercise_->leave_strip_width(i); });
                }
            }
        }
    }
    // The event is passed on, so the box still does its own work on losing the focus, such as
    // hiding the caret.
    return QWidget::eventFilter(watched, event);
}

void Form1::handle(const std::function<buckra::Reaction()>& event, bool move_focus) {
    // An event arriving while another is in progress is dropped, not queued. That matters because
    // a message box runs its own event loop below, with handling_ still set.
    if (handling_) return;
    handling_ = true;
    const buckra::Reaction reaction = event();
    // The journal is written before the messages, so the record does not wait for the user to
    // close them; render comes before them so that the new state is on screen behind the box.
    record_event();
    render();
    for (const std::string& message : reaction.messages) show_error(text_of(message));
    // Released before the focus moves, so a strip box that loses the focus to apply_focus is still
    // reported to the core as left.
    handling_ = false;
    if (reaction.stop) {
        stop_for_data();
        return;
    }
    if (move_focus) apply_focus();
}

// Copies the whole state every time instead of tracking what changed. The helpers skip the updates
// that would disturb typing or rebuild a list needlessly, so calling this after any event is cheap
// for the user.
void Form1::render() {
    const buckra::Form1State& f = exercise_->form();
    show_label(label1_, f.label1);
    show_text(text1_, f.text1, false);
    show_button(command1_, f.command1);
    show_button(command10_, f.command10);

    show_frame(frame1_, f.frame1);
    for (auto [label, state] : {std::pair{label10_, &f.label10},
                                {label11_, &f.label11},
                                {label12_, &f.label12},
                                {label13_, &f.label13},
                                {label5_, &f.label5}}) {
        show_label(label, *state);
    }
    show_picture(f.picture1);
    // Only the corner comes from the design; show_picture has already given the label the size of
    // the picture.
    picture1_->move(pixels(f.picture1_place).topLeft());
    for (int i = 0; i < 2; ++i) {
        const buckra::ProfileGroupControls& s = f.groups[i];
        GroupWidgets& g = groups_[i];
        show_frame(g.frame4, s.frame4);
        show_label(g.label6, s.label6);
        show_label(g.label7, s.label7);
        show_list(g.combo1, s.combo1);
        show_list(g.combo2, s.combo2);
        // The caret is restored only in the box being typed in; the other keeps its own.
        show_text(g.text2, s.text2, g.text2->hasFocus());
        show_text(g.text3, s.text3, g.text3->hasFocus());
    }

    show_frame(frame3_, f.frame3);
    for (int r = 0; r < buckra::kFormulaRows; ++r) {
        // A long formula is elided as the core says, and shown whole on hovering.
        const buckra::RowCaption caption = buckra::row_caption(f.rows[r]);
        // A copy, so that the shortened caption goes to the screen while the core keeps the full
        // one.
        buckra::Label label4 = f.rows[r].label4;
        label4.caption = caption.text;
        show_label(rows_[r].label4, label4);
        rows_[r].label4->setToolTip(text_of(caption.tooltip));
        show_text(rows_[r].text4, f.rows[r].text4, false);
        show_button(rows_[r].command8, f.rows[r].command8);
        // Brings the entry box above its neighbours in the frame, so that it is not covered where
        // they overlap.
        rows_[r].text4->raise();
    }
    show_label(label8_, f.label8);

    show_frame(frame5_, f.frame5);
    show_label(label9_, f.label9);
}

// Loads the file only when the path changes, as render calls this after every event. An empty path
// leaves the pixmap null, which clears the label and shrinks it to nothing.
void Form1::show_picture(const std::string& path) {
    if (path == shown_picture_) return;
    // Remembered before loading, so a file that fails is reported once and not again at the next
    // render.
    shown_picture_ = path;
    QPixmap picture;
    if (!path.empty()) {
        // Read through the size bound, so that the picture cannot be larger than the check allowed.
        auto bytes = buckra::read_course_file(path, buckra::kSchemePictureBound);
        if (const auto* error = std::get_if<buckra::DataError>(&bytes)) {
            show_error(text_of(error->message()));
            stop_for_data();
            return;
        }
        const std::string& gif = std::get<std::string>(bytes);
        // Naming the format restricts decoding to GIF, whatever the file's name or content
        // suggests.
        if (!picture.loadFromData(reinterpret_cast<const uchar*>(gif.data()),
                                  static_cast<uint>(gif.size()), "GIF")) {
            show_error(QStringLiteral("Файл %1: рисунок не читается.").arg(text_of(path)));
            stop_for_data();
            return;
        }
    }
    picture1_->setPixmap(picture);
    picture1_->resize(picture.size());
}

void Form1::stop_for_data() {
    // Set before close, because closeEvent sends this code out with the closed signal.
    exit_code_ = 1;
    close();
}

void Form1::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    // The outcome is written once even if the window gets a second close event, and before the
    // signal that lets the program exit.
    if (!journal_->ended()) {
        const buckra::RunOutcome outcome = buckra::run_outcome(*exercise_);
        journal_->end(outcome.word, outcome.detail);
    }
    emit closed(exit_code_);
}

// Finds what an event did by comparing the core's counters with the last values recorded. If the
// recalculation counter goes from 2 to 3, one step is written and 3 is kept; a later event that
// leaves it at 3 writes nothing.
void Form1::record_event() {
    if (journal_->ended() || !exercise_->task_shown()) return;
    const buckra::Form1State& form = exercise_->form();
    journal_->start({"buckra", form.text1.text, "вариант " + std::to_string(exercise_->variant()),
                     buckra::task_replay(exercise_->task())});
    // A formula confirmed with "Ok" first, then the recalculation it ran.
    if (exercise_->formula_entries() != recorded_formula_entries_ &&
        exercise_->last_formula_entry()) {
        recorded_formula_entries_ = exercise_->formula_entries();
        const buckra::FormulaStep formula =
            buckra::formula_step(*exercise_, *exercise_->last_formula_entry());
        journal_->step(formula.subject, formula.input, formula.result);
    }
    // Checked after the formula step, so a confirmed formula is recorded even when it completes no
    // recalculation.
    if (exercise_->complete_recalculations() == recorded_recalculations_) return;
    recorded_recalculations_ = exercise_->complete_recalculations();
    journal_->step(buckra::step_subject(*exercise_), buckra::formulas_text(*exercise_),
                   buckra::result_text(form));
}

void Form1::apply_focus() {
    const buckra::Form1State& f = exercise_->form();
    switch (f.focus) {
        case buckra::FocusTarget::Text1:
            // Before the form is shown every child counts as invisible, yet the box must get the
            // first focus, hence the second test. Once the form is on screen, a hidden surname box
            // is left alone.
            if (text1_->isVisible() || !isVisible()) text1_->setFocus();
            break;
        case buckra::FocusTarget::Text4:
            rows_[f.focus_row].text4->setFocus();
            // render leaves the caret of a formula box alone, so it is placed here, when the focus
            // enters the row.
            rows_[f.focus_row].text4->setCursorPosition(f.rows[f.focus_row].text4.caret);
            break;
        case buckra::FocusTarget::Picture1:
            picture1_->setFocus();
            break;
    }
}

}  // namespace buckra::app
