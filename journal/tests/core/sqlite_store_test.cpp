/*
 * Runs Store on real SQLite files in temporary folders: writing entries and reading them back,
 * migrating, refusing newer or foreign files and moving damaged ones aside. A write opens the
 * journal when needed, so most tests start with a Store and a file name and then look at the
 * result through the reading functions, plain SQL or the file's bytes. Opening for reading is held
 * to a stricter rule: it changes nothing in the file. The last tests need no journal and check how
 * runs are turned into CSV and into text for the screen.
 */
#include <gtest/gtest.h>

#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "csv_export.h"
#include "reading.h"
#include "run_text.h"
#include "sample_run.h"
#include "schema.h"
#include "store.h"
#include "temp_folder.h"

namespace journal {
namespace {

using testing::sample_run;
using testing::TempFolder;

// Stops at the first entry that is refused. An ASSERT leaves only this function, so the calling
// test goes on after a failure and may report more.
void write_all(Store& store, const std::vector<Entry>& entries) {
    for (const Entry& entry : entries) {
        const auto failure = store.write(entry);
        ASSERT_FALSE(failure) << describe(*failure);
    }
}

TEST(SqliteStore, ARunAndItsStepsComeBackAsWritten) {
    TempFolder folder;
    // The folder of the journal is made on first use.
    Store store(Dialect::sqlite, folder.file("deep/er/journal.sqlite"));
    // The sample begins with the RunStart and finishes with the RunEnd, with the steps between
    // them: three steps make five entries, and step n, counted from 0, is entries[n + 1].
    const auto entries = sample_run("r1", 3, "Щукина-Ёлкина");
    write_all(store, entries);

    const RunLookup lookup = find_run(store, "r1");
    ASSERT_FALSE(lookup.failure);
    ASSERT_TRUE(lookup.run);
    EXPECT_EQ(lookup.run->summary.start, std::get<RunStart>(entries.front()));
    EXPECT_EQ(lookup.run->summary.end, std::get<RunEnd>(entries.back()));
    // The number in the summary and the list of steps are separate results of the lookup, so both
    // are checked.
    EXPECT_EQ(lookup.run->summary.steps, 3);
    ASSERT_EQ(lookup.run->steps.size(), 3u);
    for (int n = 0; n < 3; ++n) {
        EXPECT_EQ(lookup.run->steps[n], std::get<Step>(entries[n + 1]));
    }
}

TEST(SqliteStore, AnEntryWrittenTwiceIsKeptOnce) {
    TempFolder folder;
    Store store(Dialect::sqlite, folder.file("journal.sqlite"));
    const auto entries = sample_run("r1", 2);
    write_all(store, entries);
    // The second writing has to succeed as well, not just leave the tables alone: an entry
    // delivered again after an interruption must count as stored, or it would be sent forever.
    write_all(store, entries);
    QSqlQuery query(store.database());
    // Counts the rows of the tables directly, since a doubled row could be hidden by the way a run
    // is read.
    ASSERT_TRUE(
        query.exec("SELECT (SELECT count(*) FROM runs), (SELECT count(*) FROM steps),"
                   " (SELECT count(*) FROM run_ends)"));
    ASSERT_TRUE(query.next());
    EXPECT_EQ(query.value(0).toInt(), 1);
    EXPECT_EQ(query.value(1).toInt(), 2);
    EXPECT_EQ(query.value(2).toInt(), 1);
}

TEST(SqliteStore, EmptyTextsAreStoredAsEmptyNotRefused) {
    TempFolder folder;
    Store store(Dialect::sqlite, folder.file("journal.sqlite"));
    // Qt binds a null QString as SQL NULL, which is not an empty text and which a NOT NULL column
    // refuses. Every text that may be empty is empty here, to show that such fields arrive as "".
    write_all(store, {RunStart{"r1", "inermo", "", "", "", "", "2026-12-30T08:00:00.000Z", ""},
                      Step{"r1", 1, "2026-12-30T08:00:01.000Z", "", "", ""}});
    const RunLookup lookup = find_run(store, "r1");
    ASSERT_TRUE(lookup.run);
    EXPECT_EQ(lookup.run->summary.start.surname, "");
    EXPECT_FALSE(lookup.run->summary.end);  // a run without its end is still listed
}

TEST(SqliteStore, TheJournalIsInWalModeAtTheCurrentVersionAndMigratesOnce) {
    TempFolder folder;
    const std::string file = folder.file("journal.sqlite");
    {
        // The block closes the first Store, so the second one meets a finished journal on disk.
        Store store(Dialect::sqlite, file);
        ASSERT_FALSE(store.open());
    }
    Store again(Dialect::sqlite, file);
    ASSERT_FALSE(again.open());  // opening an up-to-date journal changes nothing
    QSqlQuery query(again.database());
    ASSERT_TRUE(query.exec("PRAGMA journal_mode") && query.next());
    EXPECT_EQ(query.value(0).toString(), "wal");
    ASSERT_TRUE(query.exec("SELECT count(*), max(version) FROM journal_schema") && query.next());
    // The version is one row that is kept up to date; a second row would mean that the migration
    // had run again or had added instead of replaced.
    EXPECT_EQ(query.value(0).toInt(), 1);
    EXPECT_EQ(query.value(1).toInt(), kSchemaVersion);
}

TEST(SqliteStore, AJournalOfANewerVersionIsRefusedAndLeftAlone) {
    TempFolder folder;
    const std::string file = folder.file("journal.sqlite");
    {
        Store store(Dialect::sqlite, file);
        ASSERT_FALSE(store.open());
        QSqlQuery query(store.database());
        // Stands for a journal written by a later program, whose tables this one cannot know.
        ASSERT_TRUE(query.exec("UPDATE journal_schema SET version = 99"));
    }
    Store store(Dialect::sqlite, file);
    const auto failure = store.open();
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->kind, FailureKind::schema);
    // A write tries to open the journal itself, so it must meet the same refusal and not store
    // into tables of an unknown form.
    EXPECT_EQ(store.write(sample_run("r1", 0).front())->kind, FailureKind::schema);
}

// Opened as binary so that the comparison is of the exact bytes, with no line ends converted.
std::string file_bytes(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::string> folder_names(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& item : std::filesystem::directory_iterator(folder))
        names.push_back(item.path().filename().string());
    // The order in which a directory is listed is not defined; sorting makes two listings
    // comparable.
    std::sort(names.begin(), names.end());
    return names;
}

TEST(SqliteStore, ADamagedJournalIsMovedAsideWholeAndANewOneIsStarted) {
    TempFolder folder;
    const std::string file = folder.file("journal.sqlite");
    const std::string damage = "this is not a database, just text that is long enough to be read";
    std::ofstream(file) << damage;
    // SQLite keeps its log and the log's index beside the database under these two names. Left
    // behind, they would be taken for those of the new journal.
    std::ofstream(file + "-wal") << "wal";
    std::ofstream(file + "-shm") << "shm";
    Store store(Dialect::sqlite, file);
    // The damage is met during this writing, yet no entry is refused: the old files are renamed, a
    // new journal is made and the entry goes there.
    write_all(store, sample_run("r1", 1));
    const std::string aside = store.take_moved_aside();
    // The new name is the old one with ".damaged-" and a further part after it, so the file stays
    // in its folder and is easy to find.
    ASSERT_EQ(aside.rfind(file + ".damaged-", 0), 0u) << aside;
    EXPECT_TRUE(store.take_moved_aside().empty());  // said once
    EXPECT_TRUE(file_bytes(aside) == damage);
    EXPECT_TRUE(file_bytes(aside + "-wal") == "wal");
    // The -shm is only SQLite's index of the -wal, remade by any reader: it moves along.
    EXPECT_TRUE(std::filesystem::exists(aside + "-shm"));
    // The run is found under the original name, in the journal that was started in place of the
    // damaged one.
    EXPECT_TRUE(find_run(store, "r1").run);
    // The moved file is read as what it is: no journal.
    Store reader(Dialect::sqlite, aside);
    // A reader only reports the damage. It does not rename the file again, and its message names
    // the file it was asked to open.
    const auto failure = reader.open_for_reading();
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->kind, FailureKind::damaged);
    EXPECT_NE(failure->detail.find(aside), std::string::npos);
}

