#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "exercise_fixture.h"

namespace buckra {
namespace {

using testing::ExerciseRun;
using testing::kTwoIBeamFormulas;

double value_of(ColumnExercise& exercise, const char* expression) {
    const auto evaluation = exercise.evaluate(expression);
    EXPECT_TRUE(evaluation.ok()) << expression;
    return buckra::script::to_double(evaluation.value).value_or(NAN);
}

TEST(Prompt, StandsInTheMiddleAndAnEmptySurnameChangesNothing) {
    ExerciseRun run(testing::codes_line({}));
    const Form1State& f = run->form();
    // Screen 19200 x 14400 twips; the four widths add up to 4740.
    EXPECT_EQ(f.label1.place.top, (14400 - 285 - 500) / 2);
    EXPECT_EQ(f.label1.place.left, (19200 - 4740) / 2);
    EXPECT_EQ(f.text1.place.left, f.label1.place.left + 1815);
    EXPECT_EQ(f.command1.place.left, f.text1.place.left + 1695 + 100);
    EXPECT_EQ(f.command10.place.left, f.command1.place.left + 495 + 100);
    EXPECT_FALSE(f.frame1.visible || f.frame3.visible || f.frame5.visible);

    const Reaction r = run->confirm_surname();
    ASSERT_EQ(r.messages, std::vector<std::string>{"Введите фамилию!!!"});
    EXPECT_FALSE(r.stop);
    EXPECT_FALSE(run->task_shown());
    EXPECT_TRUE(f.groups[0].combo1.items.empty());
    EXPECT_EQ(f.groups[0].frame4.caption, "Группа 1");
    EXPECT_EQ(f.focus, FocusTarget::Text1);

    // A later surname starts from clean lists.
    run.start(0);
    EXPECT_TRUE(run->task_shown());
    EXPECT_EQ(f.groups[0].combo1.items.size(), 23u);
}

TEST(Task, SurnameShowsTheVariantsPictureValuesAndTheStack) {
    ExerciseRun run(testing::codes_line({}));
    run->set_surname("иванов");
    EXPECT_TRUE(run->confirm_surname().messages.empty());
    const Form1State& f = run->form();
    EXPECT_EQ(run->variant(), 15);
    EXPECT_EQ(f.picture1, (run.folder.path() / "zadania_buckra/16.gif").string());
    EXPECT_EQ(f.label10.caption, "Нагрузка P =  900 кН");
    EXPECT_EQ(f.label11.caption, "Длина стержня L =  4 м");
    EXPECT_EQ(f.label12.caption, "Коэфициент приведения длины M =  1");
    EXPECT_EQ(f.label13.caption, "Требуемая площадь сечения F =  112");
    EXPECT_FALSE(f.label1.visible || f.text1.visible || f.command1.visible);
    EXPECT_TRUE(f.frame1.visible && f.frame3.visible && f.frame5.visible && f.command10.visible);
    // Frames of 2775, 3135 and 1095 twips, stacked and centred.
    EXPECT_EQ(f.frame1.place.left, (19200 - 8535) / 2);
    EXPECT_EQ(f.frame1.place.top, (14400 - 7005) / 2);
    EXPECT_EQ(f.frame3.place.top, f.frame1.place.top + 2775);
    EXPECT_EQ(f.frame5.place.top, f.frame3.place.top + 3135);
    EXPECT_EQ(f.frame3.place.left, f.frame1.place.left);
    EXPECT_EQ(f.command10.place.left + 735, f.frame1.place.left + 8535);
    EXPECT_EQ(f.command10.place.top + 285, f.frame1.place.top);
    // "->" is gone: a second press changes nothing.
    run->set_surname("А");
    run->confirm_surname();
    EXPECT_EQ(run->variant(), 15);
}

TEST(Task, InstructionAndGroupControlsFollowTheCodes) {
    struct Case {
        const char* codes;
        const char* instruction;
        const char* frame0;
        const char* frame1;
    };
    const Case cases[] = {
        {"34", "На схеме нужно выделить группу двутавров(0) и группу швеллеров(1).",
         "Группа 1 (двутавры)", "Группа 2 (щвеллеры)"},
        {"32", "На схеме нужно выделить группу двутавров(0) и группу уголоков(1).",
         "Группа 1 (двутавры)", "Группа 2 (уголки)"},
        {"33", "На схеме нужно выделить две группы двутавров", "Группа 1", "Группа 2"},
        {"44", "На схеме нужно выделить две группы швеллеров", "Группа 1", "Группа 2"},
        {"12", "На схеме нужно выделить группу полос(0) и группу уголоков(1).", "Группа 1 (полосы)",
         "Группа 2 (уголки)"},
        {"21", "На схеме нужно выделить группу уголоков(0) и группу полос(1).", "Группа 1 (уголки)",
         "Группа 2 (полосы)"},
    };
    for (const Case& c : cases) {
        ExerciseRun run(testing::codes_line({{7, c.codes}}));
        run.start(7);
        const Form1State& f = run->form();
        EXPECT_EQ(f.label5.caption, c.instruction);
        EXPECT_EQ(f.groups[0].frame4.caption, c.frame0);
        EXPECT_EQ(f.groups[1].frame4.caption, c.frame1);
        for (int i = 0; i < 2; ++i) {
            const ProfileGroupControls& g = f.groups[i];
            const char code = c.codes[i];
            EXPECT_EQ(g.combo1.visible, code != '1') << c.codes;
            EXPECT_EQ(g.combo2.visible, code == '2') << c.codes;
            EXPECT_EQ(g.label7.visible, code <= '2') << c.codes;
            EXPECT_EQ(g.text2.visible, code == '1') << c.codes;
            EXPECT_EQ(g.text3.visible, code == '1') << c.codes;
            EXPECT_EQ(g.label6.caption, code == '1' ? "Высота" : "Профиль");
            EXPECT_EQ(g.label7.caption, code == '1' ? "Ширина" : "Толщина");
            // Lists without thickness sit in the frame's middle: (1335 - 315) / 2.
            EXPECT_EQ(g.combo1.place.top, code > '2' ? 510 : 360);
            EXPECT_EQ(g.label6.place.top, code > '2' ? 510 : 360);
        }
    }
}

TEST(Task, ListsHoldTheProfilesAndTheSecondEntriesAreChosen) {
    ExerciseRun run(testing::codes_line({{2, "24"}}));
    run.start(2);
    const ProfileGroupControls& angles = run->form().groups[0];
    const ProfileGroupControls& channels = run->form().groups[1];
    EXPECT_EQ(angles.combo1.items, (std::vector<std::string>{"2", "2.5", "3"}));
    EXPECT_EQ(angles.combo1.shown(), "2.5");
    EXPECT_EQ(angles.combo2.items, (std::vector<std::string>{"0.3", "0.4", "0.5"}));
    EXPECT_EQ(angles.combo2.shown(), "0.4");
    EXPECT_EQ(channels.combo1.items.size(), 6u);
    EXPECT_EQ(channels.combo1.shown(), "6.5");
    // The thickness defines d as data.txt writes it, without the added "0".
    EXPECT_DOUBLE_EQ(value_of(*run, "b(0)"), 2.5);
    EXPECT_DOUBLE_EQ(value_of(*run, "d(0)"), 0.4);
    EXPECT_DOUBLE_EQ(value_of(*run, "F(0)"), 1.86);
    EXPECT_DOUBLE_EQ(value_of(*run, "j1(0)"), 1.03);
    EXPECT_DOUBLE_EQ(value_of(*run, "z(0)"), 0.76);
    EXPECT_DOUBLE_EQ(value_of(*run, "h(1)"), 6.5);
    EXPECT_DOUBLE_EQ(value_of(*run, "z(1)"), 1.24);
    EXPECT_DOUBLE_EQ(value_of(*run, "j2(1)"), 8.7);
}

TEST(Task, AListOfOneProfileSelectsIt) {
    ExerciseRun run(testing::codes_line({{1, "32"}}));
    run.folder.write("data.txt",
                     "5,3.2,.44,.7,6.16,22.8,5.61,1.16,\n"
                     "22а,12,.54,.89,32.8,2790,206,\n"
                     "2,.3,1.13,0.4,0.6,\n");
    auto data = load_course_data(run.folder.path());
    ColumnExercise exercise(std::get<CourseData>(std::move(data)), testing::draws({0.5}),
                            ScreenSize{});
    exercise.set_surname(testing::surname_for_variant(1));
    EXPECT_TRUE(exercise.confirm_surname().messages.empty());
    EXPECT_EQ(exercise.form().groups[0].combo1.shown(), "22а");
    EXPECT_EQ(exercise.form().groups[1].combo1.shown(), "2");
    EXPECT_EQ(exercise.form().groups[1].combo2.shown(), "0.3");
    EXPECT_DOUBLE_EQ(value_of(exercise, "h(0)"), 22);
    EXPECT_DOUBLE_EQ(value_of(exercise, "f(1)"), 1.13);
}

TEST(ProfileChoice, AValueTheEngineCannotTakeIsReported) {
    ExerciseRun run(testing::codes_line({{1, "33"}}));
    run.folder.write("data.txt",
                     "5,3.2,.44,.7,6.16,22.8,5.61,1.16,\n"
                     "10,,.45,,12,198,17.9,\n"
                     "2,.3,1.13,0.4,0.6,\n");
    auto data = load_course_data(run.folder.path());
    ColumnExercise exercise(std::get<CourseData>(std::move(data)), testing::draws({0.5}),
                            ScreenSize{});
    exercise.set_surname(testing::surname_for_variant(1));
    const Reaction r = exercise.confirm_surname();
    ASSERT_FALSE(r.messages.empty());
    // One message per group's choice.
    EXPECT_EQ(r.messages, (std::vector<std::string>{"Ошибка в данных профиля: b(0)=, t(0)=",
                                                    "Ошибка в данных профиля: b(1)=, t(1)="}));
    EXPECT_FALSE(r.stop);
    // The other values of the record are defined all the same.
    EXPECT_DOUBLE_EQ(value_of(exercise, "f(0)"), 12);
}

TEST(Task, GroupsWithoutCodesStopTheProgram) {
    // Tables built in memory, not read from n.txt, may lack codes.
    testing::CourseFolder folder;
    folder.write_standard(testing::codes_line({}));
    CourseData data = std::get<CourseData>(load_course_data(folder.path()));
    data.groups.codes[1][0] = '\0';
    ColumnExercise exercise(std::move(data), testing::draws({0.5}), ScreenSize{});
    exercise.set_surname("А");
    const Reaction r = exercise.confirm_surname();
    EXPECT_TRUE(r.stop);
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_NE(r.messages[0].find("нет кода группы для варианта 1"), std::string::npos);
    EXPECT_FALSE(exercise.task_shown());
}

TEST(ProfileChoice, LetteredNumbersDefineTheHeightWithoutTheLetter) {
    ExerciseRun run(testing::codes_line({{0, "34"}}));
    run.start(0);
    const auto& ibeams = run->form().groups[0].combo1.items;
    const auto at = [&](const std::vector<std::string>& items, const char* number) {
        return static_cast<int>(std::find(items.begin(), items.end(), number) - items.begin());
    };
    run->choose_profile(0, at(ibeams, "20а"));
    EXPECT_DOUBLE_EQ(value_of(*run, "h(0)"), 20);
    EXPECT_DOUBLE_EQ(value_of(*run, "f(0)"), 28.9);
    EXPECT_DOUBLE_EQ(value_of(*run, "t(0)"), 0.86);
    run->choose_profile(1, at(run->form().groups[1].combo1.items, "14"));
    EXPECT_DOUBLE_EQ(value_of(*run, "H(1)"), 14);
    EXPECT_DOUBLE_EQ(value_of(*run, "b(1)"), 5.8);
}

TEST(StripBoxes, FilterDefineTheStripAndTidyOnLeaving) {
    ExerciseRun run(testing::codes_line({{3, "13"}}));
    run.start(3);
    const ProfileGroupControls& g = run->form().groups[0];
    EXPECT_EQ(g.text2.text, "0");
    EXPECT_TRUE(g.combo1.items.empty());

    // A width typed before any height gives the area 0.
    run->change_strip_width(0, "3x", 2);
    EXPECT_EQ(g.text3.text, "3");
    EXPECT_EQ(g.text3.caret, 1);
    EXPECT_DOUBLE_EQ(value_of(*run, "b(0)"), 3);
    EXPECT_DOUBLE_EQ(value_of(*run, "f(0)"), 0);

    run->change_strip_height(0, "12.5", 4);
    EXPECT_DOUBLE_EQ(value_of(*run, "h(0)"), 12.5);
    EXPECT_DOUBLE_EQ(value_of(*run, "f(0)"), 37.5);

    // The engine takes no "1.2.3"; the height becomes the number the area uses.
    run->change_strip_height(0, "1.2.3", 5);
    EXPECT_EQ(g.text2.text, "1.2.3");
    EXPECT_DOUBLE_EQ(value_of(*run, "h(0)"), 1.2);
    EXPECT_DOUBLE_EQ(value_of(*run, "f(0)"), 3.6);

    struct Case {
        const char* typed;
        const char* tidied;
    };
    for (const Case& c :
         {Case{"007", "7"}, Case{"12.50", "12.5"}, Case{".50", ".5"}, Case{"", "0"}}) {
        run->change_strip_height(0, c.typed, 0);
        run->leave_strip_height(0);
        EXPECT_EQ(g.text2.text, c.tidied) << c.typed;
    }
    EXPECT_DOUBLE_EQ(value_of(*run, "h(0)"), 0);
    EXPECT_DOUBLE_EQ(value_of(*run, "f(0)"), 0);

    // At most five characters.
    run->change_strip_width(0, "1234567", 7);
    EXPECT_EQ(g.text3.text, "12345");
}

TEST(StripBoxes, HeightZeroKeepsTheSetIncomplete) {
    ExerciseRun run(testing::codes_line({{3, "13"}}));
    run.start(3);
    run.enter_formulas(
        {"h(0)", "h(1)/2", "f(0)+f(1)", "j1(1)+h(0)*b(0)^3/12", "j2(1)+b(0)*h(0)^3/12"});
    run->change_strip_width(0, "2", 1);
    EXPECT_FALSE(run->form().label8.visible);
    run->change_strip_height(0, "20", 2);
    EXPECT_TRUE(run->form().label8.visible);
    EXPECT_EQ(run.caption(2), "F=f(0)+f(1) = 54.7");  // 2 * 20 + 14.7
    run->change_strip_height(0, "0", 1);
    EXPECT_FALSE(run->form().label8.visible);
    EXPECT_EQ(run.caption(2), "F=f(0)+f(1)");
}

TEST(FormulaRows, EditOkCycleDisablesTheOtherRowsAndShowsTheFormula) {
    ExerciseRun run(testing::codes_line({}));
    run.start(0);
    const Form1State& f = run->form();
    run->press_edit(3);
    EXPECT_TRUE(run->edit_open());
    EXPECT_TRUE(f.rows[3].text4.visible);
    EXPECT_EQ(f.rows[3].command8.caption, "Ok");
    EXPECT_EQ(f.focus, FocusTarget::Text4);
    EXPECT_EQ(f.focus_row, 3);
    for (int j = 0; j < 5; ++j) EXPECT_EQ(f.rows[j].command8.enabled, j == 3) << j;
    // Pressing a disabled row does nothing.
    run->press_edit(1);
    EXPECT_FALSE(f.rows[1].text4.visible);

    // A formula that does not parse, and one that fails only when it runs.
    for (const char* bad : {"2*", "1/k(0)", "sqr(-1)", "nosuch(1)"}) {
        run->set_formula_text(3, bad);
        const Reaction r = run->press_edit(3);
        EXPECT_EQ(r.messages, std::vector<std::string>{"Ошибка в синтаксисе формулы"}) << bad;
        EXPECT_TRUE(f.rows[3].text4.visible);
        EXPECT_EQ(f.rows[3].command8.caption, "Ok");
        for (int j = 0; j < 5; ++j) EXPECT_EQ(f.rows[j].command8.enabled, j == 3) << j;
    }

    run->set_formula_text(3, "j1(0)+j1(1)");
    EXPECT_TRUE(run->press_edit(3).messages.empty());
    EXPECT_FALSE(run->edit_open());
    EXPECT_FALSE(f.rows[3].text4.visible);
    EXPECT_EQ(f.rows[3].label4.caption, "I1=j1(0)+j1(1)");
    EXPECT_EQ(f.rows[3].command8.caption, "Edit");
    EXPECT_EQ(f.focus, FocusTarget::Picture1);
    for (int j = 0; j < 5; ++j) EXPECT_TRUE(f.rows[j].command8.enabled);

    // Opening again puts the formula back into the box.
    run->press_edit(3);
    EXPECT_EQ(f.rows[3].text4.text, "j1(0)+j1(1)");
    // An empty formula is taken without a check and leaves the bare prefix.
    run->set_formula_text(3, "");
    EXPECT_TRUE(run->press_edit(3).messages.empty());
    EXPECT_EQ(f.rows[3].label4.caption, "I1=");
}

TEST(FormulaRows, FourFormulasEvaluateNothingAndTheFifthEvaluatesAll) {
    ExerciseRun run(testing::codes_line({}));
    run.start(0);
    const Form1State& f = run->form();
    const std::string first_help = f.label9.caption;
    run.enter_formulas(
        {kTwoIBeamFormulas[0], kTwoIBeamFormulas[1], kTwoIBeamFormulas[2], kTwoIBeamFormulas[3]});
    EXPECT_FALSE(f.label8.visible);
    EXPECT_FALSE(run->section_values());
    EXPECT_EQ(f.label9.caption, first_help);
    EXPECT_EQ(f.label13.caption, "Требуемая площадь сечения F =  112");

    EXPECT_TRUE(run.enter_formula(4, kTwoIBeamFormulas[4]).messages.empty());
    ASSERT_TRUE(run->section_values());
    // Two I-beams 12: f 14.7, b 6.4, j1 350, j2 27.9.
    EXPECT_DOUBLE_EQ(run->section_values()->C, 6);
    EXPECT_DOUBLE_EQ(run->section_values()->F, 29.4);
    EXPECT_DOUBLE_EQ(run->section_values()->I1, 700);
    EXPECT_NEAR(run->section_values()->I2, 356.856, 1e-9);
    EXPECT_TRUE(f.label8.visible);
    EXPECT_TRUE(f.label8.caption.starts_with("Ошибка расчета ")) << f.label8.caption;
    EXPECT_EQ(f.label8.caption, "Ошибка расчета  282.7%");
    EXPECT_NE(run->task().phi_a, 0.5);
    EXPECT_EQ(f.label9.caption,
              "Подберите наиболее оптимальное сечение. Если вы не правильно ввели формулу можете "
              "повторить её ввод нажав Edit");
    // After Ok the rows show their formulas without values ...
    EXPECT_EQ(run.caption(0), "C=h(0)/2");
    // ... and the next profile change brings the values back.
    run->choose_profile(0, 1);
    EXPECT_EQ(run.caption(0), "C=h(0)/2 = 6");
    EXPECT_EQ(run.caption(2), "F=f(0)+f(1) = 29.4");
    EXPECT_EQ(run.caption(3), "I1=j1(0)+j1(1) = 700");
    // Opening a row with a value puts only the formula into the box.
    run->press_edit(2);
    EXPECT_EQ(f.rows[2].text4.text, "f(0)+f(1)");
}

// A formula may hold "=" of its own; only the value the program appends is
// taken off again, at Ok and at every recalculation.
TEST(FormulaRows, AFormulaHoldingAnEqualsSignSurvivesOkAndRecalculation) {
    ExerciseRun run(testing::codes_line({}));
    run.start(0);
    run.enter_formulas(kTwoIBeamFormulas);
    const Reaction ok = run.enter_formula(0, "(1=1)+1");
    EXPECT_TRUE(ok.messages.empty());
    EXPECT_EQ(run.caption(0), "C=(1=1)+1");
    // A profile change recalculates and shows the value beside it: True + 1 is 0.
    EXPECT_TRUE(run->choose_profile(0, 2).messages.empty());
    EXPECT_EQ(run.caption(0), "C=(1=1)+1 = 0");
    EXPECT_TRUE(run->choose_profile(0, 1).messages.empty());
    EXPECT_EQ(run.caption(0), "C=(1=1)+1 = 0");
    ASSERT_TRUE(run->section_values());
    EXPECT_EQ(run->section_values()->C, 0);

    // A formula whose own end reads like a value, and a comparison as the last term.
    EXPECT_TRUE(run.enter_formula(1, "h(1)/2 = 6 + 6").messages.empty());
    EXPECT_TRUE(run->choose_profile(0, 2).messages.empty());
    EXPECT_EQ(run.caption(1), "C1=h(1)/2 = 6 + 6 = 0");
    // Opening the row again gives back the whole formula, and Ok keeps it.
    run->press_edit(1);
    EXPECT_EQ(run->form().rows[1].text4.text, "h(1)/2 = 6 + 6");
    EXPECT_TRUE(run->press_edit(1).messages.empty());
    EXPECT_EQ(run.caption(1), "C1=h(1)/2 = 6 + 6");
    EXPECT_EQ(run.caption(0), "C=(1=1)+1");
    EXPECT_FALSE(run->form().label8.caption.empty());
}

TEST(FormulaRows, CalculationErrorsAreReportedOnTheResultLine) {
    ExerciseRun run(testing::codes_line({}));
    run.start(0);
    run.enter_formulas(kTwoIBeamFormulas);
    // Fine for the I-beams 12 at Ok, a division by zero for the I-beams 10.
    EXPECT_TRUE(run.enter_formula(0, "1/(h(0)-10)").messages.empty());
    const Reaction r = run->choose_profile(0, 0);
    EXPECT_EQ(r.messages,
              std::vector<std::string>{"Ошибка расчета. Проверьте правильность формул."});
    EXPECT_EQ(run->form().label8.caption, "Ошибка");
    EXPECT_FALSE(run->form().label8.visible);

    // A section that the check cannot judge (no area) leaves the line shown.
    run->choose_profile(0, 1);
    const std::string area = run->form().label13.caption;
    const double phi_a = run->task().phi_a;
    const Reaction zero = run.enter_formula(2, "f(0)-f(1)");
    EXPECT_EQ(zero.messages,
              std::vector<std::string>{"Ошибка расчета. Проверьте правильность формул."});
    EXPECT_EQ(run->form().label8.caption, "Ошибка");
    EXPECT_TRUE(run->form().label8.visible);
    EXPECT_EQ(run->form().label13.caption, area);
    EXPECT_EQ(run->task().phi_a, phi_a);

    // A negative distance: the section cannot be built, and nothing else changes.
    run.enter_formula(2, kTwoIBeamFormulas[2]);
    const double phi_before = run->task().phi_a;
    const std::string area_before = run->form().label13.caption;
    run.enter_formula(1, "-h(1)/2");
    EXPECT_EQ(run->form().label8.caption, "Сечение не может быть реализовано");
    EXPECT_EQ(run->task().phi_a, phi_before);
    EXPECT_EQ(run->form().label13.caption, area_before);
}

TEST(ProfileChoice, AnAngleSizeChoiceRecalculatesTwice) {
    ExerciseRun run(testing::codes_line({{5, "22"}}));
    run.start(5);
    run.enter_formulas({"z(0)", "z(1)", "f(0)+f(1)", "j1(0)+j1(1)", "j1(0)+j1(1)"});
    ColumnTask expected = run->task();
    run->choose_profile(0, 0);  // size 2, thickness .3
    const SectionValues values = *run->section_values();
    EXPECT_DOUBLE_EQ(values.F, 1.13 + 1.86);
    section_check(values, expected);
    section_check(values, expected);
    EXPECT_DOUBLE_EQ(run->task().phi_a, expected.phi_a);
}

// A student who keeps choosing the lightest pair of I-beams whose area
// covers the required area reaches a deviation within 5 percent.
TEST(WholeRun, RepeatedChoicesBringTheDeviationWithinFivePercent) {
    ExerciseRun run(testing::codes_line({{15, "33"}}), {0.6, 0.5, 0.3});  // P 900, L 5, mu 0.7
    run->set_surname("ИВАНОВ");
    ASSERT_TRUE(run->confirm_surname().messages.empty());
    run.enter_formulas(kTwoIBeamFormulas);
    const auto& items = run->form().groups[0].combo1.items;
    const ProfileTables tables = std::get<ProfileTables>(read_profile_tables(run.folder.path()));

    bool within = false;
    for (int step = 0; step < 30 && !within; ++step) {
        // The caption shows the area in square centimetres.
        const double wanted_cm2 = std::floor(required_area(run->task()));
        int choice = static_cast<int>(items.size()) - 1;
        for (int k = 0; k < static_cast<int>(items.size()); ++k) {
            if (2 * std::stod(tables.ibeams[k].f) >= wanted_cm2) {
                choice = k;
                break;
            }
        }
        for (int group = 0; group < 2; ++group) {
            ASSERT_TRUE(run->choose_profile(group, choice).messages.empty());
        }
        ASSERT_TRUE(run->last_check());
        within = std::fabs(run->last_check()->deviation) <= 5;
    }
    ASSERT_TRUE(within);
    // From here on the required area stays as it is.
    const std::string area = run->form().label13.caption;
    const std::string result = run->form().label8.caption;
    run->choose_profile(0, run->form().groups[0].combo1.selected);
    EXPECT_EQ(run->form().label13.caption, area);
    EXPECT_EQ(run->form().label8.caption, result);
    EXPECT_TRUE(result.starts_with("Ошибка расчета ")) << result;
}

}  // namespace
}  // namespace buckra
