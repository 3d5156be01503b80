/*
 * Turns the state of an ExerciseRun into Russian text for a screen reader. Nothing is stored here:
 * each call reads the run afresh, so the text has to be asked for again after the run changes.
 * accessible_text() picks the wording for a part of the exercise screen and leaves longer
 * sentences to the helpers above it, most of which first ask whether a task has been chosen. Cells
 * of the results table have their own function, as they are addressed by question number.
 */
#include "accessible_names.h"

#include <vector>

#include "screen_design.h"

namespace ellipsa {
namespace {

// "Фамилия: ИВАНОВ", or the bare role while the part shows nothing.
std::string labelled(std::string_view role, std::string_view value) {
    // An empty value leaves out the colon as well, so the reader does not announce a value that is
    // missing.
    std::string text(role);
    if (!value.empty()) {
        text += ": ";
        text += value;
    }
    return text;
}

// The separator is added only once the text has something in it, so one item comes out without any
// and an empty list gives an empty string.
std::string joined(const std::vector<std::string>& items, std::string_view separator) {
    std::string text;
    for (const std::string& item : items) {
        if (!text.empty()) text += separator;
        text += item;
    }
    return text;
}

// One sentence on what the drawing shows at this stage of the run.
std::string picture_description(const ExerciseRun& run) {
    if (!run.task()) return "Чертёж появится, когда по фамилии будет выбрано сечение.";
    // The stages are ordered, so the >= tests below add up: at principal_axes the list holds the
    // initial axes, the central axes and then u and v.
    const DrawingStage stage = run.screen().stage;
    std::vector<std::string> shown = {"исходные оси z и y через угол O"};
    if (stage >= DrawingStage::central_axes) {
        shown.emplace_back("центр тяжести C с центральными осями z и y");
    }
    if (stage >= DrawingStage::principal_axes) {
        shown.emplace_back("главные оси u и v под углом α0 к оси z");
    }
    if (stage >= DrawingStage::ellipse) {
        shown.emplace_back("эллипс инерции с полуосями iv вдоль u и iu вдоль v");
    }
    return "Сечение «" + variant_text(*run.task()) + "» в масштабе; на чертеже " +
           joined(shown, ", ") + ".";
}

// There are three cases: before the task it asks for the surname, during the test it names the
// question and its unit, and once the run is solved or failed current_question() is 0 and the
// description is empty.
std::string input_description(const ExerciseRun& run) {
    if (!run.task()) return "Введите фамилию БОЛЬШИМИ РУССКИМИ БУКВАМИ и нажмите Enter";
    const int number = run.current_question();
    if (number == 0) return {};
    const Question& q = question(number);
    return "Вопрос " + std::to_string(number) + ": " + std::string(q.asks) + ", " +
           std::string(q.unit) + ". Введите число или выражение и нажмите Enter";
}

// "Jz" while question 4 is asked; the line beside the input shows "Jz =".
std::string_view asked_symbol(const ExerciseScreen& state) {
    // The range test has to come before question(), which clamps its argument: without it, 0 would
    // give the symbol of question 1, and 12, the number after the last right answer, that of
    // question 11.
    if (state.question_number < 1 || state.question_number > kQuestionCount) return {};
    return question(state.question_number).symbol;
}

std::string_view enter_button_description(const ExerciseRun& run) {
    // Enter serves two purposes, and the presence of a task tells which: the first accepted entry
    // is the surname, the later ones are answers.
    return run.task() ? "Проверить введённый ответ" : "Выбрать сечение по введённой фамилии";
}

}  // namespace

std::string_view screen_accessible_name(Screen screen) {
    switch (screen) {
        case Screen::rules:
            return "Правила программы-теста";
        case Screen::exercise:
            return "Задача: главные центральные моменты и эллипс инерции";
        case Screen::confirm:
            return "Выход из программы-теста";
        // The ended screen has no name; it shares the empty return after the switch.
        case Screen::ended:
            break;
    }
    return {};
}

AccessibleText accessible_text(ExercisePart part, const ExerciseRun& run) {
    const ExerciseScreen& state = run.screen();
    switch (part) {
        case ExercisePart::picture:
            return {"Чертёж сечения", picture_description(run)};
        case ExercisePart::surname:
            return {labelled("Фамилия", state.surname), {}};
        case ExercisePart::task_data:
            // The lines of the task are joined into one description with semicolons; before a task
            // exists, a sentence says how the section gets chosen.
            return {"Данные задачи", run.task() ? joined(task_lines(*run.task()), "; ")
                                                : "Сечение выбирается по фамилии"};
        case ExercisePart::question_number:
            // The number is read out only while a question is open. Before the task it is 0 and
            // after the last right answer it is 12, and in both cases the bare role is given.
            return {labelled("Номер вопроса", state.question_number > 0 && !state.solved
                                                  ? std::to_string(state.question_number)
                                                  : std::string()),
                    {}};
        case ExercisePart::error_count:
            // Zero errors are still announced as "0", since the value is never an empty string.
            return {labelled("Количество ошибок", std::to_string(state.error_count)), {}};
        case ExercisePart::message:
            return {labelled("Сообщение программы", state.message), {}};
        case ExercisePart::symbol:
            return {labelled("Искомая величина", asked_symbol(state)), {}};
        case ExercisePart::unit:
            return {labelled("Единица ответа", unit_text(state)), {}};
        case ExercisePart::input:
            return {"Поле для ввода", input_description(run)};
        case ExercisePart::enter_button:
            return {std::string(run.task() ? kAnswerButton : kSurnameButton),
                    std::string(enter_button_description(run))};
        case ExercisePart::verdict:
            return {labelled("Результат", state.verdict), {}};
        case ExercisePart::hint:
            return {labelled("Подсказка", state.hint), {}};
        case ExercisePart::check: {
            // The line says "Проверка: …" itself once it is there.
            const std::string line = check_line(state);
            // Until check_line() has something to show, the name states the relation that will be
            // checked.
            return {line.empty() ? "Проверка Ju + Jv = Jz + Jy" : line, {}};
        }
        case ExercisePart::exit_button:
            return {std::string(kExitButton), "Закончить тест; программа спросит подтверждение"};
    }
    return {};
}

AccessibleText result_accessible_text(const ExerciseScreen& state, int question_number) {
    const std::string value = result_cell(state, question_number);
    return {"Ответ " + std::to_string(question_number) + ", " +
                result_header(question(question_number)) + ": " +
                (value.empty() ? "ещё не найден" : value),
            {}};
}

}  // namespace ellipsa
