// The class statistics on the server give what they give on SQLite, and the
// class lists are the teacher's alone.
#include <gtest/gtest.h>

#include <QSqlQuery>

#include "class_journal.h"
#include "class_statistics.h"
#include "class_text.h"
#include "roster_store.h"
#include "run_pages.h"
#include "schema.h"
#include "seeded_journal.h"
#include "temp_folder.h"
#include "test_server.h"

namespace journal {
namespace {

// Holds the same class journal twice, on a PostgreSQL server and in a SQLite file, so that an
// answer from one store can be checked against the other.
class ClassServerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Skipping, like a fatal assertion, in SetUp keeps the test body from running, so no test
        // meets the null server_ and sqlite_ left by an early return.
        if (testing::test_server_folder().empty()) GTEST_SKIP() << "run through CTest";
        database_ = testing::create_journal_database("j_class");
        ASSERT_FALSE(database_.empty()) << "the set-up script failed";
        server_ = std::make_unique<Store>(Dialect::postgresql,
                                          testing::connection_as(database_, "teacher"));
        // On the server the journal is written through two roles, student and teacher, so the
        // set-up also depends on the rights each has. The SQLite copy below passes one store for
        // both.
        Store student(Dialect::postgresql, testing::connection_as(database_, "student"));
        testing::write_class_journal(student, *server_);
        sqlite_ = std::make_unique<Store>(Dialect::sqlite, folder_.file("journal.sqlite"));
        testing::write_class_journal(*sqlite_, *sqlite_);
    }
    testing::TempFolder folder_;
    std::string database_;
    std::unique_ptr<Store> server_;
    std::unique_ptr<Store> sqlite_;
};

TEST_F(ClassServerTest, EveryStatisticIsTheSameOnBothStores) {
    // The four cases are a group over all time, a group narrowed to one program and period,
    // everyone, and a second group.
    const ClassQuery queries[] = {{"ТМ-21", "", "", ""},
                                  {"ТМ-21", "tensiq", "2026-12-22", "2026-12-30"},
                                  {"", "", "", ""},
                                  {"ТМ-22", "", "", ""}};
    for (const ClassQuery& query : queries) {
        SCOPED_TRACE(query.group + " " + query.program + " " + query.from);
        // Progress is compared only when a group is named; the remaining statistics are compared
        // for the empty group too.
        if (!query.group.empty()) {
            const ClassProgress on_server = class_progress(*server_, query);
            ASSERT_FALSE(on_server.failure) << describe(*on_server.failure);
            // Comparing the CSV text checks all the exported columns and the row order at once,
            // and a mismatch shows both tables.
            EXPECT_EQ(progress_csv(on_server), progress_csv(class_progress(*sqlite_, query)));
        }
        const QuestionReport questions = question_statistics(*server_, query);
        ASSERT_FALSE(questions.failure) << describe(*questions.failure);
        EXPECT_EQ(questions_csv(questions), questions_csv(question_statistics(*sqlite_, query)));
        const DayCounts days = runs_per_day(*server_, query);
        ASSERT_FALSE(days.failure) << describe(*days.failure);
        EXPECT_EQ(days.days, runs_per_day(*sqlite_, query).days);
        const FigureCounts percentages = inermo_percentages(*server_, query);
        ASSERT_FALSE(percentages.failure) << describe(*percentages.failure);
        EXPECT_EQ(percentages.counts, inermo_percentages(*sqlite_, query).counts);
        EXPECT_EQ(runs_outside_roster(*server_, query).surnames,
                  runs_outside_roster(*sqlite_, query).surnames);
    }
    // And the answers are the known ones, not merely the same wrong ones.
    const QuestionReport report = question_statistics(*server_, {"ТМ-21", "tensiq", "", ""});
    // Fatal, because the lines below index the list and dereference the median.
    ASSERT_EQ(report.questions.size(), 3u);
    EXPECT_EQ(report.questions[0].wrong, 4);
    ASSERT_TRUE(report.questions[0].median_seconds_to_right);
    EXPECT_NEAR(*report.questions[0].median_seconds_to_right, 60, 0.01);
}

