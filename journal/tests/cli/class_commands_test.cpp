// course-journal's class commands as a teacher runs them.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "class_journal.h"
#include "store.h"
#include "temp_folder.h"
#include "tool_run.h"

namespace journal {
namespace {

class ClassCommandsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Store store(Dialect::sqlite, file_);
        testing::write_class_journal(store, store);
    }
    testing::ToolOutcome run(const std::string& arguments) const {
        return testing::run_tool_line("'" + std::string(COURSE_JOURNAL) + "' --database '" + file_ +
                                      "' " + arguments);
    }
    std::string write_file(const std::string& name, const std::string& bytes) const {
        const std::string path = folder_.file(name);
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    static std::string read_file(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    testing::TempFolder folder_;
    std::string file_ = folder_.file("journal.sqlite");
};

TEST_F(ClassCommandsTest, ImportsAWindowsListAndSaysWhichLinesItLeftOut) {
    // "Петрова;ТМ-23", a line without a group, and "Петрова;ТМ-23" again, in Windows-1251.
    const std::string list =
        write_file("list.csv",
                   "\xCF\xE5\xF2\xF0\xEE\xE2\xE0;\xD2\xCC-23\r\n\xCF\xE5\xF2\xF0\xEE\xE2\xE0;\r\n"
                   "\xCF\xE5\xF2\xF0\xEE\xE2\xE0;\xD2\xCC-23\r\n");
    const auto imported = run("roster import '" + list + "'");
    EXPECT_EQ(imported.status, 0) << imported.out;
    EXPECT_NE(imported.out.find("строка 2: не указана группа"), std::string::npos) << imported.out;
    EXPECT_NE(imported.out.find("строка 3: повтор строки 1"), std::string::npos);
    EXPECT_NE(imported.out.find("(Windows-1251): добавлено 1"), std::string::npos);
    const auto again = run("roster import '" + list + "'");
    EXPECT_NE(again.out.find("добавлено 0, уже были в списке 1"), std::string::npos) << again.out;

    const auto listed = run("roster list --group тм-23");
    EXPECT_EQ(listed.status, 0);
    EXPECT_NE(listed.out.find("Петрова"), std::string::npos);
    EXPECT_EQ(run("roster remove --group ТМ-23 ПЕТРОВА").status, 0);
    EXPECT_NE(run("roster list --group ТМ-23").out.find("группы ТМ-23 нет в списках"),
              std::string::npos);
}

TEST_F(ClassCommandsTest, ControlCharactersOfAListComeOutVisibleAndFormulasAsText) {
    const std::string list =
        write_file("odd.csv", "Фамилия;Группа;Логин\n\x1b[2JИванов;ТМ-30;st\x1b[2J\n=1+1;ТМ-30;\n");
    ASSERT_EQ(run("roster import '" + list + "'").status, 0);
    const auto listed = run("roster list --group ТМ-30");
    EXPECT_EQ(listed.out.find('\x1b'), std::string::npos) << listed.out;
    EXPECT_NE(listed.out.find("Иванов"), std::string::npos);
    const std::string csv = folder_.file("odd-progress.csv");
    ASSERT_EQ(run("progress --group ТМ-30 '" + csv + "'").status, 0);
    // A spreadsheet takes the cell as text, not as a formula.
    EXPECT_EQ(read_file(csv).find(",\"=1+1\""), std::string::npos) << read_file(csv);
}

TEST_F(ClassCommandsTest, ProgressShowsWhoHasNotPassedFirstAndWritesCsv) {
    const auto table = run("progress --group ТМ-21 --program tensiq");
    ASSERT_EQ(table.status, 0) << table.out;
    const auto elkina = table.out.find("Ёлкина Анна");
    const auto ivanov = table.out.find("Иванов");
    ASSERT_NE(elkina, std::string::npos);
    ASSERT_NE(ivanov, std::string::npos);
    EXPECT_LT(elkina, ivanov);
    EXPECT_NE(table.out.find("вопрос 3, 1 попытка"), std::string::npos) << table.out;
    EXPECT_NE(table.out.find("решено, 3 попытки, успех 2026-12-22"), std::string::npos);
    EXPECT_NE(table.out.find("ещё без успеха: 2"), std::string::npos);
    EXPECT_NE(table.out.find("вне списка: ПЕТРОВ (1 запуск)"), std::string::npos);

    const std::string csv = folder_.file("progress.csv");
    ASSERT_EQ(run("progress --group ТМ-21 --from 2026-12-22 '" + csv + "'").status, 0);
    const std::string text = read_file(csv);
    EXPECT_EQ(text.rfind("\xEF\xBB\xBF", 0), 0u);
    EXPECT_NE(text.find("\"ТМ-21\",\"Иванов\",\"\",\"tensiq\",\"решено\",\"2\",\"да\","
                        "\"2026-12-22T10:00:00.000Z\",\"1\""),
              std::string::npos)
        << text;
}

TEST_F(ClassCommandsTest, QuestionsNameTheFrequentWrongAnswers) {
    const auto table = run("questions --group ТМ-21 --program tensiq");
    ASSERT_EQ(table.status, 0) << table.out;
    EXPECT_NE(table.out.find("4 (57 %)"), std::string::npos) << table.out;
    // One spelling stands for the answers that differ only in blanks.
    EXPECT_NE(table.out.find("«q1 * L1» ×3; «P1» ×1"), std::string::npos) << table.out;
    const auto csv = run("questions --csv");
    EXPECT_NE(csv.out.find("\"Задание 1, прямоугольник\",\"3\",\"2\",\"67 %\""), std::string::npos)
        << csv.out;
}

TEST_F(ClassCommandsTest, MistakesAreSaidPlainly) {
    const std::pair<const char*, const char*> cases[] = {
        {"progress", "укажите группу"},
        {"progress --group ТМ-99", "группы ТМ-99 нет в списках"},
        {"roster import /nonexistent/list.csv", "нет такого файла"},
        {"roster remove", "укажите группу"},
        {"roster frobnicate", "roster: ожидается"},
        {"report --group ТМ-21", "укажите файл отчёта"},
    };
    for (const auto& [arguments, message] : cases) {
        const auto outcome = run(arguments);
        EXPECT_NE(outcome.status, 0) << arguments;
        EXPECT_NE(outcome.out.find(message), std::string::npos) << arguments << ": " << outcome.out;
    }
    const std::string empty = write_file("empty.csv", "\n;;\n");
    EXPECT_NE(run("roster import '" + empty + "'").out.find("нет ни одного студента"),
              std::string::npos);
}

}  // namespace
}  // namespace journal
