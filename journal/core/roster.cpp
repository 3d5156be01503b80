/*
 * Reads a class list from CSV bytes into students, with a note for each refused line, and finds
 * the groups of a surname or login. Reading decodes the bytes, guesses the separator, splits the
 * text into numbered lines, takes the columns from a header or from the cell count, and then
 * checks line by line. surname_key serves both the search for repeated students and the
 * RosterIndex lookup, so spellings that count as one student in the file also match in the index.
 */
#include "roster.h"

#include <QString>
#include <algorithm>
#include <map>
#include <optional>
#include <tuple>

#include "utf8.h"
#include "windows1251.h"

namespace journal {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t kRosterTextBound = 64;

// The number is the line of the text where the record begins, from 1, so notes point to the right
// place even after cells that span lines.
struct Line {
    int number = 0;
    std::vector<std::string> cells;
};

// The separator that a spreadsheet used: the most frequent of ';', ',' and tab
// outside quotes in the first line that has any.
char guess_separator(std::string_view text) {
    std::map<char, int> counts{{';', 0}, {',', 0}, {'\t', 0}};
    bool quoted = false;
    for (char c : text) {
        // A doubled quote flips the flag twice and so leaves it as it was.
        if (c == '"') quoted = !quoted;
        if (quoted) continue;
        if (c == '\n') {
            // Lines without a separator, such as a title, are passed over. A one-column list is
            // read to its end with all counts at zero.
            if (counts[';'] + counts[','] + counts['\t'] > 0) break;
            continue;
        }
        if (counts.contains(c)) ++counts[c];
    }
    // Only a strictly higher count displaces ';', so it wins ties and is the answer when nothing
    // was counted. "Фамилия,Имя,Группа" counts two commas and gives ','.
    char best = ';';
    for (const auto& [separator, count] : counts) {
        if (count > counts[best]) best = separator;
    }
    return best;
}

// Lines of cells; a quoted cell may hold separators, doubled quotes and line breaks.
std::vector<Line> split_lines(std::string_view text, char separator) {
    std::vector<Line> lines;
    Line line{1, {}};
    std::string cell;
    bool quoted = false;
    int number = 1;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            // Tested before the closing quote, or the first of two quotes would end the cell:
            // "a""b" is read as a"b.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                cell += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                if (c == '\n') ++number;
                cell += c;
            }
            continue;
        }
        if (c == '"') {
            quoted = true;
        } else if (c == separator) {
            line.cells.push_back(std::move(cell));
            // A moved-from string has no specified content, so it is cleared before the next cell.
            cell.clear();
        } else if (c == '\n') {
            line.cells.push_back(std::move(cell));
            cell.clear();
            lines.push_back(std::move(line));
            line = Line{++number, {}};
        } else if (c != '\r') {
            // Carriage returns outside quotes are left out, so CRLF files leave none in a row's
            // last cell.
            cell += c;
        }
    }
    // Takes in a last line that has no line break. After a final break it adds a line with one
    // empty cell, which is_blank later drops.
    line.cells.push_back(std::move(cell));
    lines.push_back(std::move(line));
    return lines;
}

QString simplified(const std::string& text) {
    return QString::fromStdString(text).simplified();
}

enum class Column { surname, given_name, group, login };

// The columns a header line names, or none when the line is not a header.
std::optional<std::map<Column, std::size_t>> header_columns(const Line& line) {
    std::map<Column, std::size_t> columns;
    for (std::size_t i = 0; i < line.cells.size(); ++i) {
        const QString cell = simplified(line.cells[i]).toCaseFolded();
        if (cell.startsWith(QStringLiteral("фамил")) || cell == QStringLiteral("surname")) {
            columns[Column::surname] = i;
        } else if (cell == QStringLiteral("имя") || cell.startsWith(QStringLiteral("given"))) {
            columns[Column::given_name] = i;
        } else if (cell.startsWith(QStringLiteral("групп")) || cell == QStringLiteral("group")) {
            columns[Column::group] = i;
        } else if (cell.startsWith(QStringLiteral("логин")) || cell == QStringLiteral("login")) {
            columns[Column::login] = i;
        }
    }
    // Without a surname column the line is taken for data, even if other headings matched.
    if (!columns.contains(Column::surname)) return std::nullopt;
    return columns;
}

// Used for each line of a file without a header, so rows may differ in length: two cells are
// surname and group, three put the given name between them. Cells past the fourth are ignored.
std::map<Column, std::size_t> positional_columns(std::size_t count) {
    switch (count) {
        case 1:
            return {{Column::surname, 0}};
        case 2:
            return {{Column::surname, 0}, {Column::group, 1}};
        case 3:
            return {{Column::surname, 0}, {Column::given_name, 1}, {Column::group, 2}};
        default:
            return {{Column::surname, 0},
                    {Column::given_name, 1},
                    {Column::group, 2},
                    {Column::login, 3}};
    }
}

std::string cell_of(const Line& line, const std::map<Column, std::size_t>& columns, Column column) {
    const auto found = columns.find(column);
    // A row shorter than the header gives empty text for its missing cells instead of reading past
    // the end.
    if (found == columns.end() || found->second >= line.cells.size()) return {};
    return simplified(line.cells[found->second]).toStdString();
}

bool is_blank(const Line& line) {
    for (const std::string& cell : line.cells) {
        if (!simplified(cell).isEmpty()) return false;
    }
    return true;
}

}  // namespace

