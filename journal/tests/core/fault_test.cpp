// The writer process of tools/journal_test_writer under faults: killed in the
// middle of its writes, on a full disk, in a read-only folder.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QSqlQuery>
#include <QVariant>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <set>
#include <sstream>
#include <vector>

#include "store.h"
#include "temp_folder.h"

namespace journal {
namespace {

using testing::TempFolder;

// The writer process with its stdout read line by line.
class WriterProcess {
  public:
    // `environment`: further NAME='value ' settings for the writer.
    WriterProcess(const std::string& database, const std::string& options,
                  const std::string& environment = "") {
        const std::string command = "exec env " + environment +
                                    "MECHANICS_COURSE_JOURNAL_CONF=/dev/null "
                                    "MECHANICS_COURSE_JOURNAL_DATABASE='" +
                                    database + "' '" + std::string(JOURNAL_TEST_WRITER) + "' " +
                                    options;
        int pipe_ends[2];
        if (::pipe(pipe_ends) != 0) std::abort();
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(pipe_ends[1], 1);
            ::close(pipe_ends[0]);
            ::close(pipe_ends[1]);
            ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(pipe_ends[1]);
        out_ = ::fdopen(pipe_ends[0], "r");
    }
    ~WriterProcess() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            wait();
        }
        if (out_) std::fclose(out_);
    }
    // The next line without its end; false at the end of the output.
    bool next_line(std::string& line) {
        char buffer[512];
        if (std::fgets(buffer, sizeof buffer, out_) == nullptr) return false;
        line = buffer;
        if (!line.empty() && line.back() == '\n') line.pop_back();
        return true;
    }
    void kill_hard() { ::kill(pid_, SIGKILL); }
    // The wait status.
    int wait() {
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
        return status;
    }

  private:
    pid_t pid_ = -1;
    FILE* out_ = nullptr;
};

TEST(Faults, AWriterKilledMidWayLeavesAnIntactJournalWithEveryEntryItReportedStored) {
    TempFolder folder;
    const std::string file = folder.file("journal.sqlite");
    WriterProcess writer(file, "--runs 400 --steps 10 --prefix k");
    std::set<std::pair<std::string, int>> reported;
    std::string line;
    while (reported.size() < 700 && writer.next_line(line)) {
        std::istringstream words(line);
        std::string word, run;
        int number = 0;
        words >> word >> run >> number;
        ASSERT_EQ(word, "stored") << line;
        reported.emplace(run, number);
    }
    writer.kill_hard();
    const int status = writer.wait();
    ASSERT_TRUE(WIFSIGNALED(status));  // killed, not finished on its own
    ASSERT_EQ(reported.size(), 700u);

    Store store(Dialect::sqlite, file);
    ASSERT_FALSE(store.open());
    QSqlQuery query(store.database());
    ASSERT_TRUE(query.exec("PRAGMA integrity_check") && query.next());
    EXPECT_EQ(query.value(0).toString(), "ok");
    std::set<std::pair<std::string, int>> present;
    ASSERT_TRUE(
        query.exec("SELECT run_id, 0 FROM runs UNION ALL SELECT run_id, step_no FROM steps"
                   " UNION ALL SELECT run_id, -1 FROM run_ends"));
    while (query.next())
        present.emplace(query.value(0).toString().toStdString(), query.value(1).toInt());
    for (const auto& entry : reported) {
        EXPECT_TRUE(present.count(entry)) << entry.first << " " << entry.second;
    }
}

// The student's reason is on every failure line, after the kind.
void expect_clear_failure(WriterProcess& writer, const std::set<std::string>& kinds,
                          const std::string& reason) {
    std::string line, failure;
    while (writer.next_line(line)) {
        if (line.rfind("failed ", 0) == 0) failure = line;
    }
    const int status = writer.wait();
    ASSERT_TRUE(WIFEXITED(status)) << "the writer must not crash";
    EXPECT_EQ(WEXITSTATUS(status), 3);
    ASSERT_FALSE(failure.empty());
    std::istringstream words(failure);
    std::string word, run, kind;
    int number = 0;
    words >> word >> run >> number >> kind;
    EXPECT_TRUE(kinds.count(kind)) << failure;
    EXPECT_NE(failure.find(reason), std::string::npos) << failure;
}

TEST(Faults, AFullDiskIsReportedWithItsReasonNotACrash) {
    TempFolder folder;
    // A file size limit of 64 KiB: the journal and its log soon reach it.
    WriterProcess writer(folder.file("journal.sqlite"),
                         "--runs 2000 --steps 10 --limit-file-size 65536 --stop-on-failure");
    expect_clear_failure(writer, {"no_space", "write_error"}, "| ");
}

