// Form1 driven as a student drives it: the surname with Enter, the five
// formulas through Edit and Ok, then a profile change.
#include "form1.h"

#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QtTest>
#include <functional>
#include <memory>

#include "course_data.h"
#include "course_fixture.h"
#include "row_caption.h"

using buckra::app::Form1;

// QtTest runs each private slot as a test, with init() before it and cleanup() after it, so a test
// starts at the surname prompt with a fresh course folder and a fresh Form1. Tests find widgets by
// object name through child(), act on them with simulated keys and clicks, and compare both the
// widgets and the state behind them in exercise(). Messages sent to show_error are gathered in
// errors_, so that a test can ask for an exact message or for none.
class Form1Test : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        folder_ = std::make_unique<buckra::testing::CourseFolder>();
        folder_->write_standard(buckra::testing::codes_line({}));  // two I-beam groups everywhere
        auto data = buckra::load_course_data(folder_->path());
        // A failed QVERIFY returns from init(), so the std::get below isn't reached when loading
        // gave an error instead of data.
        QVERIFY(std::holds_alternative<buckra::CourseData>(data));
        // Draws for P = 900, L = 4, mu = 1.
        auto draws = std::make_shared<std::vector<double>>(std::vector<double>{0.6, 0.1, 0.6});
        // The list and the position are held by shared_ptr, so copies of the lambda go on with one
        // common sequence instead of each starting anew. After the third draw the index wraps:
        // 0.6, 0.1, 0.6, then 0.6 again.
        auto next = std::make_shared<std::size_t>(0);
        form_ = std::make_unique<Form1>(
            std::get<buckra::CourseData>(std::move(data)),
            [draws, next] { return (*draws)[(*next)++ % 3]; }, QSize(1280, 1024));
        // Collecting the messages keeps the test running without anyone to answer them and lets it
        // check their text.
        form_->show_error = [this](const QString& message) { errors_ << message; };
        form_->show();
        // The simulated keys, clicks and focus changes that follow need a window that the platform
        // has really put up.
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    }

    void cleanup() {
        // The form goes before the folder, because it still reads from the folder after it has
        // been built, as the missing picture test shows. The messages are cleared too, since the
        // same test object serves the next test.
        form_.reset();
        folder_.reset();
        errors_.clear();
    }

    void emptySurnameKeepsThePrompt() {
        QTest::keyClick(child<QLineEdit>("Text1"), Qt::Key_Return);
        // Comparing the whole list shows that there was exactly this one message, not merely that
        // it was among others.
        QCOMPARE(errors_, QStringList{"Введите фамилию!!!"});
        QVERIFY(child<QLineEdit>("Text1")->isVisible());
        QVERIFY(!child<QGroupBox>("Frame1")->isVisible());
    }

    void fromThePromptThroughEditOkToTheResultLine() {
        auto* text1 = child<QLineEdit>("Text1");
        type(text1, "ИВАНОВ");
        QTest::keyClick(text1, Qt::Key_Return);
        QVERIFY(child<QGroupBox>("Frame1")->isVisible());
        QVERIFY(!text1->isVisible());
        // The load of 900 is what the draws set up in init() lead to. The two spaces before the
        // number belong to the expected text.
        QCOMPARE(child<QLabel>("Label10")->text(), "Нагрузка P =  900 кН");
        QCOMPARE(child<QLabel>("Label5")->text(), "На схеме нужно выделить две группы двутавров");
        QVERIFY(!child<QLabel>("Picture1")->pixmap().isNull());
        QVERIFY(!child<QComboBox>("Combo2_0")->isVisible());
        QCOMPARE(child<QComboBox>("Combo1_0")->currentText(), "12");

        const char* formulas[] = {"h(0)/2", "h(1)/2", "f(0)+f(1)", "j1(0)+j1(1)",
                                  "j2(0)+j2(1)+f(0)*(b(0)/2)^2+f(1)*(b(1)/2)^2"};
        // One button per row does both jobs: the first click opens the box and turns the caption
        // to "Ok", the second takes the formula, hides the box and brings "Edit" back.
        for (int row = 0; row < 5; ++row) {
            const QString n = QString::number(row);
            auto* button = child<QPushButton>("Command8_" + n);
            auto* box = child<QLineEdit>("Text4_" + n);
            QTest::mouseClick(button, Qt::LeftButton);
            QVERIFY(box->isVisible());
            QCOMPARE(button->text(), "Ok");
            // While one row is open another can't be started. The next row is taken as the sample,
            // and for row 4 the index wraps: (4 + 1) % 5 = 0.
            QVERIFY(!child<QPushButton>("Command8_" + QString::number((row + 1) % 5))->isEnabled());
            QTest::keyClicks(box, formulas[row]);
            QTest::mouseClick(button, Qt::LeftButton);
            QVERIFY(!box->isVisible());
            QCOMPARE(button->text(), "Edit");
            // The result line must stay hidden after rows 0 to 3 and appear with the fifth
            // formula, when the set is complete.
            QCOMPARE(child<QLabel>("Label8")->isVisible(), row == 4);
        }
        QVERIFY(errors_.isEmpty());
        // Right after the fifth "Ok" the caption holds the formula alone; its value comes back
        // only with the change of profile below.
        QCOMPARE(child<QLabel>("Label4_0")->text(), "C=h(0)/2");
        QCOMPARE(child<QLabel>("Label8")->text(), "Ошибка расчета  282.7%");

        // The I-beam 14 in group 1 brings the values back beside the formulas.
        QTest::keyClick(child<QComboBox>("Combo1_0"), Qt::Key_Down);
        QCOMPARE(child<QComboBox>("Combo1_0")->currentText(), "14");
        // The value follows the new profile: 7 from h(0)/2 means that h(0) is now 14. Row 2 is
        // checked as well, so a change in group 1 is seen to reach a formula that uses both
        // groups.
        QCOMPARE(child<QLabel>("Label4_0")->text(), "C=h(0)/2 = 7");
        QCOMPARE(child<QLabel>("Label4_2")->text(), "F=f(0)+f(1) = 32.1");
        QVERIFY(child<QLabel>("Label8")->text().startsWith("Ошибка расчета "));
        QVERIFY(errors_.isEmpty());
    }

    // A formula longer than its label is elided with "…", keeps its value in
    // sight, fits the label, and is shown whole with the value as a tooltip.
    void longFormulaElidedWithItsValueAsTooltip() {
        auto* text1 = child<QLineEdit>("Text1");
        type(text1, "ИВАНОВ");
        QTest::keyClick(text1, Qt::Key_Return);
        // The last formula is the usual one with a term multiplied by 0 added at its end. That
        // makes it too long for its label without changing its value.
        const char* formulas[] = {
            "h(0)/2", "h(1)/2", "f(0)+f(1)", "j1(0)+j1(1)",
            "j2(0)+j2(1)+f(0)*(b(0)/2)^2+f(1)*(b(1)/2)^2+0*(j1(0)+j1(1)+j2(0)+j2(1))"};
        for (int row = 0; row < 5; ++row) {
            auto* button = child<QPushButton>("Command8_" + QString::number(row));
            QTest::mouseClick(button, Qt::LeftButton);
            QTest::keyClicks(child<QLineEdit>("Text4_" + QString::number(row)), formulas[row]);
            QTest::mouseClick(button, Qt::LeftButton);
        }
        QTest::keyClick(child<QComboBox>("Combo1_0"), Qt::Key_Down);  // values come back
        QVERIFY(errors_.isEmpty());
        // The suffix is taken from the core's own state, so the test needs no fixed number and
        // looks only at how the label shows it.
        const buckra::FormulaRow& state = form_->exercise().form().rows[4];
        // An empty suffix would let the endsWith checks below pass without any value in sight, so
        // this has to be settled first.
        QVERIFY(!state.value_suffix.empty());
        const QLabel* row = child<QLabel>("Label4_4");
        const QString suffix = QString::fromStdString(state.value_suffix);
        // The dots must stand directly before the suffix: the cut falls on the tail of the
        // formula, never on the value.
        QVERIFY2(row->text().endsWith(QStringLiteral("…") + suffix), qPrintable(row->text()));
        QVERIFY(row->text().startsWith("I2=j2(0)+j2(1)"));
        QCOMPARE(row->toolTip(), QString::fromStdString(state.label4.caption));
        QVERIFY(row->toolTip().endsWith(suffix));
        // The text is measured in the label's own font, since a count of characters says nothing
        // sure about pixels. On failure both widths are printed.
        QVERIFY2(row->fontMetrics().horizontalAdvance(row->text()) <= row->width(),
                 qPrintable(QString::number(row->fontMetrics().horizontalAdvance(row->text())) +
                            " > " + QString::number(row->width())));
        // A short row has no tooltip.
        QCOMPARE(child<QLabel>("Label4_0")->toolTip(), QString());
    }

    // Formulas may hold "<" and ">", which a label could take for markup:
    // every caption must show exactly the characters of its text.
    void captionsShowTheirTextAsTyped() {
        auto* text1 = child<QLineEdit>("Text1");
        type(text1, "ИВАНОВ");
        QTest::keyClick(text1, Qt::Key_Return);
        // Whether the comparison gives True (-1) or False (0), the factor 0 makes the term zero,
        // so the odd characters don't change what F stands for.
        const QString formula = "f(0)+0*(1<i >0)";
        QTest::mouseClick(child<QPushButton>("Command8_2"), Qt::LeftButton);
        QTest::keyClicks(child<QLineEdit>("Text4_2"), formula);
        QTest::mouseClick(child<QPushButton>("Command8_2"), Qt::LeftButton);
        QVERIFY(errors_.isEmpty());
        const QLabel* row = child<QLabel>("Label4_2");
        // This alone isn't enough: QLabel::text() gives back the string that was set even when the
        // label draws it as markup. The width check below tells the two apart.
        QCOMPARE(row->text(), "F=" + formula);
        // Taken as markup, "<i >0)" would vanish into an italic tag and the
        // caption would need less room than its characters.
        QVERIFY(row->sizeHint().width() >= row->fontMetrics().horizontalAdvance(row->text()));
    }

    void stripBoxesFilterAndTidyOnLeaving() {
        restart_with_strips();
        // The letter has the code 199 in Windows-1251. It leads to the variant for which
        // restart_with_strips() wrote strips, so another surname here could open a scheme without
        // these boxes.
        type(child<QLineEdit>("Text1"), "З");  // code 199: variant 7
        QTest::keyClick(child<QLineEdit>("Text1"), Qt::Key_Return);
        QCOMPARE(child<QLabel>("Label6_0")->text(), "Высота");
        QVERIFY(!child<QComboBox>("Combo1_0")->isVisible());

        auto* height = child<QLineEdit>("Text2_0");
        QVERIFY(height->isVisible());
        height->setFocus();
        height->selectAll();
        // The refused "x" never stays in the box, while the zeros are kept as long as the student
        // is typing: "0x07" becomes "007".
        QTest::keyClicks(height, "0x07");
        QCOMPARE(height->text(), "007");
        // Leaving the box is what tidies the number, so "007" turns into "7" only now. The tidying
        // must not disturb the move of the focus to the next box.
        QTest::keyClick(height, Qt::Key_Tab);
        QCOMPARE(height->text(), "7");
        QVERIFY(child<QLineEdit>("Text3_0")->hasFocus());
        QVERIFY(errors_.isEmpty());
    }

    // The caret stays where the student puts it, also inside the text: the
    // box's bound used to be set after the caret and sent it to the end.
    void stripBoxKeepsTheCaretInsideTheText() {
        restart_with_strips();
        type(child<QLineEdit>("Text1"), "З");
        QTest::keyClick(child<QLineEdit>("Text1"), Qt::Key_Return);
        auto* height = child<QLineEdit>("Text2_0");
        height->setFocus();
        height->selectAll();
        QTest::keyClicks(height, "12");
        // Home and Right put the caret between "1" and "2". Typing "5" gives "152" with the caret
        // at 2, and "6" then gives "1562" with the caret at 3. A caret thrown to the end after the
        // "5" would give "1526" instead.
        QTest::keyClick(height, Qt::Key_Home);
        QTest::keyClick(height, Qt::Key_Right);
        QTest::keyClicks(height, "5");
        QCOMPARE(height->text(), "152");
        QCOMPARE(height->cursorPosition(), 2);
        QTest::keyClicks(height, "6");
        QCOMPARE(height->text(), "1562");
        QCOMPARE(height->cursorPosition(), 3);
        // A refused character in the middle goes, and the caret stays before it stood.
        QTest::keyClicks(height, "x");
        QCOMPARE(height->text(), "1562");
        QCOMPARE(height->cursorPosition(), 3);
        // The core must hold the same text as the box, because it is the core's copy that the
        // exercise works with.
        QCOMPARE(form_->exercise().form().groups[0].text2.text, "1562");
        QVERIFY(errors_.isEmpty());
    }

    // Whatever the clipboard holds, pasting leaves every box up and within its
    // bound, and the core holds what the box shows.
    void pastingAnythingKeepsEveryBoxWithinItsBound() {
        restart_with_strips();
        auto* text1 = child<QLineEdit>("Text1");
        paste_every_kind(text1, QString(buckra::kSurnameLength, '7'));
        // The last paste left the box full of sevens. Selecting them makes the typed letter
        // replace them, so that the surname is "З" alone and the variant with strips comes up.
        text1->selectAll();
        type(text1, "З");
        QTest::keyClick(text1, Qt::Key_Return);
        QVERIFY(child<QGroupBox>("Frame1")->isVisible());

        for (const char* name : {"Text2_0", "Text3_0"}) {
            auto* strip = child<QLineEdit>(name);
            paste_every_kind(strip, QString(buckra::kStripBoxLength, '7'));
        }
        // The helper has compared the box itself with its bound; these two lines check that the
        // core received the cut text of five sevens and not the whole megabyte.
        QCOMPARE(form_->exercise().form().groups[0].text2.text, "77777");
        QCOMPARE(form_->exercise().form().groups[0].text3.text, "77777");

        QTest::mouseClick(child<QPushButton>("Command8_0"), Qt::LeftButton);
        auto* formula = child<QLineEdit>("Text4_0");
        QVERIFY(formula->isVisible());
        paste_every_kind(formula, QString(buckra::kFormulaLength, '7'));
        QCOMPARE(form_->exercise().form().rows[0].text4.text,
                 std::string(buckra::kFormulaLength, '7'));
        // A row of sevens is an ordinary number to the engine, so "Ok" accepts it and closes the
        // box even at full length.
        QTest::mouseClick(child<QPushButton>("Command8_0"), Qt::LeftButton);
        QVERIFY(!formula->isVisible());
        // The caption holds it all; the label shows the head and the whole on hovering.
        const QString whole = "C=" + QString(buckra::kFormulaLength, '7');
        QCOMPARE(QString::fromStdString(form_->exercise().form().rows[0].label4.caption), whole);
        // The label's text is kRowLabelCharacters long in all: two characters for "C=", one for
        // the dots, which leaves kRowLabelCharacters - 3 sevens.
        QCOMPARE(child<QLabel>("Label4_0")->text(),
                 "C=" + QString(buckra::kRowLabelCharacters - 3, '7') + QStringLiteral("…"));
        QCOMPARE(child<QLabel>("Label4_0")->toolTip(), whole);
        QVERIFY(form_->isVisible());
    }

    // Every entry of a list is shown whole, "0.65" and "12.5" included.
    void listsShowTheirWidestEntryWhole() {
        using namespace buckra::testing;
        // The standard data is replaced by lines that bring in the wide entries. The thickness is
        // written as ".65" in the file but must be listed as "0.65".
        folder_->write("data.txt", kChannelLine + "\n" + kIBeamLine + "\n" + kAngleLine +
                                       "10,.65,12.82,122.1,2.68,12.5,.8,19.69,294.4,3.36,\n");
        folder_->write("zadania_buckra/n.txt", codes_line({{7, "22"}}));
        auto data = buckra::load_course_data(folder_->path());
        QVERIFY(std::holds_alternative<buckra::CourseData>(data));
        // This form takes the place of the one from init(), which was built from the earlier data,
        // so the hook for messages has to be set again.
        form_ = std::make_unique<Form1>(
            std::get<buckra::CourseData>(std::move(data)), [] { return 0.5; }, QSize(1280, 1024));
        form_->show_error = [this](const QString& message) { errors_ << message; };
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
        type(child<QLineEdit>("Text1"), "З");
        QTest::keyClick(child<QLineEdit>("Text1"), Qt::Key_Return);

        auto* size = child<QComboBox>("Combo1_0");
        auto* thickness = child<QComboBox>("Combo2_0");
        // The right edge of the first list is the measure for both: a list that needs more room
        // must not move its right side.
        const int right_edge = size->geometry().right();
        QCOMPARE(size->itemText(size->count() - 1), "12.5");
        size->setCurrentIndex(size->count() - 2);
        // setCurrentIndex() doesn't send activated(), which Qt keeps for a choice made by the
        // user, so the test sends it itself to have the thicknesses filled in.
        emit size->activated(size->count() - 2);
        QCOMPARE(thickness->currentText(), "0.65");
        // As wide as the style needs around the widest entry.
        for (QComboBox* list : {size, thickness}) {
            int widest = 0;
            for (int k = 0; k < list->count(); ++k) {
                widest = std::max(widest, list->fontMetrics().horizontalAdvance(list->itemText(k)));
            }
            QStyleOptionComboBox option;
            option.initFrom(list);
            option.editable = false;
            option.frame = true;
            // The style is asked how wide a box must be around that text, with its frame and
            // arrow. A fixed margin would hold for one style only.
            const QSize needed = list->style()->sizeFromContents(
                QStyle::CT_ComboBox, &option, QSize(widest, list->fontMetrics().height()), list);
            QVERIFY2(list->width() >= needed.width(), qPrintable(QString::number(needed.width())));
            QCOMPARE(list->geometry().right(), right_edge);
        }
        QVERIFY(errors_.isEmpty());
    }

    void exitClosesTheWindow() {
        // Starting from -1 tells a signal that never came apart from one that brought 0.
        int code = -1;
        connect(form_.get(), &Form1::closed, this, [&code](int c) { code = c; });
        QTest::mouseClick(child<QPushButton>("Command10"), Qt::LeftButton);
        QVERIFY(!form_->isVisible());
        QCOMPARE(code, 0);
    }

    void missingPictureStopsTheProgram() {
        // The data has already been loaded by init(), so the loss of the picture comes to light
        // only when the surname is accepted and the scheme is to be shown.
        folder_->remove("zadania_buckra/16.gif");
        int code = -1;
        connect(form_.get(), &Form1::closed, this, [&code](int c) { code = c; });
        type(child<QLineEdit>("Text1"), "ИВАНОВ");
        QTest::keyClick(child<QLineEdit>("Text1"), Qt::Key_Return);
        QCOMPARE(errors_.size(), 1);
        QVERIFY(errors_[0].contains("16.gif: файл не найден или не читается."));
        // The run ends with 1 here, unlike the 0 of an ordinary exit, and with a single message
        // that names the file.
        QCOMPARE(code, 1);
    }

  private:
    // A run whose variant 7 has strips in group 0 (surname "З").
    void restart_with_strips() {
        // Only variant 7 gets a code of its own. The form is then built anew, because the one from
        // init() has already taken in the standard codes.
        folder_->write("zadania_buckra/n.txt", buckra::testing::codes_line({{7, "13"}}));
        auto data = buckra::load_course_data(folder_->path());
        form_ = std::make_unique<Form1>(
            std::get<buckra::CourseData>(std::move(data)), [] { return 0.5; }, QSize(1280, 1024));
        form_->show_error = [this](const QString& message) { errors_ << message; };
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    }

    // Pastes with Ctrl+V and Shift+Insert over the whole text: nothing, rich
    // text alone, rich text with its plain form, an image, then a megabyte of
    // sevens, which must leave `full` (the box's bound of sevens).
    void paste_every_kind(QLineEdit* box, const QString& full) {
        QClipboard* clipboard = QGuiApplication::clipboard();
        // std::function gives the lambdas, each of a different type, one common type for the
        // array. The order matters: the long run of sevens comes last, so that the box can be
        // compared with full at the end.
        const std::function<void()> contents[] = {
            [clipboard] { clipboard->clear(); },
            [clipboard] {
                auto* rich = new QMimeData;
                rich->setHtml("<b>1</b><img src=x>");
                // The clipboard takes ownership of the QMimeData, so it must not be deleted here,
                // and each round needs a new one.
                clipboard->setMimeData(rich);
            },
            [clipboard] {
                auto* rich = new QMimeData;
                rich->setHtml("<i>12</i>");
                rich->setText("12");
                clipboard->setMimeData(rich);
            },
            [clipboard] {
                QImage image(16, 16, QImage::Format_RGB32);
                image.fill(Qt::red);
                clipboard->setImage(image);
            },
            [clipboard] { clipboard->setText(QString(1024 * 1024, '7')); },
        };
        box->setFocus();
        for (const auto& set_clipboard : contents) {
            set_clipboard();
            // Both paste shortcuts are tried with each content, so that neither gets round the
            // bound or the filter.
            for (const auto& [key, modifier] : {std::pair{Qt::Key_V, Qt::ControlModifier},
                                                std::pair{Qt::Key_Insert, Qt::ShiftModifier}}) {
                // Selecting all makes a paste replace what earlier rounds left; otherwise a box
                // already full would have no room and the paste would test nothing.
                box->selectAll();
                QTest::keyClick(box, key, modifier);
                QVERIFY(box->text().size() <= box->maxLength());
                // A "<" would show that the source of the rich text had got into the box as
                // characters.
                QVERIFY(!box->text().contains('<'));
            }
        }
        QCOMPARE(box->text(), full);
        QVERIFY(errors_.isEmpty());
    }

    // Types text key by key; QTest::keyClicks takes Latin-1 only.
    static void type(QWidget* widget, const QString& text) {
        for (const QChar c : text) {
            // The character travels as the text of the event, with no key code, which is how
            // Cyrillic letters can be sent.
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }

    template <typename Widget>
    Widget* child(const QString& name) {
        // findChild() also finds hidden widgets, which the visibility checks rely on. It gives
        // null for a wrong name or type, and qFatal then stops the run with the name instead of
        // letting the test use a null pointer.
        auto* widget = form_->findChild<Widget*>(name);
        if (!widget) qFatal("no widget %s", qPrintable(name));
        return widget;
    }

    // Members are destroyed in reverse order, so the form would go before its folder even without
    // cleanup().
    std::unique_ptr<buckra::testing::CourseFolder> folder_;
    std::unique_ptr<Form1> form_;
    QStringList errors_;
};

QTEST_MAIN(Form1Test)
#include "form1_test.moc"
