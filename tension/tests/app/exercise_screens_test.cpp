#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>
#include <array>

#include "application_setup.h"
#include "tensiq_app.h"

using tensiq::app::TensiqApp;

namespace {

template <typename Widget>
Widget* control(QWidget& screen, const char* name) {
    auto* found = screen.findChild<Widget*>(QString::fromLatin1(name));
    if (found == nullptr) {
        qFatal("no control %s on %s", name, qPrintable(screen.objectName()));
    }
    return found;
}

QString box_text(QWidget& screen, const char* name) {
    if (auto* line = screen.findChild<QLineEdit*>(QString::fromLatin1(name))) {
        return line->text();
    }
    return control<QPlainTextEdit>(screen, name)->toPlainText();
}

void click(QWidget& screen, const char* button) {
    QTest::mouseClick(control<QPushButton>(screen, button), Qt::LeftButton);
}

// Key presses carrying the characters, Cyrillic ones included.
void type_text(QWidget* widget, const QString& text) {
    for (const QChar character : text) {
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(character),
                            Qt::NoModifier);
    }
}

// Types into the input field and presses Enter, as the student does.
void type_and_enter(TensiqApp& app, const QString& text) {
    QPlainTextEdit* input = app.exercise_window().input_field();
    input->setFocus();
    type_text(input, text);
    QTest::keyClick(input, Qt::Key_Return);
}

// Which of the three screens are up, as "rules exercise confirm" flags.
QString visible_screens(TensiqApp& app) {
    return QStringLiteral("%1%2%3")
        .arg(app.rules_screen().isVisible() ? 'R' : '-')
        .arg(app.exercise_window().isVisible() ? 'E' : '-')
        .arg(app.exit_confirmation().isVisible() ? 'C' : '-');
}

const QString kQuestion2 =
    QStringLiteral("ВОПРОС №2: Укажите правый предел измерения x1 на первом участке");

}  // namespace

class ScreensTest : public QObject {
    Q_OBJECT
  private slots:
    void surnameToQuestionTwoAndBackFromTheExitQuestion();
    void leavingFromTheRulesAsksNothing();
    void yesEndsTheProgram();
    void fifthWrongAnswerEndsTheProgramWhenTheBoxIsClosed();
    void picturesAreDrawnWithSharpOnePixelLines();
    void closingThroughTheWindowSystem_data();
    void closingThroughTheWindowSystem();
    void controlsSitWhereTheDesignPlacesThem_data();
    void controlsSitWhereTheDesignPlacesThem();
    void confirmationButtonsSitSideBySideInItsFrame();
    void enterOnTheExitConfirmationKeepsTheRun();
    void questionNumberCaptionFitsItsPlace();
    void pastingTakesPlainTextUpToTheBound_data();
    void pastingTakesPlainTextUpToTheBound();
    void aNullClipboardPayloadPastesNothing();
    void typingStopsAtTheBound();
    void designFontsAreTheLiberationFaces();
};

