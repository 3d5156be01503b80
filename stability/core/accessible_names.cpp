/*
 * Looks up the spoken name and description of a control from its object name. The name is split
 * into a base and an index; the base selects the text, and the index adds the group number or the
 * formula's name.
 */
#include "accessible_names.h"

#include <array>

namespace buckra {
namespace {

// The position is the row index, so "Text4_3" is spoken as formula I1. The order must follow the
// form's rows.
constexpr std::array<std::string_view, 5> kFormulaNames = {"C", "C1", "F", "I1", "I2"};

// "Text4_2" split into "Text4" and 2; -1 for a name without an index.
std::pair<std::string_view, int> split(std::string_view name) {
    const auto underscore = name.find('_');
    // Exactly one character may follow the underscore. "Text4_2" has its underscore at 5 and a
    // length of 7, so it splits; "Text4_12" comes back whole with -1.
    if (underscore == std::string_view::npos || underscore + 2 != name.size()) return {name, -1};
    const char digit = name[underscore + 1];
    if (digit < '0' || digit > '9') return {name, -1};
    return {name.substr(0, underscore), digit - '0'};
}

std::string group(int index) {
    // Indexes start at 0 but are spoken from 1: index 0 gives "группа 1".
    return "группа " + std::to_string(index + 1);
}

}  // namespace

AccessibleText accessible_text(std::string_view control_name) {
    const auto [base, index] = split(control_name);
    if (base == "Text1" && index < 0) {
        return {"Фамилия", "Введите фамилию большими русскими буквами и нажмите Enter"};
    }
    if (base == "Command1" && index < 0) return {"Ввести фамилию", "Выбрать вариант задачи"};
    if (base == "Command10" && index < 0) return {"Выход", "Закончить работу с программой"};
    if (base == "Picture1" && index < 0) {
        return {"Схема сечения", "Рисунок сечения стержня из двух групп профилей"};
    }
    // An index outside the two groups, as in "Combo1_2", falls through to the empty result.
    if (index >= 0 && index < 2) {
        if (base == "Combo1") {
            return {"Профиль, " + group(index), "Стрелки вверх и вниз выбирают номер профиля"};
        }
        if (base == "Combo2") {
            return {"Толщина, " + group(index), "Стрелки вверх и вниз выбирают толщину"};
        }
        if (base == "Text2") return {"Высота полосы, " + group(index), "Введите число"};
        if (base == "Text3") return {"Ширина полосы, " + group(index), "Введите число"};
    }
    if (index >= 0 && index < static_cast<int>(kFormulaNames.size())) {
        const std::string formula(kFormulaNames[static_cast<std::size_t>(index)]);
        if (base == "Text4") {
            return {"Формула " + formula,
                    "Введите выражение на языке Бейсик и нажмите кнопку Ok или Enter"};
        }
        if (base == "Command8") {
            return {"Формула " + formula + ": ввести или изменить",
                    "Открывает поле формулы; второе нажатие вычисляет её"};
        }
    }
    return {};
}

}  // namespace buckra
