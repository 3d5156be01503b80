/*
 * Runs the topic menu: a click or key on the topic list sets the chosen topic in the shared state,
 * which decides whether the start, theory and example buttons are enabled and what they act on.
 * Starting goes through the services passed in, so this code opens no process or message box
 * itself. The viewer lives as long as the menu and is shown and hidden in place of the group of
 * frames, whereas the about screen is deleted on closing and made again. An event filter ties
 * these together: it takes the list's keys and notices when the viewer is hidden.
 */
#include "menu_screen.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <algorithm>

#include "about_screen.h"
#include "accessible_texts.h"
#include "caption_frame.h"
#include "command_lines.h"
#include "full_screen.h"
#include "launch_plan.h"
#include "menu_layout.h"
#include "qt_geometry.h"
#include "qt_text.h"
#include "shown_path.h"
#include "texts.h"
#include "topic_label.h"
#include "viewer_screen.h"
#include "wrapping_button.h"

namespace velmora::app {

namespace {

// The values index both buttons_ and texts::kMenuButtons, so the order here must match the order
// of the texts.
enum Button { kStart, kTheory, kExample, kAbout, kExit };

// Unhinted glyphs render markedly faster, and the menu's first paint is mostly text.
QFont menu_font(QFont font) {
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// Shared by the real buttons and menu_fonts(), so that the fonts resolved ahead are the ones drawn
// with.
QFont button_font(QFont font) {
    font.setPixelSize(11);
    return font;
}

}  // namespace

// The order matters: the group comes before the frames placed in it, and the buttons before
// perekl() touches them. The viewer is given the member folder_, because the parameter has been
// moved from by then.
MenuScreen::MenuScreen(std::string folder, Services services)
    : QWidget(nullptr, Qt::FramelessWindowHint),
      folder_(std::move(folder)),
      services_(std::move(services)) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(host::qt_text(texts::kWindowTitle));
    group_ = new QWidget(this);
    group_->setObjectName(QStringLiteral("Frame1"));
    group_->resize(menu_design::kGroupWidth, menu_design::kGroupHeight);
    build_topic_frame();
    build_button_frame();
    build_instruction_frame();
    perekl(topic_buttons_enabled(state_));
    // The menu opens with the topic list ready for the arrow keys.
    topic_list_->setFocus();

    viewer_ = new ViewerScreen(state_, folder_, this);
    viewer_->installEventFilter(this);
    make_about();
}

void MenuScreen::build_topic_frame() {
    auto* frame = new CaptionFrame(host::qt_text(texts::kTopicFrameTitle), group_);
    frame->setObjectName(QStringLiteral("Frame4"));
    frame->setGeometry(qt_rect(menu_design::kTopicFrame));
    // The frame holds the keyboard focus for the whole list, and its key presses reach
    // topic_list_key() through the event filter.
    frame->setFocusPolicy(Qt::StrongFocus);
    frame->setAccessibleName(host::qt_text(texts::accessible::kTopicList));
    frame->setAccessibleDescription(host::qt_text(texts::accessible::kTopicListHelp));
    frame->installEventFilter(this);
    topic_list_ = frame;
    const std::vector<PxRect> places = topic_label_places();
    const auto list = topics();
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The index is captured by value, as the loop variable is gone when the click comes.
        // Moving the focus to the frame lets the arrow keys go on from the clicked topic.
        auto* label = new TopicLabel(
            host::qt_text(list[i].caption),
            [this, i] {
                choose_topic_at(i);
                topic_list_->setFocus(Qt::MouseFocusReason);
            },
            frame);
        label->setObjectName(host::qt_text(list[i].label));
        label->setAccessibleDescription(host::qt_text(texts::accessible::kTopicHelp));
        label->setGeometry(qt_rect(places[i]));
        // Kept in the order of topics(), since choose_topic_at() finds the label to mark by the
        // same index.
        labels_.push_back(label);
    }
}

