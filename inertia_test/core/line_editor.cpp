/*
 * Edits one formula line on a text screen and shows the help page. edit_line() draws the line,
 * then polls for a key while CaretBlink decides whether the "^" beneath it shows; apply_key()
 * changes the line, and its outcome either ends the loop or leads to the next redraw. Text and
 * cursor travel together in one EditLine, while the blink phase runs on from key to key.
 */
#include "line_editor.h"

#include <algorithm>
#include <chrono>

#include "cp866.h"
#include "screen.h"
#include "utf8.h"

namespace inermo {

// In ASCII these are ( ) * + from 40 to 43, then - . / and the digits from 45 to 57, ^ at 94, and
// a to j from 97 to 106. The comma, 44, is left out, so decimals need a point.
bool is_admitted(char c) {
    const auto code = static_cast<unsigned char>(c);
    return (code >= 40 && code <= 43) || (code >= 45 && code <= 57) || code == 94 ||
           (code >= 97 && code <= 106);
}

EditOutcome apply_key(EditLine& line, const screen::Key& key) {
    // erase() and insert() throw for a position past the end, so the cursor is brought into range
    // before any branch uses it.
    if (line.cursor > line.text.size()) line.cursor = line.text.size();
    if (screen::key::is_extended(key)) {
        switch (screen::key::scan_code(key)) {
            case screen::key::kScanHome:
                line.cursor = 0;
                break;
            case screen::key::kScanLeft:
                if (line.cursor > 0) --line.cursor;
                break;
            case screen::key::kScanRight:
                if (line.cursor < line.text.size()) ++line.cursor;
                break;
            case screen::key::kScanEnd:
                line.cursor = line.text.size();
                break;
            case screen::key::kScanDel:
                if (line.cursor < line.text.size()) line.text.erase(line.cursor, 1);
                break;
            default:
                break;
        }
        return EditOutcome::kContinue;
    }
    if (key.size() != 1) return EditOutcome::kContinue;
    const char c = key[0];
    if (c == screen::key::kBackspace) {
        if (line.cursor > 0) {
            line.text.erase(line.cursor - 1, 1);
            --line.cursor;
        }
    } else if (c == screen::key::kEsc) {
        return EditOutcome::kEscape;
    } else if (c == screen::key::kEnter) {
        return EditOutcome::kEnter;
    } else if (is_admitted(c) && line.text.size() < kLineLimit) {
        // On a full line further characters are dropped, while moving and deleting still work.
        line.text.insert(line.cursor, 1, c);
        ++line.cursor;
    }
    return EditOutcome::kContinue;
}

bool CaretBlink::step() {
    // The counter climbs from 0 to 100 and returns to 0. The poll that reaches a limit already
    // belongs to the next phase: the 100th call returns false, the 200th true.
    counter_ += step_;
    if (counter_ == limit_) {
        if (step_ == 1) {
            step_ = -1;
            limit_ = 0;
        } else {
            step_ = 1;
            limit_ = 100;
        }
    }
    return step_ == 1;
}

std::string edit_line(screen::Screen& screen, screen::KeySource& keys, std::string text,
                      std::string_view prompt, int row, int column) {
    EditLine line{std::move(text), 0};
    if (line.text.size() > kLineLimit) line.text.resize(kLineLimit);
    line.cursor = line.text.size();
    CaretBlink caret;
    // Counted in characters, not bytes: a Cyrillic letter takes two bytes in UTF-8 and would push
    // the caret too far right.
    const int prompt_length = static_cast<int>(host::utf8_length(prompt));
    // The caret row is blanked from two columns right of the prompt's start; 60 blanks alone stop
    // short of the caret behind a long line (a prompt of more than one character), so the run
    // reaches the caret's farthest column.
    const std::string caret_row_blanks(
        std::max(kLineLimit, static_cast<std::size_t>(prompt_length) + kLineLimit - 1), ' ');
    for (;;) {
        screen.locate(row, column);
        screen.print(prompt);
        screen.print(line.text);
        // The extra blank wipes the last character still on screen after the line has become one
        // shorter.
        screen.println(" ");
        screen.locate(row + 1, column + 2);
        // A prompt of 5 characters gives 64 blanks, from column + 2 to column + 65, where the
        // caret stands behind 60 characters.
        screen.print(caret_row_blanks);
        const int caret_column = column + prompt_length + static_cast<int>(line.cursor);
        screen::Key key;
        // The caret cell is drawn only when it changes: an unchanged screen needs no repaint.
        int shown = -1;
        for (;;) {
            const bool visible = caret.step();
            if (shown != int(visible)) {
                screen.locate(row + 1, caret_column);
                screen.print(visible ? "^" : " ");
                shown = int(visible);
            }
            key = screen.poll_key();
            if (!key.empty()) break;
            // This poll's idle pause and the polls up to the next switch would all find no key
            // but for one that arrives meanwhile: wait for them at once, so that waiting costs
            // one wake-up per switch of the caret.
            const int rest = caret.polls_until_switch() - 1;
            keys.idle_for(std::chrono::duration_cast<std::chrono::milliseconds>(
                (rest + 1) * screen::KeyQueue::kDefaultIdleWait));
            // These steps are counted even if a key cut the wait short, so the blink then jumps
            // ahead to its next switch.
            for (int poll = 0; poll < rest; ++poll) caret.step();
        }
        switch (apply_key(line, key)) {
            case EditOutcome::kEscape:
                // No break follows: the case relies on end_program() not returning, or control
                // would run on into kEnter and return the line.
                screen.end_program();
            case EditOutcome::kEnter:
                return line.text;
            case EditOutcome::kContinue:
                break;
        }
    }
}

void show_help_screen(screen::Screen& screen) {
    screen.filled_box({71, 71}, {579, 279}, screen::kBlack);
    screen.set_text_colour(screen::kWhite);
    screen.locate(16, 13);
    screen.print("Система котроля:");
    screen.locate(7, 13);
    screen.print("Управление программой:");
    screen.set_text_colour(screen::kLightGrey);
    // The triangles are single CP866 codes, so they go through print_codes() instead of print().
    const std::string left(1, static_cast<char>(screen::kCp866LeftTriangle));
    const std::string right(1, static_cast<char>(screen::kCp866RightTriangle));
    auto line_at = [&](int row, std::string_view text) {
        screen.locate(row, 13);
        screen.println(text);
    };
    auto framed_heading = [&](int row, int blanks, std::string_view heading) {
        screen.locate(row, 13);
        screen.print(std::string(static_cast<std::size_t>(blanks), ' '));
        screen.print_codes(left);
        screen.print(heading);
        screen.print_codes(right, true);
    };
    framed_heading(8, 14, "Клавиши перемещения курсора");
    line_at(9, "  На символ слева                       Стрелка влево");
    line_at(10, "  На символ справа                      Стрелка вправо");
    line_at(11, "  Курсор на начало строки               Home");
    line_at(12, "  Курсор в конец строки                 End");
    framed_heading(13, 16, "Клавиши редактирования");
    line_at(14, "  Удалить один символ слева от курсора            Backspace");
    line_at(15, "  Удалить один символ в местоположении курсора    Del");
    line_at(17, "  По окончанию теста программа выставляет оценку (в %)");
    line_at(18, "  В программе 13 заданий, каждое оценивается по 7.69%");
    // 13 times 7.69 is 99.97: the share shown is 100/13 rounded to two places, and both numbers in
    // the text depend on the task count.
    line_at(19, "                      Желаем удачи !");
    screen.wait_for_space();
}

}  // namespace inermo
