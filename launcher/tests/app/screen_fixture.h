#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "menu_screen.h"
#include "services.h"

namespace velmora::testing {

// Services for the screen tests: a scripted answer to "Вы уверены?", recorded error
// messages and started processes (or real starts when asked).
struct ScriptedDesktop {
    bool answer_yes = false;
    int questions = 0;
    QStringList errors;  // "title|text"
    std::vector<ProcessStart> started;
    bool start_for_real = false;
    QStringList installed;  // programs found on the search path, in /usr/bin

    app::Services services();
};

}  // namespace velmora::testing
