// course-journal-view: the teacher's window on the results journal.
#include <QApplication>
#include <cstring>
#include <iostream>
#include <string>

#include "journal_source.h"
#include "journal_window.h"

namespace {

// Kept in step by hand with the words main() compares: a new option needs a line here as well.
const char* const kHelp =
    "Usage: course-journal-view [OPTION]...\n"
    "Показывает журнал результатов упражнений курса механики в окне: таблица\n"
    "запусков с отбором по программе, фамилии и датам, отметка повторной проверки,\n"
    "шаги выбранного запуска и выгрузка того и другого в CSV; страница «Группы»:\n"
    "кто из группы сдал, где студенты ошибаются, графики и отчёт для печати (PDF).\n"
    "\n"
    "Options:\n"
    "  --own-roles       у каждого студента своя роль входа на сервер: отмечать\n"
    "                    запуски, где заявленный вход не совпадает с ролью\n"
    "  --database FILE   читать этот журнал SQLite (только чтение)\n"
    "  --group GROUP     открыть страницу группы GROUP из списков\n"
    "  --server STRING   читать этот сервер PostgreSQL (строка подключения libpq;\n"
    "                    пароль берётся из ~/.pgpass или PGPASSWORD)\n"
    "  --help            показать эту справку и выйти\n"
    "  --version         показать версию и выйти\n"
    "\n"
    "Без параметров читается журнал из mechanics-course/journal.conf, как у\n"
    "course-journal.\n";

}  // namespace

// The options are read before QApplication exists, so --help and --version need no display. Wrong
// options or an unusable source end with code 2.
int main(int argc, char** argv) {
    std::string database, server, group;
    journal::TrustRules rules;
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        if (word == "--help" || word == "-h") {
            std::cout << kHelp;
            return 0;
        }
        if (word == "--version") {
            std::cout << "course-journal-view " SUITE_VERSION "\n";
            return 0;
        }
        if (word == "--own-roles") {
            rules.own_roles = true;
            continue;
        }
        // The next word is taken as the value whatever it looks like, and a repeated option
        // replaces the earlier value. An option standing last has no value, fails the i + 1 test
        // and falls through to the error.
        if ((word == "--database" || word == "--server" || word == "--group") && i + 1 < argc) {
            (word == "--database" ? database : word == "--server" ? server : group) = argv[++i];
            continue;
        }
        std::cerr << "course-journal-view: неизвестный или неполный параметр " << word
                  << " (см. --help)\n";
        return 2;
    }
    // Qt options such as -style do not get this far: the loop has already refused them as unknown.
    QApplication application(argc, argv);
    std::string problem;
    // database and server are empty strings when their options were not given.
    const journal::JournalSource source =
        journal::choose_source(journal::load_config(), database, server, problem);
    if (!problem.empty() || source.target.empty()) {
        std::cerr << "course-journal-view: строку подключения к серверу нельзя использовать: "
                  << problem << "\n";
        return 2;
    }
    journal::app::JournalWindow window(source);
    // The rules must be set before reload(), which hands the model its own copy; setting them
    // later would not change the flags already listed.
    window.set_trust_rules(rules);
    window.show();
    // The result is not needed: on failure the window stays open with the reason in its status
    // line.
    window.reload();
    if (!group.empty()) window.show_group(QString::fromStdString(group));
    return QApplication::exec();
}