void MenuScreen::build_button_frame() {
    auto* frame = new CaptionFrame(QString(), group_);
    frame->setObjectName(QStringLiteral("Frame2"));
    frame->setGeometry(qt_rect(menu_design::kButtonFrame));
    const QFont small = button_font(font());
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        const texts::ButtonText& text = texts::kMenuButtons[i];
        auto* button = new WrappingButton(host::qt_text(text.caption), frame);
        button->setObjectName(host::qt_text(text.name));
        button->setToolTip(host::qt_text(text.tool_tip));
        button->setAccessibleDescription(host::qt_text(text.tool_tip));
        // Enter presses the button that has the focus, as Space does.
        button->setAutoDefault(true);
        button->setFont(small);
        button->setGeometry(qt_rect(menu_button_place(static_cast<int>(i))));
        buttons_[i] = button;
    }
    connect(buttons_[kStart], &QPushButton::clicked, this, &MenuScreen::start_topic);
    connect(buttons_[kTheory], &QPushButton::clicked, this, [this] { open_viewer(true); });
    connect(buttons_[kExample], &QPushButton::clicked, this, [this] { open_viewer(false); });
    connect(buttons_[kAbout], &QPushButton::clicked, this, &MenuScreen::open_about);
    connect(buttons_[kExit], &QPushButton::clicked, this, &MenuScreen::vyhod);
}

void MenuScreen::build_instruction_frame() {
    auto* frame = new CaptionFrame(host::qt_text(texts::kInstructionFrameTitle), group_);
    frame->setObjectName(QStringLiteral("Frame3"));
    frame->setGeometry(qt_rect(menu_design::kInstructionFrame));
    QString lines;
    for (std::string_view line : texts::kInstructionLines) {
        if (!lines.isEmpty()) lines += QLatin1Char('\n');
        lines += host::qt_text(line);
    }
    auto* label = new QLabel(lines, frame);
    label->setObjectName(QStringLiteral("Label5"));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(qt_rect(menu_design::kInstructionText));
    label->setAccessibleName(host::qt_text(texts::accessible::kInstructionHelp));
    label->setAccessibleDescription(lines);
}

void MenuScreen::perekl(bool sost) {
    // The about and exit buttons are left out, so they can be used before a topic is chosen.
    for (Button button : {kStart, kTheory, kExample}) buttons_[button]->setEnabled(sost);
}

void MenuScreen::choose_topic_at(std::size_t index) {
    const auto list = topics();
    // An index outside the list leaves the selection as it was; topic_list_key() relies on this
    // when the list is empty.
    if (index >= list.size()) return;
    // The state changes first, because the buttons are then set from it. Marking by comparison
    // clears the former label in the same pass.
    choose_topic(state_, list[index]);
    perekl(topic_buttons_enabled(state_));
    for (std::size_t i = 0; i < labels_.size(); ++i) labels_[i]->show_selected(i == index);
}

void MenuScreen::start_topic() {
    const QString title = host::qt_text(texts::kStartFailedTitle);
    const auto report = [&](const std::string& text) {
        services_.report_error(this, title, host::qt_text(text));
    };
    // The folder is looked at again at every start.
    state_.probel = folder_.find(' ') != std::string::npos;
#ifdef Q_OS_WIN
    // The lines are started in order and the first failure ends the loop; programs started before
    // it are left running.
    for (const CommandLine& line : start_commands(folder_, state_.tema).lines) {
        if (!services_.start_command_line(line.text())) {
            return report(failure_text({LaunchFault::missing, line.program}));
        }
    }
#else
    const auto find = [&](const char* name) {
        // An unset find_program counts as the program not being found, since calling an empty
        // std::function would throw.
        return services_.find_program ? services_.find_program(QLatin1String(name)) : std::nullopt;
    };
    const LaunchPlan plan = plan_launch(folder_, state_.tema, {find("dosbox"), find("pcbasic")});
    // A plan that fails is reported before anything has been started.
    if (plan.failure) return report(failure_text(*plan.failure));
    for (const ProcessStart& start : plan.starts) {
        if (!services_.start_process(start)) {
            return report(std::string(texts::kNotRunnableText) +
                          shown_path(start.program.string()) +
                          std::string(texts::kStartRefusedReason));
        }
    }
#endif
}

void MenuScreen::open_viewer(bool teoria) {
    if (state_.tema == 0) return;
    // Stored before the viewer is shown, and read again when it hides, to pick the button that
    // gets the focus.
    state_.teoria = teoria;
    viewer_->hide_until_loaded();
    viewer_->setGeometry(rect());
    // Nothing behind the viewer may take the focus while it is shown.
    group_->hide();
    viewer_->show();
    viewer_->raise();
}