void ScreensTest::surnameToQuestionTwoAndBackFromTheExitQuestion() {
    TensiqApp app;
    app.start();
    QCOMPARE(visible_screens(app), QStringLiteral("R--"));
    QCOMPARE(control<QLabel>(app.rules_screen(), "Label1")->text(),
             QStringLiteral("ВАС ПРИВЕТСТВУЕТ ПРОГРАММА-ТЕСТ!"));

    click(app.rules_screen(), "Command1");
    QCOMPARE(visible_screens(app), QStringLiteral("-E-"));
    QWidget& form1 = app.exercise_window();
    const QString prompt = QStringLiteral(
        "Для выбора расчетной схемы введите БОЛЬШИМИ РУССКИМИ БУКВАМИ вашу фамилию в поле для "
        "ввода.");
    QCOMPARE(box_text(form1, "Text9"), prompt);
    QVERIFY(control<QPushButton>(form1, "Command3")->isVisible());
    QVERIFY(!control<QPushButton>(form1, "Command2")->isVisible());
    QVERIFY(!control<QLabel>(form1, "Label32")->isVisible());
    QVERIFY(!control<QLineEdit>(form1, "Text11")->isVisible());
    // Only the empty data panel: nothing at the support yet.
    QCOMPARE(control<tensiq::app::SchemePicture>(form1, "Pic1")->image().pixelColor(615, 75),
             QColor(Qt::white));

    // Out and back before the surname: the prompt is still there.
    click(form1, "Command1");
    QCOMPARE(visible_screens(app), QStringLiteral("--C"));
    click(app.exit_confirmation(), "Command2");
    QCOMPARE(visible_screens(app), QStringLiteral("-E-"));
    QCOMPARE(box_text(form1, "Text9"), prompt);

    // A refused surname stays in the field; the corrected one picks the scheme.
    type_and_enter(app, QStringLiteral("карандаш"));
    QCOMPARE(box_text(form1, "Text9"), QStringLiteral("Фамилия введена неправильно"));
    QCOMPARE(app.exercise_window().input_field()->toPlainText(), QStringLiteral("карандаш"));
    app.exercise_window().input_field()->clear();
    type_text(app.exercise_window().input_field(), QStringLiteral("КАРАНДАШ"));
    click(form1, "Command3");

    QVERIFY(
        box_text(form1, "Text9").startsWith(QStringLiteral("Поставьте курсор в поле для ввода.")));
    QCOMPARE(box_text(form1, "Text10"), QStringLiteral("КАРАНДАШ"));
    QVERIFY(!control<QPushButton>(form1, "Command3")->isVisible());
    QVERIFY(control<QPushButton>(form1, "Command2")->isVisible());
    QVERIFY(control<QLineEdit>(form1, "Text11")->isVisible());
    QCOMPARE(box_text(form1, "Text11"), QStringLiteral("1"));
    QVERIFY(app.exercise_window().input_field()->toPlainText().isEmpty());

    // The drawing is on the picture: the support's hatching at the fixed end and
    // the free end's force arrow, in black on white.
    auto* picture = control<tensiq::app::SchemePicture>(form1, "Pic1");
    QCOMPARE(picture->image().pixelColor(615, 75), QColor(Qt::black));
    QCOMPARE(picture->image().pixelColor(130, 75), QColor(Qt::black));
    QCOMPARE(picture->image().pixelColor(400, 20), QColor(Qt::white));

    type_and_enter(app, QStringLiteral("0"));
    QCOMPARE(box_text(form1, "Text11"), QStringLiteral("2"));
    QCOMPARE(box_text(form1, "Text9"), kQuestion2);
    QCOMPARE(box_text(form1, "Text12"), QStringLiteral("Правильно"));
    type_and_enter(app, QStringLiteral("0.7"));
    QCOMPARE(box_text(form1, "Text5"), QStringLiteral("1"));
    QCOMPARE(box_text(form1, "Text12"), QStringLiteral("Неправильно. Введите ещё раз"));
    type_text(app.exercise_window().input_field(), QStringLiteral("0.5"));
    const QImage drawing = picture->image().copy();

    click(form1, "Command1");
    QCOMPARE(visible_screens(app), QStringLiteral("--C"));
    QCOMPARE(control<QLabel>(app.exit_confirmation(), "Label1")->text(),
             QStringLiteral("Вы действительно хотите покинуть программу-тест ?"));
    click(app.exit_confirmation(), "Command2");
    QCOMPARE(visible_screens(app), QStringLiteral("-E-"));

    // Everything as it was left, the typed answer included; Enter still submits it.
    QCOMPARE(box_text(form1, "Text9"), kQuestion2);
    QCOMPARE(box_text(form1, "Text11"), QStringLiteral("2"));
    QCOMPARE(box_text(form1, "Text5"), QStringLiteral("1"));
    QCOMPARE(box_text(form1, "Text10"), QStringLiteral("КАРАНДАШ"));
    QCOMPARE(app.exercise_window().input_field()->toPlainText(), QStringLiteral("0.5"));
    QCOMPARE(picture->image(), drawing);
    type_and_enter(app, QString());
    QCOMPARE(box_text(form1, "Text11"), QStringLiteral("3"));
    QCOMPARE(box_text(form1, "Text5"), QStringLiteral("0"));

    // The equation goes into the results table, where it can be copied but not changed.
    type_and_enter(app, QStringLiteral("-P1-q1*x1"));
    QCOMPARE(box_text(form1, "Text11"), QStringLiteral("4"));
    auto* equation = control<QLineEdit>(form1, "Text14");
    QCOMPARE(equation->text(), QStringLiteral("-P1-q1*x1"));
    QCOMPARE(equation->toolTip(), QStringLiteral("-P1-q1*x1"));  // the whole formula at a glance
    QVERIFY(equation->isReadOnly());
    equation->setFocus();
    QTest::keyClick(equation, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(equation, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(equation, Qt::Key_X);
    QCOMPARE(equation->text(), QStringLiteral("-P1-q1*x1"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("-P1-q1*x1"));
}

void ScreensTest::leavingFromTheRulesAsksNothing() {
    TensiqApp app;
    QSignalSpy ended(&app, &TensiqApp::ended);
    app.start();
    click(app.rules_screen(), "Command2");
    QCOMPARE(ended.count(), 1);
    QVERIFY(!app.exit_confirmation().isVisible());
}

void ScreensTest::yesEndsTheProgram() {
    TensiqApp app;
    QSignalSpy ended(&app, &TensiqApp::ended);
    app.start();
    click(app.rules_screen(), "Command1");
    click(app.exercise_window(), "Command1");
    QCOMPARE(ended.count(), 0);
    click(app.exit_confirmation(), "Command1");
    QCOMPARE(ended.count(), 1);
}

void ScreensTest::fifthWrongAnswerEndsTheProgramWhenTheBoxIsClosed() {
    TensiqApp app;
    QSignalSpy ended(&app, &TensiqApp::ended);
    app.start();
    click(app.rules_screen(), "Command1");
    type_and_enter(app, QStringLiteral("Б"));
    for (int i = 0; i < 4; ++i) {
        type_and_enter(app, QStringLiteral("1"));
    }
    QCOMPARE(box_text(app.exercise_window(), "Text5"), QStringLiteral("4"));
    QCOMPARE(ended.count(), 0);

    QString count_while_open;
    QString message;
    QTimer::singleShot(0, this, [&] {
        count_while_open = box_text(app.exercise_window(), "Text5");
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            message = box->text();
            box->accept();
        }
    });
    type_and_enter(app, QStringLiteral("1"));
    QCOMPARE(message, QStringLiteral("В ЭТОТ РАЗ ТЕСТ ДЛЯ ВАС ОКОНЧЕН."));
    QCOMPARE(count_while_open, QStringLiteral("5"));
    QCOMPARE(ended.count(), 1);
}

// The pictures hold only pure black and white where lines are drawn: one pixel
// wide and without antialiasing; the diagram's fixed lines are two pixels wide.
void ScreensTest::picturesAreDrawnWithSharpOnePixelLines() {
    QWidget parent;
    tensiq::app::SchemePicture picture(&parent);
    // КАРАНДАШ: the joints lie at 180 and 377.
    const tensiq::BarScheme scheme{-12, 25, 20, -32, -28, -10, 0.5f, 1.5f, 1.8f};
    picture.show_scheme({"12", "25", "20", "32", "28", "10", "0.5", "1.5", "1.8"}, {}, scheme);
    const QImage& bar = picture.image();
    const QList<int> extension_lines = {115, 180, 377, 615};
    for (int x = 115; x <= 615; ++x) {
        QCOMPARE(bar.pixelColor(x, 160), QColor(Qt::black));  // the dimension line
        if (!extension_lines.contains(x)) {
            QCOMPARE(bar.pixelColor(x, 159), QColor(Qt::white));
            QCOMPARE(bar.pixelColor(x, 161), QColor(Qt::white));
        }
    }
    QCOMPARE(bar.pixelColor(180, 169), QColor(Qt::black));  // the extension line at the joint
    QCOMPARE(bar.pixelColor(181, 169), QColor(Qt::white));
    QCOMPARE(bar.pixelColor(179, 169), QColor(Qt::white));

    tensiq::app::ForceDiagramPicture diagram(&parent);
    QCOMPARE(diagram.size(), QSize(489, 129));
    // Segment 1 of Б: 10 at the free end (59 px down), -6 at the border.
    diagram.show_diagram({tensiq::DiagramSegment{10, -6}, std::nullopt, std::nullopt});
    const QImage& lines = diagram.image();
    int black_in_column = 0;
    for (int y = 0; y < lines.height(); ++y) {
        const QColor colour = lines.pixelColor(20, y);  // the line is at 60 there
        QVERIFY(colour == QColor(Qt::black) || colour == QColor(Qt::white));
        black_in_column += colour == QColor(Qt::black) ? 1 : 0;
    }
    QCOMPARE(black_in_column, 2 + 1);  // the axis and the segment's line
    QCOMPARE(lines.pixelColor(0, 59), QColor(Qt::black));
    QCOMPARE(lines.pixelColor(400, 20), QColor(Qt::white));  // segment 3 is not drawn yet
}

// A close request from the window system does what the screen's own way out does.
void ScreensTest::closingThroughTheWindowSystem_data() {
    QTest::addColumn<int>("screen");  // 0 rules, 1 exercise, 2 confirmation
    QTest::addColumn<QString>("visible_after");
    QTest::addColumn<int>("ends");
    QTest::newRow("rules: like ВЫХОД") << 0 << QStringLiteral("R--") << 1;
    QTest::newRow("exercise: like Выход") << 1 << QStringLiteral("--C") << 0;
    QTest::newRow("confirmation: like Нет") << 2 << QStringLiteral("-E-") << 0;
}

void ScreensTest::closingThroughTheWindowSystem() {
    QFETCH(int, screen);
    QFETCH(QString, visible_after);
    QFETCH(int, ends);
    TensiqApp app;
    QSignalSpy ended(&app, &TensiqApp::ended);
    app.start();
    QWidget* target = &app.rules_screen();
    if (screen >= 1) {
        click(app.rules_screen(), "Command1");
        target = &app.exercise_window();
    }
    if (screen == 2) {
        click(app.exercise_window(), "Command1");
        target = &app.exit_confirmation();
    }
    target->close();
    QCOMPARE(ended.count(), ends);
    if (ends == 0) {
        QCOMPARE(visible_screens(app), visible_after);
    }
}

// Places in pixels of the design area (the results table's twips divided by 15);
// a size of 0 means the design leaves it open.
void ScreensTest::controlsSitWhereTheDesignPlacesThem_data() {
    QTest::addColumn<int>("screen");  // 0 rules, 1 exercise, 2 confirmation
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    const auto row = [](int screen, const char* name, QRect place) {
        QTest::addRow("%d %s", screen, name) << screen << QString::fromLatin1(name) << place;
    };
    row(0, "Frame1", {8, 64, 778, 538});
    row(0, "Command1", {16, 552, 0, 0});
    row(0, "Command2", {688, 552, 0, 0});
    row(2, "Frame1", {224, 312, 314, 146});

    row(1, "Text9", {0, 8, 777, 41});
    row(1, "Label34", {0, 56, 0, 0});
    row(1, "Label21", {136, 56, 0, 0});
    row(1, "Text8", {0, 72, 657, 41});
    row(1, "Command3", {664, 72, 97, 41});
    row(1, "Command2", {664, 72, 97, 41});
    row(1, "Pic1", {8, 120, 785, 195});
    // Right of the fixed end's hatching, which reaches x = 633 (see the drawing test).
    row(1, "Label32", {636, 160, 0, 0});
    row(1, "Text11", {712, 160, 0, 0});
    row(1, "Text10", {8, 288, 137, 24});
    row(1, "Line1", {0, 320, 0, 0});
    row(1, "Line2", {680, 320, 0, 0});
    row(1, "Label20", {688, 320, 0, 0});
    row(1, "Text5", {728, 360, 0, 0});
    row(1, "Text13", {688, 400, 0, 0});
    row(1, "Text12", {688, 424, 0, 0});
    row(1, "Command1", {688, 544, 97, 41});

    row(1, "Text38", {56, 320, 0, 0});
    row(1, "Text39", {216, 320, 0, 0});
    row(1, "Text40", {384, 320, 0, 0});
    row(1, "Text41", {0, 344, 0, 0});
    row(1, "Text42", {0, 368, 0, 0});
    row(1, "Text43", {0, 392, 0, 0});
    row(1, "Text14", {56, 344, 0, 0});
    row(1, "Text15", {56, 368, 0, 0});
    row(1, "Text16", {56, 392, 0, 0});
    row(1, "Text29", {56, 416, 0, 0});
    row(1, "Text19", {216, 344, 0, 0});
    row(1, "Text20", {216, 368, 0, 0});
    row(1, "Text21", {216, 392, 0, 0});
    row(1, "Text31", {216, 416, 0, 0});
    row(1, "Text24", {384, 344, 0, 0});
    row(1, "Text25", {384, 368, 0, 0});
    row(1, "Text26", {384, 392, 0, 0});
    row(1, "Text33", {384, 416, 0, 0});
    row(1, "Label36", {552, 344, 0, 0});
    row(1, "Text17", {600, 344, 0, 0});
    row(1, "Label37", {552, 368, 0, 0});
    row(1, "Text18", {600, 368, 0, 0});
    row(1, "Label39", {552, 392, 0, 0});
    row(1, "Text22", {600, 392, 0, 0});
    row(1, "Label38", {552, 416, 0, 0});
    row(1, "Text23", {600, 416, 0, 0});
    row(1, "Label45", {552, 440, 0, 0});
    row(1, "Text27", {600, 440, 0, 0});
    row(1, "Label46", {552, 464, 0, 0});
    row(1, "Text28", {600, 464, 0, 0});
    row(1, "Text45", {0, 440, 0, 0});
    row(1, "Pic2", {56, 440, 489, 129});
    row(1, "Text440", {32, 496, 0, 0});
    row(1, "Text44", {544, 496, 0, 0});
    row(1, "Text46", {0, 576, 0, 0});
    row(1, "Text50", {232, 576, 0, 0});
}

void ScreensTest::controlsSitWhereTheDesignPlacesThem() {
    QFETCH(int, screen);
    QFETCH(QString, name);
    QFETCH(QRect, place);
    TensiqApp app;
    std::array<tensiq::app::FormWindow*, 3> screens = {&app.rules_screen(), &app.exercise_window(),
                                                       &app.exit_confirmation()};
    tensiq::app::FormWindow* form = screens[static_cast<std::size_t>(screen)];
    auto* widget = form->design()->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
    QVERIFY2(widget != nullptr, qPrintable(name));
    QCOMPARE(widget->pos(), place.topLeft());
    if (place.width() > 0) {
        QCOMPARE(widget->size(), place.size());
    }
}

// "Да" at the left and "Нет" at the right, both inside the frame.
void ScreensTest::confirmationButtonsSitSideBySideInItsFrame() {
    TensiqApp app;
    QWidget& form3 = app.exit_confirmation();
    const QRect frame = control<QWidget>(form3, "Frame1")->geometry();
    const QRect yes = control<QPushButton>(form3, "Command1")->geometry();
    const QRect no = control<QPushButton>(form3, "Command2")->geometry();
    QCOMPARE(control<QPushButton>(form3, "Command1")->text(), QStringLiteral("Да"));
    QCOMPARE(control<QPushButton>(form3, "Command2")->text(), QStringLiteral("Нет"));
    QVERIFY(frame.contains(yes) && frame.contains(no));
    QVERIFY(yes.right() < no.left());
    QCOMPARE(yes.top(), no.top());
}

// A stray Enter after "Выход" must not end the run: "Нет" has the focus and is
// the screen's default.
void ScreensTest::enterOnTheExitConfirmationKeepsTheRun() {
    TensiqApp app;
    QSignalSpy ended(&app, &TensiqApp::ended);
    app.start();
    click(app.rules_screen(), "Command1");
    type_and_enter(app, QStringLiteral("Б"));
    type_and_enter(app, QStringLiteral("0"));
    for (const bool on_the_focus : {true, false}) {
        click(app.exercise_window(), "Command1");
        QCOMPARE(visible_screens(app), QStringLiteral("--C"));
        QWidget* focus = app.exit_confirmation().focusWidget();
        QCOMPARE(focus, control<QPushButton>(app.exit_confirmation(), "Command2"));
        QTest::keyClick(on_the_focus ? focus : &app.exit_confirmation(), Qt::Key_Return);
        QCOMPARE(ended.count(), 0);
        QCOMPARE(visible_screens(app), QStringLiteral("-E-"));
        QCOMPARE(box_text(app.exercise_window(), "Text11"), QStringLiteral("2"));
    }
}

void ScreensTest::questionNumberCaptionFitsItsPlace() {
    TensiqApp app;
    auto* caption = control<QLabel>(app.exercise_window(), "Label32");
    QVERIFY(QFontMetrics(caption->font()).horizontalAdvance(caption->text()) <= caption->width());
    QVERIFY(caption->geometry().right() <
            control<QLineEdit>(app.exercise_window(), "Text11")->geometry().left());
}

namespace {

enum class Clipboard { empty, megabyte, image, rich_text };

void fill_clipboard(Clipboard content) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    switch (content) {
        case Clipboard::empty:
            break;
        case Clipboard::megabyte:
            clipboard->setText(QString(1 << 20, QLatin1Char('P')));
            break;
        case Clipboard::image: {
            QImage image(8, 8, QImage::Format_RGB32);
            image.fill(Qt::red);
            clipboard->setImage(image);
            break;
        }
        case Clipboard::rich_text: {
            auto* data = new QMimeData;
            data->setHtml(QStringLiteral("<b>P1</b>+<i>q1</i>"));
            data->setText(QStringLiteral("P1+q1"));
            clipboard->setMimeData(data);
            break;
        }
    }
}

}  // namespace

// Every text box of the exercise screen, with every kind of clipboard: editable
// fields take the plain text up to their bound, read-only ones take nothing.
void ScreensTest::pastingTakesPlainTextUpToTheBound_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("after_surname");
    QTest::addColumn<int>("clipboard");
    QTest::addColumn<QString>("expected");
    const QString full_surname(60, QLatin1Char('P'));
    const QString full_answer(300, QLatin1Char('P'));
    const auto rows = [&](const char* box, bool after_surname, const QString& megabyte_part,
                          const QString& rich_part) {
        const QString name = QString::fromLatin1(box);
        const QString stage = after_surname ? QStringLiteral(" answers") : QStringLiteral("");
        QTest::addRow("%s%s empty", box, qPrintable(stage))
            << name << after_surname << int(Clipboard::empty) << QString();
        QTest::addRow("%s%s megabyte", box, qPrintable(stage))
            << name << after_surname << int(Clipboard::megabyte) << megabyte_part;
        QTest::addRow("%s%s image", box, qPrintable(stage))
            << name << after_surname << int(Clipboard::image) << QString();
        QTest::addRow("%s%s rich text", box, qPrintable(stage))
            << name << after_surname << int(Clipboard::rich_text) << rich_part;
    };
    rows("Text8", false, full_surname, QStringLiteral("P1+q1"));
    rows("Text8", true, full_answer, QStringLiteral("P1+q1"));
    rows("Text9", true, QString(), QString());   // the message line
    rows("Text12", true, QString(), QString());  // the verdict
    rows("Text14", true, QString(), QString());  // a result cell
    rows("Text10", true, QString(), QString());  // the surname box
}

