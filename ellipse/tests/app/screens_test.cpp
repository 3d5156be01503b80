/*
 * Drives a fresh EllipsaApp in each test with synthetic clicks and key events, then reads the
 * outcome from labels, grabbed pixels, the run's state and the `ended` signal. The small helpers
 * above the class find controls by object name, so the names in the interface and the strings here
 * must change together. A typical path starts the app, presses GoToTest, enters a surname that
 * settles the task, and then answers from the run's own properties. Two tests at the end measure
 * texts against their labels instead, using font metrics without putting those texts on screen.
 */
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>
#include <cmath>

#include "answer_key.h"
#include "ellipsa_app.h"
#include "recorder.h"
#include "screen_design.h"

using namespace ellipsa;
using ellipsa::app::EllipsaApp;

namespace {

// Looks a child up by type and object name. It never returns null, so callers chain straight onto
// the result.
template <typename Widget>
Widget* control(QWidget& screen, const char* name) {
    auto* found = screen.findChild<Widget*>(QString::fromLatin1(name));
    // qFatal aborts the whole run; QVERIFY would not do here, since on failure it executes a bare
    // `return` and this function has to return a pointer.
    if (found == nullptr) qFatal("no control %s on %s", name, qPrintable(screen.objectName()));
    return found;
}

QString label_text(QWidget& screen, const char* name) {
    return control<QLabel>(screen, name)->text();
}

void click(QWidget& screen, const char* button) {
    QTest::mouseClick(control<QPushButton>(screen, button), Qt::LeftButton);
}

// Key presses carrying the characters, Cyrillic ones included, then Enter.
void type_and_enter(EllipsaApp& app, const QString& text) {
    // The same line edit takes the surname and the answers, so this helper serves both steps.
    QLineEdit* input = app.exercise_window().input_line();
    input->setFocus();
    for (const QChar character : text) {
        // The character travels in the event's text, which is what QLineEdit inserts, so the key
        // code does not matter. Text selected in the field is replaced by the first character, and
        // the tests with kept answers depend on that.
        QTest::sendKeyEvent(QTest::Click, input, Qt::Key_unknown, QString(character),
                            Qt::NoModifier);
    }
    QTest::keyClick(input, Qt::Key_Return);
}

// Leaves the app on the exercise window. Whether a task exists afterwards depends on the surname:
// a refused one leaves the window still asking for it.
void start_with(EllipsaApp& app, const QString& surname) {
    app.start();
    click(app.rules_screen(), "GoToTest");
    type_and_enter(app, surname);
}

// Needs a run with a task and a question still open. The answer belongs to the question current at
// the time of the call, so fetch it anew before each entry.
QString right_answer(const EllipsaApp& app) {
    const Question& q = question(app.run().current_question());
    return QString::fromStdString(exact_text(expected_value(q.quantity, app.run().properties())));
}

// Whether a pixel within two of the point has this colour (lines are antialiased).
bool colour_near(const QImage& image, PointPx at, QColor colour) {
    // Tries a 5 by 5 block of pixels around the rounded point.
    for (int dx = -2; dx <= 2; ++dx) {
        for (int dy = -2; dy <= 2; ++dy) {
            const QPoint p(static_cast<int>(std::lround(at.x)) + dx,
                           static_cast<int>(std::lround(at.y)) + dy);
            // Points close to the edge lose part of their block; pixelColor must not be asked for
            // a position outside the image.
            if (!image.rect().contains(p)) continue;
            const QColor c = image.pixelColor(p);
            // The three channel differences are summed and must stay below 60. For grey 210, a
            // pixel of 195 in each channel gives 45 and matches, while one of 190 gives exactly 60
            // and does not.
            if (std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) +
                    std::abs(c.blue() - colour.blue()) <
                60) {
                return true;
            }
        }
    }
    return false;
}

// The key points of the drawing as they stand after `answered` right answers.
struct KeyPoints {
    // All five points are in the picture's pixels, ready to be looked up in a grabbed image.
    PointPx origin;
    PointPx part_centre;  // inside part 1
    PointPx centroid;
    PointPx on_u;          // on the u axis, away from C
    PointPx ellipse_on_u;  // where the ellipse crosses u
};

