// The screens driven as a student drives them, and the drawing's key points
// found by pixel where the core's geometry puts them.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "drawing.h"
#include "drawing_picture.h"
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
        QCOMPARE(app.exercise_window().answer_terms()->text(),
                 QStringLiteral("Ответ в кН; допуск 0.5 %, но не меньше 0.01 кН"));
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

    // Every name and value of the drawing stands inside the picture, and the
    // beam's names and values do not run into each other, at every scheme with
    // its shortest and longest lengths, every direction and both spans of q.
    void captionsFitAtEveryScheme() {
        const QRectF picture(0, 0, epyura::kDrawingWidth, epyura::kDrawingHeight);
        std::array<int, epyura::kColumnCount> rows{};
        for (rows[0] = 0; rows[0] < epyura::kLetterRows; ++rows[0]) {
            for (int lengths : {0, 7}) {
                for (rows[7] = 0; rows[7] < epyura::kLetterRows; ++rows[7]) {
                    for (int span : {0, 4}) {
                        rows[8] = span;
                        rows[1] = rows[2] = rows[3] = lengths;
                        rows[4] = rows[5] = rows[6] = 7 - lengths;
                        const epyura::Variant v = epyura::variant_for_rows(rows);
                        const epyura::Drawing beam = epyura::beam_drawing(v);
                        std::vector<QRectF> boxes;
                        for (const epyura::Caption& c : beam.captions) {
                            const QRectF box = epyura::app::caption_box(c);
                            QVERIFY2(picture.contains(box), c.text.c_str());
                            for (std::size_t k = 0; k < boxes.size(); ++k) {
                                const std::string what = c.text + " / " + beam.captions[k].text +
                                                         " in scheme " +
                                                         std::to_string(rows[0] + 1);
                                QVERIFY2(!box.intersects(boxes[k]), what.c_str());
                            }
                            boxes.push_back(box);
                        }
                        // The diagrams of a solved run.
                        epyura::Results full;
                        const epyura::Solution s = epyura::solve(v.beam);
                        for (const epyura::SectionSolution& sec : s.sections) {
                            full.sections.push_back({sec.start.shear, sec.end.shear,
                                                     sec.start.moment, sec.end.moment,
                                                     sec.zero_shear, sec.moment_at_zero_shear});
                        }
                        full.largest_moment = s.largest_moment;
                        for (const epyura::Caption& c :
                             epyura::diagrams_drawing(v, s, full).captions) {
                            QVERIFY2(picture.contains(epyura::app::caption_box(c)), c.text.c_str());
                        }
                    }
                }
            }
        }
    }

    // Every question, every slip's sentence and every hint fits its box on the
    // exercise screen, at every scheme.
    void textsFitTheirBoxes() {
        EpyuraApp app;
        app.start();
        QTest::mouseClick(app.rules_screen().go_to_test_button(), Qt::LeftButton);
        QLabel* message = app.exercise_window().message();
        QLabel* remark = app.exercise_window().remark();
        auto fits = [](QLabel* label, const std::string& text) {
            const QRect room = label->contentsRect();
            const QRect needed = label->fontMetrics().boundingRect(
                room, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop,
                QString::fromStdString(text));
            return needed.height() <= room.height() && needed.width() <= room.width();
        };
        std::array<int, epyura::kColumnCount> rows{};
        for (rows[0] = 0; rows[0] < epyura::kLetterRows; ++rows[0]) {
            for (int lengths : {0, 7}) {
                rows[1] = rows[2] = rows[3] = lengths;
                const epyura::Variant v = epyura::variant_for_rows(rows);
                const epyura::Solution s = epyura::solve(v.beam);
                for (const epyura::Question& q : epyura::question_sequence(v, s)) {
                    QVERIFY2(fits(message, q.text), q.text.c_str());
                    for (const epyura::SlipRow& slip : epyura::question_kind(q.asks).slips) {
                        QVERIFY2(fits(remark, std::string(slip.message)), slip.message.data());
                    }
                    for (const char* typed : {"", "2,5", "abc", "1/0", "21"}) {
                        const std::string hint = epyura::judge(q, typed, v, s).message;
                        QVERIFY2(fits(remark, hint), hint.c_str());
                    }
                }
            }
        }
        // The check itself: four lines of text do not fit the message line.
        std::string long_text;
        for (int i = 0; i < 40; ++i) long_text += "участок ";
        QVERIFY(!fits(message, long_text));
        QVERIFY(fits(message, std::string(epyura::kStartPrompt)));
        QVERIFY(fits(message, std::string(epyura::kSurnameRefusal)));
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
