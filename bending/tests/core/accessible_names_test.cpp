/*
 * Checks the Russian wording read out for the controls, the beam drawing, the input line and the
 * results table. Controls are looked up by their design name, while the other three texts are
 * built from an ExerciseRun and change as answers are accepted. Each of those tests therefore
 * brings a run to a chosen stage first: the test screen, the surname, then some number of right
 * answers. Where whole sentences are compared, even a changed space or minus sign fails the test.
 */
#include "accessible_names.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "screen_design.h"

namespace epyura {
namespace {

// The I-beam question is answered with text, the others with a number. Six significant digits keep
// the rounding far inside the 0.5 % tolerance: 31.25 is typed as "31.25", a third as "0.333333".
std::string right_answer(const Question& q) {
    if (q.asks == Asks::ibeam) return q.expected_text;
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", q.expected);
    return text;
}

// Leaves the run at its first question. The surname is checked with EXPECT because ASSERT cannot
// be used in a function that returns a value, so after a refusal the caller still gets the run.
ExerciseRun started(const char* surname) {
    ExerciseRun run;
    run.go_to_test();
    EXPECT_TRUE(run.enter_surname(surname));
    return run;
}

// The number is an upper limit: the loop stops as soon as no question is current, so 100 means
// answering to the end. Verdicts are not looked at here, which is why callers check for
// Stage::solved afterwards.
void answer(ExerciseRun& run, std::size_t questions) {
    for (std::size_t k = 0; k < questions && run.current_question(); ++k) {
        run.submit_answer(right_answer(*run.current_question()));
    }
}

// In UTF-8 every Russian letter starts with byte D0 or D1, and neither can be a continuation byte,
// so finding one proves a Cyrillic letter. One letter is enough; the rest may be in another
// script.
bool has_cyrillic(const std::string& text) {
    return text.find_first_of("\xD0\xD1") != std::string::npos;
}

// Every button of the design tables, and every box and picture the screens
// name by the same words, is read out in Russian and says what it is for.
TEST(AccessibleNames, EveryControlOfTheScreensIsNamed) {
    using namespace exercise;
    for (const ScreenButton& button : {kGoToTestButton, kLeaveButton, kYesButton, kNoButton,
                                       kSurnameButton, kAnswerButton, kExitButton}) {
        const SpokenText spoken = spoken_control(button.name);
        EXPECT_TRUE(has_cyrillic(spoken.name)) << button.name;
        EXPECT_TRUE(has_cyrillic(spoken.description)) << button.name;
    }
    // Only a name is required of these; their descriptions are not checked, unlike those of the
    // buttons.
    for (const char* box : {"message", "input", "answerTerms", "questionNumber", "errorCount",
                            "verdict", "remark", "surname", "drawing", "results", "failureOk"}) {
        EXPECT_TRUE(has_cyrillic(spoken_control(box).name)) << box;
    }
    // A fixed caption is read out as it is written.
    EXPECT_EQ(spoken_control("greeting").name, "");
    EXPECT_EQ(spoken_with_shown("verdict", "Правильно"), "Результат: Правильно");
    // With nothing shown the name stands alone, without the colon.
    EXPECT_EQ(spoken_with_shown("verdict", ""), "Результат");
}

TEST(AccessibleNames, DrawingOfTheWorkedExampleInWords) {
    ExerciseRun run;
    run.go_to_test();
    // No beam exists before the surname is accepted, so the text can only say that the surname
    // decides it.
    EXPECT_NE(drawing_description(run).find("по фамилии"), std::string::npos);
    EXPECT_TRUE(run.enter_surname("ААШАРРААА"));
    // Common to the three stages below, where only the sentences about the diagrams change. It
    // ends in a space so that they can be appended directly.
    const std::string beam =
        "Балка длиной 4 м на двух опорах: шарнирно-неподвижная опора A на левом конце, "
        "подвижная опора B на правом конце; участки: I от 0 до 1 м, II от 1 до 4 м. Нагрузки: "
        "сила F = 20 кН вниз при z = 1 м; равномерно распределенная нагрузка q = 10 кН/м вниз от "
        "z = 0 до z = 4 м. ";
    EXPECT_EQ(drawing_description(run),
              beam + "Под балкой эпюра Qy ещё не построена, эпюра Mz ещё не построена.");
    answer(run, 4);  // RA, RB, Qy at both ends of section I
    // A section counts as built once both its end values are answered, so section II and the whole
    // of Mz are still missing.
    EXPECT_EQ(drawing_description(run), beam +
                                            "Под балкой эпюра Qy построена на участке I, эпюра "
                                            "Mz ещё не построена.");
    answer(run, 100);
    ASSERT_EQ(run.stage(), Stage::solved);
    // The force drops Qy at 1 m from 25 to 5, and q = 10 brings it to zero 5/10 = 0.5 m further
    // on, at 1.5 m. The moment there is 30 + 5·0.5/2 = 31.25, which is also the largest.
    EXPECT_EQ(drawing_description(run),
              beam +
                  "Под балкой эпюра Qy построена на всех участках, эпюра Mz построена на всех "
                  "участках. На участке II отмечено z0 = 1.5 м, там Mz = 31.25 кН·м. Отмечено "
                  "|Mz|max = 31.25 кН·м при z = 1.5 м.");
}

// At the input line the student hears the question and what to type; before
// the surname and once solved, only how the line is used.
TEST(AccessibleNames, InputTellsTheQuestionAsked) {
    ExerciseRun run;
    run.go_to_test();
    const std::string usage = spoken_control("input").description;
    EXPECT_EQ(input_description(run), usage);
    EXPECT_TRUE(run.enter_surname("ААШАРРААА"));
    const std::string first = input_description(run);
    // Position 0, not merely found: the question has to be heard before the terms of the answer.
    EXPECT_EQ(first.find(run.current_question()->text), 0U) << first;
    EXPECT_NE(first.find("Ответ в кН; допуск 0.5 %"), std::string::npos) << first;
    answer(run, 1);
    EXPECT_NE(input_description(run), first);
    answer(run, 100);
    ASSERT_EQ(run.stage(), Stage::solved);
    EXPECT_EQ(input_description(run), usage);
}

TEST(AccessibleNames, ResultsTableInWords) {
    ExerciseRun run = started("ААШАРРААА");
    EXPECT_EQ(results_description(run),
              "Таблица результатов пока пуста: значения появляются в ней по мере правильных "
              "ответов.");
    answer(run, 1);
    EXPECT_EQ(results_description(run), "Таблица результатов. Реакции: RA = 35 кН.");
    answer(run, 100);
    ASSERT_EQ(run.stage(), Stage::solved);
    // The point z = 1 m is told twice because the force makes Qy jump there from 25 to 5, while Mz
    // stays 30 on both sides. Negative values are written with the typographic minus, not the
    // hyphen a student types.
    EXPECT_EQ(results_description(run),
              "Таблица результатов. z = 0 м: Qy = 35 кН, Mz = 0 кН·м; z = 1 м слева: Qy = 25 кН, "
              "Mz = 30 кН·м; z = 1 м справа: Qy = 5 кН, Mz = 30 кН·м; z0 = 1.5 м: Qy = 0 кН, "
              "Mz = 31.25 кН·м; z = 4 м: Qy = −25 кН, Mz = 0 кН·м. Реакции: RA = 35 кН, "
              "RB = 25 кН, проверка ΣY = 35 + 25 − 10·4 − 20 = 0. |Mz|max = 31.25 кН·м, требуется "
              "Wz ≥ 195.3 см³, двутавр №20а.");
}

// How the beam is held and where its loads stand, for each way of holding it:
// a cantilever has no B, an overhang names B inside the beam; every load's
// size and direction is told, and a cantilever's table tells MA, not RB.
TEST(AccessibleNames, EveryHoldingAndLoadIsTold) {
    // The phrase in held must occur in the drawing's description and the one in absent must not,
    // so one way of holding the beam cannot be told as another.
    struct Case {
        const char* surname;
        const char* held;
        const char* absent;
    };
    const Case cases[] = {
        {"БАРАБАН", "на двух опорах", "консол"},
        {"МАРКОВ",
         "с консолью: шарнирно-неподвижная опора A на левом конце, подвижная опора B "
         "при z = ",
         "на двух опорах"},
        {"ШАРОВ", "Консольная балка длиной", "опора B"},
        {"ЯКОВЛЕВ", "Консольная балка длиной", "опора B"},
    };
    for (const Case& c : cases) {
        ExerciseRun run = started(c.surname);
        const std::string text = drawing_description(run);
        EXPECT_NE(text.find(c.held), std::string::npos) << c.surname << ": " << text;
        EXPECT_EQ(text.find(c.absent), std::string::npos) << c.surname << ": " << text;
        const Beam& beam = run.variant()->beam;
        for (const PointForce& f : beam.forces) {
            // The sign is told as a direction and the number as a magnitude: a force of −20 reads
            // "F = 20 кН вниз".
            const std::string force =
                "F = " + value_text(std::abs(f.value)) + " кН " + (f.value > 0 ? "вверх" : "вниз");
            EXPECT_NE(text.find(force), std::string::npos) << c.surname << ": " << text;
        }
        for (const Couple& m : beam.couples) {
            // For couples a positive value means clockwise.
            const std::string couple = "M = " + value_text(std::abs(m.value)) + " кН·м " +
                                       (m.value > 0 ? "по часовой" : "против часовой");
            EXPECT_NE(text.find(couple), std::string::npos) << c.surname << ": " << text;
        }
        for (const DistributedLoad& q : beam.distributed) {
            const std::string load = "q = " + value_text(std::abs(q.intensity)) + " кН/м " +
                                     (q.intensity > 0 ? "вверх" : "вниз") +
                                     " от z = " + value_text(q.from);
            EXPECT_NE(text.find(load), std::string::npos) << c.surname << ": " << text;
        }
        // Two right answers are enough for the reactions that tell the two kinds of table apart.
        answer(run, 2);
        const bool cantilever = beam.supports == Supports::cantilever;
        const std::string table = results_description(run);
        // Comparing with the flag checks both directions at once: MA has to be there for a
        // cantilever and missing for any other beam, and RB the other way round.
        EXPECT_EQ(table.find("MA = ") != std::string::npos, cantilever) << table;
        EXPECT_EQ(table.find("RB = ") != std::string::npos, !cantilever) << table;
    }
}

}  // namespace
}  // namespace epyura
