// Every text of the exercise screen fits its place at every kind of variant:
// the questions, the verdicts with the longest slip sentences, the units, the
// results cells, the task panel and the drawing's labels.
#include <QFontMetrics>
#include <QLabel>
#include <QTest>

#include "beam_drawing.h"
#include "exercise_window.h"
#include "exit_confirmation.h"
#include "judging.h"
#include "number_text.h"
#include "program.h"
#include "recorder.h"
#include "utf8.h"

namespace progib::testing {

// Qt Test runs these private slots in the order of declaration, and a failed QVERIFY leaves just
// the slot it stands in, so a misfit in the first test does not keep the second from running.
class TextsFitTest : public QObject {
    Q_OBJECT
  private slots:
    // Qt Test calls this once before the first test, so the application is set up before a window
    // is built or a font is measured.
    void initTestCase() { app::set_up_application(); }
    void everyVariantsTextsFit();
    void journalTextsFit();
};

namespace {

// The height the text takes wrapped at the width (with the label's padding).
int wrapped_height(const QFont& font, int width, const std::string& text) {
    // The 10000 px of height is ample room, so the result depends on the width and the line
    // breaks. Lines break between words: a single word wider than the width would stick out
    // sideways and not show in this height.
    return QFontMetrics(font)
        .boundingRect(QRect(0, 0, width, 10000), Qt::TextWordWrap, QString::fromStdString(text))
        .height();
}

// Surnames that reach every option of the kind, length, loads and places.
std::vector<std::string> surnames() {
    // UTF-32 gives one element per letter, so a letter can be replaced by index; in UTF-8 each of
    // these takes two bytes.
    const std::u32string letters = U"АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ";
    std::vector<std::string> list;
    // One letter changes at a time while the other eight stay: position 0 with Б gives БАРАНДАШЕ.
    // Six positions by 32 letters make 192 surnames, the base one among them once per position.
    for (std::size_t position : {0u, 1u, 4u, 6u, 7u, 8u}) {
        for (char32_t letter : letters) {
            std::u32string surname = U"КАРАНДАШЕ";
            surname[position] = letter;
            list.push_back(host::u32_to_utf8(surname));
        }
    }
    return list;
}

}  // namespace

void TextsFitTest::everyVariantsTextsFit() {
    app::ExerciseWindow window;
    const QFont message_font = window.message()->font();
    const QFont verdict_font = window.verdict()->font();
    const auto* panel = window.findChild<QLabel*>(QStringLiteral("taskPanel"));
    const auto* unit = window.findChild<QLabel*>(QStringLiteral("unit"));
    // findChild gives null when no label has the name; stopping here keeps the dereferences below
    // valid.
    QVERIFY(panel && unit);
    const QFont cell_font = app::design_font(8);
    const QFont drawing_font = app::design_font(7.5, false);
    const int cell_width = exercise_places::results.width / kResultColumns - 8;
    for (const std::string& surname : surnames()) {
        // The result is dereferenced at once, so choose_task must yield a task for each generated
        // surname.
        const Task task = *choose_task(surname).task;
        for (const PosedQuestion& q : pose_questions(task)) {
            QVERIFY2(wrapped_height(message_font, exercise_places::message.width - 8, q.text) <=
                         exercise_places::message.height - 4,
                     q.text.c_str());
            for (const SlipValue& slip : q.slips) {
                const std::string verdict = std::string(kVerdictWrong) + " " + slip.message;
                QVERIFY2(wrapped_height(verdict_font, exercise_places::verdict.width, verdict) <=
                             exercise_places::verdict.height,
                         verdict.c_str());
            }
            QVERIFY(QFontMetrics(unit->font()).horizontalAdvance(QString::fromStdString(q.unit)) <=
                    exercise_places::unit.width);
            // The minus sign makes the text wider and the factor gives a round value more digits:
            // an expected 20 is measured as -20.02.
            const std::string cell =
                q.caption + " = " + number_text(-std::fabs(q.expected) * 1.001, 4);
            QVERIFY2(QFontMetrics(cell_font).horizontalAdvance(QString::fromStdString(cell)) <=
                         cell_width,
                     cell.c_str());
        }
        // Starts from 8 px of padding; each line is wrapped on its own, so a line that breaks in
        // two adds both its rows.
        int panel_height = 8;
        for (const std::string& line : task_lines(task)) {
            panel_height +=
                wrapped_height(panel->font(), exercise_places::task_panel.width - 10, line);
        }
        QVERIFY2(panel_height <= exercise_places::task_panel.height, surname.c_str());

        // Both flags are on, so that the labels of the moment diagram and the deflected axis are
        // measured too; the scale text is a separate field and is added by hand below.
        DrawingState everything{true, true, {}};
        const BeamDrawing d = beam_drawing(task, SolvedBeam(task.beam), everything);
        std::vector<DrawText> texts = d.labels;
        texts.insert(texts.end(), d.moment_labels.begin(), d.moment_labels.end());
        texts.push_back({{d.left, 292}, d.scale_text, TextAnchor::left});
        for (const DrawText& text : texts) {
            const int width =
                QFontMetrics(drawing_font).horizontalAdvance(QString::fromStdString(text.text));
            // The x of a text is its anchor, not its left edge: a centred text 61 px wide at x =
            // 44 starts at 13.5.
            double left = text.at.x;
            if (text.anchor == TextAnchor::centre) left -= width / 2.0;
            if (text.anchor == TextAnchor::right) left -= width;
            QVERIFY2(left >= 0 && left + width <= kPictureWidth,
                     (surname + ": " + text.text).c_str());
        }
    }
}

// The closing text in its longest states, with the journal's notice about a
// damaged journal moved aside, and the exit confirmation's note with a
// five-digit count.
void TextsFitTest::journalTextsFit() {
    app::ExerciseWindow window;
    const QFont message_font = window.message()->font();
    const std::string notice =
        "Файл журнала был повреждён и отложен "
        "(/home/student/.local/share/mechanics-course/journal.sqlite.damaged-20261230T150102Z), "
        "начат новый журнал.";
    const std::string reason = "нет доступа к папке журнала";
    for (const Saving& saving :
         {Saving{SavingState::kept, "", notice}, Saving{SavingState::failed, reason, notice},
          Saving{SavingState::saving, "", notice}, Saving{SavingState::saved, "", notice}}) {
        const std::string text = closing_text(saving);
        QVERIFY2(wrapped_height(message_font, exercise_places::closing_text.width - 8, text) <=
                     exercise_places::closing_text.height - 4,
                 text.c_str());
    }
    app::ExitConfirmation confirmation;
    const std::string note = journal::exit_note(99999);
    QVERIFY2(wrapped_height(confirmation.journal_note()->font(), exit_places::journal_note.width,
                            note) <= exit_places::journal_note.height,
             note.c_str());
}

}  // namespace progib::testing

QTEST_MAIN(progib::testing::TextsFitTest)
#include "texts_fit_test.moc"
