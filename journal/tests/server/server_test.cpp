// The journal on a real PostgreSQL server that CTest starts for these tests
// (support/test_server.sh), with the schema and roles of the set-up script.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "exercise_run.h"
#include "forwarding.h"
#include "reading.h"
#include "run_identity.h"
#include "run_record.h"
#include "run_text.h"
#include "sample_run.h"
#include "temp_folder.h"
#include "test_server.h"
#include "trust.h"
#include "verification.h"
#include "writer.h"

namespace journal {
namespace {

using namespace std::chrono_literals;
using testing::connection_as;
using testing::create_journal_database;
using testing::sample_run;
using testing::TempFolder;

// Runs every test against a PostgreSQL database of its own, named after the test, which is why the
// tests can compare exact row totals. Tests reach it through connection strings for two roles:
// "student" writes and "teacher" reads.
class ServerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // An empty folder means no test server was started. Skipping in SetUp also skips the test
        // body, so nothing goes on to connect with an empty database_.
        if (testing::test_server_folder().empty()) GTEST_SKIP() << "run through CTest";
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("j_") + info->name();
        // tolower is undefined for negative values, and plain char may be signed, hence the cast
        // to unsigned char before the call and back after it.
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // Later connections use the name returned here, not the one passed in. An empty result
        // means failure, and the fatal assertion below then keeps the test body from running.
        database_ = create_journal_database(name);
        ASSERT_FALSE(database_.empty()) << "the set-up script failed";
    }
    std::string as(const std::string& role) const { return connection_as(database_, role); }

    // Counts the teacher sees: runs, steps, ends, and the distinct keys among them.
    std::vector<long long> counts() {
        // Opens a separate teacher connection because the student role has no right to SELECT from
        // these tables. open() returns a failure, so false means that it worked.
        Store teacher(Dialect::postgresql, as("teacher"));
        EXPECT_FALSE(teacher.open());
        QSqlQuery query(teacher.database());
        // The fourth number equals the second as long as no (run_id, step_no) pair is stored
        // twice; a duplicated step would raise only the second.
        EXPECT_TRUE(
            query.exec("SELECT (SELECT count(*) FROM runs), (SELECT count(*) FROM steps),"
                       " (SELECT count(*) FROM run_ends),"
                       " (SELECT count(DISTINCT (run_id, step_no)) FROM steps)"))
            << query.lastError().text().toStdString();
        // A QSqlQuery stands before its first row until next() is called. If the query failed, the
        // values read below come out as zeros, so the caller's comparison fails as well.
        EXPECT_TRUE(query.next());
        return {query.value(0).toLongLong(), query.value(1).toLongLong(),
                query.value(2).toLongLong(), query.value(3).toLongLong()};
    }
    std::string database_;
};

TEST_F(ServerTest, ARunWrittenByAStudentComesBackToTheTeacherAsWritten) {
    Store student(Dialect::postgresql, as("student"));
    // Five entries in order: the start at index 0, steps 1 to 3 at indexes 1 to 3, and the end
    // last. The comparisons below rely on these positions.
    const auto entries = sample_run("pg-1", 3, "Щукина-Ёлкина");
    for (const Entry& entry : entries) {
        const auto failure = student.write(entry);
        // The failure is dereferenced only when the assertion has failed, since GoogleTest
        // evaluates the streamed message only then; on success the optional is empty.
        ASSERT_FALSE(failure) << describe(*failure);
    }
    ASSERT_FALSE(student.write(entries[1]));  // again: accepted, kept once
    // A NUL typed into a formula cannot block the record.
    ASSERT_FALSE(student.write(
        Step{"pg-1", 4, "2026-12-30T08:10:00.000Z", "Вопрос 4", std::string("a\0b", 3), ""}));
    // A second run without a surname, steps or an end. It gives the filters below something to
    // leave out, or to find alone.
    ASSERT_FALSE(
        student.write(RunStart{"pg-2", "inermo", "", "", "", "", "2026-12-30T10:00:00.000Z", ""}));

    Store teacher(Dialect::postgresql, as("teacher"));
    const RunLookup lookup = find_run(teacher, "pg-1");
    ASSERT_FALSE(lookup.failure) << describe(*lookup.failure);
    ASSERT_TRUE(lookup.run);
    EXPECT_EQ(lookup.run->summary.start, std::get<RunStart>(entries.front()));
    // Step 4 was written after this end, so a late step is still taken and leaves the stored end
    // as it was.
    EXPECT_EQ(lookup.run->summary.end, std::get<RunEnd>(entries.back()));
    // Three steps from the sample plus the one with the NUL. The repeated step 1 would make it
    // five if it were stored again.
    ASSERT_EQ(lookup.run->steps.size(), 4u);
    EXPECT_EQ(lookup.run->steps[2], std::get<Step>(entries[3]));
    // PostgreSQL text cannot hold a zero byte, so the NUL comes back as the replacement character
    // U+FFFD, with the text on both sides of it kept.
    EXPECT_EQ(lookup.run->steps[3].input, "a\uFFFDb");

    // Empty filter fields do not restrict. The lower-case "щукина" has to find "Щукина-Ёлкина", so
    // the match ignores case and accepts part of the surname, Cyrillic included. Run pg-2 starts
    // on the same day and is left out by its surname alone.
    const RunList list =
        list_runs(teacher, journal::RunFilter{"", "щукина", "2026-12-30", "2026-12-31"});
    ASSERT_FALSE(list.failure);
    ASSERT_EQ(list.runs.size(), 1u);
    EXPECT_EQ(list.runs[0].steps, 4);
    EXPECT_EQ(list_runs(teacher, journal::RunFilter{"inermo", "", "", ""}).runs.size(), 1u);
}