// Computes where to look before anything is drawn there, so one set of points serves every stage,
// both for "already visible" and for "not yet". The run must have a task, because the optional is
// dereferenced unchecked.
KeyPoints key_points(const EllipsaApp& app) {
    const Task& task = *app.run().task();
    const SectionProperties& p = app.run().properties();
    const DesignPlace& place = exercise_layout().picture;
    // The final drawing has the same scale and place as every earlier one.
    const SectionDrawing d =
        section_drawing(task.section, p, DrawingStage::ellipse, place.width, place.height);
    const PartProperties own = part_properties(task.section.front());
    const double a = radians(p.alpha0);
    // The centroid and the ellipse are optional in a drawing; asking for the ellipse stage above
    // is what allows both to be dereferenced.
    const PointPx c = *d.centroid;
    const double r = d.ellipse->along_u;
    // On u beyond the ellipse, where no other line of the drawing passes.
    const double along = r + 0.5 * (d.ellipse->along_v - r) + 8;
    // Picture y grows downwards, so the sine is subtracted. With semi-axes of 40 along u and 100
    // along v, `along` is 40 + 30 + 8 = 78; at 30 degrees the point on u then lies about 67.5 to
    // the right of the centroid and 39 above it.
    return {d.origin,
            to_picture(d, own.zc, own.yc),
            c,
            {c.x + along * std::cos(a), c.y - along * std::sin(a)},
            {c.x + r * std::cos(a), c.y - r * std::sin(a)}};
}

// Whether the text, word-wrapped in the label's font, fits the label's room.
bool label_fits(QLabel* label, const QString& text) {
    // The margin is taken off all four sides, as QLabel keeps its text inside it.
    const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(),
                                                      -label->margin(), -label->margin());
    // The height of 10000 is simply ample, so that the width alone decides where lines break.
    const QRect needed =
        QFontMetrics(label->font())
            .boundingRect(QRect(0, 0, room.width(), 10000), Qt::TextWordWrap | Qt::AlignLeft, text);
    // Width is checked too because word wrap does not split a single word longer than the line;
    // such a word would pass on height and still stick out.
    return needed.height() <= room.height() && needed.width() <= room.width();
}

// A string_view need not end in a null, so the length is passed along with the UTF-8 bytes.
QString qt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Both colours are initialised before main creates the application, so ink_colour must work
// without one.
const QColor kGreen = app::ink_colour(Ink::principal_axes);
const QColor kRed = app::ink_colour(Ink::ellipse);

}  // namespace

// Every test slot builds its own EllipsaApp, so no answers or error counts carry over from one to
// another.
class ScreensTest : public QObject {
    Q_OBJECT
  private slots:
    // Qt Test finds the table for a data-driven test by the `_data` suffix, so the two slots must
    // be renamed together.
    void theDrawingGrowsWithTheRightAnswers_data();
    void theDrawingGrowsWithTheRightAnswers();
    void aWrongAnswerIsKeptSelectedAndCounted();
    void theExitConfirmationDefaultsToNo();
    void yesEndsTheProgram();
    void theFifthErrorEndsTheProgramWhenTheBoxIsClosed();
    void aRefusedSurnameIsSaidAndKept();
    void textsFitTheirPlaces();
    void theLongestClosingTextsFitOnceSolved();
};

// The column's name and type must match the QFETCH in the test below. Each surname leads to a
// differently shaped or placed section, which exercises the angle and axis directions in
// key_points.
void ScreensTest::theDrawingGrowsWithTheRightAnswers_data() {
    QTest::addColumn<QString>("surname");
    QTest::newRow("the page's angle") << QStringLiteral("АЖВВЖ");
    QTest::newRow("a turned channel") << QStringLiteral("ИВАНОВ");
    QTest::newRow("a mirrored zed") << QStringLiteral("ГГЖИАГ");
}

