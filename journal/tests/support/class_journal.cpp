/*
 * Fills a store with a fixed set of class lists and runs, so that tests can compare reports with
 * answers worked out by hand. The runs are laid out as a table of plans; each plan is turned into
 * journal entries and written through Store::write in the order start, steps, end. The lists are
 * written first, and a failure there stops the function before any run is written. The expected
 * figures depend on the exact times and spellings in the table, so changing one changes the
 * answers.
 */
#include "class_journal.h"

#include <gtest/gtest.h>

#include "roster_store.h"

namespace journal::testing {

namespace {

// One run as data. The run id and the step numbers are not repeated in the steps, because write()
// fills them in. An empty end stands for a run that never reported one.
struct RunPlan {
    RunStart start;
    std::vector<std::pair<std::string, std::vector<std::string>>>
        steps;  // at: subject, input, result
    std::optional<RunEnd> end;
};

// A failed assertion leaves only this function, so the caller still goes on to the next plan
// although the test has already failed.
void write(Store& store, const RunPlan& plan) {
    std::vector<Entry> entries{plan.start};
    int number = 0;
    for (const auto& [at, texts] : plan.steps) {
        // Steps are numbered from 1 in table order. Each must have exactly three texts, since the
        // indexes are not checked.
        entries.emplace_back(Step{plan.start.run_id, ++number, at, texts[0], texts[1], texts[2]});
    }
    if (plan.end) entries.emplace_back(*plan.end);
    for (const Entry& entry : entries) {
        const auto failure = store.write(entry);
        ASSERT_FALSE(failure) << describe(*failure);
    }
}

RunStart start(const std::string& id, const std::string& program, const std::string& surname,
               const std::string& login, const std::string& at) {
    return RunStart{id, program, surname, "вариант", "lab-07", login, at, ""};
}

// Every end has the same time, later than all the steps, so no meaningful duration can be taken
// from it. Times per question come from the steps.
RunEnd end(const std::string& id, const std::string& outcome, const std::string& detail) {
    return RunEnd{id, "2026-12-29T00:00:00.000Z", outcome, detail};
}

const std::string kRight = "Правильно";
// The same text serves for each mistake, so its count stays at 1 even for the second wrong answer
// in t3.
const std::string kWrong = "Неправильно. Введите ещё раз (ошибок 1)";

}  // namespace

void write_class_journal(Store& runs, Store& roster_store) {
    const RosterChange roster = add_to_roster(roster_store, {{"ТМ-21", "Иванов", "", "ivanov"},
                                                             {"ТМ-21", "Ёлкина", "Анна", ""},
                                                             {"ТМ-21", "Сидоров", "", ""},
                                                             {"ТМ-22", "Кузнецов", "", ""}});
    ASSERT_FALSE(roster.failure) << describe(*roster.failure);
    // An answer's time runs from the step before it: in t2 question 1 goes wrong at 10:00:10 and
    // right at 10:01:10, giving 60 s, and question 2 follows at 10:01:50, giving 40 s. The
    // spellings differ on purpose: "ИВАНОВ" and "иванов " with a trailing space, "ЕЛКИНА" for the
    // listed Ёлкина, and "q1*L1" against "q1 * L1".
    const std::vector<RunPlan> plans = {
        {start("t1", "tensiq", "ИВАНОВ", "lab", "2026-12-20T10:00:00.000Z"),
         {{"2026-12-20T10:00:30.000Z", {"Вопрос № 1", "q1*L1", kWrong}},
          {"2026-12-20T10:01:00.000Z", {"Вопрос № 1", "q1", kRight}},
          {"2026-12-20T10:01:20.000Z", {"Вопрос № 2", "x", kRight}},
          {"2026-12-20T10:01:40.000Z", {"Вопрос № 10", "y", kWrong}}},
         end("t1", "failed", "окончен пятой ошибкой на вопросе 5")},
        {start("t2", "tensiq", "иванов ", "lab", "2026-12-22T10:00:00.000Z"),
         {{"2026-12-22T10:00:10.000Z", {"Вопрос № 1", "q1 * L1", kWrong}},
          {"2026-12-22T10:01:10.000Z", {"Вопрос № 1", "q1", kRight}},
          {"2026-12-22T10:01:50.000Z", {"Вопрос № 2", "x", kRight}}},
         end("t2", "solved", "решены все 27 вопросов")},
        {start("t3", "tensiq", "ЕЛКИНА", "lab", "2026-12-22T11:00:00.000Z"),
         {{"2026-12-22T11:00:05.000Z", {"Вопрос № 1", "q1*L1", kWrong}},
          {"2026-12-22T11:00:10.000Z", {"Вопрос № 1", "P1", kWrong}},
          {"2026-12-22T11:02:10.000Z", {"Вопрос № 1", "q1", kRight}}},
         end("t3", "left", "оставлен на вопросе 3, ошибок 2")},
        {start("t4", "tensiq", "ИВАНОВ", "lab", "2026-12-23T09:00:00.000Z"),
         {},
         end("t4", "solved", "решены все 27 вопросов")},
        {start("t5", "tensiq", "ПЕТРОВ", "lab", "2026-12-22T12:00:00.000Z"),
         {{"2026-12-22T12:00:30.000Z", {"Вопрос № 1", "zzz", kWrong}}},
         std::nullopt},
        {start("b1", "buckra", "ИВАНОВ", "lab", "2026-12-21T10:00:00.000Z"),
         {{"2026-12-21T10:05:00.000Z",
           {"группа 1: двутавр 20; группа 2: —", "C=h(0)/2 = 10; C1=1 = 1",
            "Ошибка расчета 12.2%; Требуемая площадь сечения F = 30"}}},
         end("b1", "outside", "отклонение 12.25 %; группа 1: двутавр 20; группа 2: —")},
        {start("b2", "buckra", "ИВАНОВ", "lab", "2026-12-21T11:00:00.000Z"),
         {{"2026-12-21T11:05:00.000Z",
           {"группа 1: двутавр 22; группа 2: —", "C=h(0)/2 = 11; C1=1 = 1",
            "Ошибка расчета 3.1%; Требуемая площадь сечения F = 31"}}},
         end("b2", "outside", "отклонение -7.50 %; группа 1: двутавр 22; группа 2: —")},
        {start("i1", "inermo", "ivanov", "ivanov", "2026-12-21T12:00:00.000Z"),
         {{"2026-12-21T12:01:00.000Z",
           {"Задание 1, прямоугольник", "b*h^3/12", "Ix = 10 Формула введена правильно."}},
          {"2026-12-21T12:02:00.000Z",
           {"Задание 1, прямоугольник", "b*h^2", "Ix = 10 Формула введена неверно !"}},
          {"2026-12-21T12:03:00.000Z",
           {"Задание 1, прямоугольник", "b*(", "Ошибка: не хватает скобки"}}},
         end("i1", "finished",
             "выполнено 11, не выполнено 2; общая 85 %, простые 100 %, двойные 75 %, "
             "сложные 80 %")},
        {start("i2", "inermo", "ivanov", "ivanov", "2026-12-22T12:00:00.000Z"),
         {},
         end("i2", "finished",
             "выполнено 5, не выполнено 8; общая 40 %, простые 50 %, двойные 25 %, "
             "сложные 40 %")},
    };
    for (const RunPlan& plan : plans) write(runs, plan);
}

}  // namespace journal::testing
