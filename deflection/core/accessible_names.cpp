/*
 * Composes the Russian texts a screen reader speaks for each screen's controls. The rules, exit
 * and fifth-error lists are fixed, while the exercise list is built anew from the run's current
 * state. Small helpers turn the beam, its loads, the marked points, the results and the task into
 * sentences, which picture_description and exercise_screen_texts join together. Nothing is kept
 * between calls, so a caller asks again after the run changes.
 */
#include "accessible_names.h"

#include <cmath>

#include "beam_drawing.h"
#include "exercise_design.h"
#include "number_text.h"

namespace progib {
namespace {

std::string metres(double z) {
    return number_text(z, 4) + " м";
}

// The cantilever case leaves the switch and uses the final return. Its sentence gives length and
// no span, since a cantilever has no support B.
std::string beam_sentence(const Beam& beam) {
    switch (beam.kind) {
        case BeamKind::simple:
            return "Балка на двух шарнирных опорах: A при z = 0, B при z = " + metres(beam.span) +
                   ".";
        case BeamKind::overhang:
            return "Балка на двух опорах с консолью: A при z = 0, B при z = " + metres(beam.span) +
                   ", свободный конец при z = " + metres(beam.length) + ".";
        case BeamKind::cantilever:
            break;
    }
    return "Консоль длиной " + metres(beam.length) + ", заделанная в сечении A при z = 0.";
}

// Names the loads that are present, in the fixed order force, distributed load, couple. The sign
// is spoken as a direction and the number as a magnitude: a force of −20 becomes 20 with "вниз".
// For couples a positive value means clockwise, following the sign convention of Beam.
std::string loads_sentence(const Beam& beam) {
    std::vector<std::string> loads;
    if (beam.force) {
        loads.push_back("сила F = " + number_text(std::fabs(beam.force->value)) + " кН " +
                        (beam.force->value < 0 ? "вниз" : "вверх") +
                        " при z = " + metres(beam.force->at));
    }
    if (beam.load) {
        loads.push_back(
            "распределённая нагрузка q = " + number_text(std::fabs(beam.load->intensity)) +
            " кН/м " + (beam.load->intensity < 0 ? "вниз" : "вверх") +
            " на участке z = " + number_text(beam.load->from) + "…" + metres(beam.load->to));
    }
    if (beam.couple) {
        loads.push_back("момент M = " + number_text(std::fabs(beam.couple->value)) + " кН·м " +
                        (beam.couple->value > 0 ? "по часовой стрелке" : "против часовой стрелки") +
                        " при z = " + metres(beam.couple->at));
    }
    // The heading is singular for exactly one load, which is why the loads are collected first and
    // joined afterwards.
    std::string sentence = loads.size() == 1 ? "Нагрузка: " : "Нагрузки: ";
    for (std::size_t i = 0; i < loads.size(); ++i) sentence += (i > 0 ? "; " : "") + loads[i];
    return sentence + ".";
}

// A point flagged as greatest gets the word "наибольший" before its label; the others are read by
// label and coordinate alone.
std::string points_sentence(const std::vector<MarkedPoint>& points) {
    std::string sentence = "Отмечены прогибы, мм: ";
    for (std::size_t i = 0; i < points.size(); ++i) {
        const MarkedPoint& p = points[i];
        sentence += (i > 0 ? "; " : "") + std::string(p.greatest ? "наибольший " : "") + p.label +
                    " при z = " + metres(p.z);
    }
    return sentence + ".";
}

std::string results_description(const std::vector<ResultRow>& rows) {
    // An empty table is announced as such, so the listener does not hear a heading with nothing
    // after it.
    if (rows.empty()) return "Пока пуста: значения появятся здесь после верных ответов.";
    std::string text = "Верные ответы: ";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        text += (i > 0 ? "; " : "") + rows[i].caption + " = " + rows[i].value;
    }
    return text + ".";
}

// Turns the panel's lines into one sentence. Separate lines are joined by "; ", and a continuation
// by a space without its indent: "A", "    B", "C" become "A B; C.".
std::string task_description(const Task& task) {
    std::string text;
    for (const std::string& line : task_lines(task)) {
        // The panel continues a load's line on the next one, indented.
        const bool continued = line.starts_with("    ");
        if (!text.empty()) text += continued ? " " : "; ";
        // The 4 must match the number of spaces tested for above; if the panel's indent changes,
        // both have to change with it.
        text += continued ? line.substr(4) : line;
    }
    return text + ".";
}

}  // namespace

// The first string of each entry must equal the control's object name exactly, since that is how
// the text finds its widget. It is kept as a string_view, so it has to point at storage that
// outlives the list, as these literals do.
std::vector<AccessibleText> rules_screen_texts() {
    return {
        {"RulesScreen", "Правила теста «Построение изогнутой оси балки»",
         "Задание и правила пользования программой; ниже кнопки перехода к тесту и выхода"},
        {"goToTest", std::string(kGoToTest), "Начать тест: ввести фамилию и отвечать на вопросы"},
        {"leave", std::string(kLeave), "Закончить работу с программой"},
    };
}

