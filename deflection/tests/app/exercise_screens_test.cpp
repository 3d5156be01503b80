/*
 * Plays whole runs of the exercise through its real windows and checks what they show, down to the
 * colour of pixels in the beam picture. A run starts at the rules screen, goes on to the exercise
 * window and takes the surname through the same input line as the answers. The expected places
 * come from beam_drawing, called here with the run's own task, solved beam and drawing state, and
 * are compared with a fresh grab of the widget. The other tests follow the two ways out: the exit
 * confirmation, and the box after the fifth error.
 */
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <cmath>

#include "beam_drawing.h"
#include "number_text.h"
#include "progib_app.h"
#include "program.h"

namespace progib::testing {

using app::ProgibApp;

// Drives the screens as a student does and finds the drawing's key points by pixel.
class ExerciseScreensTest : public QObject {
    Q_OBJECT
  private slots:
    // Qt Test calls initTestCase once before the tests, and takes the rows of a test from the slot
    // of the same name ending in _data.
    void initTestCase();
    void wholeRunDrawsTheDiagramAndTheAxis_data();
    void wholeRunDrawsTheDiagramAndTheAxis();
    void exitConfirmationDefaultsToNo();
    void fifthErrorEndsTheProgram();
};

namespace {

// Selecting everything first makes the new text replace the old, because a wrong answer stays in
// the line after Return. The surname goes in this way too.
void type_answer(app::ExerciseWindow& window, const QString& text) {
    QLineEdit* input = window.input_field();
    input->selectAll();
    // Key by key with the character's text: keyClicks takes Latin-1 only.
    for (const QChar c : text) {
        QTest::sendKeyEvent(QTest::Click, input, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    QTest::keyClick(input, Qt::Key_Return);
}

// Needs a run that has its task and is not yet solved. Questions are numbered from 1 and the
// vector from 0, so question 1 is element 0. For a choice, an expected value of 1 stands for the
// "met" button.
void answer_right(ProgibApp& program) {
    const ExerciseRun& run = program.run();
    const PosedQuestion& q = run.questions()[static_cast<std::size_t>(run.current_question() - 1)];
    app::ExerciseWindow& window = program.exercise_window();
    if (q.is_choice()) {
        QTest::mouseClick(q.expected == 1 ? window.met_button() : window.not_met_button(),
                          Qt::LeftButton);
    } else {
        type_answer(window, QString::fromStdString(number_text(q.expected, 8)));
    }
}

// A snapshot: after further answers the picture has to be grabbed again.
QImage picture_image(ProgibApp& program) {
    return program.exercise_window().picture()->grab().toImage();
}

// Whether a pixel of the colour lies within `radius` of the point.
bool colour_near(const QImage& image, DrawPoint at, const QColor& colour, int radius = 3) {
    // Radius 3 searches a square of 7 by 7 pixels around the rounded point. Pixels outside the
    // image are skipped, so a point far off the picture gives false.
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            const QPoint p(static_cast<int>(std::lround(at.x)) + dx,
                           static_cast<int>(std::lround(at.y)) + dy);
            if (!image.rect().contains(p)) continue;
            const QColor c = image.pixelColor(p);
            // Antialiased lines blend a quarter of the background into their pixels.
            if (std::abs(c.red() - colour.red()) < 80 &&
                std::abs(c.green() - colour.green()) < 80 &&
                std::abs(c.blue() - colour.blue()) < 80) {
                return true;
            }
        }
    }
    return false;
}

// Counts exact matches only, without the tolerance of colour_near, so blended edge pixels do not
// count.
int colour_count(const QImage& image, const QColor& colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == colour) ++count;
        }
    }
    return count;
}

void start_test(ProgibApp& program, const char* surname) {
    program.start();
    QTest::mouseClick(program.rules_screen().findChild<QPushButton*>(QStringLiteral("goToTest")),
                      Qt::LeftButton);
    QTRY_VERIFY(program.exercise_window().isVisible());
    type_answer(program.exercise_window(), QString::fromUtf8(surname));
    QVERIFY(program.run().task().has_value());
}

}  // namespace

void ExerciseScreensTest::initTestCase() {
    // Set before any ProgibApp exists. With the journal off, the closing text is expected without
    // the sentence about saved data.
    qputenv("MECHANICS_COURSE_JOURNAL", "off");
    app::set_up_application();
}

// The first letter picks the kind of beam by its index mod 3: К is 10 and gives 1, П is 15 and
// gives 0, И is 8 and gives 2, so the rows cover all three kinds.
void ExerciseScreensTest::wholeRunDrawsTheDiagramAndTheAxis_data() {
    QTest::addColumn<QString>("surname");
    QTest::newRow("overhang") << QStringLiteral("КАРАНДАШ");
    QTest::newRow("simple") << QStringLiteral("ПЕТРОВА");
    QTest::newRow("cantilever") << QStringLiteral("ИВАНОВ");
}

