#include "rules_screen.h"

#include "small_screen.h"

namespace tensiq::app {

RulesScreen::RulesScreen()
    : FormWindow(host::qt_text(rules_design().name), rules_design().width, rules_design().height) {
    const SmallScreenButtons buttons = build_small_screen(design(), rules_design());
    connect(buttons.first, &QPushButton::clicked, this, &RulesScreen::go_to_test_clicked);
    connect(buttons.second, &QPushButton::clicked, this, &RulesScreen::leave_clicked);
}

}  // namespace tensiq::app
