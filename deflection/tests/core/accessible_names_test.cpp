/*
 * Checks the Russian texts given to a screen reader: the description of the beam picture, and the
 * names and descriptions of the controls. The picture tests build a task and a drawing state by
 * hand and look for phrases in the result. The screen tests fetch a list of texts, look controls
 * up in it by identifier, and compare them with constants or with the run's own screen state. The
 * last test drives one run from the surname to the solution and fetches the list anew as it goes,
 * since the texts depend on the run's state.
 */
#include "accessible_names.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "exercise_design.h"
#include "number_text.h"

namespace progib::testing {
namespace {

bool contains(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}

// The reference points into the caller's list, which must outlive its use. A missing control is
// recorded as a failure and the test goes on with an empty text, static so that the reference
// stays valid after the return.
const AccessibleText& text_of(const std::vector<AccessibleText>& texts, std::string_view control) {
    for (const AccessibleText& text : texts) {
        if (text.control == control) return text;
    }
    static const AccessibleText none{};
    ADD_FAILURE() << "no text for " << control;
    return none;
}

// Negative loads point down: -20 at 0.9 m is expected to be read as 20 кН вниз, without the sign.
Task simple_task() {
    Task task;
    task.beam.kind = BeamKind::simple;
    task.beam.length = 3.6;
    task.beam.span = 3.6;
    task.beam.force = PointForce{0.9, -20};
    task.beam.load = DistributedLoad{1.8, 3.6, -10};
    task.section = "16";
    return task;
}

void answer_right(ExerciseRun& run) {
    // Question numbers start at 1 and the list at 0. A question must be current when this is
    // called, as a number of 0 would wrap to a huge index.
    const PosedQuestion& q = run.questions()[static_cast<std::size_t>(run.current_question() - 1)];
    if (q.is_choice()) {
        run.choose_check(q.expected == 1);
    } else {
        run.submit_answer(number_text(q.expected, 8));
    }
}

// Every control named, in Russian, none twice: a screen reader tells them apart.
void expect_named(const std::vector<AccessibleText>& texts) {
    std::set<std::string_view> controls;
    for (const AccessibleText& text : texts) {
        EXPECT_TRUE(controls.insert(text.control).second) << text.control << " twice";
        // In UTF-8 the Russian letters begin with byte D0 or D1, so finding one of them shows that
        // the name holds a Cyrillic letter.
        EXPECT_TRUE(contains(text.name, "\xD0") || contains(text.name, "\xD1"))
            << text.control << ": «" << text.name << "»";
    }
}

TEST(PictureDescription, SaysTheBeamAndTheLoadsAndWhatIsDrawnSoFar) {
    const Task task = simple_task();
    DrawingState state;
    // The factor of 50 is passed from the start, but must go unmentioned until the deflected axis
    // is drawn.
    const std::string bare = picture_description(task, state, 50);
    EXPECT_TRUE(contains(bare, "двух шарнирных опорах")) << bare;
    EXPECT_TRUE(contains(bare, "B при z = 3.6 м")) << bare;
    EXPECT_TRUE(contains(bare, "сила F = 20 кН вниз при z = 0.9 м")) << bare;
    EXPECT_TRUE(contains(bare, "q = 10 кН/м вниз на участке z = 1.8…3.6 м")) << bare;
    EXPECT_FALSE(contains(bare, "построена эпюра")) << bare;
    EXPECT_FALSE(contains(bare, "увеличены")) << bare;

    state.moment_diagram = true;
    const std::string with_diagram = picture_description(task, state, 50);
    EXPECT_TRUE(contains(with_diagram, "эпюра изгибающих моментов M")) << with_diagram;
    EXPECT_TRUE(contains(with_diagram, "Изогнутая ось появится")) << with_diagram;

    state.deflected_axis = true;
    // Points hold metres while their labels give millimetres: -0.00906 goes with -9.06. The last
    // flag marks the greatest deflection.
    state.points = {{0.9, -0.00906, "-9.06", false}, {1.7, -0.0121, "-12.1", true}};
    const std::string whole = picture_description(task, state, 50);
    EXPECT_TRUE(contains(whole, "изогнутая ось, прогибы увеличены в 50 раз")) << whole;
    EXPECT_TRUE(contains(whole, "-9.06 при z = 0.9 м; наибольший -12.1 при z = 1.7 м")) << whole;
    // This is the stem of "will appear": once the axis is drawn, no promise of it may remain.
    EXPECT_FALSE(contains(whole, "появ")) << whole;
}

TEST(PictureDescription, TellsEachKindOfBeamAndTheCouplesTurn) {
    Task cantilever = simple_task();
    cantilever.beam.kind = BeamKind::cantilever;
    // Without the force two loads remain, so the heading is the plural Нагрузки; the overhang
    // below keeps a single force and gets Нагрузка.
    cantilever.beam.force.reset();
    cantilever.beam.couple = Couple{1.8, -30};
    const std::string clamped = picture_description(cantilever, {}, 1);
    EXPECT_TRUE(contains(clamped, "Консоль длиной 3.6 м, заделанная в сечении A")) << clamped;
    EXPECT_TRUE(contains(clamped, "Нагрузки: распределённая")) << clamped;
    EXPECT_TRUE(contains(clamped, "M = 30 кН·м против часовой стрелки при z = 1.8 м")) << clamped;

    Task overhang = simple_task();
    overhang.beam.kind = BeamKind::overhang;
    overhang.beam.span = 3.2;
    overhang.beam.length = 4;
    overhang.beam.load.reset();
    const std::string overhanging = picture_description(overhang, {}, 1);
    EXPECT_TRUE(contains(overhanging, "B при z = 3.2 м, свободный конец при z = 4 м"))
        << overhanging;
    EXPECT_TRUE(contains(overhanging, "Нагрузка: сила")) << overhanging;
}

TEST(PictureDescription, WritesTheFactorInTheRightCase) {
    DrawingState state;
    state.deflected_axis = true;
    // The full stop in each expected phrase tells раз from раза, and the space after the number
    // keeps 2 from matching 20.
    const struct {
        double factor;
        std::string_view said;
    } cases[] = {{1, "в 1 раз."},       {2, "в 2 раза."},    {5, "в 5 раз."},
                 {20, "в 20 раз."},     {50, "в 50 раз."},   {200, "в 200 раз."},
                 {2000, "в 2000 раз."}, {0.5, "в 0.5 раза."}};
    for (const auto& c : cases) {
        const std::string text = picture_description(simple_task(), state, c.factor);
        EXPECT_TRUE(contains(text, c.said)) << c.factor << ": " << text;
    }
}

TEST(ScreenTexts, FixedScreensNameTheScreenAndEveryButton) {
    for (const auto& texts :
         {rules_screen_texts(), exit_confirmation_texts(), fifth_error_box_texts()}) {
        expect_named(texts);
        for (const AccessibleText& text : texts) EXPECT_FALSE(text.description.empty());
    }
    EXPECT_EQ(text_of(exit_confirmation_texts(), "no").name, kNo);
    EXPECT_EQ(text_of(rules_screen_texts(), "goToTest").name, kGoToTest);
}

// Through a whole run the names follow what the screen shows.
TEST(ScreenTexts, ExerciseScreenFollowsTheRun) {
    ExerciseRun run;
    run.go_to_test();
    std::vector<AccessibleText> texts = exercise_screen_texts(run);
    expect_named(texts);
    EXPECT_TRUE(contains(text_of(texts, "input").description, "фамилию"));
    EXPECT_TRUE(contains(text_of(texts, "beamPicture").description, "после ввода фамилии"));
    EXPECT_EQ(text_of(texts, "message").name, kStartPrompt);

    // The expectations below (a simple beam, I-beam № 16, a first answer in кН·м²) belong to this
    // surname's variant. The test stops if the surname is refused, as the later steps need its
    // questions.
    ASSERT_TRUE(run.enter_surname("ПЕТРОВА"));
    run.submit_answer("1");  // wrong
    texts = exercise_screen_texts(run);
    expect_named(texts);
    EXPECT_EQ(text_of(texts, "errorCount").name, "Количество ошибок: 1");
    EXPECT_EQ(text_of(texts, "verdict").name, run.screen().verdict);
    EXPECT_EQ(text_of(texts, "surname").name, "Фамилия: ПЕТРОВА");
    EXPECT_EQ(text_of(texts, "questionNumber").name,
              "Вопрос № 1 из " + std::to_string(run.questions().size()));
    EXPECT_TRUE(contains(text_of(texts, "input").description, "в кН·м²"));
    EXPECT_TRUE(contains(text_of(texts, "beamPicture").description, "двух шарнирных опорах"));
    EXPECT_TRUE(contains(text_of(texts, "taskPanel").description, "Двутавр № 16"));
    EXPECT_TRUE(contains(text_of(texts, "resultsTable").description, "Пока пуста"));

    // The texts are fetched after each answer, the last one included, so the solved screen is
    // checked as well.
    while (!run.screen().solved) {
        answer_right(run);
        texts = exercise_screen_texts(run);
        expect_named(texts);
        EXPECT_EQ(text_of(texts, "message").name, run.screen().message);
    }
    const ResultRow& first = run.screen().results.front();
    EXPECT_TRUE(
        contains(text_of(texts, "resultsTable").description, first.caption + " = " + first.value));
    const std::string picture = text_of(texts, "beamPicture").description;
    EXPECT_TRUE(contains(picture, "эпюра изгибающих моментов M")) << picture;
    EXPECT_TRUE(contains(picture, "наибольший " + run.screen().drawing.points.back().label))
        << picture;
}

}  // namespace
}  // namespace progib::testing
