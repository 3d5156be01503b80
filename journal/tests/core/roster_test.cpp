// Class lists as spreadsheets save them, and surnames as the exercises store them.
#include "roster.h"

#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include "reading.h"
#include "roster_store.h"
#include "sample_run.h"
#include "schema.h"
#include "store.h"
#include "temp_folder.h"

namespace journal {
namespace {

// Holds the key to two demands: spellings of one surname give the same key, whatever their letter
// case, ё or е, kind of dash, spaces or invisible characters, and different surnames stay apart.
TEST(SurnameKey, AgreesOnWhatStudentsTypeDifferently) {
    const std::pair<const char*, const char*> same[] = {
        {"ИВАНОВ", "Иванов"},
        {"Ёлкина", "ЕЛКИНА"},
        {"  Щукина - Ёлкина ", "щукина-елкина"},
        {"Петров\u2013Водкин", "ПЕТРОВ-ВОДКИН"},  // an en dash from a word processor
        {"Мамин Сибиряк", "МАМИНСИБИРЯК"},
        {"\uFEFF \uFEFFИванов", "иванов"},  // byte order marks inside a pasted cell
        {"Ива\u200Bнов\u00AD", "Иванов"},   // a zero-width space, a soft hyphen
    };
    for (const auto& [a, b] : same) {
        EXPECT_EQ(surname_key(a), surname_key(b)) << a;
        // A key is its own key: a stored key matches what it was made from.
        EXPECT_EQ(surname_key(surname_key(a)), surname_key(a)) << a;
    }
    // The folding must not reach the letters of the ending: these are two people, and a key that
    // merged them would put one in the other's group.
    EXPECT_NE(surname_key("Иванов"), surname_key("Иванова"));
    // A group's name is trimmed and put in capitals, so "тм-21" in one list and "ТМ-21" in another
    // are one group.
    EXPECT_EQ(group_name(" тм-21  "), "ТМ-21");
}

TEST(RosterIndex, NamesTheGroupsOfARunBySurnameElseByLogin) {
    // The fields are the group, the surname, the first name and the login; the last two may be
    // empty.
    const RosterIndex index({{"ТМ-21", "Иванов", "", "st07"},
                             {"ТМ-22", "Иванов", "Пётр", ""},
                             {"ТМ-22", "Ёлкина", "", "st09"}});
    // A surname on two lists gives both groups, joined by a comma, since "lab" is on no list and
    // cannot decide between them.
    EXPECT_EQ(index.groups_of("ИВАНОВ", "lab"), "ТМ-21, ТМ-22");  // namesakes
    EXPECT_EQ(index.groups_of("елкина ", "lab"), "ТМ-22");
    // A run started without a surname is stored with the login in its place, so both arguments are
    // the same here; no list has the surname "st07", and the login finds the group.
    EXPECT_EQ(index.groups_of("st07", "st07"), "ТМ-21");    // inermo: the login
    EXPECT_EQ(index.groups_of("ПЕТРОВ", "st09"), "ТМ-22");  // a surname on no list, a listed login
    // Neither the surname nor the login is listed; the answer is then a text to show and not an
    // empty string.
    EXPECT_EQ(index.groups_of("ПЕТРОВ", "lab"), "вне списка");
    EXPECT_TRUE(RosterIndex({}).empty());
}

// One file and what reading it must give. The fields are filled by position in the list of cases
// below, so their order matters.
struct RosterCase {
    // Becomes the last part of the test's name, where GoogleTest takes only letters, digits and
    // underscores.
    const char* name;
    // The file as it lies on disk, before any decoding, so a case can hold a byte order mark or
    // text that is not UTF-8.
    std::string bytes;
    std::string only_group;
    std::vector<RosterStudent> students;
    std::vector<int> noted_lines;
    // Stands last with a default, so only the case in another encoding has to name it.
    const char* encoding = "UTF-8";
};

class RosterCsv : public ::testing::TestWithParam<RosterCase> {};

TEST_P(RosterCsv, ReadsTheStudentsAndNotesTheOddLines) {
    const RosterCase& c = GetParam();
    const RosterFile file = read_roster_csv(c.bytes, c.only_group);
    EXPECT_EQ(file.students, c.students);
    std::vector<int> lines;
    // Only the line numbers are compared, so the wording of a note can change without touching the
    // cases.
    for (const RosterNote& note : file.notes) lines.push_back(note.line);
    EXPECT_EQ(lines, c.noted_lines);
    EXPECT_EQ(file.encoding, c.encoding);
}

INSTANTIATE_TEST_SUITE_P(
    Files, RosterCsv,
    ::testing::Values(RosterCase{"header_with_bom_and_semicolons",
                                 "\xEF\xBB\xBF"
                                 "Фамилия;Имя;Группа\r\nИванов;Пётр;ТМ-21\r\nЁлкина;;тм-21\r\n",
                                 "",
                                 {{"ТМ-21", "Иванов", "Пётр", ""}, {"ТМ-21", "Ёлкина", "", ""}},
                                 {}},
                      RosterCase{"windows_1251",
                                 // "Иванов;ТМ-21" as a Russian Windows saves it
                                 "\xC8\xE2\xE0\xED\xEE\xE2;\xD2\xCC-21\r\n",
                                 "",
                                 {{"ТМ-21", "Иванов", "", ""}},
                                 {},
                                 "Windows-1251"},
                      RosterCase{"columns_in_another_order_with_logins",
                                 "Группа,Логин,Фамилия\nТМ-21,st07,Иванов\n",
                                 "",
                                 {{"ТМ-21", "Иванов", "", "st07"}},
                                 {}},
                      RosterCase{"quoted_cells_hold_separators_and_quotes",
                                 "\"Иванов, \"\"младший\"\"\";\"Пётр; Ильич\";ТМ-21\n",
                                 "",
                                 {{"ТМ-21", "Иванов, \"младший\"", "Пётр; Ильич", ""}},
                                 {}},
                      RosterCase{
                          "blank_repeated_and_groupless_lines",
                          "Иванов;ТМ-21\n\n;;\n  иванов ;ТМ-21\nПетров;\n;ТМ-21\nСидоров;ТМ-22\n",
                          "",
                          {{"ТМ-21", "Иванов", "", ""}, {"ТМ-22", "Сидоров", "", ""}},
                          {4, 5, 6}},
                      RosterCase{"one_group_asked_for",
                                 "Иванов\nСидоров;ТМ-22\nПетрова;тм-21\n",
                                 "ТМ-21",
                                 {{"ТМ-21", "Иванов", "", ""}, {"ТМ-21", "Петрова", "", ""}},
                                 {2}},
                      RosterCase{"a_cell_longer_than_the_server_takes",
                                 "Иванов;ТМ-21\n" + std::string(65, 'x') + ";ТМ-21\nПетров;ТМ-21\n",
                                 "",
                                 {{"ТМ-21", "Иванов", "", ""}, {"ТМ-21", "Петров", "", ""}},
                                 {2}},
                      RosterCase{"a_line_break_inside_quotes_keeps_the_line_numbers",
                                 "\"Иванов\nмладший\";ТМ-21\n;ТМ-21\n",
                                 "",
                                 {{"ТМ-21", "Иванов младший", "", ""}},
                                 {3}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RosterStore, ImportsOnceListsAndRemoves) {
    testing::TempFolder folder;
    Store store(Dialect::sqlite, folder.file("journal.sqlite"));
    const std::vector<RosterStudent> students = {{"ТМ-21", "Иванов", "", ""},
                                                 {"ТМ-21", "Ёлкина", "Анна", ""},
                                                 {"ТМ-22", "Сидоров", "", "st09"}};
    // No open() is needed before: the first change opens the journal and makes its tables.
    RosterChange change = add_to_roster(store, students);
    ASSERT_FALSE(change.failure) << describe(*change.failure);
    EXPECT_EQ(change.changed, 3);
    // The same list again, spelled as another spreadsheet would: nothing twice.
    change = add_to_roster(store, {{"ТМ-21", "ИВАНОВ", "", ""}, {"ТМ-21", "Петров", "", ""}});
    // "ИВАНОВ" has the same key as the stored "Иванов" and counts as already there; only "Петров"
    // is new.
    EXPECT_EQ(change.changed, 1);
    EXPECT_EQ(change.already, 1);

    // The group is asked for in small letters and still found, as the name is brought to its
    // stored form first.
    RosterList list = list_roster(store, "тм-21");
    ASSERT_FALSE(list.failure);
    ASSERT_EQ(list.students.size(), 3u);
    EXPECT_EQ(list.students[0].surname, "Ёлкина");  // ё sorts as е
    // An empty group means every list: three students in ТМ-21 and one in ТМ-22.
    EXPECT_EQ(list_roster(store, "").students.size(), 4u);

    EXPECT_EQ(remove_from_roster(store, "ТМ-21", "иванов").changed, 1);
    // Removing somebody who is no longer there changes nothing and reports 0.
    EXPECT_EQ(remove_from_roster(store, "ТМ-21", "иванов").changed, 0);
    // An empty surname stands for the whole group, so a caller must not pass one on by accident
    // when a single student is meant.
    EXPECT_EQ(remove_from_roster(store, "ТМ-22", "").changed, 1);
    EXPECT_EQ(list_roster(store, "").students.size(), 2u);
}

// A journal of the first version, as one written before the class lists is.
void write_first_version_journal(const std::string& file) {
    {
        // The first version's tables, as a journal written before the class lists has them.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "first-version");
        db.setDatabaseName(QString::fromStdString(file));
        ASSERT_TRUE(db.open());
        // The query and the connection end with this inner block, before the connection is removed
        // by name below.
        QSqlQuery query(db);
        // The tables have no class lists, and runs lacks the column for the replay facts. The one
        // run, "old", lets a test see whether the runs outlive the migration.
        for (const char* statement :
             {"CREATE TABLE journal_schema (version INTEGER NOT NULL)",
              "INSERT INTO journal_schema VALUES (1)",
              "CREATE TABLE runs (run_id TEXT PRIMARY KEY, program TEXT NOT NULL, surname TEXT "
              "NOT NULL, variant TEXT NOT NULL, host TEXT NOT NULL, login TEXT NOT NULL, "
              "started_at TEXT NOT NULL)",
              "CREATE TABLE steps (run_id TEXT NOT NULL REFERENCES runs (run_id), step_no "
              "INTEGER NOT NULL, at TEXT NOT NULL, subject TEXT NOT NULL, input TEXT NOT NULL, "
              "result TEXT NOT NULL, PRIMARY KEY (run_id, step_no))",
              "CREATE TABLE run_ends (run_id TEXT PRIMARY KEY REFERENCES runs (run_id), ended_at "
              "TEXT NOT NULL, outcome TEXT NOT NULL, detail TEXT NOT NULL)",
              "INSERT INTO runs VALUES ('old', 'tensiq', 'ИВАНОВ', '', '', '', "
              "'2026-12-01T10:00:00.000Z')"}) {
            ASSERT_TRUE(query.exec(statement)) << statement;
        }
    }
    // Qt wants no QSqlDatabase or QSqlQuery of a connection alive when it is removed; otherwise it
    // warns and the queries stop working.
    QSqlDatabase::removeDatabase("first-version");
}

TEST(RosterStore, AJournalOfTheFirstVersionGainsTheListsAndKeepsItsRuns) {
    testing::TempFolder folder;
    const std::string file = folder.file("journal.sqlite");
    write_first_version_journal(file);
    Store store(Dialect::sqlite, file);
    // Opening for writing migrates the file, from version 1 up to kSchemaVersion in one go.
    ASSERT_FALSE(store.open());
    // The run written under the first version must still be found once the tables have changed.
    EXPECT_TRUE(find_run(store, "old").run);
    EXPECT_EQ(add_to_roster(store, {{"ТМ-21", "Иванов", "", ""}}).changed, 1);
    QSqlQuery query(store.database());
    ASSERT_TRUE(query.exec("SELECT version FROM journal_schema") && query.next());
    EXPECT_EQ(query.value(0).toInt(), kSchemaVersion);
}

TEST(RosterStore, AnOlderJournalReadAsItIsHasNoListsAndNoError) {
    testing::TempFolder folder;
    const std::string file = folder.file("journal.sqlite");
    write_first_version_journal(file);
    Store store(Dialect::sqlite, file);
    // Opening for reading does not migrate, so the tables of the class lists do not exist in this
    // file. The lists then count as empty, and a teacher reading an old journal sees no error.
    ASSERT_FALSE(store.open_for_reading());
    const RosterList list = list_roster(store, "ТМ-21");
    EXPECT_FALSE(list.failure);
    EXPECT_TRUE(list.students.empty());
}

}  // namespace
}  // namespace journal
