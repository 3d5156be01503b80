// The question statistics' summary on SQLite: what it gives is what the steps give,
// also for a journal of version 4 that the migration fills from its steps.
#include <gtest/gtest.h>

#include <QSqlQuery>
#include <QVariant>

#include "class_statistics.h"
#include "class_text.h"
#include "schema.h"
#include "seeded_journal.h"
#include "temp_folder.h"

namespace journal {
namespace {

using testing::kSeededEndDay;
using testing::kSeededFirstDay;
using testing::kSeededGroup;
using testing::kSeededMiddleDay;

// Each query without a group (read from the summary) beside the same with the
// group of everyone (counted step by step).
const ClassQuery kFacultyQueries[] = {
    {"", "", "", ""},
    {"", "buckra", "", ""},
    {"", "tensiq", kSeededFirstDay, kSeededMiddleDay},
    {"", "", kSeededMiddleDay, ""},
    {"", "", "", kSeededEndDay},
    {"", "", kSeededFirstDay, kSeededFirstDay},  // no day at all
};

std::string answered(Store& store, ClassQuery query) {
    const QuestionReport report = question_statistics(store, query);
    EXPECT_FALSE(report.failure) << describe(*report.failure);
    std::string text = questions_csv(report);
    // The median as it is, not as the CSV rounds it.
    for (const QuestionStatistics& question : report.questions) {
        text += question.median_seconds_to_right
                    ? std::to_string(*question.median_seconds_to_right) + "\n"
                    : "-\n";
    }
    return text;
}

void expect_summary_equals_steps(Store& store) {
    for (const ClassQuery& faculty : kFacultyQueries) {
        SCOPED_TRACE(faculty.program + " " + faculty.from + " " + faculty.until);
        ClassQuery everyone = faculty;
        everyone.group = kSeededGroup;
        EXPECT_EQ(answered(store, faculty), answered(store, everyone));
    }
}

class QuestionSummary : public ::testing::Test {
  protected:
    void SetUp() override {
        store_ = std::make_unique<Store>(Dialect::sqlite, folder_.file("journal.sqlite"));
        steps_ = testing::write_seeded_journal(*store_, *store_, 7, 400);
    }
    long long summed(const char* sql) {
        QSqlQuery query(store_->database());
        EXPECT_TRUE(query.exec(sql) && query.next()) << sql;
        return query.value(0).toLongLong();
    }
    testing::TempFolder folder_;
    std::unique_ptr<Store> store_;
    int steps_ = 0;
};

TEST_F(QuestionSummary, CountsEveryStepOnceAsItArrives) {
    ASSERT_GT(steps_, 1000);
    EXPECT_EQ(summed("SELECT sum(attempts) FROM question_totals"), steps_);
    EXPECT_EQ(summed("SELECT count(*) FROM steps"), steps_);
    EXPECT_EQ(summed("SELECT sum(times) FROM question_right_times") +
                  summed("SELECT sum(times) FROM question_wrong_answers"),
              steps_);
    expect_summary_equals_steps(*store_);
}

TEST_F(QuestionSummary, TheFacultyIsReadFromTheSummaryAndAGroupFromTheSteps) {
    const std::string before = answered(*store_, {"", "", "", ""});
    QSqlQuery(store_->database()).exec("DELETE FROM steps");
    EXPECT_EQ(answered(*store_, {"", "", "", ""}), before);
    EXPECT_TRUE(question_statistics(*store_, {kSeededGroup, "", "", ""}).questions.empty());
}

TEST_F(QuestionSummary, BuckraCountsEachFormulaAndTheRecalculations) {
    const QuestionReport report = question_statistics(*store_, {"", "buckra", "", ""});
    std::vector<std::string> questions;
    for (const QuestionStatistics& question : report.questions) {
        questions.push_back(question.question);
    }
    // The section, then the formulas in the order of their rows.
    EXPECT_EQ(questions, (std::vector<std::string>{"расчёт сечения", "формула C", "формула C1",
                                                   "формула F", "формула I1", "формула I2"}));
}

TEST_F(QuestionSummary, AStepWhoseTimeIsNoTimeStillCounts) {
    // Only a hand-made file holds such a time; the step is stored and counted all the same.
    ASSERT_FALSE(store_->write(RunStart{"odd", "tensiq", "Орлов", "вариант", "lab", "login0",
                                        "2026-11-03T10:00:00.000Z", ""}));
    ASSERT_FALSE(store_->write(Step{"odd", 1, "вчера", "Вопрос № 1", "q1*x1", "Правильно"}));
    EXPECT_EQ(summed("SELECT sum(attempts) FROM question_totals"), steps_ + 1);
    expect_summary_equals_steps(*store_);
}

// A version-4 journal: the same tables without the summary.
void make_version_4(Store& store) {
    for (const char* statement :
         {"DROP TRIGGER steps_count", "DROP TABLE question_totals",
          "DROP TABLE question_right_times", "DROP TABLE question_wrong_answers",
          "UPDATE journal_schema SET version = 4"}) {
        QSqlQuery query(store.database());
        ASSERT_TRUE(query.exec(statement)) << statement;
    }
}

TEST_F(QuestionSummary, TheMigrationFillsTheSummaryFromAVersion4Journal) {
    const std::string expected = answered(*store_, {"", "", "", ""});
    make_version_4(*store_);
    store_->close();

    // Read as it is, a version-4 journal is counted step by step.
    Store reading(Dialect::sqlite, folder_.file("journal.sqlite"));
    ASSERT_FALSE(reading.open_for_reading());
    EXPECT_EQ(reading.schema_version(), 4);
    EXPECT_EQ(answered(reading, {"", "", "", ""}), expected);
    reading.close();

    Store migrated(Dialect::sqlite, folder_.file("journal.sqlite"));
    ASSERT_FALSE(migrated.open());
    EXPECT_EQ(migrated.schema_version(), kSchemaVersion);
    expect_summary_equals_steps(migrated);
    EXPECT_EQ(answered(migrated, {"", "", "", ""}), expected);
    // And the trigger counts what arrives after the migration.
    testing::write_seeded_journal(migrated, migrated, 8, 50);
    expect_summary_equals_steps(migrated);
}

}  // namespace
}  // namespace journal
