/*
 * Checks the accessible names and descriptions against exercise runs brought to chosen points.
 * Each test drives an ExerciseRun through go_to_test, enter_surname and submit_answer, in that
 * order, and reads the texts from the state this leaves. The helpers take right answers from the
 * answer key, so a run can reach a later question without its figures being written here.
 */
#include "accessible_names.h"

#include <gtest/gtest.h>

#include <string>

#include "answer_key.h"

namespace ellipsa {
namespace {

// The sweep over the stages sees just the parts listed here, so a new part must be added by hand.
constexpr ExercisePart kParts[] = {
    ExercisePart::picture,         ExercisePart::surname,     ExercisePart::task_data,
    ExercisePart::question_number, ExercisePart::error_count, ExercisePart::message,
    ExercisePart::symbol,          ExercisePart::input,       ExercisePart::unit,
    ExercisePart::enter_button,    ExercisePart::verdict,     ExercisePart::hint,
    ExercisePart::check,           ExercisePart::exit_button,
};

// One such byte is enough: a mixed text like «F, см²» passes, while a bare «zc» or an empty text
// fails.
bool has_cyrillic(const std::string& text) {
    // The UTF-8 lead bytes of А..я.
    return text.find_first_of("\xD0\xD1") != std::string::npos;
}

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

ExerciseRun started(const char* surname) {
    ExerciseRun run;
    run.go_to_test();
    run.enter_surname(surname);
    return run;
}

// The question is read anew on each pass because a right answer moves the run on. The count must
// not exceed the questions left: a solved run reports question 0.
void answer_right(ExerciseRun& run, int questions) {
    for (int i = 0; i < questions; ++i) {
        const Question& q = question(run.current_question());
        run.submit_answer(exact_text(expected_value(q.quantity, run.properties())));
    }
}

// Before the surname, while asking and once solved, every part is named in
// Russian, and what the student uses or looks at also says what it is for.
TEST(AccessibleNames, EveryPartIsNamedAtEveryStageOfTheRun) {
    ExerciseRun before;
    before.go_to_test();
    ExerciseRun asking = started("ИВАНОВ");
    ExerciseRun solved = started("ИВАНОВ");
    answer_right(solved, kQuestionCount);
    ASSERT_TRUE(solved.screen().solved);
    for (const Screen screen : {Screen::rules, Screen::exercise, Screen::confirm}) {
        EXPECT_TRUE(has_cyrillic(std::string(screen_accessible_name(screen))));
    }
    for (const ExerciseRun* run : {&before, &asking, &solved}) {
        for (const ExercisePart part : kParts) {
            const AccessibleText text = accessible_text(part, *run);
            EXPECT_TRUE(has_cyrillic(text.name)) << static_cast<int>(part) << " " << text.name;
            // The picture and the exit button need a description at every stage, the input line
            // and its button only until the run is solved, which includes the stage before the
            // surname.
            const bool used = part == ExercisePart::picture || part == ExercisePart::exit_button ||
                              (!run->screen().solved &&
                               (part == ExercisePart::input || part == ExercisePart::enter_button));
            if (used) {
                EXPECT_TRUE(has_cyrillic(text.description)) << static_cast<int>(part);
            }
        }
        for (int n = 1; n <= kQuestionCount; ++n) {
            EXPECT_TRUE(has_cyrillic(result_accessible_text(run->screen(), n).name));
        }
    }
}

// A label's text is not read out beside its name: the value is in the name.
TEST(AccessibleNames, ThePartsThatShowAValueSayIt) {
    ExerciseRun run = started("АЖВВЖ");
    EXPECT_EQ(accessible_text(ExercisePart::surname, run).name, "Фамилия: АЖВВЖ");
    EXPECT_EQ(result_accessible_text(run.screen(), 1).name, "Ответ 1, F, см²: ещё не найден");
    // The section's area is 40 cm², which is 4000 mm², so the answer is counted as an error and
    // the hint names the unit.
    run.submit_answer("4000");  // F in mm²
    EXPECT_EQ(accessible_text(ExercisePart::error_count, run).name, "Количество ошибок: 1");
    EXPECT_EQ(accessible_text(ExercisePart::verdict, run).name,
              "Результат: Неправильно. Введите ещё раз");
    EXPECT_TRUE(contains(accessible_text(ExercisePart::hint, run).name, "мм²"));
    run.submit_answer("40");
    EXPECT_EQ(result_accessible_text(run.screen(), 1).name, "Ответ 1, F, см²: 40");
    EXPECT_EQ(accessible_text(ExercisePart::question_number, run).name, "Номер вопроса: 2");
    EXPECT_EQ(accessible_text(ExercisePart::symbol, run).name, "Искомая величина: zc");
    EXPECT_EQ(accessible_text(ExercisePart::unit, run).name, "Единица ответа: см");
    // The input line says which question it answers, so that it is heard on focus.
    const std::string input = accessible_text(ExercisePart::input, run).description;
    // The expected text is built from question 2 itself, so rewording the question does not break
    // this check.
    EXPECT_TRUE(contains(input, "Вопрос 2: " + std::string(question(2).asks) + ", см.")) << input;
    EXPECT_TRUE(contains(accessible_text(ExercisePart::task_data, run).description, "лист"));
}

// The picture's sentence names the section and grows with the drawing.
TEST(AccessibleNames, ThePictureSaysWhatTheDrawingShows) {
    struct Case {
        int right_answers;
        const char* shown;      // the last thing added to the drawing
        const char* not_shown;  // the next one
    };
    // The counts are the points where the drawing gains something: nothing answered, then after
    // answers 3, 7 and 11. Nothing follows the ellipse, so the last row checks instead that the
    // description has no line break.
    const Case cases[] = {
        {0, "исходные оси z и y через угол O", "центр тяжести C"},
        {3, "центр тяжести C с центральными осями z и y", "главные оси u и v"},
        {7, "главные оси u и v под углом α0 к оси z", "эллипс инерции"},
        {11, "эллипс инерции", "\n"},
    };
    ExerciseRun before;
    before.go_to_test();
    // With no surname there is no section to describe, and the text speaks of the surname instead.
    EXPECT_TRUE(contains(accessible_text(ExercisePart::picture, before).description, "фамилии"));
    for (const Case& c : cases) {
        ExerciseRun run = started("ИВАНОВ");
        answer_right(run, c.right_answers);
        const std::string text = accessible_text(ExercisePart::picture, run).description;
        EXPECT_TRUE(contains(text, "Сечение «" + variant_text(*run.task()) + "»")) << text;
        EXPECT_TRUE(contains(text, c.shown)) << text;
        EXPECT_FALSE(contains(text, c.not_shown)) << text;
    }
}

}  // namespace
}  // namespace ellipsa