TEST_F(ServerTest, TheServerStampsEveryRowItselfWhateverTheClientSends) {
    Store student(Dialect::postgresql, as("student"));
    ASSERT_FALSE(student.open());
    // Plain SQL on the student's own connection, because the test has to name arrived_at,
    // inserted_by and client_addr itself and give them false values.
    QSqlQuery query(student.database());
    // A student's own INSERT naming the server's columns: the trigger overrides them.
    ASSERT_TRUE(query.exec(
        "INSERT INTO runs (run_id, program, surname, variant, host, login, started_at,"
        " arrived_at, inserted_by, client_addr) VALUES ('f-1', 'tensiq', 'ИВАНОВ', 'v', 'lab',"
        " 'st07', '2026-01-01T08:00:00Z', '2026-01-01T08:00:05Z', 'teacher', '10.9.9.9')"))
        << query.lastError().text().toStdString();
    ASSERT_TRUE(
        query.exec("INSERT INTO run_ends (run_id, ended_at, outcome, detail) VALUES"
                   " ('f-1', '2026-01-01T08:30:00Z', 'solved', 'решены все 27 вопросов')"));
    // An UPDATE is refused outright, so the facts cannot be changed afterwards either.
    EXPECT_FALSE(query.exec("UPDATE runs SET inserted_by = 'teacher'"));

    Store teacher(Dialect::postgresql, as("teacher"));
    const RunLookup lookup = find_run(teacher, "f-1");
    ASSERT_FALSE(lookup.failure) << describe(*lookup.failure);
    ASSERT_TRUE(lookup.run);
    const RunSummary& run = lookup.run->summary;
    EXPECT_EQ(run.start_facts.inserted_by, "student");
    EXPECT_EQ(run.start_facts.client_addr, "");  // the server's local socket
    // Comparing years tolerates the time that passes between the insert and this line. During 2026
    // the forged arrival would pass this check too, so the next line also rules out its exact day.
    EXPECT_EQ(run.start_facts.arrived_at.substr(0, 4), utc_now().substr(0, 4));
    EXPECT_NE(run.start_facts.arrived_at.substr(0, 10), "2026-01-01");
    EXPECT_EQ(run.end_facts.inserted_by, "student");

    // The teacher sees the claims flagged, and the forged end not confirmed.
    const auto flags = run_flags(run, TrustRules{true});
    // Two flags concern late arrival and the third the login: the run claims "st07" but the role
    // that wrote it is "student". With TrustRules{false} the login is not compared and two flags
    // remain.
    ASSERT_EQ(flags.size(), 3u);
    EXPECT_NE(flags[0].find("начало пришло на сервер через"), std::string::npos) << flags[0];
    EXPECT_NE(flags[2].find("заявлен вход «st07», а записала роль «student»"), std::string::npos);
    EXPECT_TRUE(run_flags(run, TrustRules{false}).size() == 2u);
    // The run has a "solved" end but no steps to support it, so its verification text must say
    // that it is not confirmed. The flags and the verification are worked out separately and meet
    // only in this text.
    const std::string shown =
        run_details_text(*lookup.run, TrustRules{true}, verification_text(verify_run(*lookup.run)));
    EXPECT_NE(shown.find("сервер:       пришла "), std::string::npos) << shown;
    EXPECT_NE(shown.find("роль student, адрес локальный сокет сервера"), std::string::npos);
    EXPECT_NE(shown.find("проверка:     не подтверждено: "), std::string::npos) << shown;
    // The table has room only for the number of flags, not for their wording.
    EXPECT_NE(runs_table({run}, TrustRules{true}).find("[внимание: 3]"), std::string::npos);
}

