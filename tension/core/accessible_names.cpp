#include "accessible_names.h"

#include <array>
#include <string_view>

namespace tensiq {
namespace {

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

constexpr std::array<std::string_view, 3> kSegments = {"первый участок", "второй участок",
                                                       "третий участок"};

// Fixed captions that say too little alone: the two zeros at the ends of the
// force diagram's axis.
struct NamedCaption {
    std::string_view control;
    std::string_view name;
};
constexpr NamedCaption kNamedCaptions[] = {
    {"Text440", "Ось эпюры N, начало: 0"},
    {"Text44", "Ось эпюры N, конец: 0"},
};

std::string_view role(Shows shows) {
    switch (shows) {
        case Shows::message:
            return "Сообщение программы";
        case Shows::input:
            return "Поле для ввода";
        case Shows::question_number:
            return "Номер вопроса";
        case Shows::surname:
            return "Фамилия";
        case Shows::error_count:
            return "Количество ошибок";
        case Shows::verdict:
            return "Результат";
        case Shows::scheme_picture:
            return "Расчетная схема стержня";
        case Shows::force_diagram:
            return "Эпюра продольных сил N";
        case Shows::equation:
            return "N";
        case Shows::near_formula:
            return "Nлевый";
        case Shows::far_formula:
            return "Nправый";
        case Shows::near_value:
            return "Значение N в начале участка";
        case Shows::far_value:
            return "Значение N в конце участка";
        case Shows::largest_force:
            return "Наибольшая продольная сила";
        case Shows::area_formula:
            return "Площадь сечения";
        case Shows::free_end_elongation:
            return "Значение удлинения свободного конца, см";
        default:
            return {};
    }
}

}  // namespace

std::string accessible_name(const DesignControl& control) {
    if (control.kind == ControlKind::rule) return {};
    const std::string_view named = role(control.shows);
    for (const NamedCaption& entry : kNamedCaptions) {
        if (entry.control == control.name) return std::string(entry.name);
    }
    if (named.empty()) {
        const std::string_view caption = trimmed(control.text);
        // A bare symbol ("N", "0") is read out as the caption it is.
        const bool has_words = caption.find_first_of("\xD0\xD1") != std::string_view::npos;
        return has_words || caption.empty() ? std::string(caption)
                                            : "Надпись «" + std::string(caption) + "»";
    }
    std::string name(named);
    if (control.segment >= 1 && control.segment <= 3) {
        name += ", ";
        name += kSegments[static_cast<std::size_t>(control.segment - 1)];
    }
    return name;
}

std::string accessible_description(const DesignControl& control) {
    switch (control.shows) {
        case Shows::input:
            return "Введите фамилию или ответ на вопрос и нажмите Enter";
        case Shows::message:
            return "Текст вопроса или подсказка; его можно выделить и скопировать";
        case Shows::surname_button:
            return "Выбрать расчетную схему по введенной фамилии";
        case Shows::answer_button:
            return "Проверить введенный ответ";
        case Shows::exit_button:
            return "Закончить тест; программа спросит подтверждение";
        default:
            return control.kind == ControlKind::cell && control.shows != Shows::fixed
                       ? "Формулу из этого поля можно выделить и скопировать"
                       : std::string();
    }
}

std::string small_screen_button_description(std::string_view screen, std::string_view button) {
    struct Entry {
        std::string_view screen, button, description;
    };
    static constexpr Entry kEntries[] = {
        {"Form2", "Command1", "Начать тест: ввести фамилию и отвечать на вопросы"},
        {"Form2", "Command2", "Закончить работу с программой"},
        {"Form3", "Command1", "Закончить тест и выйти из программы"},
        {"Form3", "Command2", "Вернуться к тесту"},
    };
    for (const Entry& entry : kEntries) {
        if (entry.screen == screen && entry.button == button) return std::string(entry.description);
    }
    return {};
}

}  // namespace tensiq
