// course-journal as a teacher runs it, on a SQLite journal made for the test.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "sample_run.h"
#include "store.h"
#include "temp_folder.h"

namespace journal {
namespace {

using testing::sample_run;
using testing::TempFolder;

struct Outcome {
    int status;
    std::string out;
};

// `as` goes before the tool: another user, for instance.
Outcome run_tool(const std::string& arguments, const std::string& as = "") {
    const std::string command = "MECHANICS_COURSE_JOURNAL_CONF=/dev/null " + as + "'" +
                                std::string(COURSE_JOURNAL) + "' " + arguments + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    std::string out;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        out.append(buffer, n);
    const int status = ::pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

class CourseJournalTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Store store(Dialect::sqlite, file_);
        for (const auto& run : {sample_run("aaaa-1", 2, "ИВАНОВ", "2026-12-28T10:00:00.000Z"),
                                sample_run("bbbb-1", 1, "Петрова", "2026-12-30T10:00:00.000Z")}) {
            for (const Entry& entry : run) ASSERT_FALSE(store.write(entry));
        }
        ASSERT_FALSE(store.write(RunStart{"cccc-1", "inermo", "st07", "", "lab", "st07",
                                          "2026-12-30T11:00:00.000Z", ""}));
    }
    std::string db() const { return "--database '" + file_ + "' "; }
    TempFolder folder_;
    std::string file_ = folder_.file("journal.sqlite");
};

TEST_F(CourseJournalTest, ListsAndFiltersRuns) {
    const Outcome all = run_tool(db() + "list");
    EXPECT_EQ(all.status, 0);
    EXPECT_NE(all.out.find("aaaa-1"), std::string::npos);
    EXPECT_NE(all.out.find("cccc-1"), std::string::npos);
    const Outcome petrova = run_tool(db() + "--surname ПЕТРОВА");
    EXPECT_EQ(petrova.status, 0);
    EXPECT_EQ(petrova.out.find("aaaa-1"), std::string::npos);
    EXPECT_NE(petrova.out.find("bbbb-1"), std::string::npos);
    // --to is inclusive: the whole of the 28th.
    const Outcome days = run_tool(db() + "--from 2026-12-28 --to 2026-12-28");
    EXPECT_NE(days.out.find("aaaa-1"), std::string::npos);
    EXPECT_EQ(days.out.find("bbbb-1"), std::string::npos);
    EXPECT_EQ(run_tool(db() + "--program inermo").out.find("aaaa-1"), std::string::npos);
}

TEST_F(CourseJournalTest, ShowsOneRunWithItsSteps) {
    const Outcome shown = run_tool(db() + "show aaaa");
    EXPECT_EQ(shown.status, 0);
    EXPECT_NE(shown.out.find("фамилия:      ИВАНОВ"), std::string::npos);
    EXPECT_NE(shown.out.find("2. 2026-12-30 08:02  Вопрос 2"), std::string::npos);
    EXPECT_NE(shown.out.find("результат: Неправильно. Введите ещё раз"), std::string::npos);
    EXPECT_NE(run_tool(db() + "show cccc").out.find("(не записано)"), std::string::npos);
    EXPECT_EQ(run_tool(db() + "show zzzz").status, 1);
}

TEST_F(CourseJournalTest, ExportsRunsAndStepsAsCsvFiles) {
    const std::string runs = folder_.file("runs.csv");
    ASSERT_EQ(run_tool(db() + "--program tensiq export '" + runs + "'").status, 0);
    std::stringstream content;
    content << std::ifstream(runs).rdbuf();
    EXPECT_EQ(content.str().rfind("\xEF\xBB\xBF\"run_id\"", 0), 0u);
    EXPECT_NE(content.str().find("\"Петрова\""), std::string::npos);
    EXPECT_EQ(content.str().find("cccc-1"), std::string::npos);
    const Outcome steps = run_tool(db() + "export-steps aaaa");
    EXPECT_EQ(steps.status, 0);
    EXPECT_NE(steps.out.find("\"aaaa-1\",\"tensiq\",\"ИВАНОВ\",\"2\""), std::string::npos);
}

TEST_F(CourseJournalTest, WrongArgumentsAndAMissingJournalAreClearMessages) {
    struct Case {
        std::string arguments;
        int status;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"--bogus", 2, "неизвестный параметр --bogus"},
        {"frobnicate", 2, "неизвестная команда frobnicate"},
        {"show", 2, "неверное число аргументов у show"},
        {"--from 30.12.2026", 2, "не дата"},
        {"--surname", 2, "после --surname нужно значение"},
        {"--server 'host=lab password=x'", 2, "пароль не указывают"},
        {"--database /nonexistent/journal.sqlite", 1, "журнала здесь нет"},
        {db() + "export /nonexistent/folder/runs.csv", 1, "не удаётся записать"},
    };
    for (const Case& c : cases) {
        const Outcome outcome = run_tool(c.arguments);
        EXPECT_EQ(outcome.status, c.status) << c.arguments;
        EXPECT_NE(outcome.out.find(c.message), std::string::npos)
            << c.arguments << ": " << outcome.out;
    }
}