// Keyed on the server's own times (to the microsecond): pages that end among runs of
// one start time go on after the right run.
TEST_F(ClassServerTest, RunsReadAPageAtATimeAreTheWholeList) {
    Store student(Dialect::postgresql, testing::connection_as(database_, "student"));
    testing::write_seeded_journal(student, *server_, 13, 300);
    // With 25 runs to a page, a block of 70 runs sharing one start time is longer than two pages.
    // Wherever the block begins in the unfiltered list, at least two page ends fall inside it,
    // where the start time alone cannot tell which run comes next.
    testing::write_same_start_runs(student, 70);
    for (const RunFilter& filter : {RunFilter{}, RunFilter{"", "рлов", "", ""},
                                    RunFilter{"tensiq", "", "2026-11-03", "2026-11-09"}}) {
        SCOPED_TRACE(filter.program + "|" + filter.surname);
        testing::expect_pages_match_list(*server_, filter, 25);
    }
}

TEST_F(ClassServerTest, TheStudentRoleNeitherReadsNorChangesTheClassLists) {
    Store student(Dialect::postgresql, testing::connection_as(database_, "student"));
    // open returns a failure, so false means it succeeded. The raw queries below need this
    // connection: without it they would fail for lack of a server, not for lack of rights.
    ASSERT_FALSE(student.open());
    for (const char* statement : {"SELECT * FROM roster", "DELETE FROM roster",
                                  "INSERT INTO roster VALUES ('ТМ-21', 'Х', '', '', 'х', '')",
                                  "UPDATE roster SET login = 'x'"}) {
        QSqlQuery query(student.database());
        EXPECT_FALSE(query.exec(statement)) << statement;
    }
    // The refusal must surface as a failure and not as an empty list, which would look like a
    // roster with no students.
    EXPECT_TRUE(list_roster(student, "").failure);
    // The teacher still finds the three students, so the refused DELETE and INSERT left this group
    // as it was.
    EXPECT_EQ(list_roster(*server_, "ТМ-21").students.size(), 3u);
}

// The faculty's questions (from the summary) beside the group of everyone's (from
// the steps), on the server.
void expect_summary_equals_steps(Store& teacher) {
    // The periods cover all time, both ends given, only a start, and only an end, so each bound is
    // tried alone as well as together.
    const ClassQuery queries[] = {
        {"", "", "", ""},
        {"", "buckra", "", ""},
        {"", "tensiq", testing::kSeededFirstDay, testing::kSeededMiddleDay},
        {"", "", testing::kSeededMiddleDay, ""},
        {"", "", "", testing::kSeededEndDay}};
    for (const ClassQuery& faculty : queries) {
        SCOPED_TRACE(faculty.program + " " + faculty.from + " " + faculty.until);
        // The same question is asked twice, differing only in the group. The answers can agree
        // only while the seeded group takes in everyone whose steps are in the journal, so data
        // added by a test that calls this must keep to that.
        ClassQuery everyone = faculty;
        everyone.group = testing::kSeededGroup;
        const QuestionReport summary = question_statistics(teacher, faculty);
        ASSERT_FALSE(summary.failure) << describe(*summary.failure);
        const QuestionReport steps = question_statistics(teacher, everyone);
        ASSERT_FALSE(steps.failure) << describe(*steps.failure);
        EXPECT_EQ(questions_csv(summary), questions_csv(steps));
        // Must be fatal: the loop indexes both lists by the size of the first.
        ASSERT_EQ(summary.questions.size(), steps.questions.size());
        for (std::size_t i = 0; i < summary.questions.size(); ++i) {
            // The medians are compared as numbers too, so a difference that formatting might hide
            // in the CSV is still found.
            EXPECT_EQ(summary.questions[i].median_seconds_to_right,
                      steps.questions[i].median_seconds_to_right);
        }
    }
}

class SummaryServerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (testing::test_server_folder().empty()) GTEST_SKIP() << "run through CTest";
        database_ = testing::create_journal_database("j_summary");
        ASSERT_FALSE(database_.empty()) << "the set-up script failed";
        teacher_ = std::make_unique<Store>(Dialect::postgresql,
                                           testing::connection_as(database_, "teacher"));
        Store student(Dialect::postgresql, testing::connection_as(database_, "student"));
        // Keeps the returned number of steps; the test of the summary's totals compares its sum of
        // attempts with it.
        steps_ = testing::write_seeded_journal(student, *teacher_, 7, 300);
    }
    // Runs statements in order as the journal's owner, for schema changes. A failed ASSERT leaves
    // only this helper: the remaining statements are not run, but the calling test goes on.
    void as_owner(const std::vector<const char*>& statements) {
        Store owner(Dialect::postgresql, testing::connection_as(database_, "journal_admin"));
        ASSERT_FALSE(owner.open_for_reading());
        for (const char* statement : statements) {
            QSqlQuery query(owner.database());
            ASSERT_TRUE(query.exec(statement)) << statement;
        }
    }
    std::string database_;
    std::unique_ptr<Store> teacher_;
    int steps_ = 0;
};

