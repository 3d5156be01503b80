// course-journal as a teacher runs it, on a SQLite journal made for the test.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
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

Outcome run_tool(const std::string& arguments) {
    const std::string command = "MECHANICS_COURSE_JOURNAL_CONF=/dev/null '" +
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
    EXPECT_NE(shown.out.find("surname:  ИВАНОВ"), std::string::npos);
    EXPECT_NE(shown.out.find("2. 2026-12-30 08:02  Вопрос 2"), std::string::npos);
    EXPECT_NE(shown.out.find("result: Неправильно. Введите ещё раз"), std::string::npos);
    EXPECT_NE(run_tool(db() + "show cccc").out.find("(no end recorded)"), std::string::npos);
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
        {"--bogus", 2, "unknown option --bogus"},
        {"frobnicate", 2, "unknown command frobnicate"},
        {"show", 2, "wrong number of arguments for show"},
        {"--from 30.12.2026", 2, "is not a date"},
        {"--surname", 2, "--surname needs a value"},
        {"--server 'host=lab password=x'", 2, "password does not belong"},
        {"--database /nonexistent/journal.sqlite", 1, "no journal here"},
        {db() + "export /nonexistent/folder/runs.csv", 1, "cannot be written"},
    };
    for (const Case& c : cases) {
        const Outcome outcome = run_tool(c.arguments);
        EXPECT_EQ(outcome.status, c.status) << c.arguments;
        EXPECT_NE(outcome.out.find(c.message), std::string::npos)
            << c.arguments << ": " << outcome.out;
    }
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
    EXPECT_NE(out.find("reads: the server user='st' host='lab'"), std::string::npos) << out;
    EXPECT_NE(out.find("spool: "), std::string::npos);
    EXPECT_NE(out.find("warning: " + conf + ":1: the password was ignored"), std::string::npos);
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