// Shows that verification reworks the answers and does not take the stored result text as proof.
TEST_F(ServerTest, AVerdictChangedByTheStudentRoleIsNotConfirmed) {
    // A genuine tensiq start for КАРАНДАШ, then question 1 answered "5" and claimed right.
    Store student(Dialect::postgresql, as("student"));
    // The scheme comes from tensiq's own choice for this surname, so the start agrees with the
    // program and only a step can fail the check.
    const std::string scheme = tensiq::scheme_text(*tensiq::choose_scheme("КАРАНДАШ").scheme);
    ASSERT_FALSE(student.write(
        RunStart{"v-1", "tensiq", "КАРАНДАШ", scheme, "lab", "student", utc_now(), ""}));
    ASSERT_FALSE(student.write(Step{"v-1", 1, utc_now(), "Вопрос № 1", "0", "Правильно"}));
    ASSERT_FALSE(student.write(Step{"v-1", 2, utc_now(), "Вопрос № 2", "5", "Правильно"}));
    Store teacher(Dialect::postgresql, as("teacher"));
    const RunLookup lookup = find_run(teacher, "v-1");
    ASSERT_TRUE(lookup.run);
    const Verification verification = verify_run(*lookup.run);
    EXPECT_EQ(verification.status, VerificationStatus::not_confirmed);
    // Both steps claim "Правильно". The "0" for question 1 stands up to the check and the "5" for
    // question 2 does not, so the verification names step 2.
    EXPECT_EQ(verification.step, 2);
    // The claimed login equals the writing role and the times are current, so there is nothing to
    // flag. A run without flags can therefore still fail verification.
    EXPECT_TRUE(run_flags(lookup.run->summary, TrustRules{true}).empty());
}

TEST_F(ServerTest, TheServerRefusesOverLongTexts) {
    Store student(Dialect::postgresql, as("student"));
    struct Case {
        const char* what;
        Entry entry;
    };
    // Run b-1 must exist first. The step and the end below refer to it, and without it they would
    // be refused for the missing run and not for their length.
    ASSERT_FALSE(student.write(RunStart{"b-1", "tensiq", "ИВАНОВ", "v", "h", "l", utc_now(), ""}));
    // Three cases are short texts just over a bound; the first is far beyond it, to show that
    // sheer size is refused in the same way and is not reported as some other failure.
    const std::vector<Case> cases = {
        {"a surname of 5,000,000 characters",
         RunStart{"b-2", "tensiq", std::string(5000000, 'x'), "v", "h", "l", utc_now(), ""}},
        {"a surname of 65 characters",
         RunStart{"b-3", "tensiq", std::string(65, 'x'), "v", "h", "l", utc_now(), ""}},
        {"a typed text of 2001 characters",
         Step{"b-1", 1, utc_now(), "Вопрос № 1", std::string(2001, 'x'), "Правильно"}},
        {"a detail of 501 characters", RunEnd{"b-1", utc_now(), "left", std::string(501, 'x')}},
    };
    for (const Case& c : cases) {
        const auto failure = student.write(c.entry);
        ASSERT_TRUE(failure) << c.what;
        // The kind matters: a lost connection would also return a failure, but would not show that
        // the server turned the text down.
        EXPECT_EQ(failure->kind, FailureKind::refused) << c.what;
    }
    // At the bounds they are taken, Cyrillic counted by characters.
    std::string surname;
    // "Ж" takes two bytes in UTF-8, so this surname has twice TextBounds::surname bytes. A bound
    // counted in bytes would refuse it.
    for (int i = 0; i < TextBounds::surname; ++i) surname += "Ж";
    EXPECT_FALSE(student.write(RunStart{"b-4", "tensiq", surname, "v", "h", "l", utc_now(), ""}));
    // Only b-1 and b-4 are stored; the refused b-2 and b-3 left no row behind.
    EXPECT_EQ(counts()[0], 2);
}

