#include "services.h"

#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>

#include "process_start.h"

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace velmora::app {

namespace {

bool ask_yes_no(QWidget* parent, const QString& title, const QString& question) {
    QMessageBox box(QMessageBox::Warning, title, question, QMessageBox::Yes | QMessageBox::No,
                    parent);
    box.setDefaultButton(QMessageBox::Yes);
    // The screens speak Russian; the toolkit's own button texts would be English.
    box.button(QMessageBox::Yes)->setText(QStringLiteral("Да"));
    box.button(QMessageBox::No)->setText(QStringLiteral("Нет"));
    return box.exec() == QMessageBox::Yes;
}

void report_error(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox::critical(parent, title, text);
}

bool start_process(const ProcessStart& start) {
#ifndef Q_OS_WIN
    // The paths go to the system as their bytes: a folder name that is not UTF-8 would not
    // survive a round trip through QString.
    return start_detached(start) == 0;
#else
    QStringList arguments;
    for (const std::string& argument : start.arguments) {
        arguments << QString::fromStdString(argument);
    }
    // Detached, with an argument list: the program runs on its own and no text of a
    // path is ever read by a shell.
    return QProcess::startDetached(QString::fromStdString(start.program.string()), arguments,
                                   QString::fromStdString(start.working_directory.string()));
#endif
}

std::optional<std::filesystem::path> find_program(const QString& name) {
    const QString found = QStandardPaths::findExecutable(name);
    if (found.isEmpty()) return std::nullopt;
    return std::filesystem::path(found.toStdString());
}

bool start_command_line([[maybe_unused]] const std::string& command_line) {
#ifdef Q_OS_WIN
    std::wstring command = QString::fromStdString(command_line).toStdWString();
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWMAXIMIZED;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
        return false;
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return true;
#else
    return false;  // elsewhere programs start from the installed tree with argument lists
#endif
}

}  // namespace

Services desktop_services() {
    return {ask_yes_no, report_error, start_process, find_program, start_command_line};
}

}  // namespace velmora::app
