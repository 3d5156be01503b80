/*
 * Lays out the rules as labels stacked from top to bottom inside the design area, with two buttons
 * below. The running top coordinate carries the layout from one line to the next, and button
 * clicks are passed on as the screen's own signals.
 */
#include "rules_screen.h"

#include <QFrame>
#include <QLabel>

#include "qt_text.h"

namespace progib::app {

RulesScreen::RulesScreen() : ScreenWindow(QStringLiteral("RulesScreen")) {
    auto* frame = new QFrame(design());
    frame->setFrameShape(QFrame::Box);
    frame->setGeometry(8, 64, 784, 528);
    int top = 16;
    for (const RulesLine& line : rules_lines()) {
        auto* label = new QLabel(host::qt_text(line.text), design());
        label->setWordWrap(true);
        label->setFont(design_font(line.heading ? 12 : 9.5));
        if (line.red) label->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
        // Only the first line sees top at 16. A heading there is 26 high, so the next line starts
        // at 16 + 26 + 28 = 70, below the frame's upper edge at 64.
        const bool title = top == 16;
        // heightForWidth depends on the word wrap and font, so both are set before this.
        const int height = line.heading ? 26 : label->heightForWidth(752) + 2;
        label->setGeometry(title ? 8 : 24, top, title ? 784 : 752, height);
        if (line.heading) label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        top += height + (title ? 28 : 10);
    }
    QPushButton* go =
        design_button(kGoToTest, QStringLiteral("goToTest"), {24, 536, 180, 40}, design());
    QPushButton* leave =
        design_button(kLeave, QStringLiteral("leave"), {596, 536, 180, 40}, design());
    go->setDefault(true);
    apply_accessible_texts(*this, rules_screen_texts());
    connect(go, &QPushButton::clicked, this, &RulesScreen::go_to_test_clicked);
    connect(leave, &QPushButton::clicked, this, &RulesScreen::leave_clicked);
}

}  // namespace progib::app