TEST_F(ServerTest, TheStudentRoleMayOnlyInsert) {
    Store student(Dialect::postgresql, as("student"));
    // One run with one step and one end, so the final count of {1, 1, 1, 1} shows that none of the
    // statements below had an effect.
    for (const Entry& entry : sample_run("pg-1", 1)) ASSERT_FALSE(student.write(entry));
    // The teacher's tool says so and what to do.
    const std::string command =
        std::string("'") + COURSE_JOURNAL + "' --server '" + as("student") + "' 2>&1";
    FILE* tool = ::popen(command.c_str(), "r");
    std::string said;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, tool) != nullptr) said += buffer;
    // pclose waits for the tool and returns its wait status; anything but 0 means that it did not
    // end successfully.
    EXPECT_NE(::pclose(tool), 0);
    EXPECT_NE(said.find("под входом преподавателя"), std::string::npos) << said;

    const std::vector<const char*> refused = {
        "SELECT * FROM runs",
        "SELECT count(*) FROM steps",
        "SELECT * FROM run_ends",
        "UPDATE runs SET surname = 'X'",
        "UPDATE steps SET result = 'Правильно'",
        "DELETE FROM steps",
        "DELETE FROM run_ends",
        "DELETE FROM runs",
        "TRUNCATE runs CASCADE",
        "INSERT INTO runs SELECT * FROM runs ON CONFLICT (run_id) DO UPDATE SET surname = 'X'",
        "DROP TABLE steps",
        "CREATE TABLE copy AS SELECT 1",
        "UPDATE journal_schema SET version = 0",
        // The question statistics' summary, which the student's inserts keep.
        "SELECT * FROM question_totals",
        "SELECT * FROM question_right_times",
        "SELECT * FROM question_wrong_answers",
        "UPDATE question_totals SET wrong = 0",
        "DELETE FROM question_right_times",
        "INSERT INTO question_wrong_answers VALUES"
        " ('2026-12-30', 'tensiq', 'Вопрос № 1', 'x', 'x', 'x', 1000)",
        "ALTER FUNCTION journal_count_step() SECURITY INVOKER",
        "DROP TRIGGER steps_count ON steps",
    };
    QSqlQuery query(student.database());
    for (const char* statement : refused) {
        // Fatal on purpose: a statement that went through may have changed or dropped what the
        // later ones refer to, so their results would mean nothing.
        ASSERT_FALSE(query.exec(statement)) << statement;
        // Refused for want of the right, not for a fault of the statement.
        const std::string error = query.lastError().text().toStdString();
        // PostgreSQL words a missing privilege as "permission denied" and a command reserved for
        // the owner, such as DROP or ALTER, as "must be owner". The test matches the English text,
        // so the server has to report its messages in English.
        EXPECT_TRUE(error.find("permission denied") != std::string::npos ||
                    error.find("must be owner") != std::string::npos)
            << statement << ": " << error;
    }
    EXPECT_TRUE(list_runs(student, {}).failure);
    EXPECT_EQ(counts(), (std::vector<long long>{1, 1, 1, 1}));  // nothing was changed
}