void ScreensTest::theDrawingGrowsWithTheRightAnswers() {
    QFETCH(QString, surname);
    EllipsaApp app;
    start_with(app, surname);
    QVERIFY(app.run().task());
    app::ExerciseWindow& window = app.exercise_window();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Taken once, after the surname has produced the task; the points stay valid through all the
    // answers.
    const KeyPoints points = key_points(app);
    // Each call renders the picture anew, so an image must be fetched again after every answer.
    const auto picture = [&window] { return window.picture()->grab().toImage(); };

    // The section with its marked corner and its initial axes, nothing more.
    QImage image = picture();
    QVERIFY(colour_near(image, points.origin, app::ink_colour(Ink::initial_axes)));
    // The tolerance is tight enough to tell this grey from pure white, which differs by 135 in
    // sum.
    QVERIFY(colour_near(image, points.part_centre, QColor(210, 210, 210)));
    QVERIFY(!colour_near(image, points.on_u, kGreen));
    for (int n = 1; n <= kQuestionCount; ++n) {
        QCOMPARE(label_text(window, "QuestionNumber"), QString::number(n));
        QCOMPARE(label_text(window, "Unit"),
                 QString::fromUtf8(question(n).unit.data(),
                                   static_cast<qsizetype>(question(n).unit.size())));
        type_and_enter(app, right_answer(app));
        image = picture();
        // The answer to question 3 brings the central axes, 7 the principal axes and 11 the
        // ellipse. The comparisons below are equalities, so a line drawn too early fails as well:
        // after answer 6 the point on u must not be green, after answer 7 it must.
        const bool centroid = n >= 3;
        const bool axes = n >= 7;
        const bool ellipse = n >= 11;
        QCOMPARE(colour_near(image, points.centroid, app::ink_colour(Ink::central_axes)), centroid);
        QCOMPARE(colour_near(image, points.on_u, kGreen), axes);
        QCOMPARE(colour_near(image, points.ellipse_on_u, kRed), ellipse);
        QVERIFY(!label_text(window, QString("Result%1").arg(n).toLatin1().constData()).isEmpty());
    }
    QCOMPARE(label_text(window, "Message"), QStringLiteral("Задача решена."));
    QVERIFY(label_text(window, "Check").startsWith(QStringLiteral("Проверка: Ju + Jv = ")));
    QVERIFY(!window.input_line()->isVisible());
}

void ScreensTest::aWrongAnswerIsKeptSelectedAndCounted() {
    EllipsaApp app;
    start_with(app, QStringLiteral("АЖВВЖ"));
    app::ExerciseWindow& window = app.exercise_window();
    // The right answer is 40. 4000 is the same area with a factor of 100, the ratio of mm² to cm²,
    // which is why the hint has to mention мм².
    type_and_enter(app, QStringLiteral("4000"));
    QCOMPARE(label_text(window, "ErrorCount"), QStringLiteral("1"));
    QCOMPARE(label_text(window, "Verdict"), QStringLiteral("Неправильно. Введите ещё раз"));
    QVERIFY(label_text(window, "Hint").contains(QStringLiteral("мм²")));
    QCOMPARE(window.input_line()->text(), QStringLiteral("4000"));
    QCOMPARE(window.input_line()->selectedText(), QStringLiteral("4000"));
    // Typing replaces the kept answer; a comma is a hint and counts nothing.
    type_and_enter(app, QStringLiteral("40,0"));
    // The count stays at the 1 left by the earlier mistake, and that mistake's verdict is cleared.
    QCOMPARE(label_text(window, "ErrorCount"), QStringLiteral("1"));
    QCOMPARE(label_text(window, "Verdict"), QString());
    QCOMPARE(window.input_line()->text(), QStringLiteral("40,0"));
    // Being accepted also proves the kept text was replaced: appended to it, the entry would read
    // "40,040".
    type_and_enter(app, QStringLiteral("40"));
    QCOMPARE(label_text(window, "QuestionNumber"), QStringLiteral("2"));
    QCOMPARE(label_text(window, "Result1"), QStringLiteral("40"));
    QCOMPARE(label_text(window, "Symbol"), QStringLiteral("zc ="));
}