TEST(SqliteStore, AJournalDamagedInsideIsMovedAsideAtTheNextWriteAndStillReadable) {
    TempFolder folder;
    const std::string file = folder.file("journal.sqlite");
    {
        Store store(Dialect::sqlite, file);
        write_all(store, sample_run("old", 300));
        QSqlQuery query(store.database());
        // Brings the pages from the -wal into the main file and empties the -wal. Otherwise SQLite
        // could take the newest pages from there, and the garbage written below would not be
        // noticed.
        ASSERT_TRUE(query.exec("PRAGMA wal_checkpoint(TRUNCATE)"));
    }
    // Garbage over the last page, where the newest steps are.
    const auto size = std::filesystem::file_size(file);
    {
        // Both in and out are needed: with out alone the stream would empty the file on opening,
        // and nothing of the old journal would be left to read.
        std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
        out.seekp(static_cast<std::streamoff>(size - 4096));
        out << std::string(4096, '\xff');
    }
    Store store(Dialect::sqlite, file);
    const auto entries = sample_run("new", 400);
    // 400 steps with their start and end are 402 entries. The first of them may still fit in the
    // damaged file; when the damage is met, the writing goes on in a new one without a failure.
    write_all(store, entries);
    const std::string aside = store.take_moved_aside();
    ASSERT_FALSE(aside.empty());
    // Every entry is in one of the two: up to the damage in the old file, the rest in the new.
    Store reader(Dialect::sqlite, aside);
    // Unlike the text file in the test before, this one still begins as a database, so it opens
    // and only its last part is unreadable.
    ASSERT_FALSE(reader.open_for_reading());
    // Counts the rows of "new" in one file over the three tables, each entry being one row in one
    // of them.
    const auto count = [](Store& s) {
        QSqlQuery query(s.database());
        EXPECT_TRUE(query.exec("SELECT (SELECT count(*) FROM runs WHERE run_id = 'new') +"
                               " (SELECT count(*) FROM steps WHERE run_id = 'new') +"
                               " (SELECT count(*) FROM run_ends WHERE run_id = 'new')") &&
                    query.next());
        return query.value(0).toInt();
    };
    // The two counts must add up to 402: less means an entry lost at the change of files, more
    // means one stored in both.
    EXPECT_EQ(count(store) + count(reader), static_cast<int>(entries.size()));
    // The new journal starts empty; the old runs are not copied over and remain in the file set
    // aside.
    EXPECT_FALSE(find_run(store, "old").run);
    // What the damaged file still holds is read from it.
    const RunList list = list_runs(reader, RunFilter{"", "", "", ""});
    ASSERT_FALSE(list.failure) << describe(*list.failure);
    ASSERT_FALSE(list.runs.empty());
    EXPECT_TRUE(std::any_of(list.runs.begin(), list.runs.end(),
                            [](const RunSummary& run) { return run.start.run_id == "old"; }));
}

