// The printed report of a group, read back by its text (pdftotext) and page count (pdfinfo).
#include "class_report.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <algorithm>

#include "class_journal.h"
#include "roster_store.h"
#include "temp_folder.h"
#include "tool_run.h"

namespace journal {
namespace {

class ClassReportTest : public ::testing::Test {
  protected:
    void SetUp() override {
        store_ = std::make_unique<Store>(Dialect::sqlite, folder_.file("journal.sqlite"));
        // The same store is passed for both parameters, because one SQLite file serves the
        // student's writes and the teacher's alike.
        testing::write_class_journal(*store_, *store_);
    }
    // The PDF's text in reading order, or what went wrong.
    std::string write_and_read(const ClassQuery& query, const std::string& last_day) {
        // The checks here are EXPECT, not ASSERT, because a fatal assertion can only be used in a
        // function returning void. After a failure the text is still read, and the test goes on
        // with whatever pdftotext printed.
        const ClassReport report = read_class_report(*store_, query, last_day);
        EXPECT_FALSE(report.failure);
        std::string error;
        EXPECT_TRUE(write_class_report_pdf(report, pdf_, error)) << error;
        return testing::run_tool_line("pdftotext -layout '" + pdf_ + "' -").out;
    }
    // Counts the pages of the file last written to pdf_, so write_and_read has to run first.
    // "Pages:" is 6 characters long and std::stoi skips the blanks after it; -1 means pdfinfo
    // printed no such line.
    int pages() const {
        const std::string info = testing::run_tool_line("pdfinfo '" + pdf_ + "'").out;
        const auto at = info.find("Pages:");
        return at == std::string::npos ? -1 : std::stoi(info.substr(at + 6));
    }
    testing::TempFolder folder_;
    // Initialised from folder_, so it must stay declared after it.
    std::string pdf_ = folder_.file("report.pdf");
    std::unique_ptr<Store> store_;
};

// The group is asked for in lower case and printed as the roster spells it, and the printed period
// ends on the last_day argument, 2026-12-30, not on the query's own 2026-12-31. The search for
// question 1 ends in a space so that it cannot match "Вопрос № 10".
TEST_F(ClassReportTest, SaysTheGroupThePeriodTheProgressAndTheHardestQuestions) {
    const std::string text =
        write_and_read({"тм-21", "tensiq", "2026-12-01", "2026-12-31"}, "2026-12-30");
    for (const char* expected :
         {"Отчёт по группе ТМ-21", "Период: 2026-12-01 — 2026-12-30", "tensiq (тема 1)",
          "Студентов: 3, ещё без успеха: 2", "Кто сдал", "Ёлкина Анна", "вопрос 3, 1 попытка",
          "Самые трудные вопросы", "Вопрос № 10", "«q1 * L1» ×3", "Запуски вне списка", "ПЕТРОВ",
          "Попыток до первого успеха", "Доля неверных ответов по вопросам", "стр. 1"}) {
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    }
    // Ёлкина, who has not passed, comes before Иванов, who has.
    EXPECT_LT(text.find("Ёлкина"), text.find("Иванов"));
    // The hardest first: question 10 (1 of 1 wrong) before question 1 (4 of 7).
    EXPECT_LT(text.find("Вопрос № 10"), text.find("Вопрос № 1 "));
    EXPECT_EQ(pages(), 2);
}

TEST_F(ClassReportTest, NamesTheRunsWhoseStepsDoNotProveTheirEnd) {
    const ClassReport report = read_class_report(*store_, {"ТМ-21", "tensiq", "", ""}, "");
    ASSERT_FALSE(report.failure);
    // t4 ends "solved" without a single step: a forged end is caught.
    const auto t4 = std::find_if(
        report.unconfirmed.begin(), report.unconfirmed.end(),
        [](const UnconfirmedRun& run) { return run.started_at == "2026-12-23T09:00:00.000Z"; });
    ASSERT_NE(t4, report.unconfirmed.end());
    EXPECT_EQ(t4->surname, "ИВАНОВ");
    // rfind with position 0 can match only at the very beginning, so this tests that the reason
    // starts with these words.
    EXPECT_EQ(t4->why.rfind("не подтверждено", 0), 0u) << t4->why;
    const std::string text = write_and_read({"ТМ-21", "tensiq", "", ""}, "");
    const auto section = text.find("Не подтверждённые запуски");
    ASSERT_NE(section, std::string::npos) << text;
    // The search starts at the section's heading, so the same time printed earlier in the report
    // does not count.
    EXPECT_NE(text.find("2026-12-23 09:00", section), std::string::npos) << text.substr(section);
}

TEST_F(ClassReportTest, ALongListGoesOnOverPagesWithItsHeaderRepeated) {
    std::vector<RosterStudent> students;
    // Numbering from 1000 gives every name four digits, the last being Студент1119, so sorting by
    // text and by number agree.
    for (int i = 0; i < 120; ++i) {
        students.push_back({"ТМ-21", "Студент" + std::to_string(1000 + i), "", ""});
    }
    ASSERT_FALSE(add_to_roster(*store_, students).failure);
    const std::string text = write_and_read({"ТМ-21", "", "", ""}, "");
    EXPECT_NE(text.find("Период: весь журнал"), std::string::npos);
    EXPECT_NE(text.find("Студент1119"), std::string::npos);
    EXPECT_GE(pages(), 4);
    // Counts how often the column header for inermo occurs; at least 3 shows that it is printed
    // again on later pages.
    std::size_t headers = 0;
    for (auto at = text.find("inermo (тема 3)"); at != std::string::npos;
         at = text.find("inermo (тема 3)", at + 1)) {
        ++headers;
    }
    EXPECT_GE(headers, 3u);
}

TEST_F(ClassReportTest, AFileThatCannotBeWrittenIsSaid) {
    const ClassReport report = read_class_report(*store_, {"ТМ-21", "", "", ""}, "");
    std::string error;
    EXPECT_FALSE(write_class_report_pdf(report, folder_.file("no/such/folder/report.pdf"), error));
    EXPECT_NE(error.find("не удалось записать"), std::string::npos) << error;
}

}  // namespace
}  // namespace journal

int main(int argc, char** argv) {
    // Must be set before the application object is built, since Qt picks its platform plugin then;
    // offscreen needs no display. The application itself must exist before fonts are used to lay
    // out the PDF.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
