/*
 * Opens the page viewer from a real menu by mouse clicks and checks page size, scroll offset,
 * button captions, painted colours and error labels. Most tests share one tree of generated pages,
 * made once before the first test, and go through open(); tests that need other files build a tree
 * and a menu of their own. The pages are striped in bands of known colours, so a pixel on the
 * screen tells which page row is shown. Decoding may go on after a page opens, so tests that
 * depend on its end poll decoded() first.
 */
#include "viewer_screen.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <map>
#include <string>
#include <tuple>
#include <utility>

#include "caption_frame.h"
#include "gif_writer.h"
#include "menu_screen.h"
#include "page_picture.h"
#include "page_shelf.h"
#include "pages.h"
#include "qt_text.h"
#include "screen_fixture.h"
#include "temp_tree.h"
#include "topics.h"

namespace velmora::app {

using testing::ScriptedDesktop;
using testing::TempTree;

// A launcher folder with the pages of topic 5 (2000 px theory, 600 px example), a
// 10000 px theory page for topic 4, a 300 px example page for topic 3, for topic 6 a
// theory file that is no picture, for topic 1 a 60,000 px example page and for topic 2
// a 2000 px example page cut off after about half its rows.
class ViewerScreenTest : public QObject {
    Q_OBJECT

  private:
    // Shared by the tests that use open(), so they must leave its files as they are: several rely
    // on one page being absent and others on exact heights.
    std::unique_ptr<TempTree> tree_;

    // The page file of a topic, from the launcher's list of pages.
    static std::string page(unsigned tema, bool teoria) {
        // The result is dereferenced unchecked, so tema must be a number page_file knows. It is
        // the number in the topic's label, not the one in its caption: tema 2 is Label2, captioned
        // "5.".
        return std::string(*page_file(tema, teoria));
    }

    static QPushButton* button(QWidget* parent, const char* name) {
        return parent->findChild<QPushButton*>(QLatin1String(name));
    }

    // Writes down the caption a widget has each time it is painted.
    class PaintedCaptions : public QObject {
      public:
        explicit PaintedCaptions(QPushButton* button) : button_(button) {
            button->installEventFilter(this);
        }
        QStringList captions;

      protected:
        // Reads the text when the paint event arrives, before the button handles it, which catches
        // captions that are replaced before the click returns. Returning false lets the button
        // paint as usual.
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (watched == button_ && event->type() == QEvent::Paint) {
                captions << button_->text();
            }
            return false;
        }

      private:
        QPushButton* button_;
    };

    // Only the menu is owned here. The other pointers are found through it, so they must not be
    // used once the menu is gone.
    struct Opened {
        std::unique_ptr<MenuScreen> menu;
        ViewerScreen* viewer;
        QWidget* picture;
        QScrollBar* scroll;
    };

    // Clicks the topic's label first, because the mode button opens whichever topic is selected:
    // "Command2" opens the theory page and "Command3" the example. The viewer's parts are looked
    // up by object name after it has opened.
    Opened open(const char* topic, const char* mode_button) {
        Opened opened{std::make_unique<MenuScreen>(tree_->folder(), ScriptedDesktop{}.services()),
                      nullptr, nullptr, nullptr};
        opened.menu->resize(1024, 768);  // the menu fills the screen, and the viewer it
        opened.menu->show();
        QTest::mouseClick(opened.menu->findChild<QLabel*>(QLatin1String(topic)), Qt::LeftButton);
        QTest::mouseClick(button(opened.menu.get(), mode_button), Qt::LeftButton);
        opened.viewer = opened.menu->viewer();
        opened.picture = opened.viewer->findChild<QWidget*>(QStringLiteral("Picture1"));
        opened.scroll = opened.viewer->findChild<QScrollBar*>(QStringLiteral("VScroll1"));
        return opened;
    }

