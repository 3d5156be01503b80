/*
 * Fills two stores with a made-up journal: the students go into the roster first, then each run is
 * written as a start, its steps and, for some runs, an end. One random generator serves the
 * choices of program, student, times and texts, so adding, removing or moving a draw changes what
 * follows for the same seed. A failed write is reported as a test failure and the writing goes on.
 */
#include "seeded_journal.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <random>
#include <string>
#include <vector>

#include "roster_store.h"

namespace journal::testing {

namespace {

struct Answer {
    std::string subject, input, result;
};

// The index ties a student together: number 2 is Цой on the roster, with login2, and a run drawn
// for 2 uses the same pair.
const char* const kSurnames[] = {"Орлов", "Белова", "Цой", "Ли", "Шмидт", "Ёжиков"};

}  // namespace

int write_seeded_journal(Store& runs, Store& roster, unsigned seed, int runs_count) {
    std::vector<RosterStudent> students;
    for (int s = 0; s < 6; ++s) {
        students.push_back({kSeededGroup, kSurnames[s], "", "login" + std::to_string(s)});
    }
    const RosterChange listed = add_to_roster(roster, students);
    // The text after << is evaluated only when the expectation fails, so an absent failure is not
    // dereferenced.
    EXPECT_FALSE(listed.failure) << describe(*listed.failure);

    std::mt19937 random(seed);
    // Gives 0 to n - 1, both included, so pick(6) fits an array of six; n must be at least 1.
    const auto pick = [&random](int n) {
        return std::uniform_int_distribution<int>(0, n - 1)(random);
    };
    // The final Z is plain text in the format; it holds because the times are all derived from
    // `first`, which is in UTC.
    const auto stamp = [](const QDateTime& time) {
        return time.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzzZ")).toStdString();
    };
    const QDateTime first(QDate(2026, 11, 1), QTime(0, 0), Qt::UTC);
    const char* const programs[] = {"tensiq", "buckra", "inermo", "ellipsa"};
    const char* const formulas[] = {"C", "C1", "F", "I1", "I2"};
    const char* const typed[] = {"b(0) / 2", "b(0)/2", "2*f(0)", "2 * f(0)",
                                 "f(0)+",    "h(0)*(", "j1(0)",  "\"abc\""};
    int steps = 0;
    const auto write = [&runs](const Entry& entry) {
        const auto failure = runs.write(entry);
        EXPECT_FALSE(failure) << describe(*failure);
    };
    for (int r = 0; r < runs_count; ++r) {
        const int student = pick(6);
        const std::string program = programs[pick(4)];
        const std::string id = "seed" + std::to_string(seed) + "-" + std::to_string(r);
        // Any millisecond of eleven days, so that some runs start before and after
        // each compared day.
        QDateTime at =
            first.addMSecs(static_cast<qint64>(pick(11 * 24 * 3600)) * 1000 + pick(1000));
        // An inermo run carries the login in place of the surname. The others have the surname as
        // listed or in capitals; QString does the capitals because the bytes are UTF-8.
        const std::string surname =
            program == "inermo"
                ? "login" + std::to_string(student)
                : (pick(2) ? std::string(kSurnames[student])
                           : QString::fromUtf8(kSurnames[student]).toUpper().toStdString());
        write(RunStart{id, program, surname, "вариант", "lab", "login" + std::to_string(student),
                       stamp(at), ""});
        // From 0 to 11 steps, so a run may have none.
        const int count = pick(12);
        for (int n = 1; n <= count; ++n) {
            // Mostly whole and half seconds, which round alike on both stores;
            // now and then a clock set back.
            const int kind = pick(10);
            // Kind 0 goes back 2.5 s, 1 to 3 add 0.5 to 30 s in half seconds, and 4 to 9 add 1 ms
            // to 90 s.
            at = at.addMSecs(kind == 0 ? -2500 : kind < 4 ? 500 * (1 + pick(60)) : 1 + pick(90000));
            Answer answer;
            const bool right = pick(3) != 0;
            const std::string wrong_text = typed[pick(8)];
            if (program == "tensiq" || program == "ellipsa") {
                answer = {"Вопрос № " + std::to_string(1 + pick(4)), right ? "q1*x1" : wrong_text,
                          right ? "Правильно" : "Неправильно. Введите ещё раз"};
            } else if (program == "inermo") {
                answer = {"Задание " + std::to_string(1 + pick(3)) + ", фигура", wrong_text,
                          right ? "Ix = 10 Формула введена правильно."
                                : "Ix = 10 Формула введена неверно !"};
            } else if (pick(2) == 0) {
                // A recalculation, as every buckra record has them.
                const char* const lines[] = {"Ошибка расчета  11%",  "Ошибка расчета  4.9%",
                                             "Ошибка расчета -3.1%", "Ошибка расчета -26.2%",
                                             "Ошибка расчета  .5%",  "Ошибка"};
                // The result comes from `lines` alone; `right` has no part in a recalculation.
                answer = {"пересчёт " + std::to_string(n) + "; группа 1: I 20; группа 2: —",
                          "C=h(0)/2 = 10; C1=0 = 0; F=2*f(0) = 60; I1=j1(0) = 5; I2=j2(0) = 6",
                          std::string(lines[pick(6)]) + "; Требуемая площадь сечения F =  799"};
            } else {
                answer = {"формула " + std::string(formulas[pick(5)]), wrong_text,
                          right ? "принята" : "не принята: Ошибка в синтаксисе формулы"};
            }
            const Step step{id, n, stamp(at), answer.subject, answer.input, answer.result};
            write(step);
            // The repeat has the same run and number, and `steps` grows once for both.
            if (pick(8) == 0) write(step);  // sent again: stored and counted once
            ++steps;
        }
        // About half of the runs stay without an end; the others end one second after the last
        // step, or after the start when there is no step.
        if (pick(2)) write(RunEnd{id, stamp(at.addSecs(1)), "left", "оставлен"});
    }
    return steps;
}

}  // namespace journal::testing