void ExerciseScreensTest::wholeRunDrawsTheDiagramAndTheAxis() {
    QFETCH(QString, surname);
    ProgibApp program;
    start_test(program, surname.toUtf8().constData());
    const ExerciseRun& run = program.run();
    const Task& task = *run.task();

    // The beam to scale: its axis black from z = 0 to z = l, no diagram yet.
    BeamDrawing d = beam_drawing(task, *run.solved_beam(), run.screen().drawing);
    QImage image = picture_image(program);
    QVERIFY(colour_near(image, {d.x_of(0) + 2, d.beam_y}, app::kBeamColour, 1));
    QVERIFY(colour_near(image, {d.right - 2, d.beam_y}, app::kBeamColour, 1));
    // With radius 1 this looks 5 to 7 pixels past the right end, so an axis drawn too long would
    // fail here.
    QVERIFY(!colour_near(image, {d.right + 6, d.beam_y}, app::kBeamColour, 1));
    QCOMPARE(colour_count(image, app::kCurveColour), 0);

    // Right answers until the axis is known.
    while (!run.screen().drawing.deflected_axis) answer_right(program);
    // The answers have changed the drawing state, so both the expected layout and the image are
    // taken anew.
    d = beam_drawing(task, *run.solved_beam(), run.screen().drawing);
    image = picture_image(program);
    QVERIFY(d.moment_shown);
    // The M diagram's outline at its largest value, the axis at a quarter of the beam.
    const auto peak = std::max_element(
        d.moment_outline.begin(), d.moment_outline.end(), [&](DrawPoint a, DrawPoint b) {
            // The outline may lie on either side of its base line, hence the distance without
            // sign.
            return std::fabs(a.y - d.moment_base_y) < std::fabs(b.y - d.moment_base_y);
        });
    QVERIFY(colour_near(image, *peak, app::kMomentColour));
    const DrawPoint quarter = d.curve[d.curve.size() / 4];
    QVERIFY(colour_near(image, quarter, app::kCurveColour));
    // The probe lies across the base line from the curve: with the base at 300 and the curve at
    // 310 it is at 300 - 20 - 20 = 260. Radius 0 tests that single pixel.
    QVERIFY(!colour_near(image, {quarter.x, d.axis_base_y - 2 * (quarter.y - d.axis_base_y) - 20},
                         app::kCurveColour, 0));

    // The rest: every computed point is marked in red where the core places it.
    while (!run.screen().solved) answer_right(program);
    d = beam_drawing(task, *run.solved_beam(), run.screen().drawing);
    image = picture_image(program);
    QCOMPARE(d.points.size(), named_points(task.beam).size() + 1);
    for (const DrawMarkedPoint& p : d.points)
        QVERIFY(colour_near(image, p.at, app::kPointColour, 1));
    // Only the first four characters are compared, so the rest of the cell is left open.
    QCOMPARE(program.exercise_window().results()->cell_text(0).left(4), QStringLiteral("EJz,"));
    QCOMPARE(program.exercise_window().message()->text(), QStringLiteral("Задача решена."));
    QVERIFY(!program.exercise_window().input_field()->isVisible());
}

// The wrong answer gives the run something to lose: after "no", both the error count and the typed
// text must still be there.
void ExerciseScreensTest::exitConfirmationDefaultsToNo() {
    ProgibApp program;
    start_test(program, "ПЕТРОВА");
    type_answer(program.exercise_window(), QStringLiteral("7"));  // a wrong answer
    QTest::mouseClick(program.exercise_window().findChild<QPushButton*>(QStringLiteral("exit")),
                      Qt::LeftButton);
    QTRY_VERIFY(program.exit_confirmation().isVisible());
    QTest::keyClick(&program.exit_confirmation(), Qt::Key_Return);
    QTRY_VERIFY(program.exercise_window().isVisible());
    QCOMPARE(program.run().screen().error_count, 1);
    QCOMPARE(program.exercise_window().input_field()->text(), QStringLiteral("7"));
    QCOMPARE(program.exercise_window().error_count()->text(), QStringLiteral("1"));
}

void ExerciseScreensTest::fifthErrorEndsTheProgram() {
    ProgibApp program;
    QSignalSpy ended(&program, &ProgibApp::ended);
    start_test(program, "ПЕТРОВА");
    // Repeating the same wrong answer counts each time.
    for (int i = 0; i < 4; ++i) type_answer(program.exercise_window(), QStringLiteral("1"));
    QCOMPARE(program.exercise_window().error_count()->text(), QStringLiteral("4"));
    // The fifth error opens the box; closing it ends the program.
    QTimer::singleShot(0, [] {
        // Runs while the box is open, inside its event loop; the wait covers a timer that fires
        // before the box is up.
        QTRY_VERIFY(qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr);
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QCOMPARE(box->text(), QStringLiteral("В ЭТОТ РАЗ ТЕСТ ДЛЯ ВАС ОКОНЧЕН."));
        box->accept();
    });
    // This call returns only after the box is closed, so the closing step has to be queued before
    // it.
    type_answer(program.exercise_window(), QStringLiteral("1"));
    QTRY_COMPARE(ended.count(), 1);
    QCOMPARE(program.run().outcome(), RunEndKind::failed);
}

}  // namespace progib::testing

// The Q_OBJECT class is defined in this source file, so its moc output is included at the end,
// after the class.
QTEST_MAIN(progib::testing::ExerciseScreensTest)
#include "exercise_screens_test.moc"