  private slots:
    // Qt Test calls this once before the first test. Topic 1 gets an example page but no theory
    // page, which is the missing page that several tests open through Label7.
    void initTestCase() {
        tree_ = std::make_unique<TempTree>("курс");
        const auto pict = tree_->root() / "pict";
        std::filesystem::create_directories(pict);
        QVERIFY(testing::write_banded_gif((pict / page(2, true)).string(), 737, 2000));
        QVERIFY(testing::write_banded_gif((pict / page(2, false)).string(), 737, 600));
        QVERIFY(testing::write_banded_gif((pict / page(1, true)).string(), 737, 10000));
        QVERIFY(testing::write_banded_gif((pict / page(3, false)).string(), 737, 300));
        tree_->add_file("pict/" + page(6, true), "not a picture");
        QVERIFY(testing::write_banded_gif((pict / page(7, false)).string(), 737, 60000));
        const auto cut = pict / page(4, false);
        QVERIFY(testing::write_banded_gif(cut.string(), 737, 2000));
        // Half the bytes is not an exact number of rows, so the test of this page asks
        // rows_ready() how far the decoder came.
        std::filesystem::resize_file(cut, std::filesystem::file_size(cut) / 2);
    }

    // The colour shown at a row of the visible area, in the middle of the page's width.
    static QColor shown_at(Opened& o, int area_row) {
        // Grabs the visible area and not the picture, so the scroll offset counts: with the
        // picture at y -1500, area row 0 shows page row 1500.
        QWidget* area = o.viewer->findChild<QWidget*>(QStringLiteral("Frame2"));
        return area->grab().toImage().pixelColor(368, area_row);
    }
    // The order of the colours must match the bands write_banded_gif draws, and band_at_row must
    // stay within 0 to 3.
    static QColor band_colour(int page_row) {
        const QColor colours[] = {Qt::white, Qt::black, Qt::red, Qt::blue};
        return colours[testing::band_at_row(page_row)];
    }
    // True once decoding has ended, whether the page is complete or cut short. A viewer without a
    // page gives false, so polling this for a missing page would run into the timeout.
    static bool decoded(Opened& o) {
        return o.viewer->page() && o.viewer->page()->state() != DecodeState::decoding;
    }
    // Runs after the last test, so the tree outlives every menu that open() made on it.
    void cleanupTestCase() { tree_.reset(); }

    void switchesBetweenTheoryAndExampleFromTheTop() {
        Opened o = open("Label2", "Command2");
        QVERIFY(o.viewer->isVisible());
        QCOMPARE(
            dynamic_cast<CaptionFrame*>(o.viewer->findChild<QWidget*>(QStringLiteral("Frame1")))
                ->caption(),
            QStringLiteral("5. Построение изогнутой оси балки."));
        QVERIFY(o.viewer->findChild<QWidget*>(QStringLiteral("Frame1"))->isVisible());
        QVERIFY(button(o.viewer, "Command1")->isVisible());
        QCOMPARE(o.picture->size(), QSize(737, 2000));
        QCOMPARE(button(o.viewer, "Command2")->text(), QStringLiteral("К практике"));
        // The visible area is 500 px high and the bar has 5 units to a pixel: 2000 - 500 leaves
        // 1500 px to scroll, which makes 7500 units.
        QCOMPARE(o.scroll->maximum(), 7500);

        o.scroll->setValue(7500);  // the last 500 px in view
        QCOMPARE(o.picture->y(), -1500);

        QTest::mouseClick(button(o.viewer, "Command2"), Qt::LeftButton);
        // The viewer's button changes the menu's state too, so both agree on which page is chosen.
        QVERIFY(!o.menu->state().teoria);
        QCOMPARE(o.picture->size(), QSize(737, 600));
        QCOMPARE(button(o.viewer, "Command2")->text(), QStringLiteral("К теории"));
        // 600 - 500 leaves 100 px, times 5 is 500. The old value of 7500 would lie beyond this
        // range, and the new page has to start at 0 anyway.
        QCOMPARE(o.scroll->maximum(), 500);
        QCOMPARE(o.scroll->value(), 0);
        QCOMPARE(o.picture->y(), 0);

        o.scroll->setValue(500);
        QCOMPARE(o.picture->y(), -100);
        QTest::mouseClick(button(o.viewer, "Command2"), Qt::LeftButton);
        QCOMPARE(o.picture->size(), QSize(737, 2000));
        QCOMPARE(o.scroll->value(), 0);
        QCOMPARE(o.picture->y(), 0);
    }

