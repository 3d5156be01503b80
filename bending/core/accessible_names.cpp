/*
 * Puts the controls and the state of a run into Russian phrases for a screen reader. Fixed names
 * come from one table searched by control name; the descriptions of the input line, the drawing
 * and the results table are composed anew from the run at each call, and nothing is stored between
 * calls. Diagrams and answered values are spoken of as known once the run's results hold them,
 * while the solution supplies places and the required Wz.
 */
#include "accessible_names.h"

#include <cmath>
#include <optional>
#include <vector>

#include "questions.h"

namespace epyura {
namespace {

// The views point at string literals, which lets the table be constexpr. An empty description
// means that the name says enough or that the description is composed from the run.
struct SpokenEntry {
    std::string_view control;
    std::string_view name;
    std::string_view description;
};

// The buttons say what they do; the boxes say what they hold, since their
// captions stand beside them, not in them. The pictures' descriptions follow
// the run (drawing_description, results_description).
constexpr SpokenEntry kSpoken[] = {
    {"goToTest", "Перейти к тесту", "Открыть экран задачи: ввести фамилию и отвечать на вопросы"},
    {"leave", "Выход", "Закончить работу с программой"},
    {"yes", "Да", "Закончить тест и выйти из программы"},
    {"no", "Нет", "Вернуться к тесту"},
    {"message", "Сообщение программы",
     "Вопрос, подсказка или итог теста; текст можно выделить и скопировать"},
    {"input", "Поле для ввода",
     "Наберите фамилию большими русскими буквами, затем ответы на вопросы, и нажмите Enter"},
    {"answerTerms", "Единицы и допуск ответа", ""},
    {"enterSurname", "Ввести фамилию", "Выбрать расчетную схему по набранной фамилии"},
    {"enterAnswer", "Ввести ответ",
     "Проверить набранный ответ; то же делает клавиша Enter в поле для ввода"},
    {"questionNumber", "Номер вопроса", ""},
    {"errorCount", "Количество ошибок", "После пятой ошибки тест окончен"},
    {"verdict", "Результат", "Верно ли введен ответ"},
    {"remark", "Пояснение к результату", ""},
    {"surname", "Фамилия", ""},
    {"exit", "Выход", "Закончить тест; программа спросит подтверждение"},
    {"failureOk", "ОК", "Закрыть сообщение; тест окончен, и программа закончит работу"},
    {"drawing", "Расчетная схема балки и эпюры Qy и Mz", ""},
    {"results", "Таблица результатов", ""},
};

std::string metres(double z) {
    return value_text(z) + " м";
}

// "I", "I и II", "I, II и III".
std::string listed(const std::vector<int>& sections) {
    std::string text;
    for (std::size_t k = 0; k < sections.size(); ++k) {
        // The last name is joined with " и " and earlier ones with a comma: of three sections, k =
        // 1 adds ", " and k = 2 adds " и ". A single section gets no separator.
        if (k > 0) text += k + 1 == sections.size() ? " и " : ", ";
        text += section_name(sections[k]);
    }
    return text;
}

// Describes the supports without a closing full stop, because drawing_description goes on with the
// sections. The cantilever's text stands after the switch, so a new kind of support without its
// own case would be read out as a cantilever.
std::string held(const Beam& beam) {
    const std::string length = metres(beam.length());
    switch (beam.supports) {
        case Supports::two_supports:
            return "Балка длиной " + length +
                   " на двух опорах: шарнирно-неподвижная опора A на левом конце, подвижная "
                   "опора B на правом конце";
        case Supports::overhang:
            return "Балка длиной " + length +
                   " с консолью: шарнирно-неподвижная опора A на левом конце, подвижная опора B "
                   "при z = " +
                   metres(beam.support_b) + ", правый конец свободен";
        case Supports::cantilever:
            break;
    }
    return "Консольная балка длиной " + length +
           ", жестко заделанная левым концом A, правый конец свободен";
}

// Section i lies between nodes i and i + 1, so the nodes must number one more than the sections:
// nodes 0, 1 and 3 give a section from 0 to 1 m and another from 1 to 3 m.
std::string sections_text(const Beam& beam) {
    std::string text = "участки:";
    for (int i = 0; i < beam.section_count(); ++i) {
        const auto k = static_cast<std::size_t>(i);
        text += (i > 0 ? ", " : " ") + std::string(section_name(i)) + " от " +
                value_text(beam.nodes[k]) + " до " + metres(beam.nodes[k + 1]);
    }
    return text;
}

// Each load is told by its magnitude, with the sign turned into a word: a force of -20 is read as
// 20 кН "вниз". Positive means upwards for forces and distributed loads and clockwise for couples,
// the same signs that the equilibrium in beam.cpp uses, so the two must change together.
std::string loads_text(const Beam& beam) {
    std::vector<std::string> loads;
    for (const PointForce& f : beam.forces) {
        loads.push_back("сила F = " + value_text(std::abs(f.value)) + " кН " +
                        (f.value > 0 ? "вверх" : "вниз") + " при z = " + metres(f.z));
    }
    for (const Couple& m : beam.couples) {
        loads.push_back("сосредоточенный момент M = " + value_text(std::abs(m.value)) + " кН·м " +
                        (m.value > 0 ? "по часовой стрелке" : "против часовой стрелки") +
                        " при z = " + metres(m.z));
    }
    for (const DistributedLoad& q : beam.distributed) {
        loads.push_back(
            "равномерно распределенная нагрузка q = " + value_text(std::abs(q.intensity)) +
            " кН/м " + (q.intensity > 0 ? "вверх" : "вниз") + " от z = " + value_text(q.from) +
            " до z = " + metres(q.to));
    }
    std::string text = "Нагрузки: ";
    for (std::size_t k = 0; k < loads.size(); ++k) text += (k > 0 ? "; " : "") + loads[k];
    return text + ".";
}

// "Эпюра Qy построена на участках I и II", "… ещё не построена", "… на всех участках".
std::string diagram_text(std::string_view diagram, const std::vector<int>& drawn, int sections) {
    // The phrase starts in lower case and has no full stop, since diagrams_text sets two of them
    // into one sentence.
    std::string text = "эпюра " + std::string(diagram);
    if (drawn.empty()) return text + " ещё не построена";
    if (static_cast<int>(drawn.size()) == sections) return text + " построена на всех участках";
    // The noun's ending follows the count: "участке" for one section, "участках" for several.
    return text + " построена на участк" + (drawn.size() == 1 ? "е " : "ах ") + listed(drawn);
}

// The run must already have a variant, which is dereferenced here without a check;
// drawing_description returns early when there is none.
std::string diagrams_text(const ExerciseRun& run) {
    const Results& results = run.results();
    const int sections = run.variant()->beam.section_count();
    std::vector<int> shear, moment;
    std::string marks;
    for (std::size_t i = 0; i < results.sections.size(); ++i) {
        const SectionCells& cells = results.sections[i];
        const int section = static_cast<int>(i);
        // A diagram counts as drawn on a section once the values at both its ends are filled; one
        // end alone does not suffice.
        if (cells.shear_start && cells.shear_end) shear.push_back(section);
        if (cells.moment_start && cells.moment_end) moment.push_back(section);
        if (cells.zero_shear) {
            marks += " На участке " + std::string(section_name(section)) +
                     " отмечено z0 = " + metres(*cells.zero_shear);
            // Mz at z0 is a separate answer, so the mark may be read out before its moment is
            // known.
            if (cells.moment_at_zero_shear) {
                marks += ", там Mz = " + value_text(*cells.moment_at_zero_shear) + " кН·м";
            }
            marks += ".";
        }
    }
    if (results.largest_moment) {
        marks += " Отмечено |Mz|max = " + value_text(*results.largest_moment) +
                 " кН·м при z = " + metres(run.solution().largest_moment_z) + ".";
    }
    std::string text = "Под балкой " + diagram_text("Qy", shear, sections) + ", " +
                       diagram_text("Mz", moment, sections) + ".";
    return text + marks;
}

// Appends one value to a list and skips an empty one. The text must not be empty, as its last
// character is read: a colon there marks the start of the list and calls for a space, anything
// else for a comma. "Реакции:" thus grows to "Реакции: RA = 10 кН, RB = 5 кН".
void add_value(std::string& text, std::string_view what, const std::optional<double>& value,
               std::string_view unit) {
    if (!value) return;
    text += text.back() == ':' ? " " : ", ";
    text += std::string(what) + " = " + value_text(*value) + " " + std::string(unit);
}

// One point of the table, when any of its values is filled: "z = 1 м слева: Qy = 25 кН, …".
void add_point(std::vector<std::string>& points, std::string point,
               const std::optional<double>& shear, const std::optional<double>& moment) {
    // A point without values is left out, so the listener does not hear bare coordinates.
    if (!shear && !moment) return;
    point += ":";
    add_value(point, "Qy", shear, "кН");
    add_value(point, "Mz", moment, "кН·м");
    points.push_back(std::move(point));
}

}  // namespace

// Searches for an exact match and returns copies of the texts. An unknown control gets two empty
// strings, which add_button takes as a sign to set no accessible name.
SpokenText spoken_control(std::string_view control) {
    for (const SpokenEntry& entry : kSpoken) {
        if (entry.control == control) {
            return {std::string(entry.name), std::string(entry.description)};
        }
    }
    return {};
}

std::string spoken_with_shown(std::string_view control, std::string_view shown) {
    std::string name = spoken_control(control).name;
    if (!shown.empty()) name += ": " + std::string(shown);
    return name;
}

std::string input_description(const ExerciseRun& run) {
    const Question* question = run.current_question();
    // Outside the question stage, or with no current question, the fixed hint from the table is
    // used; the null test also guards the dereference below.
    if (run.stage() != Stage::questions || question == nullptr) {
        return spoken_control("input").description;
    }
    return question->text + " " + answer_terms(*question) + "; наберите ответ и нажмите Enter";
}

std::string drawing_description(const ExerciseRun& run) {
    // This test guards the helpers below, which need the variant's beam.
    if (!run.variant()) {
        return "Здесь появится балка вашего варианта с нагрузками, а под ней эпюры Qy и Mz; "
               "вариант выбирается по фамилии.";
    }
    const Beam& beam = run.variant()->beam;
    return held(beam) + "; " + sections_text(beam) + ". " + loads_text(beam) + " " +
           diagrams_text(run);
}

std::string results_description(const ExerciseRun& run) {
    const Results& results = run.results();
    const Solution& solution = run.solution();
    std::vector<std::string> points;
    const std::size_t n = solution.sections.size();
    // The index is held within both lists, so a results table with fewer sections than the
    // solution is not read past its end.
    for (std::size_t i = 0; i < n && i < results.sections.size(); ++i) {
        const SectionSolution& sec = solution.sections[i];
        const SectionCells& cells = results.sections[i];
        // An inner boundary is told twice, as the end of one section ("слева") and the start of
        // the next ("справа"), because Qy or Mz may jump there. The beam's two ends have no side:
        // sections 0 to 1 and 1 to 3 give z = 0, z = 1 слева, z = 1 справа, z = 3.
        add_point(points, "z = " + metres(sec.from) + (i > 0 ? " справа" : ""), cells.shear_start,
                  cells.moment_start);
        if (cells.zero_shear) {
            // Qy is zero at z0 by definition, so 0.0 is passed as a known value; it also keeps the
            // point in the list while its Mz is still unanswered.
            add_point(points, "z0 = " + metres(*cells.zero_shear), 0.0, cells.moment_at_zero_shear);
        }
        add_point(points, "z = " + metres(sec.to) + (i + 1 < n ? " слева" : ""), cells.shear_end,
                  cells.moment_end);
    }
    std::string text = "Таблица результатов";
    if (points.empty() && !results.reaction_a && !results.largest_moment) {
        return text + " пока пуста: значения появляются в ней по мере правильных ответов.";
    }
    text += ".";
    for (std::size_t k = 0; k < points.size(); ++k) text += (k > 0 ? "; " : " ") + points[k];
    if (!points.empty()) text += ".";
    std::string reactions = "Реакции:";
    add_value(reactions, "RA", results.reaction_a, "кН");
    // A cantilever has a fixing moment at A and no support B, so MA takes the place of RB.
    if (run.variant() && run.variant()->beam.supports == Supports::cantilever) {
        add_value(reactions, "MA", results.fixed_moment, "кН·м");
    } else {
        add_value(reactions, "RB", results.reaction_b, "кН");
    }
    if (!results.equilibrium_check.empty()) reactions += ", проверка " + results.equilibrium_check;
    // A colon still at the end means that nothing was added, and the sentence is dropped.
    if (reactions.back() != ':') text += " " + reactions + ".";
    if (results.largest_moment) {
        // Rounds the required Wz to one decimal: 123.46 becomes 1234.6, then 1235, then 123.5.
        text += " |Mz|max = " + value_text(*results.largest_moment) + " кН·м, требуется Wz ≥ " +
                value_text(std::round(solution.required_modulus * 10) / 10) + " см³";
        if (!results.ibeam.empty()) text += ", двутавр №" + results.ibeam;
        text += ".";
    }
    return text;
}

}  // namespace epyura
