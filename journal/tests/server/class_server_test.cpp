// The class statistics on the server give what they give on SQLite, and the
// class lists are the teacher's alone.
#include <gtest/gtest.h>

#include <QSqlQuery>

#include "class_journal.h"
#include "class_statistics.h"
#include "class_text.h"
#include "roster_store.h"
#include "temp_folder.h"
#include "test_server.h"

namespace journal {
namespace {

class ClassServerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (testing::test_server_folder().empty()) GTEST_SKIP() << "run through CTest";
        database_ = testing::create_journal_database("j_class");
        ASSERT_FALSE(database_.empty()) << "the set-up script failed";
        server_ = std::make_unique<Store>(Dialect::postgresql,
                                          testing::connection_as(database_, "teacher"));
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
    const ClassQuery queries[] = {{"ТМ-21", "", "", ""},
                                  {"ТМ-21", "tensiq", "2026-12-22", "2026-12-30"},
                                  {"", "", "", ""},
                                  {"ТМ-22", "", "", ""}};
    for (const ClassQuery& query : queries) {
        SCOPED_TRACE(query.group + " " + query.program + " " + query.from);
        if (!query.group.empty()) {
            const ClassProgress on_server = class_progress(*server_, query);
            ASSERT_FALSE(on_server.failure) << describe(*on_server.failure);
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
    ASSERT_EQ(report.questions.size(), 3u);
    EXPECT_EQ(report.questions[0].wrong, 4);
    ASSERT_TRUE(report.questions[0].median_seconds_to_right);
    EXPECT_NEAR(*report.questions[0].median_seconds_to_right, 60, 0.01);
}

TEST_F(ClassServerTest, TheStudentRoleNeitherReadsNorChangesTheClassLists) {
    Store student(Dialect::postgresql, testing::connection_as(database_, "student"));
    ASSERT_FALSE(student.open());
    for (const char* statement : {"SELECT * FROM roster", "DELETE FROM roster",
                                  "INSERT INTO roster VALUES ('ТМ-21', 'Х', '', '', 'х', '')",
                                  "UPDATE roster SET login = 'x'"}) {
        QSqlQuery query(student.database());
        EXPECT_FALSE(query.exec(statement)) << statement;
    }
    EXPECT_TRUE(list_roster(student, "").failure);
    EXPECT_EQ(list_roster(*server_, "ТМ-21").students.size(), 3u);
}

}  // namespace
}  // namespace journal