TEST(SqliteStore, TheReaderLeavesAnUnrelatedSqliteFileByteIdenticalAndSaysItIsNoJournal) {
    TempFolder folder;
    const std::string file = folder.file("other.sqlite");
    {
        // The connection has a name of its own, so it cannot replace Qt's default one or the one a
        // Store uses.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "other");
        db.setDatabaseName(QString::fromStdString(file));
        ASSERT_TRUE(db.open());
        QSqlQuery query(db);
        ASSERT_TRUE(query.exec("CREATE TABLE notes (text TEXT)"));
        ASSERT_TRUE(query.exec("INSERT INTO notes VALUES ('x')"));
    }
    QSqlDatabase::removeDatabase("other");
    const std::string before = file_bytes(file);
    // The folder is compared as well as the file, because SQLite may leave new files beside a
    // database whose own bytes stay the same.
    const auto names_before = folder_names(folder.path());
    Store reader(Dialect::sqlite, file);
    const auto failure = reader.open_for_reading();
    ASSERT_TRUE(failure);
    // The file is a sound database without the journal's tables, which is told apart from a
    // damaged file: nothing is to be rescued, the wrong file was chosen.
    EXPECT_EQ(failure->kind, FailureKind::not_journal);
    // Reading on after the refusal gives the same failure and not an empty list, which would look
    // like a journal without runs.
    EXPECT_EQ(list_runs(reader, {}).failure->kind, FailureKind::not_journal);
    // Closed before the comparison, so that anything written at closing would show too.
    reader.close();
    EXPECT_EQ(file_bytes(file), before);
    EXPECT_EQ(folder_names(folder.path()), names_before);  // no -wal, no -shm
}