void ScreensTest::pastingTakesPlainTextUpToTheBound() {
    QFETCH(QString, box);
    QFETCH(bool, after_surname);
    QFETCH(int, clipboard);
    QFETCH(QString, expected);
    TensiqApp app;
    app.start();
    click(app.rules_screen(), "Command1");
    QWidget& form1 = app.exercise_window();
    if (after_surname) {
        type_and_enter(app, QStringLiteral("Б"));
        type_and_enter(app, QStringLiteral("0"));
    }
    auto* target = form1.findChild<QWidget*>(box);
    QVERIFY(target != nullptr);
    const QString before = box_text(form1, qPrintable(box));
    fill_clipboard(static_cast<Clipboard>(clipboard));
    target->setFocus();
    QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(target, Qt::Key_Insert, Qt::ShiftModifier);  // a second paste finds it full
    const QString after = box_text(form1, qPrintable(box));
    if (box == QStringLiteral("Text8")) {
        QCOMPARE(after, expected.isEmpty() ? expected
                                           : (expected + expected).left(after_surname ? 300 : 60));
    } else {
        QCOMPARE(after, before);
    }
    QGuiApplication::clipboard()->clear();
}

// Qt's own paste hands over whatever the clipboard gives, nothing included.
void ScreensTest::aNullClipboardPayloadPastesNothing() {
    struct Field : tensiq::app::TextField {
        using TextField::TextField;
        bool can(const QMimeData* data) const { return canInsertFromMimeData(data); }
        void insert(const QMimeData* data) { insertFromMimeData(data); }
    };
    QWidget parent;
    Field field(&parent, 10);
    field.setPlainText(QStringLiteral("P1"));
    QVERIFY(!field.can(nullptr));
    field.insert(nullptr);
    QMimeData image;
    image.setImageData(QImage(2, 2, QImage::Format_RGB32));
    QVERIFY(!field.can(&image));
    field.insert(&image);
    QCOMPARE(field.toPlainText(), QStringLiteral("P1"));
    field.setReadOnly(true);
    QMimeData text;
    text.setText(QStringLiteral("+q1"));
    QVERIFY(!field.can(&text));
    field.insert(&text);
    QCOMPARE(field.toPlainText(), QStringLiteral("P1"));
}

