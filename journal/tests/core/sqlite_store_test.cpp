#include <gtest/gtest.h>

#include <QSqlQuery>
#include <QVariant>
#include <fstream>

#include "csv_export.h"
#include "reading.h"
#include "sample_run.h"
#include "schema.h"
#include "store.h"
#include "temp_folder.h"

namespace journal {
namespace {

using testing::sample_run;
using testing::TempFolder;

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
    const auto entries = sample_run("r1", 3, "Щукина-Ёлкина");
    write_all(store, entries);

    const RunLookup lookup = find_run(store, "r1");
    ASSERT_FALSE(lookup.failure);
    ASSERT_TRUE(lookup.run);
    EXPECT_EQ(lookup.run->summary.start, std::get<RunStart>(entries.front()));
    EXPECT_EQ(lookup.run->summary.end, std::get<RunEnd>(entries.back()));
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
    write_all(store, entries);
    QSqlQuery query(store.database());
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
        Store store(Dialect::sqlite, file);
        ASSERT_FALSE(store.open());
    }
    Store again(Dialect::sqlite, file);
    ASSERT_FALSE(again.open());  // opening an up-to-date journal changes nothing
    QSqlQuery query(again.database());
    ASSERT_TRUE(query.exec("PRAGMA journal_mode") && query.next());
    EXPECT_EQ(query.value(0).toString(), "wal");
    ASSERT_TRUE(query.exec("SELECT count(*), max(version) FROM journal_schema") && query.next());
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
        ASSERT_TRUE(query.exec("UPDATE journal_schema SET version = 99"));
    }
    Store store(Dialect::sqlite, file);
    const auto failure = store.open();
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->kind, FailureKind::schema);
    EXPECT_EQ(store.write(sample_run("r1", 0).front())->kind, FailureKind::schema);
}

TEST(SqliteStore, ANonJournalFileIsAClearFailure) {
    TempFolder folder;
    const std::string file = folder.file("journal.sqlite");
    std::ofstream(file) << "this is not a database, just text that is long enough to be read";
    Store store(Dialect::sqlite, file);
    const auto failure = store.open();
    ASSERT_TRUE(failure);
    EXPECT_NE(failure->detail.find(file), std::string::npos);
}

TEST(SqliteStore, AFolderThatCannotBeMadeIsAClearFailure) {
    TempFolder folder;
    std::ofstream(folder.file("plain-file")) << "x";
    Store store(Dialect::sqlite, folder.file("plain-file/journal.sqlite"));
    const auto failure = store.write(sample_run("r1", 0).front());
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->kind, FailureKind::cannot_open);
    EXPECT_NE(failure->detail.find("plain-file"), std::string::npos);
}

class ReadingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        write_all(store_, sample_run("a-1", 1, "ИВАНОВ", "2026-12-28T10:00:00.000Z"));
        write_all(store_, sample_run("a-2", 2, "Иванова", "2026-12-29T23:59:59.999Z"));
        write_all(store_, sample_run("b-1", 0, "ПЕТРОВ", "2026-12-30T00:00:00.000Z"));
        write_all(store_, {RunStart{"c-1", "buckra", "ИВАНОВ", "7", "h", "l",
                                    "2026-12-30T12:00:00.000Z", ""}});
    }
    std::vector<std::string> ids(const RunFilter& filter) {
        RunList list = list_runs(store_, filter);
        EXPECT_FALSE(list.failure);
        std::vector<std::string> out;
        for (const auto& run : list.runs) out.push_back(run.start.run_id);
        return out;
    }
    TempFolder folder_;
    Store store_{Dialect::sqlite, folder_.file("journal.sqlite")};
};

TEST_F(ReadingTest, FiltersByProgramSurnameAndDays) {
    using Ids = std::vector<std::string>;
    EXPECT_EQ(ids({}), (Ids{"a-1", "a-2", "b-1", "c-1"}));  // oldest first
    EXPECT_EQ(ids(journal::RunFilter{"buckra", "", "", ""}), (Ids{"c-1"}));
    // Any letter case, Cyrillic included, and a part of the name.
    EXPECT_EQ(ids(journal::RunFilter{"", "иванов", "", ""}), (Ids{"a-1", "a-2", "c-1"}));
    EXPECT_EQ(ids(journal::RunFilter{"tensiq", "ИВАНОВА", "", ""}), (Ids{"a-2"}));
    // A day runs from its midnight (UTC) to the next one, exclusive.
    EXPECT_EQ(ids(journal::RunFilter{"", "", "2026-12-29", "2026-12-30"}), (Ids{"a-2"}));
    EXPECT_EQ(ids(journal::RunFilter{"", "", "2026-12-30", ""}), (Ids{"b-1", "c-1"}));
}

TEST_F(ReadingTest, ARunIsFoundByAUniqueBeginningOfItsId) {
    EXPECT_EQ(find_run(store_, "b").run->summary.start.run_id, "b-1");
    const RunLookup ambiguous = find_run(store_, "a-");
    EXPECT_FALSE(ambiguous.run);
    ASSERT_TRUE(ambiguous.failure);
    EXPECT_NE(ambiguous.failure->detail.find("2 run ids"), std::string::npos);
    EXPECT_FALSE(find_run(store_, "zzz").run);
    EXPECT_FALSE(find_run(store_, "zzz").failure);
    EXPECT_FALSE(find_run(store_, "%").run);  // a pattern character is a plain character
}

TEST(CsvExport, QuotesEveryFieldAndKeepsCyrillicAsUtf8WithAByteOrderMark) {
    RunSummary run{RunStart{"r1", "tensiq", "Щукин, \"младший\"", "v", "h", "l", "t0", ""},
                   RunEnd{"r1", "t1", "failed", "вопрос 3\nошибок 5"}, 4};
    const std::string csv = runs_csv({run});
    EXPECT_EQ(csv.rfind("\xEF\xBB\xBF\"run_id\",\"program\"", 0), 0u);
    EXPECT_NE(csv.find("\"Щукин, \"\"младший\"\"\""), std::string::npos);
    EXPECT_NE(csv.find("\"вопрос 3\nошибок 5\",\"4\"\r\n"), std::string::npos);
    const std::string steps =
        steps_csv(RunDetails{run, {Step{"r1", 1, "t", "Вопрос 1", "1,5", "Правильно"}}});
    EXPECT_NE(steps.find("\"r1\",\"tensiq\",\"Щукин, \"\"младший\"\"\",\"1\",\"t\",\"Вопрос 1\","
                         "\"1,5\",\"Правильно\"\r\n"),
              std::string::npos);
}

}  // namespace
}  // namespace journal