TEST(SqliteStore, AFirstVersionJournalIsReadWithoutBeingChanged) {
    TempFolder folder;
    const std::string file = folder.file("journal.sqlite");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "v1");
        db.setDatabaseName(QString::fromStdString(file));
        ASSERT_TRUE(db.open());
        QSqlQuery query(db);
        // A journal of version 1, where runs has no column for the replay facts. The times 't0'
        // and 't1' are no dates, so reading a run must not depend on them.
        for (const char* statement :
             {"CREATE TABLE journal_schema (version INTEGER NOT NULL)",
              "INSERT INTO journal_schema VALUES (1)",
              "CREATE TABLE runs (run_id TEXT PRIMARY KEY, program TEXT NOT NULL, surname TEXT "
              "NOT NULL, variant TEXT NOT NULL, host TEXT NOT NULL, login TEXT NOT NULL, "
              "started_at TEXT NOT NULL)",
              "CREATE TABLE steps (run_id TEXT NOT NULL, step_no INTEGER NOT NULL, at TEXT NOT "
              "NULL, subject TEXT NOT NULL, input TEXT NOT NULL, result TEXT NOT NULL)",
              "CREATE TABLE run_ends (run_id TEXT PRIMARY KEY, ended_at TEXT NOT NULL, outcome "
              "TEXT NOT NULL, detail TEXT NOT NULL)",
              "INSERT INTO runs VALUES ('r1', 'tensiq', 'ИВАНОВ', 'P1=10', 'h', 'l', 't0')",
              "INSERT INTO steps VALUES ('r1', 1, 't1', 'Вопрос № 1', '5', 'Правильно')"}) {
            ASSERT_TRUE(query.exec(statement)) << statement;
        }
    }
    QSqlDatabase::removeDatabase("v1");
    const std::string before = file_bytes(file);
    Store reader(Dialect::sqlite, file);
    // Looking up a run opens the file for reading only; a migration here would change the bytes
    // compared at the end.
    const RunLookup lookup = find_run(reader, "r1");
    ASSERT_FALSE(lookup.failure) << describe(*lookup.failure);
    ASSERT_TRUE(lookup.run);
    EXPECT_EQ(lookup.run->summary.start.surname, "ИВАНОВ");
    EXPECT_EQ(lookup.run->steps.size(), 1u);
    // What the first version did not record is reported as unknown, without failing the lookup.
    EXPECT_FALSE(lookup.run->summary.start_facts.known());
    reader.close();
    EXPECT_EQ(file_bytes(file), before);
}

TEST(SqliteStore, AFolderThatCannotBeMadeIsAClearFailure) {
    TempFolder folder;
    std::ofstream(folder.file("plain-file")) << "x";
    // The journal's folder would have to be made where a plain file already stands, which the file
    // system refuses.
    Store store(Dialect::sqlite, folder.file("plain-file/journal.sqlite"));
    const auto failure = store.write(sample_run("r1", 0).front());
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->kind, FailureKind::cannot_open);
    // The message has to name the path, as that is what the user needs to put it right.
    EXPECT_NE(failure->detail.find("plain-file"), std::string::npos);
}

// Gives each test a new journal with four runs whose times lie on the edges the day filter must
// get right: a-2 starts in the last millisecond of 29 December and b-1 at the very midnight after
// it.
class ReadingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        write_all(store_, sample_run("a-1", 1, "ИВАНОВ", "2026-12-28T10:00:00.000Z"));
        write_all(store_, sample_run("a-2", 2, "Иванова", "2026-12-29T23:59:59.999Z"));
        write_all(store_, sample_run("b-1", 0, "ПЕТРОВ", "2026-12-30T00:00:00.000Z"));
        write_all(store_, {RunStart{"c-1", "buckra", "ИВАНОВ", "7", "h", "l",
                                    "2026-12-30T12:00:00.000Z", ""}});
    }
    // Keeps the order of the list, so the tests below check the sorting together with the filter.
    std::vector<std::string> ids(const RunFilter& filter) {
        RunList list = list_runs(store_, filter);
        EXPECT_FALSE(list.failure);
        std::vector<std::string> out;
        for (const auto& run : list.runs) out.push_back(run.start.run_id);
        return out;
    }
    // Has to stand before store_, whose initializer asks it for the file name. Members are
    // destroyed in reverse, so the store is also closed before its folder goes.
    TempFolder folder_;
    Store store_{Dialect::sqlite, folder_.file("journal.sqlite")};
};