    void switchingShowsTheWaitCaptionWhileThePageLoads() {
        // Loading a tall page takes a moment: the button says so on the screen before
        // the page is decoded, not only in its text.
        Opened o = open("Label2", "Command2");
        // A window that is not yet exposed gets no paint events, and the filter would then record
        // nothing.
        QVERIFY(QTest::qWaitForWindowExposed(o.viewer));
        QPushButton* switch_button = button(o.viewer, "Command2");
        PaintedCaptions painted(switch_button);
        QTest::mouseClick(switch_button, Qt::LeftButton);
        // By now the button already has its final caption, so only the recorded paints can show
        // that the wait caption reached the screen.
        QCOMPARE(switch_button->text(), QStringLiteral("К теории"));
        QVERIFY2(painted.captions.contains(QStringLiteral("Подождите...")),
                 qPrintable(painted.captions.join(QLatin1Char('|'))));
    }

    void closingReturnsToTheMenuAndReopeningStartsAtTheTop() {
        Opened o = open("Label2", "Command3");
        QCOMPARE(o.picture->size(), QSize(737, 600));
        // Over the menu, nothing of the menu can be reached, not even by Tab.
        QPushButton* example = o.menu->findChild<QPushButton*>(QStringLiteral("Command3"));
        // The viewer lies in the menu's own window, not in one of its own, so the menu's controls
        // have to be hidden to keep the focus from reaching them.
        QCOMPARE(example->window(), o.viewer->window());
        QVERIFY(!example->isVisible());
        // 300 units is 60 px down, so the zero expected after reopening has to come from a reset
        // and not from a page that was never moved.
        o.scroll->setValue(300);
        QTest::mouseClick(button(o.viewer, "Command1"), Qt::LeftButton);
        QVERIFY(!o.viewer->isVisible());
        QVERIFY(o.menu->isVisible());
        QVERIFY(example->isVisible());
        QCOMPARE(o.menu->focusWidget(), example);  // the button that opened it
        QCOMPARE(o.menu->state().tema, 2u);

        // No topic is clicked again: the selection checked above survived the closing, and the
        // mode button alone reopens the page.
        QTest::mouseClick(button(o.menu.get(), "Command3"), Qt::LeftButton);
        QVERIFY(o.viewer->isVisible());
        QCOMPARE(o.scroll->value(), 0);
        QCOMPARE(o.picture->y(), 0);
    }