void MenuScreen::make_about() {
    // about_ is a QPointer and turns null when the screen is deleted, which is how open_about()
    // knows to make a new one. With the menu as the connection's context, the queued call is
    // dropped if the menu goes first.
    about_ = new AboutScreen(this);
    // Closed, it gives the keyboard back to the button that opened it, also where no
    // window manager hands the activation on.
    connect(
        about_, &QObject::destroyed, this,
        [this] {
            activateWindow();
            buttons_[kAbout]->setFocus(Qt::OtherFocusReason);
        },
        Qt::QueuedConnection);  // once the about screen is gone as a window
}

void MenuScreen::open_about() {
    if (!about_) make_about();
    host::show_filling_screen(about_);
    about_->raise();
    about_->activateWindow();
}

void MenuScreen::vyhod() {
    // Any answer but yes leaves all screens as they are.
    if (!services_.ask_yes_no(this, host::qt_text(texts::kExitTitle),
                              host::qt_text(texts::kExitQuestion))) {
        return;
    }
    // Started programs run on by themselves; only the screens go.
    if (about_) about_->close();
    viewer_->close();
    close();
}

void MenuScreen::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The viewer is resized even while hidden, so it covers the menu exactly at its next opening.
    group_->setGeometry(qt_rect(menu_group_place(width(), height())));
    viewer_->setGeometry(rect());
}

bool MenuScreen::topic_list_key(int key) {
    const auto list = topics();
    // The list's size stands for no selection, as no valid index can equal it.
    std::size_t current = list.size();  // none chosen yet
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].code == state_.tema) current = i;
    }
    switch (key) {
        case Qt::Key_Down:
            // The first Down chooses the first topic.
            choose_topic_at(current == list.size() ? 0 : std::min(current + 1, list.size() - 1));
            return true;
        case Qt::Key_Up:
            // Tested before subtracting, because 0 - 1 would wrap round in an unsigned index.
            choose_topic_at(current == list.size() || current == 0 ? 0 : current - 1);
            return true;
        case Qt::Key_Home:
            choose_topic_at(0);
            return true;
        case Qt::Key_End:
            choose_topic_at(list.size() - 1);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Enter is used up even when the start button is disabled, so without a topic it does
            // nothing.
            if (buttons_[kStart]->isEnabled()) start_topic();
            return true;
        default:
            // Other keys, such as Tab, go on to their usual handling.
            return false;
    }
}

bool MenuScreen::eventFilter(QObject* watched, QEvent* event) {
    if (watched == topic_list_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Combinations with Ctrl, Shift or Alt pass through. The keypad modifier is let in because
        // the keypad's Enter carries it.
        if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier) {
            if (topic_list_key(key->key())) return true;
        }
    }
    // Not when the window system hides the whole screen (minimised): the viewer stays.
    if (watched == viewer_ && event->type() == QEvent::Hide && !event->spontaneous()) {
        // "Закрыть": the menu is there again with its topic still selected.
        group_->show();
        // The group is shown first, as a button inside a hidden parent cannot take the focus at
        // once. The event is then passed on, so the viewer still handles its own hiding.
        buttons_[state_.teoria ? kTheory : kExample]->setFocus();
    }
    return QWidget::eventFilter(watched, event);
}

void MenuScreen::paintEvent(QPaintEvent*) {
    // A fixed single border around the screen, which has no title bar.
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    if (!viewer_prepared_) {
        // Once the menu is on the screen, the viewer gets its styles, so that its first
        // opening has only the page to show.
        viewer_prepared_ = true;
        // Queued, so it runs from the event loop after this paint has returned; the flag keeps
        // later paints from queueing it again.
        QMetaObject::invokeMethod(
            this, [this] { viewer_->ensurePolished(); }, Qt::QueuedConnection);
    }
}

QList<QFont> menu_fonts() {
    // Applies the hinting choice itself, because main() calls this before open_menu() has set the
    // application's font.
    const QFont font = menu_font(QApplication::font());
    return {font, TopicLabel::topic_font(font), button_font(font)};
}

MenuScreen* open_menu(std::string folder, Services services) {
    // Set before the menu is constructed, since build_button_frame() derives the small font from
    // the one in force then.
    QApplication::setFont(menu_font(QApplication::font()));
    auto* menu = new MenuScreen(std::move(folder), std::move(services));
    // The menu owns itself from here on: the returned pointer must not be deleted by the caller or
    // used after closing.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    host::show_filling_screen(menu);
    return menu;
}

}  // namespace velmora::app