TEST_F(ReadingTest, FiltersByProgramSurnameAndDays) {
    using Ids = std::vector<std::string>;
    // An empty field in a filter sets no condition, so the empty filter gives every run.
    EXPECT_EQ(ids({}), (Ids{"a-1", "a-2", "b-1", "c-1"}));  // oldest first
    EXPECT_EQ(ids(journal::RunFilter{"buckra", "", "", ""}), (Ids{"c-1"}));
    // Any letter case, Cyrillic included, and a part of the name.
    EXPECT_EQ(ids(journal::RunFilter{"", "иванов", "", ""}), (Ids{"a-1", "a-2", "c-1"}));
    // Conditions are combined: c-1 and a-1 drop out because "ИВАНОВА" is not a part of "ИВАНОВ",
    // although the reverse holds.
    EXPECT_EQ(ids(journal::RunFilter{"tensiq", "ИВАНОВА", "", ""}), (Ids{"a-2"}));
    // A day runs from its midnight (UTC) to the next one, exclusive.
    EXPECT_EQ(ids(journal::RunFilter{"", "", "2026-12-29", "2026-12-30"}), (Ids{"a-2"}));
    // The lower bound is inclusive: b-1, at exactly 00:00:00.000, belongs to this day and not to
    // the one before. Without an upper bound everything later follows.
    EXPECT_EQ(ids(journal::RunFilter{"", "", "2026-12-30", ""}), (Ids{"b-1", "c-1"}));
}

TEST_F(ReadingTest, ARunIsFoundByAUniqueBeginningOfItsId) {
    // One letter is enough, since only b-1 begins with it.
    EXPECT_EQ(find_run(store_, "b").run->summary.start.run_id, "b-1");
    // Both a-1 and a-2 begin like this. No run is picked; the failure says how many ids fit, so
    // the user can type more of it.
    const RunLookup ambiguous = find_run(store_, "a-");
    EXPECT_FALSE(ambiguous.run);
    ASSERT_TRUE(ambiguous.failure);
    EXPECT_NE(ambiguous.failure->detail.find("начало 2 номеров"), std::string::npos);
    // An unknown id is no failure: both the run and the failure are empty, and a caller has to
    // check for each of them.
    EXPECT_FALSE(find_run(store_, "zzz").run);
    EXPECT_FALSE(find_run(store_, "zzz").failure);
    // As a LIKE pattern "%" would fit all four runs and give the failure for an ambiguous id, or
    // some run nobody asked for.
    EXPECT_FALSE(find_run(store_, "%").run);  // a pattern character is a plain character
}

TEST(CsvExport, QuotesEveryFieldAndKeepsCyrillicAsUtf8WithAByteOrderMark) {
    // The surname holds a comma and quotes and the detail a line break, the three things that
    // would split a field or a record if they were not quoted.
    RunSummary run{RunStart{"r1", "tensiq", "Щукин, \"младший\"", "v", "h", "l", "t0", ""},
                   RunEnd{"r1", "t1", "failed", "вопрос 3\nошибок 5"},
                   4,
                   {},
                   {}};
    const std::string csv = runs_csv({run});
    // The byte order mark must be the very first bytes: spreadsheets take the file for UTF-8 by
    // it, and otherwise Cyrillic may come out garbled.
    EXPECT_EQ(csv.rfind("\xEF\xBB\xBF\"run_id\",\"program\"", 0), 0u);
    EXPECT_NE(csv.find("\"Щукин, \"\"младший\"\"\""), std::string::npos);
    // The line break stays as it is inside its quotes, while a record ends with \r\n. Fields with
    // no value are written as empty quotes, so every record keeps the same number of columns.
    EXPECT_NE(csv.find("\"вопрос 3\nошибок 5\",\"4\",\"\",\"\",\"\"\r\n"), std::string::npos);
    const std::string steps =
        steps_csv(RunDetails{run, {Step{"r1", 1, "t", "Вопрос 1", "1,5", "Правильно"}}, {}});
    // Each step repeats the run's id, program and surname, so a line can be sorted or filtered
    // without the rest of the file.
    EXPECT_NE(steps.find("\"r1\",\"tensiq\",\"Щукин, \"\"младший\"\"\",\"1\",\"t\",\"Вопрос 1\","
                         "\"1,5\",\"Правильно\"\r\n"),
              std::string::npos);
}