void ScreensTest::theExitConfirmationDefaultsToNo() {
    EllipsaApp app;
    QSignalSpy ended(&app, &EllipsaApp::ended);
    start_with(app, QStringLiteral("АЖВВЖ"));
    // One right answer moves the run to question 2, so the last check can tell a continued run
    // from a restarted one.
    type_and_enter(app, QStringLiteral("40"));
    click(app.exercise_window(), "Exit");
    app::ExitConfirmation& confirm = app.exit_confirmation();
    QTRY_VERIFY(confirm.isVisible());
    QVERIFY(!app.exercise_window().isVisible());
    // Either sign is enough, since keyboard focus depends on the window being active while the
    // default button does not.
    QVERIFY(control<QPushButton>(confirm, "No")->hasFocus() ||
            control<QPushButton>(confirm, "No")->isDefault());
    // The key is addressed to the window, not to the button, so the window's own choice for Enter
    // is what gets tested.
    QTest::keyClick(&confirm, Qt::Key_Return);
    QTRY_VERIFY(app.exercise_window().isVisible());
    QVERIFY(!confirm.isVisible());
    QCOMPARE(ended.count(), 0);
    QCOMPARE(app.run().current_question(), 2);  // the run goes on where it was
}

void ScreensTest::yesEndsTheProgram() {
    EllipsaApp app;
    QSignalSpy ended(&app, &EllipsaApp::ended);
    start_with(app, QStringLiteral("АЖВВЖ"));
    click(app.exercise_window(), "Exit");
    click(app.exit_confirmation(), "Yes");
    // There is no waiting here: the signal must have been emitted, once, by the time the click
    // returns.
    QCOMPARE(ended.count(), 1);
    QCOMPARE(app.run().outcome().kind, RunEndKind::left);
}

void ScreensTest::theFifthErrorEndsTheProgramWhenTheBoxIsClosed() {
    EllipsaApp app;
    QSignalSpy ended(&app, &EllipsaApp::ended);
    start_with(app, QStringLiteral("АЖВВЖ"));
    // 1 and 2 are wrong for the first question, 40 is right and moves on, and 7 is wrong for the
    // second. That makes three errors, showing that the count runs across questions.
    for (const char* typed : {"1", "2", "40", "7"}) type_and_enter(app, QString::fromLatin1(typed));
    QCOMPARE(label_text(app.exercise_window(), "ErrorCount"), QStringLiteral("3"));
    type_and_enter(app, QStringLiteral("8"));
    // Four errors do not end anything yet; the limit is the fifth.
    QCOMPARE(ended.count(), 0);
    QString count_while_open;
    QString message;
    // Must be armed before the fifth wrong answer, because type_and_enter does not return while
    // the modal box is open. The timer fires inside the box's event loop, when the locals captured
    // by reference are still alive.
    QTimer::singleShot(0, this, [&] {
        count_while_open = label_text(app.exercise_window(), "ErrorCount");
        // If the active modal widget is not a message box, `message` stays empty and the
        // comparison below fails.
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            message = box->text();
            box->accept();
        }
    });
    type_and_enter(app, QStringLiteral("9"));
    QCOMPARE(message, QStringLiteral("В ЭТОТ РАЗ ТЕСТ ДЛЯ ВАС ОКОНЧЕН."));
    QCOMPARE(count_while_open, QStringLiteral("5"));
    QCOMPARE(ended.count(), 1);
}

void ScreensTest::aRefusedSurnameIsSaidAndKept() {
    EllipsaApp app;
    // The keyboard test enters this name in capitals and gets a task; here the lower-case letters
    // make it a refusal.
    start_with(app, QStringLiteral("Иванов"));
    app::ExerciseWindow& window = app.exercise_window();
    QCOMPARE(label_text(window, "Hint"), QStringLiteral("Фамилия введена неправильно"));
    QCOMPARE(window.input_line()->text(), QStringLiteral("Иванов"));
    // The button still offers to enter a surname, so the window has not moved on to the questions.
    QCOMPARE(control<QPushButton>(window, "Enter")->text(), QStringLiteral("Ввести фамилию"));
    QVERIFY(!app.run().task());
}