TEST(Faults, TenWritersStartingANewJournalAtOnceAllStoreEverything) {
    TempFolder folder;
    const std::string file = folder.file("new/journal.sqlite");
    std::vector<std::unique_ptr<WriterProcess>> writers;
    for (int w = 0; w < 10; ++w) {
        writers.push_back(std::make_unique<WriterProcess>(
            file, "--runs 3 --steps 2 --prefix w" + std::to_string(w)));
    }
    for (auto& writer : writers) {
        std::string line;
        while (writer->next_line(line)) {
            EXPECT_EQ(line.rfind("stored ", 0), 0u) << line;
        }
        const int status = writer->wait();
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
    }
    Store store(Dialect::sqlite, file);
    ASSERT_FALSE(store.open_for_reading());
    QSqlQuery query(store.database());
    ASSERT_TRUE(query.exec("SELECT (SELECT count(*) FROM runs), (SELECT count(*) FROM steps),"
                           " (SELECT count(*) FROM journal_schema)") &&
                query.next());
    EXPECT_EQ(query.value(0).toInt(), 30);
    EXPECT_EQ(query.value(1).toInt(), 60);
    EXPECT_EQ(query.value(2).toInt(), 1);  // one version row: migrated once
}

TEST(Faults, ARunLeftWhileTheJournalFolderIsReadOnlyIsDeliveredOnceItIsWritable) {
    TempFolder folder;
    using std::filesystem::perms;
    const auto open_to_all = perms::owner_all | perms::group_read | perms::group_exec |
                             perms::others_read | perms::others_exec;
    std::filesystem::create_directory(folder.path() / "closed");
    std::filesystem::permissions(folder.path() / "closed", open_to_all & ~perms::owner_write);
    std::filesystem::create_directory(folder.path() / "state");
    std::filesystem::permissions(folder.path() / "state", perms::all);
    std::filesystem::permissions(folder.path(), perms::others_exec | perms::others_read,
                                 std::filesystem::perm_options::add);
    const std::string journal = folder.file("closed/journal.sqlite");
    const std::string fallback =
        "MECHANICS_COURSE_JOURNAL_FALLBACK='" + folder.file("state/fallback.sqlite") + "' ";
    {
        // Root writes anywhere: the leaving program runs as nobody, for whom the folder is closed.
        WriterProcess leaving(
            journal, "--runs 1 --steps 2 --prefix left --as-nobody --exit-after 300", fallback);
        std::string line, last;
        while (leaving.next_line(line)) last = line;
        const int status = leaving.wait();
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
        EXPECT_EQ(last, "handed 4 lost 0");
    }
    EXPECT_FALSE(std::filesystem::exists(journal));
    std::filesystem::permissions(folder.path() / "closed", perms::all);
    for (int start = 0; start < 2;
         ++start) {  // the next start delivers; the one after adds nothing
        WriterProcess next(journal, "--runs 1 --steps 0 --prefix next" + std::to_string(start),
                           fallback);
        std::string line;
        while (next.next_line(line)) {
        }
        ASSERT_EQ(WEXITSTATUS(next.wait()), 0);
    }
    Store store(Dialect::sqlite, journal);
    ASSERT_FALSE(store.open_for_reading());
    QSqlQuery query(store.database());
    ASSERT_TRUE(query.exec("SELECT (SELECT count(*) FROM steps WHERE run_id = 'left-0'),"
                           " (SELECT count(*) FROM run_ends WHERE run_id = 'left-0'),"
                           " (SELECT count(*) FROM runs)") &&
                query.next());
    EXPECT_EQ(query.value(0).toInt(), 2);
    EXPECT_EQ(query.value(1).toInt(), 1);
    EXPECT_EQ(query.value(2).toInt(), 3);
}

TEST(Faults, AReadOnlyFolderIsReportedWithItsReasonNotACrash) {
    TempFolder folder;
    std::filesystem::create_directory(folder.path() / "closed");
    std::filesystem::permissions(
        folder.path() / "closed",
        std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
            std::filesystem::perms::group_read | std::filesystem::perms::group_exec |
            std::filesystem::perms::others_read | std::filesystem::perms::others_exec);
    std::filesystem::permissions(
        folder.path(), std::filesystem::perms::others_exec | std::filesystem::perms::others_read,
        std::filesystem::perm_options::add);
    // Root writes anywhere: the writer then runs as nobody, for whom the folder is closed.
    WriterProcess writer(folder.file("closed/journal.sqlite"),
                         "--runs 1 --steps 1 --as-nobody --stop-on-failure");
    expect_clear_failure(writer, {"read_only"}, "папка журнала закрыта для записи");
}

}  // namespace
}  // namespace journal