TEST_F(SummaryServerTest, TheStudentsStepsCountInTheSummaryAsTheyArrive) {
    // The raw query below uses the store's connection directly, so it has to be open whatever
    // state the set-up left it in.
    if (!teacher_->is_open()) {
        ASSERT_FALSE(teacher_->open_for_reading());
    }
    QSqlQuery query(teacher_->database());
    // Every step must count exactly once, so the attempts over all rows add up to the number of
    // steps written. next moves onto the single result row before its value is read.
    ASSERT_TRUE(query.exec("SELECT sum(attempts) FROM question_totals") && query.next());
    EXPECT_EQ(query.value(0).toInt(), steps_);
    expect_summary_equals_steps(*teacher_);
    // And the server reads the steps as SQLite does (buckra's "Ошибка расчета  11%" included).
    testing::TempFolder folder;
    Store sqlite(Dialect::sqlite, folder.file("journal.sqlite"));
    // The same seed and size as in SetUp, 7 and 300, produce the same journal, which is what makes
    // the two stores comparable.
    testing::write_seeded_journal(sqlite, sqlite, 7, 300);
    // This query hides the QSqlQuery of the same name inside the loop; the statements after the
    // loop use the outer one again.
    for (const ClassQuery& query : {ClassQuery{}, ClassQuery{"", "buckra", "", ""},
                                    ClassQuery{testing::kSeededGroup, "", "", ""}}) {
        EXPECT_EQ(questions_csv(question_statistics(*teacher_, query)),
                  questions_csv(question_statistics(sqlite, query)))
            << query.group << " " << query.program;
    }
    // The teacher reads the summary and may not change it.
    for (const char* statement :
         {"UPDATE question_totals SET wrong = 0", "DELETE FROM question_wrong_answers",
          "INSERT INTO question_right_times VALUES"
          " ('2026-12-30', 'tensiq', 'Вопрос № 1', 1, 1000)"}) {
        EXPECT_FALSE(query.exec(statement)) << statement;
    }
}

TEST_F(SummaryServerTest, SettingUpAgainMigratesAVersion4JournalAndFillsTheSummary) {
    // Taken while the summary still exists; it is the yardstick both for the version-4 journal and
    // for the migrated one.
    const std::string expected = questions_csv(question_statistics(*teacher_, {}));
    // The version-4 schema: the same tables, without the summary.
    as_owner({"DROP TRIGGER steps_count ON steps", "DROP FUNCTION journal_count_step()",
              "DROP TABLE question_totals, question_right_times, question_wrong_answers",
              "UPDATE journal_schema SET version = 4"});
    // The teacher's store was opened on the current schema, so it is closed and a new store meets
    // the version-4 journal from the start.
    teacher_->close();
    Store old(Dialect::postgresql, testing::connection_as(database_, "teacher"));
    ASSERT_FALSE(old.open_for_reading());
    EXPECT_EQ(old.schema_version(), 4);
    EXPECT_EQ(questions_csv(question_statistics(old, {})), expected);  // step by step
    // With this, neither of the test's teacher stores is connected while the set-up runs again.
    old.close();

    // Given the name of an existing database, the set-up runs over it and returns the same name.
    // The runs must survive this, as the comparison with expected shows.
    ASSERT_EQ(testing::create_journal_database(database_), database_);
    ASSERT_FALSE(teacher_->open_for_reading());
    EXPECT_EQ(teacher_->schema_version(), kSchemaVersion);
    EXPECT_EQ(questions_csv(question_statistics(*teacher_, {})), expected);
    expect_summary_equals_steps(*teacher_);
    // The students write again, and what they write counts.
    Store student(Dialect::postgresql, testing::connection_as(database_, "student"));
    // New data from another seed makes expected out of date, so from here the summary is checked
    // only against the steps. Agreement shows that the restored trigger counts new rows on top of
    // the ones filled in by the migration.
    testing::write_seeded_journal(student, *teacher_, 8, 40);
    expect_summary_equals_steps(*teacher_);
}

}  // namespace
}  // namespace journal