TEST_F(ServerTest, AnEntryTheServerRefusesIsKeptLocallyAndHoldsUpNothing) {
    TempFolder folder;
    // Three stores take part: the spool that is emptied, the server that receives, and a local
    // SQLite journal for what the server refuses.
    Store spool(Dialect::sqlite, folder.file("spool.sqlite"));
    Store server(Dialect::postgresql, as("student"));
    Store local(Dialect::sqlite, folder.file("journal.sqlite"));
    // A step whose run the server has never seen (the spool keeps no references),
    // between two whole runs.
    for (const Entry& entry : sample_run("ok-1", 2)) ASSERT_FALSE(spool.write(entry));
    const Step orphan{"lost-run", 1, "2026-12-30T08:00:00.000Z", "Вопрос 1", "x", "Правильно"};
    ASSERT_FALSE(spool.write(orphan));
    for (const Entry& entry : sample_run("ok-2", 2)) ASSERT_FALSE(spool.write(entry));

    // Up to 500 entries a batch, so all nine can travel together. The refused step stands between
    // the two runs, and ok-2 behind it must still arrive.
    const ForwardResult result = forward_spool(spool, server, 500, &local);
    ASSERT_FALSE(result.failure) << describe(*result.failure);
    // The entry kept locally is counted here too: 4 of ok-1, the lone step and 4 of ok-2 make 9,
    // of which 1 was kept. The server holds the other 8.
    EXPECT_EQ(result.forwarded, 9);
    EXPECT_EQ(result.kept, 1);
    EXPECT_EQ(spooled_entries(spool), 0);
    EXPECT_EQ(counts(), (std::vector<long long>{2, 4, 2, 4}));
    const RunLookup kept = find_run(local, "lost-run");
    EXPECT_FALSE(kept.run);  // the step alone, without a run: kept, not listed
    // The step is looked up with plain SQL because find_run starts from a run and, as just shown,
    // does not return a step without one.
    QSqlQuery query(local.database());
    ASSERT_TRUE(query.exec("SELECT run_id, input FROM steps") && query.next());
    EXPECT_EQ(query.value(0).toString(), "lost-run");

    // Without a local journal to keep it in, the refusal stops the forwarding.
    ASSERT_FALSE(spool.write(orphan));
    // No local journal is passed this time. The refused entry must then stay in the spool, as the
    // count of 1 below shows; removing it would lose the only copy.
    const ForwardResult stopped = forward_spool(spool, server);
    ASSERT_TRUE(stopped.failure);
    EXPECT_EQ(stopped.failure->kind, FailureKind::refused);
    EXPECT_EQ(spooled_entries(spool), 1);
}

TEST_F(ServerTest, ForwardingWhatTheServerAlreadyHoldsDoublesNothing) {
    // As after a program stopped between the server's commit and the spool's clean-up.
    TempFolder folder;
    Store spool(Dialect::sqlite, folder.file("spool.sqlite"));
    Store server(Dialect::postgresql, as("student"));
    const auto entries = sample_run("dup-1", 4);
    // All six entries of dup-1 go to both places, while dup-2 below goes to the spool alone, so
    // forwarding meets known and new entries in one pass.
    for (const Entry& entry : entries) {
        ASSERT_FALSE(spool.write(entry));
        ASSERT_FALSE(server.write(entry));
    }
    for (const Entry& entry : sample_run("dup-2", 2)) ASSERT_FALSE(spool.write(entry));
    const ForwardResult result = forward_spool(spool, server, 3);  // batches smaller than a run
    ASSERT_FALSE(result.failure) << describe(*result.failure);
    // Entries the server already had count as forwarded as well: 6 of dup-1 and 4 of dup-2. With
    // at most 3 in a batch, that takes at least four batches.
    EXPECT_EQ(result.forwarded, 6 + 4);
    EXPECT_EQ(spooled_entries(spool), 0);
    EXPECT_EQ(counts(), (std::vector<long long>{2, 6, 2, 6}));
}

TEST_F(ServerTest, AnUnreachableServerSendsEntriesToTheSpoolAndTheNextStartForwardsThem) {
    TempFolder folder;
    Config config;
    // libpq reads a host that begins with a slash as a directory of Unix sockets. The temporary
    // folder holds none, so connecting fails without any network being involved.
    config.server = "host=" + folder.path().string() + " port=5432 dbname=none connect_timeout='2'";
    config.spool = folder.file("spool.sqlite");
    std::vector<Report> reports;
    {
        // The reports are read without a lock only after this block has ended and the writer has
        // been destroyed.
        Writer writer(config, [&](const Report& report) { reports.push_back(report); });
        for (const Entry& entry : sample_run("away-1", 2)) writer.submit(entry);
        // Stored means written to a lasting place, which the spool is too. Forwarded means that it
        // reached the server, so the short wait below has to time out.
        ASSERT_TRUE(writer.wait_until_stored(20s));
        EXPECT_FALSE(writer.wait_until_forwarded(50ms));
    }
    ASSERT_EQ(reports.size(), 4u);
    for (const Report& report : reports) EXPECT_EQ(report.stored, Place::spool);
    {
        Store spool(Dialect::sqlite, config.spool);
        EXPECT_EQ(spooled_entries(spool), 4);
    }
    // The next program on this machine finds the server: the spool goes first.
    config.server = as("student");
    {
        // Nothing is submitted here: starting a writer on a spool that still holds entries is
        // enough to get them forwarded.
        Writer writer(config, {});
        ASSERT_TRUE(writer.wait_until_forwarded(20s));
    }
    EXPECT_EQ(counts(), (std::vector<long long>{1, 2, 1, 2}));
}