void ScreensTest::typingStopsAtTheBound() {
    TensiqApp app;
    app.start();
    click(app.rules_screen(), "Command1");
    tensiq::app::TextField* input = app.exercise_window().input_field();
    input->setFocus();
    type_text(input, QString(70, QChar(0x0411)));  // Б
    QCOMPARE(input->toPlainText(), QString(60, QChar(0x0411)));
    // Replacing a selection is still possible at the bound.
    QTest::keyClick(input, Qt::Key_A, Qt::ControlModifier);
    type_text(input, QStringLiteral("ИВАНОВ"));
    QCOMPARE(input->toPlainText(), QStringLiteral("ИВАНОВ"));
    QTest::keyClick(input, Qt::Key_Return);
    QCOMPARE(box_text(app.exercise_window(), "Text10"), QStringLiteral("ИВАНОВ"));
    // The answers take up to 300 characters.
    type_text(input, QString(310, QLatin1Char('P')));
    QCOMPARE(input->toPlainText().size(), 300);
}

// "Arial" and "Times New Roman" are Liberation Sans and Liberation Serif, in the
// screens' fonts and wherever else the names are asked for.
void ScreensTest::designFontsAreTheLiberationFaces() {
    tensiq::app::set_up_application();
    QCOMPARE(QFontInfo(tensiq::app::design_font({})).family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(QFontInfo(tensiq::app::design_font({14, true, true, false, true})).family(),
             QStringLiteral("Liberation Serif"));
    QCOMPARE(QFontInfo(QFont(QStringLiteral("Arial"))).family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(QFontInfo(QFont(QStringLiteral("Times New Roman"))).family(),
             QStringLiteral("Liberation Serif"));
}

QTEST_MAIN(ScreensTest)
#include "exercise_screens_test.moc"