std::vector<AccessibleText> exit_confirmation_texts() {
    return {
        {"ExitConfirmation", "Подтверждение выхода", std::string(kExitQuestion)},
        {"yes", std::string(kYes), "Закончить тест и выйти из программы"},
        {"no", std::string(kNo), "Вернуться к тесту"},
    };
}

std::vector<AccessibleText> fifth_error_box_texts() {
    return {
        {"fifthError", "Тест окончен", std::string(kFifthErrorMessage)},
        {"fifthErrorOk", "ОК", "Закрыть сообщение; тест окончен, и программа закончит работу"},
    };
}

// Every control gets an entry on each call, including those that belong to only one stage, such as
// the surname prompt or the stiffness buttons. The picture and the task panel start with
// placeholder descriptions, which are replaced at the end once a task and its solved beam exist.
std::vector<AccessibleText> exercise_screen_texts(const ExerciseRun& run) {
    const ExerciseScreen& s = run.screen();
    const std::optional<Task>& task = run.task();
    std::vector<AccessibleText> texts = {
        {"ExerciseWindow", "Построение изогнутой оси балки",
         "Тест: вопрос вверху, под ним поле для ввода ответа, рисунок балки, данные задачи и "
         "таблица результатов"},
        {"message", s.message,
         s.solved ? "Итог теста"
                  : "Вопрос теста или подсказка; текст можно выделить и скопировать"},
        {"verdict", s.verdict.empty() ? "Оценки ответа пока нет" : s.verdict,
         "Оценка последнего ответа"},
        {"questionNumber", "Вопрос № " + s.question_number, ""},
        {"input", "Поле для ввода",
         s.choosing_surname ? "Наберите фамилию БОЛЬШИМИ РУССКИМИ БУКВАМИ и нажмите Enter"
                            : "Наберите ответ в " + s.unit +
                                  " и нажмите Enter; дробные числа вводятся через точку"},
        {"unit", "Единица ответа: " + s.unit, ""},
        {"enter", std::string(s.choosing_surname ? kSurnameButton : kAnswerButton),
         s.choosing_surname ? "Выбрать вариант задачи по введённой фамилии"
                            : "Проверить ответ из поля для ввода"},
        {"met", std::string(kCheckMet),
         "Ответ: условие жёсткости выполнено, наибольший прогиб не больше допускаемого"},
        {"notMet", std::string(kCheckNotMet),
         "Ответ: условие жёсткости не выполнено, наибольший прогиб больше допускаемого"},
        {"beamPicture", "Рисунок балки", "Балка будет нарисована после ввода фамилии."},
        {"taskPanel", "Данные задачи", "Данные появятся после ввода фамилии."},
        {"resultsTable", "Таблица результатов", results_description(s.results)},
        {"errorCount", "Количество ошибок: " + std::to_string(s.error_count),
         "Пятая ошибка заканчивает тест"},
        {"surname", "Фамилия: " + s.surname, ""},
        {"exit", std::string(kExitButton), "Закончить тест; программа спросит подтверждение"},
    };
    // Both are needed: the task supplies the words, and the solved beam the scale of the drawing.
    // Until then the placeholders stay.
    if (task && run.solved_beam()) {
        // The factor is taken from beam_drawing with the same drawing state, so the spoken
        // magnification comes from the drawing's own calculation.
        const double exaggeration = beam_drawing(*task, *run.solved_beam(), s.drawing).exaggeration;
        // Entries are looked up by control name, not by position, so the list above can be
        // reordered or extended freely.
        for (AccessibleText& text : texts) {
            if (text.control == "beamPicture")
                text.description = picture_description(*task, s.drawing, exaggeration);
            if (text.control == "taskPanel") text.description = task_description(*task);
        }
    }
    return texts;
}

// Starts with the beam and its loads, then adds only what the state says is drawn, so the
// description does not give away a diagram the student has not yet earned.
std::string picture_description(const Task& task, const DrawingState& state, double exaggeration) {
    std::string text = beam_sentence(task.beam) + " " + loads_sentence(task.beam);
    if (state.moment_diagram) {
        text += " Над балкой построена эпюра изгибающих моментов M.";
    }
    if (state.deflected_axis) {
        text += " Под балкой показана изогнутая ось, прогибы увеличены " +
                times_text(exaggeration) + ".";
        // Marked points are mentioned only together with the deflected axis, on which they lie.
        if (!state.points.empty()) text += " " + points_sentence(state.points);
    }
    // With both drawings absent the listener is told that both will come; with the M diagram
    // already there, only the axis is announced; with both shown, nothing is added.
    if (!state.moment_diagram || !state.deflected_axis) {
        text += state.moment_diagram ? " Изогнутая ось появится по мере верных ответов."
                                     : " Эпюра M и изогнутая ось появятся по мере верных ответов.";
    }
    return text;
}

}  // namespace progib