// On a server of its own (CTest's second fixture), which this test stops and starts.
// Both runs claim a start hours before they reach the server: the one that
// waited in the spool says it was forwarded, the one sent at once does not.
TEST_F(ServerTest, ALateRunSaysWhetherItWasForwardedFromTheSpool) {
    TempFolder folder;
    Config config;
    config.server = "host=" + folder.path().string() + " port=5432 dbname=none connect_timeout='2'";
    config.spool = folder.file("spool.sqlite");
    {
        Writer away(config, {});
        for (const Entry& entry : sample_run("spooled-1", 2)) away.submit(entry);
        ASSERT_TRUE(away.wait_until_stored(20s));
    }
    config.server = as("student");
    {
        Writer back(config, {});
        // The spool must be empty before direct-1 is submitted. Entries that joined a queue still
        // being forwarded could go through the spool themselves and would then carry the same mark
        // as spooled-1.
        ASSERT_TRUE(back.wait_until_forwarded(20s));
        for (const Entry& entry : sample_run("direct-1", 2)) back.submit(entry);
        ASSERT_TRUE(back.wait_until_stored(20s));
    }

    struct Case {
        const char* run_id;
        bool forwarded;
        const char* start_flag;
    };
    const Case cases[] = {
        {"spooled-1", true, "после заявленного времени; переслан из очереди"},
        {"direct-1", false, "после заявленного времени; отправлено сразу, не из очереди"},
    };
    Store teacher(Dialect::postgresql, as("teacher"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.run_id);
        const RunLookup lookup = find_run(teacher, c.run_id);
        ASSERT_FALSE(lookup.failure) << describe(*lookup.failure);
        ASSERT_TRUE(lookup.run);
        const RunDetails& run = *lookup.run;
        ASSERT_TRUE(run.summary.start_facts.known());
        EXPECT_EQ(run.summary.start_facts.forwarded, c.forwarded);
        EXPECT_EQ(run.summary.end_facts.forwarded, c.forwarded);
        ASSERT_EQ(run.step_facts.size(), 2u);
        // The mark belongs to each row, so the start, the end and both steps have to agree.
        for (const ServerFacts& facts : run.step_facts) EXPECT_EQ(facts.forwarded, c.forwarded);

        const auto flags = run_flags(run.summary, TrustRules{});
        ASSERT_EQ(flags.size(), 2u);  // the start and the end, both hours late
        EXPECT_NE(flags[0].find(c.start_flag), std::string::npos) << flags[0];
        const std::string details = run_details_text(run);
        // Compares presence with the expected value, so the wording must appear for the spooled
        // run and must be absent for the direct one.
        EXPECT_EQ(details.find("переслан из очереди") != std::string::npos, c.forwarded) << details;
        const std::string table = runs_table({run.summary});
        EXPECT_EQ(table.find("; переслан из очереди]") != std::string::npos, c.forwarded) << table;
    }

    // The mark was set with the insert: the student role cannot take it back.
    Store student(Dialect::postgresql, as("student"));
    ASSERT_FALSE(student.open());
    QSqlQuery query(student.database());
    EXPECT_FALSE(query.exec("UPDATE runs SET forwarded = false"));
}