// Every question, every slip's sentence, the closing text with a reason and the
// task panel of every kind of section fit their boxes in the design's font.
void ScreensTest::textsFitTheirPlaces() {
    // The app is never started: labels have their fonts and geometry without being shown.
    EllipsaApp app;
    app::ExerciseWindow& window = app.exercise_window();
    const auto fits = [&window](const char* name, const QString& text) {
        return label_fits(control<QLabel>(window, name), text);
    };
    for (const Question& q : questions()) {
        QVERIFY2(fits("Message", qt(q.asks)), q.asks.data());
        for (const SlipRule& slip : q.slips)
            QVERIFY2(fits("Hint", qt(slip.message)), slip.message.data());
    }
    QVERIFY(fits("Message", qt(closing_text({SavingState::failed, "на диске нет места"}))));

    QVERIFY(fits("Message", qt(kStartPrompt)));
    // The journal's note on the exit confirmation, for more records than a run makes,
    // below the question's frame and on the design.
    QLabel* note = control<QLabel>(app.exit_confirmation(), "JournalNote");
    QVERIFY(label_fits(note, qt(journal::exit_note(99999))));
    // geometry() is relative to the parent widget, so comparing it with design rectangles holds
    // while the note is placed in design coordinates.
    QVERIFY(!note->geometry().intersects(app::to_rect(exit_confirmation_design().frame)));
    QVERIFY(QRect(0, 0, kDesignWidth, kDesignHeight).contains(note->geometry()));
    // The first row number selects the kind of section, so the loop covers each kind. Every
    // combination used must yield a task, as the result is dereferenced directly.
    for (int first = 0; first < kRowCount; ++first) {
        // The largest profiles and the thickest plates give the longest lines.
        const Task task = *task_for_rows({first, 9, 9, 9, 9, 9, 9, 9, 9});
        QStringList lines;
        for (const std::string& line : task_lines(task)) lines << QString::fromStdString(line);
        QVERIFY2(fits("TaskData", lines.join(QLatin1Char('\n'))), qPrintable(lines.join("\n")));
    }
    // The results of the largest and the smallest sections fit their cells on one line.
    for (int first = 0; first < kRowCount; ++first) {
        // Rows 0 and 9 are the two ends of the tables, tried in all the remaining places at once.
        for (const int row : {0, 9}) {
            const Task task = *task_for_rows({first, row, row, row, row, row, row, row, row});
            const SectionProperties p = section_properties(task.section);
            for (const Question& q : questions()) {
                const QString name = QStringLiteral("Result%1").arg(q.number);
                QLabel* cell = control<QLabel>(window, name.toLatin1().constData());
                const QString value =
                    QString::fromStdString(value_text(expected_value(q.quantity, p)));
                // Measured as a single line rather than with label_fits, which would let a value
                // wrap and still pass.
                QVERIFY2(QFontMetrics(cell->font()).horizontalAdvance(value) <=
                             cell->contentsRect().width() - 2 * cell->margin(),
                         qPrintable(value));
            }
        }
    }
}

// Once solved, the closing text has the room the input row leaves: the longest
// ones (kept, or not saved with the longest reason, each with a damaged journal's
// notice in a long home folder, whose path breaks only at its slashes) fit there,
// clear of the verdict and the hint below.
void ScreensTest::theLongestClosingTextsFitOnceSolved() {
    EllipsaApp app;
    // The answers that follow go on until current_question() returns 0, its value once no question
    // is left.
    start_with(app, QStringLiteral("АЖВВЖ"));
    while (app.run().current_question() != 0) type_and_enter(app, right_answer(app));
    app::ExerciseWindow& window = app.exercise_window();
    QLabel* message = control<QLabel>(window, "Message");
    QCOMPARE(message->text(), QStringLiteral("Задача решена."));  // no journal here
    const std::string notice =
        "Файл журнала был повреждён и отложен (/home/konstantinopolskaya/.local/share/"
        "mechanics-course/journal.sqlite.damaged-20261230T150000Z-2), начат новый журнал.";
    const Saving longest[] = {
        {SavingState::kept, "", notice},
        {SavingState::failed, "журнал создан другой версией программы", notice},
    };
    // The texts are only measured, never set, so the label keeps its solved geometry for the
    // overlap check after this.
    for (const Saving& saving : longest) {
        const QString text = qt(closing_text(saving));
        QVERIFY2(label_fits(message, text), qPrintable(text));
    }
    for (const char* below : {"Verdict", "Hint"}) {
        // The rectangles are comparable because each is relative to its parent, which these labels
        // must share.
        QVERIFY2(!message->geometry().intersects(control<QLabel>(window, below)->geometry()),
                 below);
    }
}

// Creates the QApplication that widgets need before the tests run. The generated moc file is
// included below because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(ScreensTest)
#include "screens_test.moc"
