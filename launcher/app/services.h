#pragma once

#include <QString>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "launch_plan.h"

class QWidget;

namespace velmora::app {

// What the menu asks of the desktop; the screen tests replace the message boxes.
struct Services {
    std::function<bool(QWidget* parent, const QString& title, const QString& question)> ask_yes_no;
    std::function<void(QWidget* parent, const QString& title, const QString& text)> report_error;
    std::function<bool(const ProcessStart& start)> start_process;
    // A program of the host on the search path (the hosts of the GW-BASIC topics).
    std::function<std::optional<std::filesystem::path>(const QString& name)> find_program;
    // Windows only: runs a command line as it stands, maximised and with the focus.
    std::function<bool(const std::string& command_line)> start_command_line;
};

// Message boxes, detached processes and programs found on the search path.
Services desktop_services();

}  // namespace velmora::app