TEST_F(CourseJournalTest, VerifyMarksRunsWhoseStepsDoNotProveThem) {
    // The sample runs were not made from their surnames: not confirmed.
    const Outcome all = run_tool(db() + "verify --all");
    EXPECT_EQ(all.status, 3);
    EXPECT_NE(all.out.find("aaaa-1"), std::string::npos);
    EXPECT_NE(all.out.find("не подтверждено: записана схема"), std::string::npos) << all.out;
    EXPECT_NE(all.out.find("не проверяется"), std::string::npos);  // inermo's run
    EXPECT_NE(
        run_tool(db() + "show aaaa").out.find("проверка:     не подтверждено: записана схема"),
        std::string::npos);
    EXPECT_EQ(run_tool(db() + "verify cccc").status, 0);
    EXPECT_EQ(run_tool(db() + "verify").status, 2);
    EXPECT_EQ(run_tool(db() + "verify zzzz").status, 1);
}

TEST_F(CourseJournalTest, RecordedControlCharactersReachTheTerminalOnlyAsEscapes) {
    {
        Store store(Dialect::sqlite, file_);
        for (const Entry& entry : sample_run("dddd-1", 1, "\x1b[2J\x1b]0;title\x07ИВАНОВ"))
            ASSERT_FALSE(store.write(entry));
    }
    for (const std::string command : {"list", "show dddd", "verify dddd"}) {
        const Outcome outcome = run_tool(db() + command);
        EXPECT_EQ(outcome.out.find('\x1b'), std::string::npos) << command;
        EXPECT_EQ(outcome.out.find('\x07'), std::string::npos) << command;
        EXPECT_NE(outcome.out.find("\\x1B[2J"), std::string::npos) << command;
    }
}

TEST(CourseJournalServer, NoShapeOfConnectionStringGetsItsPasswordPrinted) {
    for (const std::string server :
         {"postgresql://u:s3cret@[host/db", "postgresql://u:s3cret@host/db?sslmode=bogus&x",
          "postgresql://u:s3cret@host:99x/db", "host=a password=s3cret port='x",
          "postgresql://u:s3cret@%zz/db"}) {
        const Outcome outcome = run_tool("--server '" + server + "'");
        EXPECT_NE(outcome.status, 0) << server;
        EXPECT_EQ(outcome.out.find("s3cret"), std::string::npos) << outcome.out;
    }
}

TEST_F(CourseJournalTest, AJournalInAReadOnlyFolderIsReadAndTheFolderLeftAsItWas) {
    if (::geteuid() != 0) GTEST_SKIP() << "runs the tool as nobody, which needs root";
    const std::filesystem::path closed = folder_.path() / "closed";
    std::filesystem::create_directory(closed);
    std::filesystem::copy_file(file_, closed / "journal.sqlite");
    for (const char* suffix : {"-wal"}) {
        if (std::filesystem::exists(file_ + suffix))
            std::filesystem::copy_file(file_ + suffix,
                                       closed / (std::string("journal.sqlite") + suffix));
    }
    using std::filesystem::perms;
    std::filesystem::permissions(closed, perms::owner_all | perms::group_read | perms::group_exec |
                                             perms::others_read | perms::others_exec);
    std::filesystem::permissions(closed / "journal.sqlite", perms::owner_read | perms::owner_write |
                                                                perms::group_read |
                                                                perms::others_read);
    std::filesystem::permissions(folder_.path(), perms::others_exec | perms::others_read,
                                 std::filesystem::perm_options::add);
    std::vector<std::string> before;
    for (const auto& item : std::filesystem::directory_iterator(closed))
        before.push_back(item.path().filename().string());
    const Outcome outcome =
        run_tool("--database '" + (closed / "journal.sqlite").string() + "' list",
                 "setpriv --reuid=nobody --regid=nogroup --clear-groups ");
    EXPECT_EQ(outcome.status, 0) << outcome.out;
    EXPECT_NE(outcome.out.find("bbbb-1"), std::string::npos) << outcome.out;
    std::vector<std::string> after;
    for (const auto& item : std::filesystem::directory_iterator(closed))
        after.push_back(item.path().filename().string());
    EXPECT_EQ(after, before);
}

TEST(CourseJournalConfig, ShowsWhatIsReadAndTheWarningsWithoutThePassword) {
    TempFolder folder;
    const std::string conf = folder.file("journal.conf");
    std::ofstream(conf) << "server = host=lab user=st password=s3cret\n";
    FILE* pipe = ::popen(("MECHANICS_COURSE_JOURNAL_CONF='" + conf + "' '" +
                          std::string(COURSE_JOURNAL) + "' config 2>&1")
                             .c_str(),
                         "r");
    std::string out;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) out += buffer;
    EXPECT_EQ(::pclose(pipe), 0);
    EXPECT_NE(out.find("читается: сервер user='st' host='lab'"), std::string::npos) << out;
    EXPECT_NE(out.find("очередь: "), std::string::npos);
    EXPECT_NE(out.find("предупреждение: " + conf + ":1: пароль пропущен"), std::string::npos);
    EXPECT_EQ(out.find("s3cret"), std::string::npos);
}

TEST(CourseJournalHelp, HelpAndVersionHaveTheFormManualPagesAreMadeFrom) {
    const Outcome help = run_tool("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("Usage: course-journal ", 0), 0u);
    EXPECT_NE(help.out.find("\nOptions:\n"), std::string::npos);
    const Outcome version = run_tool("--version");
    EXPECT_EQ(version.out, "course-journal 1.0\n");
}

}  // namespace
}  // namespace journal
