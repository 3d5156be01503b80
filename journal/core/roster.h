#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace journal {

// A student of a class list, as the teacher's spreadsheet names them.
struct RosterStudent {
    std::string group;       // as group_name() writes it: "ТМ-21"
    std::string surname;     // as written in the list
    std::string given_name;  // may be empty
    std::string login;       // may be empty; inermo's runs carry the login, not a surname
    friend bool operator==(const RosterStudent&, const RosterStudent&) = default;
};

// A line of the file that was not taken, and why (Russian, for the teacher).
struct RosterNote {
    int line = 0;  // 1-based line of the file
    std::string text;
    friend bool operator==(const RosterNote&, const RosterNote&) = default;
};

struct RosterFile {
    std::vector<RosterStudent> students;
    std::vector<RosterNote> notes;
    std::string encoding;  // "UTF-8" or "Windows-1251"
};

// Reads a class list saved by a spreadsheet: UTF-8 (with or without a byte order
// mark) or Windows-1251; cells separated by ';', ',' or tabs, quoted or not; an
// optional header line naming the columns (фамилия, имя, группа, логин). Without
// a header the columns are: surname; surname, group; surname, given name, group;
// and a fourth, the login. `only_group`, when given, is the group of lines that
// name none, and lines naming another group are left out with a note.
RosterFile read_roster_csv(std::string_view bytes, const std::string& only_group);

// The form in which surnames are compared: letter case folded, ё as е, no
// blanks and no invisible format characters, every kind of dash as '-'. "  Щукина - Ёлкина" and "щукина-елкина" agree.
std::string surname_key(std::string_view surname);

// A group's name as stored and compared: blanks trimmed and collapsed, capital
// letters ("тм-21 " → "ТМ-21").
std::string group_name(std::string_view group);

// Which groups a run belongs to, as the class statistics count it: the groups
// of the students of its surname, else of the student whose login it carries.
class RosterIndex {
  public:
    explicit RosterIndex(const std::vector<RosterStudent>& students);
    bool empty() const { return by_surname_.empty(); }
    // "ТМ-21", "ТМ-21, ТМ-22" for namesakes, or "вне списка".
    std::string groups_of(const std::string& surname, const std::string& login) const;

  private:
    std::multimap<std::string, std::string> by_surname_;  // surname_key: group
    std::multimap<std::string, std::string> by_login_;
};

}  // namespace journal
