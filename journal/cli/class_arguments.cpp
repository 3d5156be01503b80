/*
 * Recognises the class commands among the operands that parse_arguments has collected and fills
 * the same Arguments value, and supplies the help lines for them. The options must already be
 * parsed, because several commands are refused when `group` is empty. A result of true means the
 * command name was claimed, even if `error` was set, and false lets the caller go on to its own
 * messages.
 */
#include "class_arguments.h"

namespace journal::cli {

std::string class_help_text() {
    return "  roster import FILE.csv  записать в журнал список группы (фамилия; имя; группа;\n"
           "                          логин — UTF-8 или Windows-1251); --group задаёт группу\n"
           "                          строк без неё\n"
           "  roster list             списки групп (--group: одной группы)\n"
           "  roster remove [SURNAME] убрать студента из группы --group или всю группу\n"
           "  progress [FILE.csv]     кто сдал: лучший результат каждого студента группы\n"
           "                          --group, попытки, дата первого успеха; с FILE — CSV\n"
           "  questions [FILE.csv]    где ошибаются: попытки и неверные ответы по вопросам\n"
           "  report FILE.pdf         отчёт по группе --group за период --from … --to … (PDF)\n";
}

bool parse_class_command(const std::vector<std::string>& positional, Arguments& arguments,
                         std::string& error) {
    const std::string& command = positional.front();
    const std::size_t extra = positional.size() - 1;
    if (command == "roster") {
        // A bare "roster" gives an empty action, which matches no branch and ends in the message
        // that lists the accepted forms.
        const std::string action = extra >= 1 ? positional[1] : "";
        if (action == "import" && extra == 2) {
            arguments.command = Command::roster_import;
            arguments.output = positional[2];  // the file read
        } else if (action == "list" && extra == 1) {
            arguments.command = Command::roster_list;
        } else if (action == "remove" && (extra == 1 || extra == 2)) {
            arguments.command = Command::roster_remove;
            if (extra == 2) arguments.surname = positional[2];
            // The group is required even with a surname. Without a surname the whole group is the
            // target, so an empty group must not get through.
            if (arguments.group.empty()) error = "roster remove: укажите группу (--group)";
        } else {
            error = "roster: ожидается import FILE.csv, list или remove [SURNAME]";
        }
        // True in spite of a possible error, or the caller would replace the message with "unknown
        // command".
        return true;
    }
    if (command == "progress" || command == "questions") {
        if (extra > 1) {
            error = "wrong number of arguments for " + command;
            return true;
        }
        arguments.command = command == "progress" ? Command::progress : Command::questions;
        if (extra == 1) arguments.output = positional[1];
        // Only progress insists on a group; questions may run over all groups.
        if (command == "progress" && arguments.group.empty()) {
            error = "progress: укажите группу (--group)";
        }
        return true;
    }
    if (command == "report") {
        if (extra != 1) {
            error = "report: укажите файл отчёта (report --group GROUP FILE.pdf)";
        } else if (arguments.group.empty()) {
            error = "report: укажите группу (--group)";
        }
        // The command is set even when an error was found; main tests `error` as well before it
        // prepares for a report.
        arguments.command = Command::report;
        if (extra == 1) arguments.output = positional[1];
        return true;
    }
    // Nothing has been changed at this point, so the caller can continue with `arguments` and
    // `error` as they were.
    return false;
}

}  // namespace journal::cli
