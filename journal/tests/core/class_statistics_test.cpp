// The class statistics on a small hand-made journal whose answers are known.
#include "class_statistics.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

#include "class_journal.h"
#include "class_text.h"
#include "exercise_rules.h"
#include "temp_folder.h"

namespace journal {
namespace {

class ClassStatistics : public ::testing::Test {
  protected:
    void SetUp() override {
        store_ = std::make_unique<Store>(Dialect::sqlite, folder_.file("journal.sqlite"));
        testing::write_class_journal(*store_, *store_);
    }
    testing::TempFolder folder_;
    std::unique_ptr<Store> store_;
};

const ExerciseProgress& of(const StudentProgress& student, const std::string& program) {
    for (const ExerciseProgress& exercise : student.exercises) {
        if (exercise.program == program) return exercise;
    }
    throw std::logic_error("no " + program);
}

const StudentProgress& named(const ClassProgress& progress, const std::string& surname) {
    for (const StudentProgress& student : progress.students) {
        if (student.student.surname == surname) return student;
    }
    throw std::logic_error("no " + surname);
}

TEST_F(ClassStatistics, ProgressPutsTheStudentsWithoutSuccessFirst) {
    const ClassProgress progress = class_progress(*store_, {"тм-21", "tensiq", "", ""});
    ASSERT_FALSE(progress.failure) << describe(*progress.failure);
    ASSERT_EQ(progress.students.size(), 3u);
    EXPECT_EQ(progress.students[0].student.surname, "Ёлкина");
    EXPECT_EQ(progress.students[1].student.surname, "Сидоров");
    EXPECT_EQ(progress.students[2].student.surname, "Иванов");

    const ExerciseProgress& elkina = of(progress.students[0], "tensiq");
    EXPECT_EQ(elkina.attempts, 1);  // typed as "ЕЛКИНА"
    EXPECT_FALSE(elkina.passed);
    EXPECT_EQ(best_result_text(elkina), "вопрос 3");
    EXPECT_EQ(best_result_text(of(progress.students[1], "tensiq")), "—");

    const ExerciseProgress& ivanov = of(progress.students[2], "tensiq");
    EXPECT_EQ(ivanov.attempts, 3);  // failed, solved, then solved again
    EXPECT_TRUE(ivanov.passed);
    EXPECT_EQ(ivanov.attempts_to_success, 2);
    EXPECT_EQ(ivanov.first_success, "2026-12-22T10:00:00.000Z");
    EXPECT_EQ(best_result_text(ivanov), "решено");
}

TEST_F(ClassStatistics, EveryExerciseHasItsOwnBestResult) {
    const ClassProgress progress = class_progress(*store_, {"ТМ-21", "", "", ""});
    ASSERT_FALSE(progress.failure);
    // The exercises the group has runs of, in the order of the topics.
    ASSERT_EQ(progress.programs, (std::vector<std::string>{"tensiq", "inermo", "buckra"}));
    // Nobody has passed everything: by surname, ё as е.
    EXPECT_EQ(progress.students[0].student.surname, "Ёлкина");
    const StudentProgress& ivanov = named(progress, "Иванов");
    EXPECT_FALSE(ivanov.passed_all());  // buckra is still outside ±5 %
    // inermo records the login, which the list gives Иванов.
    EXPECT_EQ(best_result_text(of(ivanov, "inermo")), "85 %");
    EXPECT_EQ(of(ivanov, "inermo").attempts, 2);
    EXPECT_EQ(best_result_text(of(ivanov, "buckra")), "отклонение 7.5 %");  // |−7.5| < 12.25
}

TEST_F(ClassStatistics, ThePeriodBoundsTheRuns) {
    // From the 22nd: Иванов's failed run of the 20th no longer counts.
    const ClassProgress progress =
        class_progress(*store_, {"ТМ-21", "tensiq", "2026-12-22", "2026-12-30"});
    ASSERT_FALSE(progress.failure);
    const ExerciseProgress& ivanov = of(named(progress, "Иванов"), "tensiq");
    EXPECT_EQ(ivanov.attempts, 2);
    EXPECT_EQ(ivanov.attempts_to_success, 1);
    EXPECT_EQ(attempts_histogram(progress, "tensiq"), (std::vector<int>{0, 1}));
}

TEST_F(ClassStatistics, QuestionsCountWrongAnswersAndTheirTexts) {
    const QuestionReport report = question_statistics(*store_, {"ТМ-21", "tensiq", "", ""});
    ASSERT_FALSE(report.failure) << describe(*report.failure);
    ASSERT_EQ(report.questions.size(), 3u);
    // "Вопрос № 2" before "Вопрос № 10".
    EXPECT_EQ(report.questions[0].question, "Вопрос № 1");
    EXPECT_EQ(report.questions[1].question, "Вопрос № 2");
    EXPECT_EQ(report.questions[2].question, "Вопрос № 10");
    const QuestionStatistics& first = report.questions[0];
    EXPECT_EQ(first.attempts, 7);
    EXPECT_EQ(first.wrong, 4);
    ASSERT_EQ(first.frequent_wrong.size(), 2u);
    EXPECT_EQ(first.frequent_wrong[0].count, 3);  // "q1*L1" and "q1 * L1" are one answer
    EXPECT_EQ(first.frequent_wrong[1], (WrongAnswer{"P1", 1}));
    // Right after 30, 60 and 120 s: the median is 60 s.
    ASSERT_TRUE(first.median_seconds_to_right);
    EXPECT_NEAR(*first.median_seconds_to_right, 60, 0.01);
    // An even count takes the mean of the middle two: 20 and 40 s.
    ASSERT_TRUE(report.questions[1].median_seconds_to_right);
    EXPECT_NEAR(*report.questions[1].median_seconds_to_right, 30, 0.01);
}

TEST_F(ClassStatistics, TheRulesOfEachExerciseJudgeItsSteps) {
    const QuestionReport report = question_statistics(*store_, {"", "", "", ""});
    ASSERT_FALSE(report.failure);
    std::map<std::string, std::pair<int, int>> counts;  // question: attempts, wrong
    for (const QuestionStatistics& q : report.questions) counts[q.question] = {q.attempts, q.wrong};
    EXPECT_EQ(counts["расчёт сечения"], std::make_pair(2, 1));  // 12.2 % wrong, 3.1 % right
    EXPECT_EQ(counts["Задание 1, прямоугольник"], std::make_pair(3, 2));  // an error, a wrong one
    // Without a group every run counts, ПЕТРОВ's (on no list) too.
    EXPECT_EQ(counts["Вопрос № 1"].first, 8);
}

TEST_F(ClassStatistics, ChartsCountDaysAndPercentages) {
    const DayCounts days = runs_per_day(*store_, {"ТМ-21", "tensiq", "", ""});
    ASSERT_FALSE(days.failure);
    EXPECT_EQ(days.days,
              (std::vector<DayCount>{{"2026-12-20", 1}, {"2026-12-22", 2}, {"2026-12-23", 1}}));
    const FigureCounts percentages = inermo_percentages(*store_, {"ТМ-21", "", "", ""});
    ASSERT_FALSE(percentages.failure);
    std::vector<int> expected(11, 0);
    expected[4] = 1;  // 40 %
    expected[8] = 1;  // 85 %
    EXPECT_EQ(percentages.counts, expected);
}

TEST_F(ClassStatistics, RunsOfSurnamesOnNoListAreNamed) {
    const OutsideRoster outside = runs_outside_roster(*store_, {"", "", "", ""});
    ASSERT_FALSE(outside.failure);
    EXPECT_EQ(outside.surnames, (std::vector<OutsideSurname>{{"ПЕТРОВ", 1}}));
    EXPECT_EQ(outside_text(outside), "вне списка: ПЕТРОВ (1 запуск)\n");
}

TEST_F(ClassStatistics, AGroupWithoutRunsOrUnknownHasNoRows) {
    const ClassProgress unknown = class_progress(*store_, {"ТМ-99", "", "", ""});
    EXPECT_FALSE(unknown.failure);
    EXPECT_TRUE(unknown.students.empty());
    // Кузнецов has no run yet: every exercise of the course is a column, none started.
    const ClassProgress idle = class_progress(*store_, {"ТМ-22", "", "", ""});
    ASSERT_EQ(idle.students.size(), 1u);
    EXPECT_EQ(idle.programs, known_programs());
    EXPECT_EQ(idle.students[0].exercises.size(), known_programs().size());
    EXPECT_EQ(progress_cell(idle.students[0].exercises[0]), "не начинал(а)");
    const QuestionReport none = question_statistics(*store_, {"ТМ-99", "", "", ""});
    EXPECT_FALSE(none.failure);
    EXPECT_TRUE(none.questions.empty());
}

TEST(ClassText, CountsAgreeWithTheirNumber) {
    const std::pair<int, const char*> cases[] = {{1, "1 попытка"},   {2, "2 попытки"},
                                                 {5, "5 попыток"},   {11, "11 попыток"},
                                                 {21, "21 попытка"}, {112, "112 попыток"}};
    for (const auto& [n, text] : cases) {
        EXPECT_EQ(count_text(n, "попытка", "попытки", "попыток"), text);
    }
    EXPECT_EQ(duration_text(42.4), "42.4 с");
    EXPECT_EQ(duration_text(125), "2 мин 5 с");
    EXPECT_EQ(duration_text(std::nullopt), "—");
}

}  // namespace
}  // namespace journal
