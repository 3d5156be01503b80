#include "command_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora {
namespace {

struct Case {
    std::string folder;
    unsigned tema;
    std::vector<std::string> lines;  // rkega.com first
};

// The folders: a plain one, one with a space (the interpreter argument loses the
// folder), and a Linux folder, to which the same rules apply unchanged.
const std::vector<Case> kCases = {
    {"C:\\Kurs", 7, {"C:\\Kurs\\Prog\\rkega.com", "C:\\Kurs\\Prog\\tq\\tensiq.exe"}},
    {"C:\\Kurs",
     4,
     {"C:\\Kurs\\Prog\\rkega.com", "C:\\Kurs\\Prog\\Gwbasic.exe C:\\Kurs\\Prog\\ellinert.bas"}},
    {"C:\\Kurs", 3, {"C:\\Kurs\\Prog\\rkega.com", "C:\\Kurs\\prog\\inermo.exe"}},
    {"C:\\Kurs",
     1,
     {"C:\\Kurs\\Prog\\rkega.com", "C:\\Kurs\\Prog\\Gwbasic_2.exe C:\\Kurs\\Prog\\qmplot.bas"}},
    {"C:\\Kurs",
     2,
     {"C:\\Kurs\\Prog\\rkega.com", "C:\\Kurs\\Prog\\Gwbasic_2.exe C:\\Kurs\\Prog\\bentax.bas"}},
    {"C:\\Kurs", 6, {"C:\\Kurs\\Prog\\rkega.com", "C:\\Kurs\\Prog\\buckra.exe"}},
    {"C:\\Учеба\\Курс 1",
     7,
     {"C:\\Учеба\\Курс 1\\Prog\\rkega.com", "C:\\Учеба\\Курс 1\\Prog\\tq\\tensiq.exe"}},
    {"C:\\Учеба\\Курс 1",
     4,
     {"C:\\Учеба\\Курс 1\\Prog\\rkega.com",
      "C:\\Учеба\\Курс 1\\Prog\\Gwbasic.exe \\Prog\\ellinert.bas"}},
    {"C:\\Учеба\\Курс 1",
     3,
     {"C:\\Учеба\\Курс 1\\Prog\\rkega.com", "C:\\Учеба\\Курс 1\\prog\\inermo.exe"}},
    {"C:\\Учеба\\Курс 1",
     1,
     {"C:\\Учеба\\Курс 1\\Prog\\rkega.com",
      "C:\\Учеба\\Курс 1\\Prog\\Gwbasic_2.exe \\Prog\\qmplot.bas"}},
    {"C:\\Учеба\\Курс 1",
     2,
     {"C:\\Учеба\\Курс 1\\Prog\\rkega.com",
      "C:\\Учеба\\Курс 1\\Prog\\Gwbasic_2.exe \\Prog\\bentax.bas"}},
    {"C:\\Учеба\\Курс 1",
     6,
     {"C:\\Учеба\\Курс 1\\Prog\\rkega.com", "C:\\Учеба\\Курс 1\\Prog\\buckra.exe"}},
    {"/opt/kurs",
     1,
     {"/opt/kurs\\Prog\\rkega.com", "/opt/kurs\\Prog\\Gwbasic_2.exe /opt/kurs\\Prog\\qmplot.bas"}},
    // No topic, and the unused code 5: rkega.com alone.
    {"C:\\Kurs", 0, {"C:\\Kurs\\Prog\\rkega.com"}},
    {"C:\\Kurs", 5, {"C:\\Kurs\\Prog\\rkega.com"}},
};

TEST(StartCommands, BuildsTheLinesOfEveryTopicForEveryKindOfFolder) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.folder + " topic " + std::to_string(c.tema));
        const StartCommands commands = start_commands(c.folder, c.tema);
        std::vector<std::string> texts;
        for (const CommandLine& line : commands.lines) texts.push_back(line.text());
        EXPECT_EQ(texts, c.lines);
        EXPECT_EQ(commands.probel, c.folder.find(' ') != std::string::npos);
    }
}

TEST(StartCommands, KeepsTheInterpreterAndItsFileApart) {
    // A process layer starts the program with the file as its single argument, so a
    // space in the folder never splits either of them.
    const StartCommands commands = start_commands("C:\\Мой курс", 2);
    ASSERT_EQ(commands.lines.size(), 2u);
    EXPECT_EQ(commands.lines[0].argument, std::nullopt);
    EXPECT_EQ(commands.lines[1].program, "C:\\Мой курс\\Prog\\Gwbasic_2.exe");
    EXPECT_EQ(commands.lines[1].argument, "\\Prog\\bentax.bas");
}

TEST(StartCommands, ClassifiesTheTopicsByTheirProgram) {
    for (unsigned tema : {7u, 3u, 6u}) EXPECT_EQ(topic_program(tema), TopicProgram::native) << tema;
    for (unsigned tema : {4u, 1u, 2u}) {
        EXPECT_EQ(topic_program(tema), TopicProgram::interpreter) << tema;
    }
    for (unsigned tema : {0u, 5u, 8u}) EXPECT_EQ(topic_program(tema), TopicProgram::none) << tema;
}

}  // namespace
}  // namespace velmora
