// buckra without a mouse: the surname with Enter, the five formulas through their
// Edit and Ok buttons reached with Tab, a profile chosen with the arrows, and
// "Выход"; every usable control is reached with Tab and has a Russian name.
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "course_data.h"
#include "course_fixture.h"
#include "focus_mark.h"
#include "form1.h"
#include "key_driving.h"

using buckra::app::Form1;

using host::testing::focus;
using host::testing::focus_name;
using host::testing::has_cyrillic;
using host::testing::press;
using host::testing::type;

namespace {

// Tab until the control of that name has the focus; false when Tab never gets there.
bool tab_to(const QString& name) {
    // The bound ends the search when the focus goes round without meeting the name. The check
    // comes before the key, so a control that already has the focus costs no Tab.
    for (int i = 0; i < 60; ++i) {
        if (focus_name() == name) return true;
        press(Qt::Key_Tab);
    }
    // The last Tab of the loop hasn't been looked at yet.
    return focus_name() == name;
}

}  // namespace

// Goes through the exercise with keys alone, sent to whatever has the focus, so a control that Tab
// can't reach makes a test fail. Widgets are looked up directly just to read their state. As in
// other QtTest classes, init() and cleanup() surround each slot and give it a new folder and form.
class KeyboardTest : public QObject {
    Q_OBJECT

  private slots:
    // This runs once, before the first init(), since the marking is put on the application and not
    // on a form.
    void initTestCase() { host::mark_focus_clearly(*qApp); }

    void init() {
        folder_ = std::make_unique<buckra::testing::CourseFolder>();
        folder_->write_standard(buckra::testing::codes_line({}));  // two I-beam groups everywhere
        auto data = buckra::load_course_data(folder_->path());
        QVERIFY(std::holds_alternative<buckra::CourseData>(data));
        form_ = std::make_unique<Form1>(
            std::get<buckra::CourseData>(std::move(data)), [] { return 0.5; }, QSize(800, 600));
        form_->show_error = [this](const QString& message) { errors_ << message; };
        form_->show();
        // An exposed window isn't enough here: the focus that the keys go to belongs to the active
        // window.
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    }

    void cleanup() {
        form_.reset();
        folder_.reset();
        errors_.clear();
    }

    void mainPathByKeysAlone() {
        // Nothing has set the focus, so this checks that a student can type the surname at once.
        QCOMPARE(focus_name(), QStringLiteral("Text1"));
        type(QStringLiteral("ИВАНОВ"));
        press(Qt::Key_Return);
        QVERIFY(form_->findChild<QWidget*>(QStringLiteral("Frame1"))->isVisible());

        const char* formulas[] = {"h(0)/2", "h(1)/2", "f(0)+f(1)", "j1(0)+j1(1)",
                                  "j2(0)+j2(1)+f(0)*(b(0)/2)^2+f(1)*(b(1)/2)^2"};
        for (int row = 0; row < 5; ++row) {
            const QString button = QStringLiteral("Command8_%1").arg(row);
            QVERIFY2(tab_to(button), qPrintable(button));
            // Enter opens the row and Space confirms it below, so both keys are seen to work on
            // the buttons.
            press(Qt::Key_Return);  // "Edit"
            // "Edit" must take the focus into the opened box; otherwise the formula typed next
            // would go to the button.
            QCOMPARE(focus_name(), QStringLiteral("Text4_%1").arg(row));
            type(QString::fromLatin1(formulas[row]));
            QVERIFY2(tab_to(button), qPrintable(button));
            press(Qt::Key_Space);  // "Ok"
        }
        QVERIFY2(errors_.isEmpty(), qPrintable(errors_.join(u'\n')));
        auto* result = form_->findChild<QLabel*>(QStringLiteral("Label8"));
        QVERIFY(result->isVisible());
        QVERIFY(result->text().startsWith(QStringLiteral("Ошибка расчета")));

        QVERIFY(tab_to(QStringLiteral("Combo1_0")));
        // The old text is kept for comparison, because one press of the arrow must both choose the
        // profile and recalculate, with no button in between.
        const QString before = result->text();
        press(Qt::Key_Down);
        QCOMPARE(form_->findChild<QComboBox*>(QStringLiteral("Combo1_0"))->currentText(),
                 QStringLiteral("14"));
        QVERIFY(result->text() != before);

        int code = -1;
        connect(form_.get(), &Form1::closed, this, [&code](int c) { code = c; });
        QVERIFY(tab_to(QStringLiteral("Command10")));
        press(Qt::Key_Return);
        QCOMPARE(code, 0);
    }

    void everyUsableControlIsReachedAndNamed() {
        type(QStringLiteral("ИВАНОВ"));
        press(Qt::Key_Return);
        // Opening a row first brings its formula box into the round of Tab, so that it is checked
        // too.
        QVERIFY(tab_to(QStringLiteral("Command8_0")));
        press(Qt::Key_Return);  // a formula box open as well
        // Tab is followed from the current control until it comes back there, and each stop is
        // noted. The bound of 60 ends the walk if the focus never returns.
        QSet<QWidget*> reached;
        QWidget* first = focus();
        for (int i = 0; i < 60; ++i) {
            reached << focus();
            press(Qt::Key_Tab);
            if (focus() == first) break;
        }
        for (QWidget* widget : form_->findChildren<QWidget*>()) {
            // Picture1 counts as usable although it is a label, so it too must be reached by Tab
            // and described.
            const bool usable = qobject_cast<QPushButton*>(widget) ||
                                qobject_cast<QLineEdit*>(widget) ||
                                qobject_cast<QComboBox*>(widget) ||
                                widget->objectName() == QStringLiteral("Picture1");
            // Hidden and disabled controls are passed over, for Tab skips them as well: with one
            // row open, the "Edit" buttons of other rows are locked.
            if (!usable || !widget->isVisible() || !widget->isEnabled()) continue;
            QVERIFY2(reached.contains(widget), qPrintable(widget->objectName()));
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
            QVERIFY2(accessible, qPrintable(widget->objectName()));
            // A list's name on Linux is its entry; its label comes through the relation.
            QString name = accessible->text(QAccessible::Name);
            // The texts of the related labels are added to the control's own name, so a list
            // passes if either of them is in Russian.
            for (const auto& [label, relation] : accessible->relations(QAccessible::Label)) {
                name += label->text(QAccessible::Name);
            }
            // The name and the description are both required; a control with only one of them in
            // Cyrillic fails, and its object name is printed.
            QVERIFY2(has_cyrillic(name) && has_cyrillic(accessible->text(QAccessible::Description)),
                     qPrintable(widget->objectName()));
        }
    }

  private:
    // The folder stands before the form so that it's destroyed after it, the same order that
    // cleanup() keeps.
    std::unique_ptr<buckra::testing::CourseFolder> folder_;
    std::unique_ptr<Form1> form_;
    QStringList errors_;
};

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
