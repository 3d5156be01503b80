#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <filesystem>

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
        TempTree tree("Курс 1 \"a\";b");
        fs::create_directories(tree.root() / "Prog/tq");
        const fs::path tensiq = tree.root() / "Prog/tq/tensiq";
        fs::copy_file(START_RECORDER_PATH, tensiq);

        ScriptedDesktop desktop;
        desktop.start_for_real = true;
        MenuScreen menu(tree.folder(), desktop.services());
        menu.show();
        QTest::mouseClick(menu.findChild<QLabel*>(QStringLiteral("Label7")), Qt::LeftButton);
        QTest::mouseClick(menu.findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
        QVERIFY2(desktop.errors.isEmpty(), qPrintable(desktop.errors.join(QLatin1Char('\n'))));

        QFile record(QString::fromStdString((tree.root() / "Prog/tq/started").string()));
        QTRY_VERIFY_WITH_TIMEOUT(record.exists(), 20000);
        QVERIFY(record.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(record.readAll());
        QCOMPARE(text, QStringLiteral("arguments 0\nfolder ") +
                           QString::fromStdString((tree.root() / "Prog/tq").string()) +
                           QLatin1Char('\n'));
    }

    void aProgramThatIsThereButCannotRunIsReportedAsSuch_data() {
        QTest::addColumn<bool>("executable");
        QTest::addColumn<QString>("reason");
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
