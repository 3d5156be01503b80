#include "menu_screen.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QWindow>

#include "about_screen.h"
#include "screen_fixture.h"
#include "temp_tree.h"
#include "topics.h"
#include "viewer_screen.h"
#include "wrapping_button.h"

namespace velmora::app {

using testing::ScriptedDesktop;
using testing::TempTree;

class MenuScreenTest : public QObject {
    Q_OBJECT

  private:
    static QPushButton* button(QWidget* menu, const char* name) {
        return menu->findChild<QPushButton*>(QLatin1String(name));
    }
    static QLabel* label(QWidget* menu, std::string_view name) {
        return menu->findChild<QLabel*>(QString::fromUtf8(name.data(), qsizetype(name.size())));
    }
    static bool shows_bar(QLabel* topic) {
        return topic->autoFillBackground() &&
               topic->palette().color(QPalette::Window) == QColor(0, 0, 255) &&
               topic->palette().color(QPalette::WindowText) ==
                   topic->palette().color(QPalette::HighlightedText);
    }
    static bool shows_plain(QLabel* topic) {
        return !topic->autoFillBackground() &&
               topic->palette().color(QPalette::WindowText) == QColor(0, 0, 255) &&
               topic->font().bold();
    }

  private slots:
    void topicButtonsAreDisabledUntilATopicIsChosen() {
        ScriptedDesktop desktop;
        MenuScreen menu("/nowhere", desktop.services());
        for (const char* name : {"Command1", "Command2", "Command3"}) {
            QVERIFY2(!button(&menu, name)->isEnabled(), name);
        }
        for (const char* name : {"Command4", "Command5"})
            QVERIFY2(button(&menu, name)->isEnabled(), name);

        menu.show();
        QTest::mouseClick(label(&menu, "Label3"), Qt::LeftButton);
        for (const char* name : {"Command1", "Command2", "Command3"}) {
            QVERIFY2(button(&menu, name)->isEnabled(), name);
        }
        QCOMPARE(menu.state().tema, 3u);
    }

    void theWindowIsNamedForWindowTools() {
        ScriptedDesktop desktop;
        MenuScreen menu("/nowhere", desktop.services());
        menu.show();
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        // The title (WM_NAME, _NET_WM_NAME) of the top-level window, not of a hidden one.
        QCOMPARE(menu.windowHandle()->title(), QStringLiteral("Сопротивление материалов"));
    }

    void choosingTopicsMovesTheBar_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("1 then 6") << "Label7"
                                  << "Label6";
        QTest::newRow("4 then 2") << "Label1"
                                  << "Label4";
        QTest::newRow("same twice") << "Label2"
                                    << "Label2";
    }

    void choosingTopicsMovesTheBar() {
        QFETCH(QString, first);
        QFETCH(QString, second);
        ScriptedDesktop desktop;
        MenuScreen menu("/nowhere", desktop.services());
        menu.show();
        QTest::mouseClick(menu.findChild<QLabel*>(first), Qt::LeftButton);
        QTest::mouseClick(menu.findChild<QLabel*>(second), Qt::LeftButton);

        for (const Topic& topic : topics()) {
            QLabel* shown = label(&menu, topic.label);
            QVERIFY(shown);
            if (shown->objectName() == second) {
                QVERIFY2(shows_bar(shown), qPrintable(shown->objectName()));
                QCOMPARE(menu.state().tema, topic.code);
                QCOMPARE(QString::fromStdString(menu.state().zagol), shown->text());
            } else {
                QVERIFY2(shows_plain(shown), qPrintable(shown->objectName()));
            }
        }
    }

    void theButtonCaptionsWrapOnlyBetweenWholeWords() {
        ScriptedDesktop desktop;
        MenuScreen menu("/nowhere", desktop.services());
        menu.show();
        const auto lines = [&](const char* name) {
            auto* shown = dynamic_cast<WrappingButton*>(button(&menu, name));
            return shown ? shown->caption_layout().lines : QStringList{QStringLiteral("?")};
        };
        QCOMPARE(lines("Command1"), QStringList{QStringLiteral("Начать")});
        QCOMPARE(lines("Command3"),
                 (QStringList{QStringLiteral("Пример"), QStringLiteral("выполнения...")}));
        // "О" never stands on a line of its own.
        QCOMPARE(lines("Command4"), QStringList{QStringLiteral("О программе...")});
        QCOMPARE(lines("Command5"), QStringList{QStringLiteral("Выход")});
        auto* about = dynamic_cast<WrappingButton*>(button(&menu, "Command4"));
        const WrappingButton::CaptionLayout layout = about->caption_layout();
        QVERIFY(QFontMetrics(layout.font).horizontalAdvance(layout.lines[0]) < about->width());
    }

