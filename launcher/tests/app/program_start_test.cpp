/*
 * Installs a small recorder under the names of topic programs in a temporary tree, clicks through
 * the menu as a user would, and compares what the started process wrote about itself with the
 * tree's own paths. The desktop is scripted, but start_for_real lets the start go through to the
 * system. Each test builds its own tree and sets that flag before clicking. The last test installs
 * a file that cannot run and checks the reported error instead of a record.
 */
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "menu_screen.h"
#include "screen_fixture.h"
#include "temp_tree.h"

#ifndef START_RECORDER_PATH
#error "the build gives the path of the start recorder"
#endif

namespace velmora::app {

using testing::ScriptedDesktop;
using testing::TempTree;

// "Начать" starts the real program of an installed tree: a recorder installed as
// tensiq writes down its start.
class ProgramStartTest : public QObject {
    Q_OBJECT

  private slots:
    void startStartsTheTopicProgramOfTheInstalledTree() {
        namespace fs = std::filesystem;
        // The space, quotes and semicolon would split or end the path if the start went through a
        // shell or a joined command string, so the path has to travel whole.
        TempTree tree("Курс 1 \"a\";b");
        fs::create_directories(tree.root() / "Prog/tq");
        const fs::path tensiq = tree.root() / "Prog/tq/tensiq";
        // A copy, not a symlink: the recorder names its record after /proc/self/exe, which
        // resolves links, so a link would put the record beside the build's own recorder.
        fs::copy_file(START_RECORDER_PATH, tensiq);

        ScriptedDesktop desktop;
        desktop.start_for_real = true;
        MenuScreen menu(tree.folder(), desktop.services());
        menu.show();
        QTest::mouseClick(menu.findChild<QLabel*>(QStringLiteral("Label7")), Qt::LeftButton);
        QTest::mouseClick(menu.findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
        // Checked before the wait, so a refused start fails at once with its message and not after
        // the 20 second timeout.
        QVERIFY2(desktop.errors.isEmpty(), qPrintable(desktop.errors.join(QLatin1Char('\n'))));

        QFile record(QString::fromStdString((tree.root() / "Prog/tq/tensiq.started").string()));
        // The click does not wait for the program to finish, so the record is polled for. Its
        // existence is enough, because the recorder renames it into place only when it is written.
        QTRY_VERIFY_WITH_TIMEOUT(record.exists(), 20000);
        QVERIFY(record.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(record.readAll());
        const QString folder = QString::fromStdString((tree.root() / "Prog/tq").string());
        // Both folders must be Prog/tq: the program is started in its own folder, not in the
        // launcher's. getcwd gives a path with links resolved, so tree.root() must hold none
        // either.
        QCOMPARE(text, QStringLiteral("arguments 0\nfolder ") + folder +
                           QStringLiteral("\nown folder ") + folder + QLatin1Char('\n'));
    }

    void everyTopicStartsFromAFolderWhoseNameIsNotUtf8() {
        namespace fs = std::filesystem;
        // "Курс" in Windows-1251, as a Windows archive unpacks it: not valid UTF-8.
        TempTree tree("\xCA\xF3\xF0\xF1 1");
        const struct {
            const char* label;
            const char* program;  // below the tree
        } topics[] = {
            {"Label7", "Prog/tq/tensiq"}, {"Label4", "Prog/ellipsa"}, {"Label3", "Prog/inermo"},
            {"Label1", "Prog/epyura"},    {"Label2", "Prog/progib"},  {"Label6", "Prog/buckra"},
        };
        for (const auto& topic : topics) {
            fs::create_directories((tree.root() / topic.program).parent_path());
            fs::copy_file(START_RECORDER_PATH, tree.root() / topic.program);
        }
        // The target is relative to the link's own folder, so both spellings lead to one place.
        // The recorder still reports "Prog", since its paths come out with links resolved.
        fs::create_directory_symlink("Prog", tree.root() / "prog");

        ScriptedDesktop desktop;
        desktop.start_for_real = true;
        MenuScreen menu(tree.folder(), desktop.services());
        menu.show();
        for (const auto& topic : topics) {
            QTest::mouseClick(menu.findChild<QLabel*>(QLatin1String(topic.label)), Qt::LeftButton);
            QTest::mouseClick(menu.findChild<QPushButton*>(QStringLiteral("Command1")),
                              Qt::LeftButton);
            QVERIFY2(desktop.errors.isEmpty(), qPrintable(desktop.errors.join(QLatin1Char('\n'))));
            // The record is read by its bytes: the folder's name has no QString form.
            const fs::path record = tree.root() / (std::string(topic.program) + ".started");
            QTRY_VERIFY2_WITH_TIMEOUT(fs::exists(record), topic.program, 20000);
            std::ifstream in(record, std::ios::binary);
            const std::string text((std::istreambuf_iterator<char>(in)),
                                   std::istreambuf_iterator<char>());
            // Its own folder too, as the launcher finds its own: the bytes, not a decoded form.
            const std::string folder = (tree.root() / topic.program).parent_path().string();
            QCOMPARE(text, "arguments 0\nfolder " + folder + "\nown folder " + folder + "\n");
        }
    }

    void aProgramThatIsThereButCannotRunIsReportedAsSuch_data() {
        QTest::addColumn<bool>("executable");
        QTest::addColumn<QString>("reason");
        // The two rows differ in the execute bit alone: without it the file may not be run, with
        // it the system finds no program format in the text.
        QTest::newRow("no right to run") << false << QStringLiteral("нет права на выполнение");
        QTest::newRow("not a program") << true << QStringLiteral("система не смогла его запустить");
    }

    void aProgramThatIsThereButCannotRunIsReportedAsSuch() {
        QFETCH(bool, executable);
        QFETCH(QString, reason);
        TempTree tree("курс");
        tree.add_file("Prog/tq/tensiq", "not a program", executable);
        ScriptedDesktop desktop;
        desktop.start_for_real = true;
        MenuScreen menu(tree.folder(), desktop.services());
        menu.show();
        QTest::mouseClick(menu.findChild<QLabel*>(QStringLiteral("Label7")), Qt::LeftButton);
        QTest::mouseClick(menu.findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
        // No wait here: the failure has to be reported by the time the click returns.
        QCOMPARE(desktop.errors.size(), 1);
        const QString error = desktop.errors[0];
        QVERIFY2(
            error.startsWith(QStringLiteral("Ошибка !!!|Не удается запустить программу  ") +
                             QString::fromStdString((tree.root() / "Prog/tq/tensiq").string())),
            qPrintable(error));
        QVERIFY2(error.contains(reason), qPrintable(error));
        QVERIFY(menu.isEnabled());
    }
};

}  // namespace velmora::app

QTEST_MAIN(velmora::app::ProgramStartTest)
#include "program_start_test.moc"
