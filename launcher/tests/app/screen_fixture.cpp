/*
 * Builds the services a screen is given so that questions, errors, starts and program lookups end
 * up in, or are answered from, the ScriptedDesktop's fields.
 */
#include "screen_fixture.h"

namespace velmora::testing {

app::Services ScriptedDesktop::services() {
    app::Services real = app::desktop_services();
    app::Services scripted;
    scripted.ask_yes_no = [this](QWidget*, const QString&, const QString&) {
        ++questions;
        return answer_yes;
    };
    scripted.report_error = [this](QWidget*, const QString& title, const QString& text) {
        errors << title + QLatin1Char('|') + text;
    };
    // The start is recorded first, even if the real one then fails. The flag is read at each call,
    // so it can be set after services().
    scripted.start_process = [this, real](const ProcessStart& start) {
        started.push_back(start);
        return start_for_real ? real.start_process(start) : true;
    };
    scripted.find_program = [this](const QString& name) -> std::optional<std::filesystem::path> {
        if (!installed.contains(name)) return std::nullopt;
        return std::filesystem::path("/usr/bin") / name.toStdString();
    };
    return scripted;
}

}  // namespace velmora::testing