    void thePageKeysAndTheWheelScrollThePage() {
        Opened o = open("Label2", "Command2");
        QTest::keyClick(o.viewer, Qt::Key_End);
        QCOMPARE(o.picture->y(), -1500);
        QTest::keyClick(o.viewer, Qt::Key_PageUp);  // 8000 units back: held at the top
        QCOMPARE(o.picture->y(), 0);
        QTest::keyClick(o.viewer, Qt::Key_Down);  // one arrow step, 20 px
        QCOMPARE(o.picture->y(), -20);

        // An angle of -120 is one notch of a common wheel, turned towards the user. The check
        // below asks only for movement further down than the arrow key's 20 px, not for an exact
        // distance.
        QWheelEvent turn(QPointF(300, 300), o.viewer->mapToGlobal(QPointF(300, 300)), QPoint(),
                         QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(o.viewer, &turn);
        QVERIFY(o.picture->y() < -20);
    }

    // Two pages times six keys make twelve rows. Label7 has no theory page, and the example page
    // of Label3 is 300 px high in a 500 px area.
    void thePageKeysLeaveAPageThatCannotScrollInPlace_data() {
        QTest::addColumn<QString>("topic");
        QTest::addColumn<QString>("mode_button");
        QTest::addColumn<int>("key");
        // A missing page and a page shorter than the visible area: nothing to scroll.
        for (const auto& [topic, mode_button, page] :
             {std::tuple{"Label7", "Command2", "missing"}, {"Label3", "Command3", "short"}}) {
            for (const auto& [key, name] : {std::pair{Qt::Key_Up, "up"},
                                            {Qt::Key_Down, "down"},
                                            {Qt::Key_PageUp, "page up"},
                                            {Qt::Key_PageDown, "page down"},
                                            {Qt::Key_Home, "home"},
                                            {Qt::Key_End, "end"}}) {
                QTest::addRow("%s, %s", page, name)
                    << QString::fromLatin1(topic) << QString::fromLatin1(mode_button) << int(key);
            }
        }
    }

    void thePageKeysLeaveAPageThatCannotScrollInPlace() {
        QFETCH(QString, topic);
        QFETCH(QString, mode_button);
        QFETCH(int, key);
        Opened o = open(qPrintable(topic), qPrintable(mode_button));
        QCOMPARE(o.scroll->maximum(), 0);
        // Sent to the viewer itself, with no control in between.
        QTest::keyClick(o.viewer, Qt::Key(key));
        // The same key reaching the viewer through its focused button.
        QTest::keyClick(button(o.viewer, "Command1"), Qt::Key(key));
        // An unclamped step would show here: End or Page Down could push the short page up, and Up
        // could pull it below the top edge.
        QCOMPARE(o.scroll->value(), 0);
        QCOMPARE(o.picture->y(), 0);
        QVERIFY(o.viewer->isVisible());
    }

    void thePageKeysScrollWhicheverControlHasTheFocus_data() {
        QTest::addColumn<QString>("control");
        QTest::newRow("Закрыть") << "Command1";
        QTest::newRow("К практике") << "Command2";
        QTest::newRow("scroll bar") << "VScroll1";
    }

    // Buttons use the arrow keys to move the focus and a scroll bar moves itself by them, so each
    // control could swallow a key or have it counted twice. The exact offsets rule out both: two
    // presses of Down give 40 px, not 20 or 80.
    void thePageKeysScrollWhicheverControlHasTheFocus() {
        QFETCH(QString, control);
        Opened o = open("Label2", "Command2");
        QWidget* focused = o.viewer->findChild<QWidget*>(control);
        QVERIFY(focused);
        focused->setFocus();
        QTest::keyClick(focused, Qt::Key_Down);  // one arrow step: 20 px
        QCOMPARE(o.picture->y(), -20);
        QTest::keyClick(focused, Qt::Key_Down);
        QCOMPARE(o.picture->y(), -40);
        QTest::keyClick(focused, Qt::Key_Up);
        QCOMPARE(o.picture->y(), -20);
        QTest::keyClick(focused, Qt::Key_PageDown);
        QCOMPARE(o.picture->y(), -1500);  // 1600 px held at the end
        QTest::keyClick(focused, Qt::Key_Home);
        QCOMPARE(o.picture->y(), 0);
        QTest::keyClick(focused, Qt::Key_End);
        QCOMPARE(o.picture->y(), -1500);
        QTest::keyClick(focused, Qt::Key_PageUp);
        QCOMPARE(o.picture->y(), 0);
        QVERIFY(o.viewer->isVisible());
    }

    void aPageOfSixtyThousandRowsScrollsToItsBottom() {
        Opened o = open("Label7", "Command3");
        QCOMPARE(o.picture->size(), QSize(737, 60000));
        // At 5 units to a pixel the 59500 hidden rows would need 297500 units. The range is held
        // at 32767, so here one unit stands for about 1.8 px and the last one must still reach
        // -59500.
        QCOMPARE(o.scroll->maximum(), 32767);
        // Compared without polling, so the first rows have to be decoded by the time open()
        // returns, while the rest may still be on its way.
        QCOMPARE(shown_at(o, 5), band_colour(5));  // the top is there at once
        o.scroll->setValue(o.scroll->maximum());
        QCOMPARE(o.picture->y(), -59500);
        QTRY_VERIFY(decoded(o));
        QCOMPARE(o.viewer->page()->state(), DecodeState::complete);
        // The first, a middle and the last row of the visible area, which are page rows 59500,
        // 59750 and 59999.
        for (int row : {0, 250, 499}) {
            QCOMPARE(shown_at(o, row), band_colour(59500 + row));
        }
    }

    void switchingBackShowsTheKeptPage() {
        Opened o = open("Label7", "Command3");
        const PagePicture* example = o.viewer->page();
        QTest::mouseClick(button(o.viewer, "Command2"),
                          Qt::LeftButton);  // the theory page is missing
        // A missing page leaves page() null, but the example page must be kept meanwhile.
        QVERIFY(!o.viewer->page());
        QTest::mouseClick(button(o.viewer, "Command2"), Qt::LeftButton);
        // The same pointer means that the decoded page was kept and not loaded a second time.
        QCOMPARE(o.viewer->page(), example);
        QCOMPARE(o.picture->size(), QSize(737, 60000));
    }

    void aPageCutShortShowsWhatWasReadAndTheNoticeBelowIt() {
        Opened o = open("Label4", "Command3");
        QTRY_VERIFY(decoded(o));
        const PagePicture* page = o.viewer->page();
        QCOMPARE(page->state(), DecodeState::cut_short);
        const int read = page->rows_ready();
        // More than 500 rows are needed to fill the visible area and leave something to scroll.
        // Fewer than 2000 proves that the cut took effect.
        QVERIFY2(read > 500 && read < 2000, qPrintable(QString::number(read)));
        // Polled, as the picture may take its final height only after the page's state has
        // changed. The unread rows are dropped and the notice follows directly on the last row
        // read.
        QTRY_COMPARE(o.picture->height(), read + kCutShortNoticeHeight);
        // At the end of the range the notice is the last thing in view.
        o.scroll->setValue(o.scroll->maximum());
        QCOMPARE(o.picture->y() + o.picture->height(), 500);
        // With the picture's lower edge at 500, its y is 500 - read - kCutShortNoticeHeight.
        // Taking that from this area row gives page row read - 20, which is 20 rows above the
        // notice.
        QCOMPARE(shown_at(o, 500 - kCutShortNoticeHeight - 20), band_colour(read - 20));
        // The grab starts at row read, below the page's own rows, so a red band cannot pass for
        // the reddish lettering looked for here.
        const QImage notice = o.picture->grab(QRect(0, read, 737, kCutShortNoticeHeight)).toImage();
        bool lettered = false;
        for (int y = 0; y < notice.height() && !lettered; ++y) {
            for (int x = 0; x < notice.width() && !lettered; ++x) {
                lettered =
                    notice.pixelColor(x, y).red() > 100 && notice.pixelColor(x, y).green() < 80;
            }
        }
        QVERIFY2(lettered, "the notice is drawn below the rows read");
        QVERIFY(button(o.viewer, "Command1")->isVisible());
    }

    void anInterlacedPageIsShownWholeAndAsFarAsItCameWhenCutShort() {
        // Uses its own tree, because the shared one must go on lacking this theory page.
        for (const bool cut : {false, true}) {
            TempTree tree("курс");
            const auto file = tree.root() / "pict" / page(7, true);
            std::filesystem::create_directories(file.parent_path());
            QVERIFY(testing::write_banded_gif(file.string(), 737, 3000, 10, true));
            // Three fifths of the file: the first passes, over the whole height, came.
            if (cut) std::filesystem::resize_file(file, std::filesystem::file_size(file) * 3 / 5);
            Opened o{std::make_unique<MenuScreen>(tree.folder(), ScriptedDesktop{}.services()),
                     nullptr, nullptr, nullptr};
            o.menu->resize(1024, 768);
            o.menu->show();
            QTest::mouseClick(o.menu->findChild<QLabel*>(QStringLiteral("Label7")), Qt::LeftButton);
            QTest::mouseClick(button(o.menu.get(), "Command2"), Qt::LeftButton);
            o.viewer = o.menu->viewer();
            o.picture = o.viewer->findChild<QWidget*>(QStringLiteral("Picture1"));
            QTRY_VERIFY(decoded(o));
            QCOMPARE(o.viewer->page()->state(),
                     cut ? DecodeState::cut_short : DecodeState::complete);
            // An interlaced GIF stores every eighth row first and fills the gaps in later passes,
            // so a cut file still covers the full 3000 rows. The notice goes below all of them,
            // unlike the page cut from the top down.
            QTRY_COMPARE(o.picture->height(), cut ? 3000 + kCutShortNoticeHeight : 3000);
            // Rows whose blocks lie in one band that is not the page's white.
            for (const int row : {113, 312, 457}) {
                const QColor shown = shown_at(o, row);
                if (!cut) {
                    QCOMPARE(shown, band_colour(row));
                    continue;
                }
                // Each row shows itself or a row above it in its block of eight.
                bool from_its_block = false;
                // Clearing the low three bits gives the first row of the block: 113 gives 112, so
                // rows 112 and 113 are allowed, while 312 starts its own block and must show
                // itself.
                for (int above = row & ~7; above <= row; ++above) {
                    from_its_block |= shown == band_colour(above);
                }
                QVERIFY2(from_its_block, qPrintable(QString::number(row)));
            }
        }
    }

    void aPageFileOverTheBoundIsNotReadAndTheMessageNamesTheBound() {
        TempTree tree("курс");
        const auto file = tree.add_file("pict/" + page(1, false), "GIF89a");
        // One byte over the bound is the smallest size that has to be refused.
        std::filesystem::resize_file(file, kPageFileBound + 1);  // sparse: nothing is written
        MenuScreen menu(tree.folder(), ScriptedDesktop{}.services());
        menu.show();
        QTest::mouseClick(menu.findChild<QLabel*>(QStringLiteral("Label1")), Qt::LeftButton);
        QTest::mouseClick(button(&menu, "Command3"), Qt::LeftButton);
        bool reported = false;
        // The message is looked for among all the labels, by its text. Only a visible one counts,
        // since a hidden label tells the user nothing.
        for (QLabel* label : menu.viewer()->findChildren<QLabel*>()) {
            const QString text = label->text();
            reported |= label->isVisible() &&
                        text.startsWith(QStringLiteral("Не удается открыть страницу  ") +
                                        QString::fromStdString(file.string())) &&
                        text.contains(QString::number(kPageFileBound));
        }
        QVERIFY(reported);
        QVERIFY(!menu.viewer()->page());
    }

    void aPageTallerThanTheRangeStillScrollsToItsBottom() {
        Opened o = open("Label1", "Command2");
        QCOMPARE(o.picture->height(), 10000);
        // 9500 hidden rows times 5 would be 47500 units, so the range is held at 32767 and the
        // bar's last unit has to stand for the last row.
        QCOMPARE(o.scroll->maximum(), 32767);
        o.scroll->setValue(o.scroll->maximum());
        QCOMPARE(o.picture->y(), -9500);
        // The page's lower edge meets the lower edge of the visible area.
        QCOMPARE(o.picture->y() + o.picture->height(), 500);
    }

    void everyPageOpensFromAFolderWhoseNameIsNotUtf8() {
        // "Курс" in Windows-1251, as a Windows archive unpacks it: not valid UTF-8.
        TempTree tree("\xCA\xF3\xF0\xF1");
        const auto pict = tree.root() / "pict";
        std::filesystem::create_directories(pict);
        int height = 600;
        std::map<std::string, int> heights;  // each page a height of its own, to tell them apart
        for (const Topic& topic : topics()) {
            for (const bool teoria : {true, false}) {
                const std::string name(*page_file(topic.code, teoria));
                // Topics may share a page file. It keeps the height it was first given, as writing
                // it again would break the check for the earlier topic.
                if (heights.contains(name)) continue;
                heights[name] = height;
                QVERIFY(testing::write_banded_gif((pict / name).string(), 737, height));
                height += 10;
            }
        }
        MenuScreen menu(tree.folder(), ScriptedDesktop{}.services());
        menu.resize(1024, 768);
        menu.show();
        for (const Topic& topic : topics()) {
            QTest::mouseClick(menu.findChild<QLabel*>(host::qt_text(topic.label)), Qt::LeftButton);
            QTest::mouseClick(button(&menu, "Command2"), Qt::LeftButton);
            // The viewer opens on theory, and the click at the end of each turn switches the page:
            // the first turn checks theory, the second the example. The second click leads back to
            // theory before the viewer is closed.
            for (const bool teoria : {true, false}) {
                QWidget* picture = menu.viewer()->findChild<QWidget*>(QStringLiteral("Picture1"));
                const std::string name(*page_file(topic.code, teoria));
                QVERIFY2(picture->isVisible(), name.c_str());
                QCOMPARE(picture->height(), heights[name]);
                QTest::mouseClick(button(menu.viewer(), "Command2"), Qt::LeftButton);
            }
            QTest::mouseClick(button(menu.viewer(), "Command1"), Qt::LeftButton);
        }
    }

    void aMissingPageInAFolderWhoseNameIsNotUtf8NamesTheFolderReadably() {
        TempTree tree("\xCA\xF3\xF0\xF1");
        MenuScreen menu(tree.folder(), ScriptedDesktop{}.services());
        menu.show();
        QTest::mouseClick(menu.findChild<QLabel*>(QStringLiteral("Label7")), Qt::LeftButton);
        QTest::mouseClick(button(&menu, "Command2"), Qt::LeftButton);
        // Only the parent is decoded this way. The tree's own name is not valid UTF-8 and would
        // lose its letters, so the expected text spells it out as it should read.
        const QString folder = QString::fromStdString(tree.root().parent_path().string());
        bool reported = false;
        for (QLabel* label : menu.viewer()->findChildren<QLabel*>()) {
            reported |= label->isVisible() &&
                        label->text() == QStringLiteral("Не удается открыть страницу  ") + folder +
                                             QStringLiteral("/Курс/pict/") +
                                             host::qt_text(page(7, true));
        }
        QVERIFY(reported);
    }

    void aMissingOrBrokenPageIsReportedAndTheViewerStaysClosable_data() {
        QTest::addColumn<QString>("topic");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("reason");
        // An empty reason means that the message must end with the file's path, because the whole
        // text is compared. For a broken page the reason follows on a line of its own.
        QTest::newRow("missing") << "Label7"
                                 << "/pict/" + host::qt_text(page(7, true)) << QString();
        QTest::newRow("not a picture") << "Label6"
                                       << "/pict/" + host::qt_text(page(6, true))
                                       << QStringLiteral("\nФайл не в формате GIF.");
    }

    void aMissingOrBrokenPageIsReportedAndTheViewerStaysClosable() {
        QFETCH(QString, topic);
        QFETCH(QString, page);
        QFETCH(QString, reason);
        Opened o = open(qPrintable(topic), "Command2");
        // The picture is hidden, so nothing of a page shows beside the message.
        QVERIFY(!o.picture->isVisible());
        bool reported = false;
        for (QLabel* label : o.viewer->findChildren<QLabel*>()) {
            reported |= label->isVisible() &&
                        label->text() == QStringLiteral("Не удается открыть страницу  ") +
                                             QString::fromStdString(tree_->folder()) + page +
                                             reason;
        }
        QVERIFY(reported);
        QCOMPARE(o.scroll->maximum(), 0);
        // The switch button keeps offering the other page even though this one failed, and closing
        // must work as well.
        QCOMPARE(button(o.viewer, "Command2")->text(), QStringLiteral("К практике"));
        QTest::mouseClick(button(o.viewer, "Command1"), Qt::LeftButton);
        QVERIFY(!o.viewer->isVisible());
    }
};

}  // namespace velmora::app

QTEST_MAIN(velmora::app::ViewerScreenTest)
#include "viewer_screen_test.moc"