    void exitAnsweredNoKeepsTheMenuAsItWas() {
        ScriptedDesktop desktop;
        QPointer<MenuScreen> menu = open_menu("/nowhere", desktop.services());
        QTest::mouseClick(label(menu, "Label1"), Qt::LeftButton);
        QTest::mouseClick(button(menu, "Command5"), Qt::LeftButton);
        QCOMPARE(desktop.questions, 1);
        QVERIFY(menu && menu->isVisible());
        QCOMPARE(menu->state().tema, 1u);
        QVERIFY(shows_bar(label(menu, "Label1")));
        QVERIFY(button(menu, "Command1")->isEnabled());

        desktop.answer_yes = true;
        QPointer<ViewerScreen> viewer = menu->viewer();
        QTest::mouseClick(button(menu, "Command5"), Qt::LeftButton);
        QCOMPARE(desktop.questions, 2);
        QTRY_VERIFY(!menu);  // closed and gone, and the viewer with it
        QVERIFY(!viewer);
    }

    void startReportsWhatIsMissingAndStaysUsable() {
        TempTree tree("курс 1");
        ScriptedDesktop desktop;
        MenuScreen menu(tree.folder(), desktop.services());
        menu.show();
        QTest::mouseClick(label(&menu, "Label7"), Qt::LeftButton);
        QTest::mouseClick(button(&menu, "Command1"), Qt::LeftButton);
        QCOMPARE(desktop.errors,
                 QStringList{QString::fromStdString("Ошибка !!!|Проверьте наличие файла  " +
                                                    tree.folder() + "/Prog/tq/tensiq")});
        QVERIFY(desktop.started.empty());
        QVERIFY(menu.state().probel);

        tree.add_file("Prog/tq/tensiq", "", true);
        QTest::mouseClick(button(&menu, "Command1"), Qt::LeftButton);
        QCOMPARE(desktop.errors.size(), 1);
        QCOMPARE(desktop.started.size(), std::size_t{1});
        QCOMPARE(desktop.started[0].program, tree.root() / "Prog/tq/tensiq");
    }

    void aBasicTopicNamesTheProgramToInstallAndRunsInTheOneThatIs() {
        TempTree tree("курс");
        tree.add_file("Prog/qmplot.bas");
        ScriptedDesktop desktop;
        MenuScreen menu(tree.folder(), desktop.services());
        menu.show();
        QTest::mouseClick(label(&menu, "Label1"), Qt::LeftButton);
        QTest::mouseClick(button(&menu, "Command1"), Qt::LeftButton);
        QCOMPARE(desktop.errors.size(), 1);
        QVERIFY2(desktop.errors[0].startsWith(
                     QStringLiteral("Ошибка !!!|Проверьте наличие файла  dosbox\n")),
                 qPrintable(desktop.errors[0]));
        QVERIFY(desktop.errors[0].contains(QStringLiteral("python3-pcbasic")));
        QVERIFY(desktop.started.empty());

        desktop.installed << QStringLiteral("pcbasic");
        QTest::mouseClick(button(&menu, "Command1"), Qt::LeftButton);
        QCOMPARE(desktop.errors.size(), 1);
        QCOMPARE(desktop.started.size(), std::size_t{1});
        QCOMPARE(desktop.started[0].program, std::filesystem::path("/usr/bin/pcbasic"));
        QCOMPARE(desktop.started[0].arguments.front(), (tree.root() / "Prog/qmplot.bas").string());
    }

    void aboutIsModalAndMadeAfreshAfterClosing() {
        ScriptedDesktop desktop;
        MenuScreen menu("/nowhere", desktop.services());
        menu.show();
        QPointer<AboutScreen> first = menu.about();
        QVERIFY(first && !first->isVisible());  // made at start-up, hidden

        QTest::mouseClick(button(&menu, "Command4"), Qt::LeftButton);
        QVERIFY(first->isVisible());
        QCOMPARE(first->windowModality(), Qt::ApplicationModal);
        auto* document = first->findChild<QTextBrowser*>(QStringLiteral("Document1"));
        QVERIFY(document && document->isReadOnly());
        const QString text = document->toPlainText();
        QVERIFY(text.contains(QStringLiteral(
            "по изучению курсов  «Сопротивление материалов», «Прикладная механика», «Механика».")));
        QVERIFY(text.contains(QStringLiteral("для своей контрольной работы.")));
        QVERIFY(text.contains(QStringLiteral("«Построение эпюр при изгибе балки».")));
        QVERIFY(text.indexOf(QStringLiteral("Вашему")) < text.indexOf(QStringLiteral("Весь")));
        QVERIFY(text.indexOf(QStringLiteral("Весь")) < text.indexOf(QStringLiteral("Студенты")));

        QTest::mouseClick(first->findChild<QPushButton*>(QStringLiteral("Command1")),
                          Qt::LeftButton);
        QTRY_VERIFY(!first);
        QVERIFY(!menu.about());

        QTest::mouseClick(button(&menu, "Command4"), Qt::LeftButton);
        QVERIFY(menu.about() && menu.about()->isVisible());
        menu.about()->close();
    }
};

}  // namespace velmora::app

QTEST_MAIN(velmora::app::MenuScreenTest)
#include "menu_screen_test.moc"
