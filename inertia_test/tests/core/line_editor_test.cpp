/*
 * Checks the line editor at three levels: single keys applied to a line in memory, the caret's
 * blinking counted in polls, and the whole edit_line loop drawing on a screen. The first level
 * needs no screen, as apply_key changes an EditLine and reports through its outcome whether
 * editing goes on. The screen tests queue their keys beforehand, run edit_line to its end, then
 * read the rows back as text.
 */
#include "line_editor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen.h"
#include "utf8.h"

namespace inermo {
namespace {

namespace key = screen::key;

const screen::Key kHome = key::extended(key::kScanHome);
const screen::Key kLeft = key::extended(key::kScanLeft);
const screen::Key kRight = key::extended(key::kScanRight);
const screen::Key kEnd = key::extended(key::kScanEnd);
const screen::Key kDel = key::extended(key::kScanDel);
// Unlike the keys above, Backspace arrives as a character, so it takes the same route as typed
// text.
const screen::Key kBackspace = key::character(key::kBackspace);

// One row of the table: the start text, the keys applied to it, and the text and cursor they must
// leave. The name becomes part of the test's name, so it has to be unique and purely alphanumeric.
struct EditCase {
    const char* name;
    std::string start;
    std::vector<screen::Key> keys;
    std::string text;
    std::size_t cursor;
};

class EditKeys : public ::testing::TestWithParam<EditCase> {};

// The cursor starts behind the start text. Each key, a refused one too, must return kContinue, so
// Enter and Esc cannot appear in this table.
TEST_P(EditKeys, TextAndCursor) {
    const EditCase& c = GetParam();
    EditLine line{c.start, c.start.size()};
    for (const screen::Key& k : c.keys) EXPECT_EQ(apply_key(line, k), EditOutcome::kContinue);
    EXPECT_EQ(line.text, c.text);
    EXPECT_EQ(line.cursor, c.cursor);
}

// Makes one key per byte, so a Cyrillic letter in UTF-8 becomes two keys.
std::vector<screen::Key> typed(const std::string& text) {
    std::vector<screen::Key> keys;
    for (char c : text) keys.push_back(key::character(c));
    return keys;
}

std::vector<screen::Key> operator+(std::vector<screen::Key> a, const std::vector<screen::Key>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// In InsertsInTheMiddle the cursor goes from 3 to 1 and the insertion moves it to 2. In
// FullLineStillEdits the length runs 60, 59 after Del, 58 after Backspace, then 60 again with
// "ab".
INSTANTIATE_TEST_SUITE_P(
    Keys, EditKeys,
    ::testing::Values(
        EditCase{"TypesAtTheEnd", "", typed("a*b^3/12"), "a*b^3/12", 8},
        EditCase{"InsertsInTheMiddle", "a+c", {kLeft, kLeft, key::character('b')}, "ab+c", 2},
        EditCase{"HomeThenInsert", "23", {kHome, key::character('1')}, "123", 1},
        EditCase{"EndAfterHome", "23", {kHome, kEnd}, "23", 2},
        EditCase{"LeftStopsAtTheStart", "1", {kLeft, kLeft, kLeft}, "1", 0},
        EditCase{"RightStopsAtTheEnd", "1", {kRight, kRight}, "1", 1},
        EditCase{"BackspaceDeletesLeft", "123", {kLeft, kBackspace}, "13", 1},
        EditCase{"BackspaceAtTheStartDoesNothing", "12", {kHome, kBackspace}, "12", 0},
        EditCase{"BackspaceOnAnEmptyLineDoesNothing", "", {kBackspace}, "", 0},
        EditCase{"DelDeletesUnderTheCursor", "123", {kHome, kDel}, "23", 0},
        EditCase{"DelAtTheEndDoesNothing", "123", {kDel}, "123", 3},
        EditCase{"OtherScanCodesAreIgnored", "12", {key::extended(72), key::extended(0)}, "12", 2},
        // Only ( ) * + - . / digits ^ and a-j are admitted.
        EditCase{"RefusedCharacters", "", typed("A ,_kz=%\t"), "", 0},
        EditCase{"AdmittedCharacters", "", typed("()*+-./0123456789^abcdefghij"),
                 "()*+-./0123456789^abcdefghij", 28},
        EditCase{"CyrillicBytesAreRefused", "", typed("а"), "", 0},
        // At 60 characters typing stops, editing keys still work.
        EditCase{"LimitOf60", std::string(59, '1'), typed("234"), std::string(59, '1') + "2", 60},
        EditCase{"FullLineStillEdits", std::string(60, '1'),
                 std::vector<screen::Key>{kHome, kDel, kEnd, kBackspace} + typed("ab"),
                 std::string(58, '1') + "ab", 60}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LineEditor, EnterAndEscEndTheEditing) {
    EditLine line{"12", 2};
    EXPECT_EQ(apply_key(line, key::character(key::kEnter)), EditOutcome::kEnter);
    EXPECT_EQ(apply_key(line, key::character(key::kEsc)), EditOutcome::kEscape);
    EXPECT_EQ(line.text, "12");
}

// The switch falls on poll 100 itself, so the caret is visible for polls 1 to 99 and hidden from
// 100 to 199.
TEST(LineEditor, CaretShowsFor100PollsAndHidesFor100) {
    CaretBlink caret;
    std::vector<int> switches;
    bool shown = true;
    int predicted = 0;  // the poll at which the caret is to switch next, as the blink tells
    for (int poll = 1; poll <= 400; ++poll) {
        const bool now = caret.step();
        EXPECT_EQ(caret.visible(), now);
        if (now != shown) {
            switches.push_back(poll);
            EXPECT_EQ(poll, predicted);
        }
        // Overwritten at each poll, so a switch is compared with what was told one poll earlier:
        // after poll 99 the answer must be 1.
        predicted = poll + caret.polls_until_switch();
        shown = now;
    }
    EXPECT_EQ(switches, (std::vector<int>{100, 200, 300, 400}));
}

// The editor on the screen: the line redrawn after each key, the caret below the cursor.
class EditOnScreen : public ::testing::Test {
  protected:
    // The queue and the clock must stay declared before the screen, which is constructed from
    // them.
    screen::KeyQueue keys;
    screen::FixedClock clock{0};
    screen::Screen screen{keys, clock};

    // Trailing blanks are cut so that the expected rows need no padding; a blank row gives "".
    std::string row(int r) {
        std::string text = screen.text_row(r);
        while (!text.empty() && text.back() == ' ') text.pop_back();
        return text;
    }
};

// "9" grows to "912345", two Backspaces leave "9123", and Left puts the cursor at 3. With the line
// starting at column 6 and a prompt of 3 characters, the caret stands in column 6 + 3 + 3 = 12.
TEST_F(EditOnScreen, ReturnsTheTypedTextOnEnterAndLeavesNoTraceOfDeletions) {
    keys.push_text("12345");
    keys.push(kBackspace);
    keys.push(kBackspace);
    keys.push(kLeft);
    keys.push(key::character(key::kEnter));
    keys.close();
    EXPECT_EQ(edit_line(screen, keys, "9", "Jz=", 20, 7), "9123");
    EXPECT_EQ(row(20), "      Jz=9123");
    // The caret was last drawn under the cursor, which stood on the "3".
    EXPECT_EQ(row(21), "            ^");
}

// Behind a full line the caret stands beyond the end of a 60-blank run: a move must still leave
// only one caret, whatever the prompt's length.
TEST_F(EditOnScreen, CaretLeavesNoTraceAtTheEndOfAFullLine) {
    // Both prompts share one screen and one queue, so the queue stays open, and the caret left by
    // the first pass must be gone after the second.
    for (std::string_view prompt : {"Jz=", "Формула:"}) {
        keys.push(kLeft);
        keys.push(kLeft);
        keys.push(kEnd);
        keys.push(kLeft);
        keys.push(key::character(key::kEnter));
        const std::string full(kLineLimit, '1');
        EXPECT_EQ(edit_line(screen, keys, full, prompt, 20, 7), full);
        // The cursor runs 60, 59, 58, 60, 59. The prompt counts in characters, not bytes, which
        // gives column 68 for "Jz=" and 73 for the Cyrillic one.
        const auto caret_column = static_cast<std::size_t>(6 + host::utf8_length(prompt) + 59);
        EXPECT_EQ(row(21), std::string(caret_column, ' ') + "^") << prompt;
    }
}

TEST_F(EditOnScreen, StartsBehindTheGivenText) {
    keys.push_text("0");
    keys.push(key::character(key::kEnter));
    keys.close();
    EXPECT_EQ(edit_line(screen, keys, "a*b", "Yцт=", 20, 7), "a*b0");
    EXPECT_EQ(row(20), "      Yцт=a*b0");
}

// The Enter behind Esc would make edit_line return normally if Esc were ignored, and the missing
// exception would then fail the test.
TEST_F(EditOnScreen, EscEndsTheProgram) {
    keys.push_text("12");
    keys.push(key::character(key::kEsc));
    keys.push(key::character(key::kEnter));
    keys.close();
    EXPECT_THROW(edit_line(screen, keys, "", "Jz=", 20, 7), screen::ProgramEnd);
}

TEST_F(EditOnScreen, EmptyLineOnEnter) {
    keys.push(key::character(key::kEnter));
    keys.close();
    EXPECT_EQ(edit_line(screen, keys, "", "Формула:", 20, 7), "");
}

}  // namespace
}  // namespace inermo
