// Form1 driven as a student drives it: the surname with Enter, the five
// formulas through Edit and Ok, then a profile change.
#include "form1.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "course_data.h"
#include "course_fixture.h"

using buckra::app::Form1;

class Form1Test : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        folder_ = std::make_unique<buckra::testing::CourseFolder>();
        folder_->write_standard(buckra::testing::codes_line({}));  // two I-beam groups everywhere
        auto data = buckra::load_course_data(folder_->path());
        QVERIFY(std::holds_alternative<buckra::CourseData>(data));
        // Draws for P = 900, L = 4, mu = 1.
        auto draws = std::make_shared<std::vector<double>>(std::vector<double>{0.6, 0.1, 0.6});
        auto next = std::make_shared<std::size_t>(0);
        form_ = std::make_unique<Form1>(
            std::get<buckra::CourseData>(std::move(data)),
            [draws, next] { return (*draws)[(*next)++ % 3]; }, QSize(1280, 1024));
        form_->show_error = [this](const QString& message) { errors_ << message; };
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    }

    void cleanup() {
        form_.reset();
        folder_.reset();
        errors_.clear();
    }

    void emptySurnameKeepsThePrompt() {
        QTest::keyClick(child<QLineEdit>("Text1"), Qt::Key_Return);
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
        QCOMPARE(child<QLabel>("Label10")->text(), "Нагрузка P =  900 кН");
        QCOMPARE(child<QLabel>("Label5")->text(), "На схеме нужно выделить две группы двутавров");
        QVERIFY(!child<QLabel>("Picture1")->pixmap().isNull());
        QVERIFY(!child<QComboBox>("Combo2_0")->isVisible());
        QCOMPARE(child<QComboBox>("Combo1_0")->currentText(), "12");

        const char* formulas[] = {"h(0)/2", "h(1)/2", "f(0)+f(1)", "j1(0)+j1(1)",
                                  "j2(0)+j2(1)+f(0)*(b(0)/2)^2+f(1)*(b(1)/2)^2"};
        for (int row = 0; row < 5; ++row) {
            const QString n = QString::number(row);
            auto* button = child<QPushButton>("Command8_" + n);
            auto* box = child<QLineEdit>("Text4_" + n);
            QTest::mouseClick(button, Qt::LeftButton);
            QVERIFY(box->isVisible());
            QCOMPARE(button->text(), "Ok");
            QVERIFY(!child<QPushButton>("Command8_" + QString::number((row + 1) % 5))->isEnabled());
            QTest::keyClicks(box, formulas[row]);
            QTest::mouseClick(button, Qt::LeftButton);
            QVERIFY(!box->isVisible());
            QCOMPARE(button->text(), "Edit");
            QCOMPARE(child<QLabel>("Label8")->isVisible(), row == 4);
        }
        QVERIFY(errors_.isEmpty());
        QCOMPARE(child<QLabel>("Label4_0")->text(), "C=h(0)/2");
        QCOMPARE(child<QLabel>("Label8")->text(), "Ошибка расчета  282.7%");

        // The I-beam 14 in group 1 brings the values back beside the formulas.
        QTest::keyClick(child<QComboBox>("Combo1_0"), Qt::Key_Down);
        QCOMPARE(child<QComboBox>("Combo1_0")->currentText(), "14");
        QCOMPARE(child<QLabel>("Label4_0")->text(), "C=h(0)/2 = 7");
        QCOMPARE(child<QLabel>("Label4_2")->text(), "F=f(0)+f(1) = 32.1");
        QVERIFY(child<QLabel>("Label8")->text().startsWith("Ошибка расчета "));
        QVERIFY(errors_.isEmpty());
    }

    // Formulas may hold "<" and ">", which a label could take for markup:
    // every caption must show exactly the characters of its text.
    void captionsShowTheirTextAsTyped() {
        auto* text1 = child<QLineEdit>("Text1");
        type(text1, "ИВАНОВ");
        QTest::keyClick(text1, Qt::Key_Return);
        const QString formula = "f(0)+0*(1<i >0)";
        QTest::mouseClick(child<QPushButton>("Command8_2"), Qt::LeftButton);
        QTest::keyClicks(child<QLineEdit>("Text4_2"), formula);
        QTest::mouseClick(child<QPushButton>("Command8_2"), Qt::LeftButton);
        QVERIFY(errors_.isEmpty());
        const QLabel* row = child<QLabel>("Label4_2");
        QCOMPARE(row->text(), "F=" + formula);
        // Taken as markup, "<i >0)" would vanish into an italic tag and the
        // caption would need less room than its characters.
        QVERIFY(row->sizeHint().width() >= row->fontMetrics().horizontalAdvance(row->text()));
    }

    void stripBoxesFilterAndTidyOnLeaving() {
        folder_->write("zadania_buckra/n.txt", buckra::testing::codes_line({{7, "13"}}));
        auto data = buckra::load_course_data(folder_->path());
        form_ = std::make_unique<Form1>(
            std::get<buckra::CourseData>(std::move(data)), [] { return 0.5; }, QSize(1280, 1024));
        form_->show_error = [this](const QString& message) { errors_ << message; };
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
        type(child<QLineEdit>("Text1"), "З");  // code 199: variant 7
        QTest::keyClick(child<QLineEdit>("Text1"), Qt::Key_Return);
        QCOMPARE(child<QLabel>("Label6_0")->text(), "Высота");
        QVERIFY(!child<QComboBox>("Combo1_0")->isVisible());

        auto* height = child<QLineEdit>("Text2_0");
        QVERIFY(height->isVisible());
        height->setFocus();
        height->selectAll();
        QTest::keyClicks(height, "0x07");
        QCOMPARE(height->text(), "007");
        QTest::keyClick(height, Qt::Key_Tab);
        QCOMPARE(height->text(), "7");
        QVERIFY(child<QLineEdit>("Text3_0")->hasFocus());
        QVERIFY(errors_.isEmpty());
    }

    void exitClosesTheWindow() {
        int code = -1;
        connect(form_.get(), &Form1::closed, this, [&code](int c) { code = c; });
        QTest::mouseClick(child<QPushButton>("Command10"), Qt::LeftButton);
        QVERIFY(!form_->isVisible());
        QCOMPARE(code, 0);
    }

    void missingPictureStopsTheProgram() {
        folder_->remove("zadania_buckra/16.gif");
        int code = -1;
        connect(form_.get(), &Form1::closed, this, [&code](int c) { code = c; });
        type(child<QLineEdit>("Text1"), "ИВАНОВ");
        QTest::keyClick(child<QLineEdit>("Text1"), Qt::Key_Return);
        QCOMPARE(errors_.size(), 1);
        QVERIFY(errors_[0].contains("16.gif: файл не найден или не читается."));
        QCOMPARE(code, 1);
    }

  private:
    // Types text key by key; QTest::keyClicks takes Latin-1 only.
    static void type(QWidget* widget, const QString& text) {
        for (const QChar c : text) {
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }

    template <typename Widget>
    Widget* child(const QString& name) {
        auto* widget = form_->findChild<Widget*>(name);
        if (!widget) qFatal("no widget %s", qPrintable(name));
        return widget;
    }

    std::unique_ptr<buckra::testing::CourseFolder> folder_;
    std::unique_ptr<Form1> form_;
    QStringList errors_;
};

QTEST_MAIN(Form1Test)
#include "form1_test.moc"