// A cell that begins with =, +, -, @, a tab or a carriage return gets an apostrophe in front,
// inside the quotes. Students type formulas as answers, so "-P1" is ordinary input and becomes
// "'-P1", while "P1-q1" stays as it is.
TEST(CsvExport, CellsASpreadsheetWouldRunAsFormulasAreWrittenAsText) {
    struct Case {
        std::string typed;
        std::string cell;
    };
    const std::vector<Case> cases = {
        {"=HYPERLINK(\"http://x\")", "\"'=HYPERLINK(\"\"http://x\"\")\""},
        {"+P1*L1", "\"'+P1*L1\""},
        {"-P1", "\"'-P1\""},
        {"@SUM(A1)", "\"'@SUM(A1)\""},
        {"\t=1", "\"'\t=1\""},
        {"\r=1", "\"'\r=1\""},
        {"P1-q1", "\"P1-q1\""},  // only the first character matters
        {"", "\"\""},
    };
    for (const Case& c : cases) {
        // The same text is used as the surname and as the step's input, so that both exports are
        // checked in each place where typed text appears.
        RunSummary run{RunStart{"r1", "tensiq", c.typed, "v", "h", "l", "t0", ""}, {}, 0, {}, {}};
        const std::string csv =
            steps_csv(RunDetails{run, {Step{"r1", 1, "t", "s", c.typed, "r"}}, {}});
        EXPECT_NE(csv.find(",\"t\",\"s\"," + c.cell + ",\"r\"\r\n"), std::string::npos) << c.typed;
        EXPECT_NE(runs_csv({run}).find("\"tensiq\"," + c.cell + ","), std::string::npos) << c.typed;
    }
}

TEST(RunText, OutcomesAreShownInRussianAndUnknownOnesAsStored) {
    // The stored word must match exactly: "solved" is translated but "Solved" is shown as stored,
    // so an outcome this program does not know is still visible. The escape character comes back
    // unchanged too, as escaping is the work of visible_text.
    const std::pair<std::string, std::string> cases[] = {
        {"solved", "решено"},
        {"failed", "пятая ошибка"},
        {"left", "оставлено"},
        {"finished", "тест пройден"},
        {"within", "в допуске ±5 %"},
        {"outside", "вне допуска"},
        {"Solved", "Solved"},
        {"\x1b", "\x1b"},
        {"", ""},
    };
    for (const auto& [stored, shown] : cases) EXPECT_EQ(outcome_text(stored), shown) << stored;
}

TEST(RunText, ControlAndReorderingCharactersAreShownAsEscapes) {
    struct Case {
        std::string stored;
        std::string shown;
    };
    // Characters and not bytes are escaped: U+0085 is two bytes in UTF-8 but appears as the single
    // \x85. Line breaks and tabs get their short forms, and a character beyond that range, such as
    // U+202E, is written with its number in braces. The backslash is doubled, so a typed \x1B
    // cannot be mistaken for an escaped control character.
    const std::vector<Case> cases = {
        {"\x1b[2JИВАНОВ", "\\x1B[2JИВАНОВ"}, {"a\nb\tc\rd", "a\\nb\\tc\\rd"},
        {"x\x7f\u0085y", "x\\x7F\\x85y"},    {"\u202eвонави", "\\u{202E}вонави"},
        {"back\\slash", "back\\\\slash"},  // an escape typed by the student stays apart
        {"Щукина-Ёлкина", "Щукина-Ёлкина"},
    };
    for (const Case& c : cases) EXPECT_EQ(visible_text(c.stored), c.shown) << c.stored;
    // Puts terminal sequences into the two fields a student types, the surname and the input, to
    // show that the finished texts use the escaping and not only the function by itself.
    RunDetails run{
        {RunStart{"r1", "tensiq", "\x1b]0;x\x07", "v", "h", "l", "t0", ""}, {}, 0, {}, {}},
        {Step{"r1", 1, "t", "s", "\x1b[2J", "r"}},
        {}};
    const std::string shown = run_details_text(run);
    EXPECT_EQ(shown.find('\x1b'), std::string::npos);
    EXPECT_EQ(shown.find('\x07'), std::string::npos);
    // The table of runs is built separately from the details of one run, so it is checked on its
    // own.
    EXPECT_EQ(runs_table({run.summary}).find('\x1b'), std::string::npos);
}

}  // namespace
}  // namespace journal