TEST_F(ServerTest, RestartTheSpoolIsForwardedOnceTheServerIsBackWithNothingLostOrTwice) {
    TempFolder folder;
    Config config;
    config.server = as("student") + " connect_timeout='2'";
    config.spool = folder.file("spool.sqlite");
    // The reports and the mutex are declared before the writer and so outlive it. Its callback
    // refers to both, so they must not be moved below it.
    std::vector<Report> reports;
    std::mutex mutex;
    Writer::Timing timing{10ms, 50ms, 200ms, 20000ms};
    Writer writer(
        config,
        [&](const Report& report) {
            std::lock_guard lock(mutex);
            reports.push_back(report);
        },
        timing);
    for (const Entry& entry : sample_run("before", 5)) writer.submit(entry);
    // Waiting here puts all seven entries of "before" on the server before it stops; otherwise
    // some could end up in the spool and upset the places checked below.
    ASSERT_TRUE(writer.wait_until_forwarded(20s));

    ASSERT_TRUE(testing::stop_test_server());
    for (const Entry& entry : sample_run("during", 5)) writer.submit(entry);
    // The server is down, so stored can only mean spooled here. Waiting before the restart makes
    // sure that none of these seven goes straight to the server.
    ASSERT_TRUE(writer.wait_until_stored(30s));
    ASSERT_TRUE(testing::start_test_server());
    for (const Entry& entry : sample_run("after", 5)) writer.submit(entry);
    ASSERT_TRUE(writer.wait_until_forwarded(60s));

    // The writer is still alive, so the reports are read under the lock. Being declared after the
    // writer, the lock is released before the writer is destroyed.
    std::lock_guard lock(mutex);
    ASSERT_EQ(reports.size(), 21u);
    // Each run makes 7 reports: a start, 5 steps and an end. The first 7 went to the server and
    // the next 7 to the spool. The last 7 may go either way, depending on how far the forwarding
    // has got, so their place is not checked.
    for (std::size_t i = 0; i < 7; ++i) EXPECT_EQ(reports[i].stored, Place::server);
    for (std::size_t i = 7; i < 14; ++i) EXPECT_EQ(reports[i].stored, Place::spool);
    EXPECT_EQ(counts(), (std::vector<long long>{3, 15, 3, 15}));
    Store spool(Dialect::sqlite, config.spool);
    EXPECT_EQ(spooled_entries(spool), 0);
}

// 30 writer processes, as the machines of a lab, each 100 runs of 30 steps.
TEST_F(ServerTest, LoadThirtyWritersLeaveEveryRecordExactlyOnce) {
    constexpr int kWriters = 30, kRuns = 100, kSteps = 30;
    TempFolder folder;
    std::vector<FILE*> writers;
    const auto started = std::chrono::steady_clock::now();
    for (int w = 0; w < kWriters; ++w) {
        // The empty configuration file keeps the machine's own settings out, and each writer has
        // its own spool. Because grep -c reduces the output to one number, no writer blocks on a
        // full pipe while the others are being read.
        const std::string command =
            "env MECHANICS_COURSE_JOURNAL_CONF=/dev/null MECHANICS_COURSE_JOURNAL_SERVER='" +
            as("student") + "' MECHANICS_COURSE_JOURNAL_SPOOL='" +
            folder.file("spool-" + std::to_string(w) + ".sqlite") + "' '" + JOURNAL_TEST_WRITER +
            "' --runs " + std::to_string(kRuns) + " --steps " + std::to_string(kSteps) +
            " --prefix w" + std::to_string(w) + " --wait-forwarded 240 | grep -c '^stored'";
        // All processes are started before any is waited for, so they load the server at the same
        // time.
        writers.push_back(::popen(command.c_str(), "r"));
        ASSERT_NE(writers.back(), nullptr);
    }
    long long stored = 0;
    for (FILE* writer : writers) {
        long long count = 0;
        // count starts at 0, so a failed read adds nothing and also shows up in the total below.
        EXPECT_EQ(std::fscanf(writer, "%lld", &count), 1);
        stored += count;
        // The status is that of grep, the last command of the pipeline: 0 once at least one line
        // matched. Completeness is checked by the totals below.
        const int status = ::pclose(writer);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // 30 writers × 100 runs × 32 entries (30 steps, a start and an end) = 96,000. The leading 1LL
    // makes the whole product long long.
    constexpr long long kEntries = 1LL * kWriters * kRuns * (kSteps + 2);
    EXPECT_EQ(stored, kEntries);
    // That is 3,000 runs, 90,000 steps and 3,000 ends, with 90,000 distinct step keys, so nothing
    // is missing or doubled.
    EXPECT_EQ(counts(), (std::vector<long long>{kWriters * kRuns, kWriters * kRuns * kSteps,
                                                kWriters * kRuns, kWriters * kRuns * kSteps}));
    std::printf("load: %lld records in %.1f s, %.0f records/s\n", kEntries, seconds,
                static_cast<double>(kEntries) / seconds);
}

}  // namespace
}  // namespace journal