// The key ignores case, spaces, ё against е and the kind of dash: "Ёлкина – Петрова" and
// "елкина-петрова" both give "елкина-петрова". It is for comparing only; the student keeps the
// surname as listed.
std::string surname_key(std::string_view surname) {
    QString key = QString::fromUtf8(surname.data(), static_cast<qsizetype>(surname.size()));
    key = key.toCaseFolded();
    // Follows case folding, which has already turned Ё into ё, so one replacement covers both.
    key.replace(QChar(0x0451), QChar(0x0435));  // ё → е
    QString out;
    for (const QChar c : key) {
        // Invisible characters (byte order marks, zero-width spaces, soft hyphens)
        // name no one; keeping them would also make a key differ from its own key.
        if (c.isSpace() || c.category() == QChar::Other_Format) continue;
        out += c.category() == QChar::Punctuation_Dash ? QChar('-') : c;
    }
    return out.toStdString();
}

// Applied to the cells and to the wanted group alike, so " пгс  21" and "ПГС 21" compare equal.
std::string group_name(std::string_view group) {
    return QString::fromUtf8(group.data(), static_cast<qsizetype>(group.size()))
        .simplified()
        .toUpper()
        .toStdString();
}

RosterFile read_roster_csv(std::string_view bytes, const std::string& only_group) {
    RosterFile file;
    if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
    std::string text;
    // UTF-8 is tried first because its validity can be checked, while nearly any bytes can be read
    // as Windows-1251. Plain ASCII counts as UTF-8.
    if (host::is_valid_utf8(bytes)) {
        file.encoding = "UTF-8";
        text = std::string(bytes);
    } else {
        // What a spreadsheet saves as "CSV" on a Russian Windows.
        file.encoding = "Windows-1251";
        text = host::windows1251_to_utf8(bytes);
    }
    const std::string wanted_group = group_name(only_group);
    const std::vector<Line> lines = split_lines(text, guess_separator(text));
    std::optional<std::map<Column, std::size_t>> columns;
    bool first = true;
    // Where each student was first listed, to name a repeated line.
    std::map<std::tuple<std::string, std::string, std::string>, int> seen;
    for (const Line& line : lines) {
        // Blank lines do not use up `first`, so a header may follow them.
        if (is_blank(line)) continue;
        if (first) {
            // Only the first line with content can be a header; if it is not one, it goes on to be
            // read as a student.
            first = false;
            columns = header_columns(line);
            if (columns) continue;
        }
        // The conditional yields a temporary map, which the const reference keeps alive for this
        // pass of the loop.
        const auto& used = columns ? *columns : positional_columns(line.cells.size());
        RosterStudent student{
            group_name(cell_of(line, used, Column::group)), cell_of(line, used, Column::surname),
            cell_of(line, used, Column::given_name), cell_of(line, used, Column::login)};
        const auto note = [&](std::string text) {
            file.notes.push_back({line.number, std::move(text)});
        };
        if (student.surname.empty()) {
            note("нет фамилии");
            continue;
        }
        // The server's bound, and no real name is longer.
        if (std::max({host::utf8_length(student.surname), host::utf8_length(student.given_name),
                      host::utf8_length(student.group), host::utf8_length(student.login)}) >
            kRosterTextBound) {
            note("ячейка длиннее " + std::to_string(kRosterTextBound) + " знаков");
            continue;
        }
        // Must precede the comparison with the wanted group, so that a row without a group joins
        // it instead of being refused.
        if (student.group.empty()) student.group = wanted_group;
        if (student.group.empty()) {
            note("не указана группа (" + student.surname + ")");
            continue;
        }
        if (!wanted_group.empty() && student.group != wanted_group) {
            note("группа " + student.group + ", а не " + wanted_group + " (" + student.surname +
                 ")");
            continue;
        }
        // The login is not part of the key: rows that differ only in login are repeats, while
        // namesakes with different given names both pass.
        const auto key = std::make_tuple(student.group, surname_key(student.surname),
                                         surname_key(student.given_name));
        const auto [where, added] = seen.emplace(key, line.number);
        if (!added) {
            note("повтор строки " + std::to_string(where->second) + " (" + student.surname + ")");
            continue;
        }
        file.students.push_back(std::move(student));
    }
    return file;
}

RosterIndex::RosterIndex(const std::vector<RosterStudent>& students) {
    for (const RosterStudent& student : students) {
        by_surname_.emplace(surname_key(student.surname), student.group);
        // Empty logins are left out, or a lookup with an empty login would find every student
        // listed without one.
        if (!student.login.empty()) by_login_.emplace(student.login, student.group);
    }
}

std::string RosterIndex::groups_of(const std::string& surname, const std::string& login) const {
    std::vector<std::string> groups;
    const auto add = [&groups](const auto& range) {
        for (auto it = range.first; it != range.second; ++it) {
            // Two namesakes in one group show it once; in different groups both are listed, as
            // "ПГС-21, ПГС-22".
            if (std::find(groups.begin(), groups.end(), it->second) == groups.end()) {
                groups.push_back(it->second);
            }
        }
    };
    add(by_surname_.equal_range(surname_key(surname)));
    // The login is consulted only when the surname finds nobody, so a surname match is never mixed
    // with a login match.
    if (groups.empty()) add(by_login_.equal_range(login));
    if (groups.empty()) return "вне списка";
    std::string text;
    for (const std::string& group : groups) text += (text.empty() ? "" : ", ") + group;
    return text;
}

}  // namespace journal
