// The screens driven as a student drives them, and the drawing's key points
// found by pixel where the core's geometry puts them.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "drawing.h"
#include "epyura_app.h"
#include "program.h"

using epyura::app::EpyuraApp;

namespace {

// The answer a student who solved the task types.
QString right_answer(const epyura::Question& q) {
    if (q.asks == epyura::Asks::ibeam) return QString::fromStdString(q.expected_text);
    return QString::number(q.expected, 'g', 8);
}

void submit(EpyuraApp& app, const QString& text) {
    QLineEdit* input = app.exercise_window().input_field();
    input->setText(text);
    QTest::keyClick(input, Qt::Key_Return);
}

void begin(EpyuraApp& app, const char* surname) {
    app.start();
    QTest::mouseClick(app.rules_screen().go_to_test_button(), Qt::LeftButton);
    QTRY_VERIFY(app.exercise_window().isVisible());
    submit(app, QString::fromUtf8(surname));
}

QImage drawing_image(EpyuraApp& app) {
    return app.exercise_window().drawing()->grab().toImage();
}

// Black or nearly: the outlines and the beam (the hatching is blue, the loads dark red).
bool dark(const QImage& image, double x, double y) {
    const QColor c =
        image.pixelColor(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)));
    return c.red() < 90 && c.green() < 90 && c.blue() < 90;
}

// Whether any pixel in the small square around (x, y) is dark: the lines are
// one or two pixels wide and may fall either side of a rounded coordinate.
bool dark_near(const QImage& image, double x, double y, int reach = 2) {
    for (int dx = -reach; dx <= reach; ++dx) {
        for (int dy = -reach; dy <= reach; ++dy) {
            if (dark(image, x + dx, y + dy)) return true;
        }
    }
    return false;
}

// Hatch lines of the diagram's blue in a row between two x positions.
int hatch_pixels(const QImage& image, double x0, double x1, double y) {
    int count = 0;
    for (int x = static_cast<int>(x0) + 2; x < static_cast<int>(x1) - 2; ++x) {
        const QColor c = image.pixelColor(x, static_cast<int>(y));
        if (c.blue() > 120 && c.red() < 80 && c.green() < 80) ++count;
    }
    return count;
}

}  // namespace

class ScreensTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { epyura::app::set_up_application(); }

    void exitAsksWithNoAsDefault() {
        EpyuraApp app;
        app.start();
        QVERIFY(app.rules_screen().isVisible());
        QTest::mouseClick(app.rules_screen().go_to_test_button(), Qt::LeftButton);
        QTRY_VERIFY(app.exercise_window().isVisible());
        QVERIFY(!app.rules_screen().isVisible());
        app.exercise_window().input_field()->setText(QStringLiteral("ИВА"));
        QTest::mouseClick(app.exercise_window().exit_button(), Qt::LeftButton);
        QTRY_VERIFY(app.exit_confirmation().isVisible());
        QVERIFY(app.exit_confirmation().no_button()->isDefault());
        QVERIFY(!app.exit_confirmation().yes_button()->isDefault());
        // Enter keeps the student in the test, with the typed text as it was.
        QTest::keyClick(&app.exit_confirmation(), Qt::Key_Return);
        QTRY_VERIFY(app.exercise_window().isVisible());
        QCOMPARE(app.exercise_window().input_field()->text(), QStringLiteral("ИВА"));
        QSignalSpy ended(&app, &EpyuraApp::ended);
        QTest::mouseClick(app.exercise_window().exit_button(), Qt::LeftButton);
        QTRY_VERIFY(app.exit_confirmation().isVisible());
        QTest::mouseClick(app.exit_confirmation().yes_button(), Qt::LeftButton);
        QCOMPARE(ended.count(), 1);
    }

    void refusedSurnameStaysToBeCorrected() {
        EpyuraApp app;
        begin(app, "иванов");
        QCOMPARE(app.exercise_window().input_field()->text(), QStringLiteral("иванов"));
        QVERIFY(app.exercise_window().message()->text().startsWith(
            QStringLiteral("Фамилия введена неправильно")));
        QVERIFY(app.exercise_window().surname_button()->isVisible());
        submit(app, QStringLiteral("ИВАНОВ"));
        QVERIFY(app.run().variant());
        QVERIFY(app.exercise_window().answer_button()->isVisible());
        QVERIFY(!app.exercise_window().surname_button()->isVisible());
        QCOMPARE(app.exercise_window().question_number()->text(), QStringLiteral("1"));
    }

    void diagramsGrowWithRightAnswers() {
        EpyuraApp app;
        begin(app, "ААШАРРААА");  // the worked example's beam
        const epyura::Variant& v = *app.run().variant();
        const epyura::Solution& s = app.run().solution();
        const auto x = [&](double z) { return epyura::x_of(v.beam, z); };

        QImage image = drawing_image(app);
        // The beam's band from end to end, the force's arrow at 1 м, nothing hatched yet.
        QVERIFY(dark(image, x(2), epyura::kBeamY - 4));
        QVERIFY(!dark_near(image, x(1.5), epyura::kBeamY - 20));  // only q's arrows there
        QCOMPARE(hatch_pixels(image, x(0), x(4), epyura::kShearAxisY - 4), 0);

        const std::vector<epyura::Question> questions = app.run().questions();
        for (std::size_t i = 0; i < 4; ++i) submit(app, right_answer(questions[i]));
        // RA, RB, Qy(0) = 35 and Qy(1−) = 25: section I's Qy diagram, above its axis.
        image = drawing_image(app);
        QVERIFY(hatch_pixels(image, x(0), x(1), epyura::kShearAxisY - 4) > 5);
        QCOMPARE(hatch_pixels(image, x(1), x(4), epyura::kShearAxisY + 4), 0);
        QVERIFY(dark_near(image, x(0.5), epyura::shear_y(s, 30)));  // the line through 35 … 25
        QVERIFY(!dark_near(image, x(0.5), epyura::shear_y(s, 20)));

        for (std::size_t i = 4; i < questions.size(); ++i) submit(app, right_answer(questions[i]));
        QCOMPARE(app.run().stage(), epyura::Stage::solved);
        QCOMPARE(app.exercise_window().message()->text(), QStringLiteral("Задача решена."));
        image = drawing_image(app);
        // Section II's Qy crosses the axis at z0 = 1.5: above it before, below after.
        QVERIFY(hatch_pixels(image, x(1), x(1.5), epyura::kShearAxisY - 2) > 2);
        QVERIFY(hatch_pixels(image, x(1.5), x(4), epyura::kShearAxisY + 4) > 10);
        // Mz is a parabola: at 3 м it is 20, the chord between 30 at 1 м and 0 at 4 м gives 10.
        QVERIFY(dark_near(image, x(3), epyura::moment_y(s, 20)));
        QVERIFY(!dark_near(image, x(3), epyura::moment_y(s, 10)));
        // The extremum 31.25 at z0 is marked with a ring.
        const double ym = epyura::moment_y(s, 31.25);
        QVERIFY(dark_near(image, x(1.5) + 3, ym, 1));
        QVERIFY(dark_near(image, x(1.5) - 3, ym, 1));
    }

    void fifthErrorEndsTheRun() {
        EpyuraApp app;
        begin(app, "ПЕТРОВ");
        QSignalSpy ended(&app, &EpyuraApp::ended);
        // The message box is modal: it is closed once it is up.
        connect(&app, &EpyuraApp::failure_message_shown, this, [] {
            QTimer::singleShot(0, [] {
                QWidget* box = QApplication::activeModalWidget();
                QVERIFY(box);
                QTest::keyClick(box, Qt::Key_Return);
            });
        });
        for (int i = 0; i < 4; ++i) submit(app, QStringLiteral("123456"));
        QCOMPARE(app.exercise_window().error_count()->text(), QStringLiteral("4"));
        QCOMPARE(app.exercise_window().verdict()->text(),
                 QStringLiteral("Неправильно. Введите ещё раз"));
        // A comma is a hint, not an error.
        submit(app, QStringLiteral("7,6"));
        QCOMPARE(app.exercise_window().error_count()->text(), QStringLiteral("4"));
        QVERIFY(!app.exercise_window().remark()->text().isEmpty());
        submit(app, QStringLiteral("123456"));
        QTRY_COMPARE(ended.count(), 1);
        QCOMPARE(app.exercise_window().error_count()->text(), QStringLiteral("5"));
    }
};

QTEST_MAIN(ScreensTest)
#include "screens_test.moc"
