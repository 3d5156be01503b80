/*
 * Turns class progress, question statistics, the roster and runs outside it into Russian text
 * tables or CSV. Each report is built as one string from a structure that is already computed, and
 * nothing here changes its input or keeps state between calls. The tables set their columns with
 * padded, while the CSV functions start with kCsvStart and pass whole rows to append_csv_line.
 * Small helpers word one value each, so a count, share or duration reads the same wherever it is
 * shown.
 */
#include "class_text.h"

#include <QString>
#include <array>
#include <cmath>
#include <utility>

#include "csv_export.h"
#include "run_text.h"

namespace journal {

namespace {

std::string trimmed_right(std::string line) {
    // On a line of blanks only, find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole
    // line is erased.
    line.erase(line.find_last_not_of(' ') + 1);
    return line;
}

// The course's topic of each exercise, as the launcher numbers them.
constexpr std::array<std::pair<std::string_view, int>, 6> kTopics{
    {{"tensiq", 1}, {"ellipsa", 2}, {"inermo", 3}, {"epyura", 4}, {"progib", 5}, {"buckra", 6}}};

// Times are ISO 8601, so the first ten characters are the date: "2026-12-28T08:36:40.123Z" gives
// "2026-12-28". An empty time gives an empty day.
std::string day_of(const std::string& time) {
    return time.substr(0, 10);
}

std::string full_name(const RosterStudent& student) {
    // Without a given name the surname stands alone, with no blank after it.
    return student.given_name.empty() ? student.surname
                                      : student.surname + " " + student.given_name;
}

}  // namespace

// Chooses the Russian plural form from the last two digits: 1 and 21 take one, 3 and 22 take few,
// 5 and 20 take many.
std::string count_text(int count, const char* one, const char* few, const char* many) {
    const int last = count % 10;
    const int last_two = count % 100;
    const char* word = many;
    // The teens are the exception: 11 to 14 take many although they end in 1 to 4, and so do 111
    // to 114.
    if (last == 1 && last_two != 11) {
        word = one;
    } else if (last >= 2 && last <= 4 && (last_two < 12 || last_two > 14)) {
        word = few;
    }
    return std::to_string(count) + " " + word;
}

std::string exercise_title(const std::string& program) {
    for (const auto& [name, topic] : kTopics) {
        if (name == program) return program + " (тема " + std::to_string(topic) + ")";
    }
    // A program missing from kTopics keeps its bare name as the title.
    return program;
}

std::string progress_cell(const ExerciseProgress& progress) {
    // An exercise without attempts has no best result to show, so this case is settled before
    // best_result_text is asked.
    if (progress.attempts == 0) return "не начинал(а)";
    std::string cell = best_result_text(progress) + ", " +
                       count_text(progress.attempts, "попытка", "попытки", "попыток");
    if (progress.passed) cell += ", успех " + day_of(progress.first_success);
    return cell;
}

// Headings come from progress.programs and cells from each student's exercises, matched by
// position alone, so both must be in the same order.
std::string progress_table(const ClassProgress& progress) {
    std::string line = padded("Студент", 28);
    for (const std::string& program : progress.programs) {
        line += " " + padded(exercise_title(program), 40);
    }
    // The last column is padded like the others, and trimming drops the blanks this leaves at the
    // end of the line.
    std::string out = trimmed_right(line) + "\n";
    for (const StudentProgress& student : progress.students) {
        line = padded(full_name(student.student), 28);
        for (const ExerciseProgress& exercise : student.exercises) {
            line += " " + padded(progress_cell(exercise), 40);
        }
        out += trimmed_right(line) + "\n";
    }
    int waiting = 0;
    // The negated bool adds 0 or 1, so a student is counted once however many exercises are still
    // to be passed.
    for (const StudentProgress& student : progress.students) waiting += !student.passed_all();
    out += "\nСтудентов: " + std::to_string(progress.students.size()) +
           ", ещё без успеха: " + std::to_string(waiting) + "\n";
    return out;
}

// One row for each pair of student and exercise, so the group and name repeat on every row. The
// first success keeps its full UTC time here, whereas the table shows only the day. Attempts to
// success stay blank until there is a success.
std::string progress_csv(const ClassProgress& progress) {
    std::string out(kCsvStart);
    append_csv_line(out, {"группа", "фамилия", "имя", "программа", "лучший результат", "попыток",
                          "успех", "первый успех (UTC)", "попыток до успеха"});
    for (const StudentProgress& student : progress.students) {
        for (const ExerciseProgress& exercise : student.exercises) {
            append_csv_line(
                out,
                {student.student.group, student.student.surname, student.student.given_name,
                 exercise.program, best_result_text(exercise), std::to_string(exercise.attempts),
                 exercise.passed ? "да" : "нет", exercise.first_success,
                 exercise.passed ? std::to_string(exercise.attempts_to_success) : ""});
        }
    }
    return out;
}

// Under a minute one decimal is kept, from a minute on whole seconds, and from an hour on the
// seconds are dropped: 3725 gives "1 ч 2 мин".
std::string duration_text(const std::optional<double>& seconds) {
    if (!seconds) return "—";
    // A negative duration is shown as zero.
    const double value = std::max(0.0, *seconds);
    if (value < 60) return QString::number(value, 'f', 1).toStdString() + " с";
    // Rounding comes before the split into units, so 119.6 becomes 120 and reads "2 мин 0 с", not
    // "1 мин 60 с".
    const auto whole = static_cast<long long>(std::llround(value));
    if (whole < 3600) {
        return std::to_string(whole / 60) + " мин " + std::to_string(whole % 60) + " с";
    }
    return std::to_string(whole / 3600) + " ч " + std::to_string(whole % 3600 / 60) + " мин";
}

std::string share_text(double share) {
    // lround takes halves away from zero: 0.375 becomes 37.5 and then "38 %".
    return std::to_string(static_cast<int>(std::lround(share * 100))) + " %";
}

std::string questions_table(const QuestionReport& report) {
    std::string out = padded("Программа", 10) + " " + padded("Вопрос", 34) + " " +
                      padded("Попыток", 8) + " " + padded("Неверных", 15) + " " +
                      padded("Медиана", 11) + " Частые неверные ответы\n";
    // The wrong answers come last in the row because their joined length has no bound and would
    // push any column after them out of line.
    for (const QuestionStatistics& question : report.questions) {
        std::string answers;
        for (const WrongAnswer& answer : question.frequent_wrong) {
            if (!answers.empty()) answers += "; ";
            answers += "«" + visible_text(answer.text) + "» ×" + std::to_string(answer.count);
        }
        out +=
            padded(question.program, 10) + " " + padded(question.question, 34) + " " +
            padded(std::to_string(question.attempts), 8) + " " +
            padded(std::to_string(question.wrong) + " (" + share_text(question.wrong_share()) + ")",
                   15) +
            " " + padded(duration_text(question.median_seconds_to_right), 11) + " " + answers +
            "\n";
    }
    return out;
}

// Unlike the table, the CSV takes the answers as recorded, without visible_text. The median is a
// plain number of seconds, or a blank cell when there is none.
std::string questions_csv(const QuestionReport& report) {
    std::string out(kCsvStart);
    append_csv_line(out, {"программа", "вопрос", "попыток", "неверных", "доля неверных",
                          "медиана времени до верного ответа, с", "частые неверные ответы"});
    for (const QuestionStatistics& question : report.questions) {
        std::string answers;
        for (const WrongAnswer& answer : question.frequent_wrong) {
            // A line break between answers stays within one cell, because append_csv_line quotes
            // every field.
            if (!answers.empty()) answers += "\n";
            answers += answer.text + " ×" + std::to_string(answer.count);
        }
        append_csv_line(
            out, {question.program, question.question, std::to_string(question.attempts),
                  std::to_string(question.wrong), share_text(question.wrong_share()),
                  question.median_seconds_to_right
                      ? QString::number(*question.median_seconds_to_right, 'f', 1).toStdString()
                      : "",
                  answers});
    }
    return out;
}

std::string roster_table(const std::vector<RosterStudent>& students) {
    std::string out =
        padded("Группа", 10) + " " + padded("Фамилия", 24) + " " + padded("Имя", 16) + " Логин\n";
    for (const RosterStudent& student : students) {
        // Trimming the finished row matters when the login is empty, since the padded given name
        // would then leave blanks at its end.
        out += trimmed_right(padded(student.group, 10) + " " + padded(student.surname, 24) + " " +
                             padded(student.given_name, 16) + " " + visible_text(student.login)) +
               "\n";
    }
    return out;
}

std::string outside_text(const OutsideRoster& outside) {
    // With nobody outside the roster the result is empty, without even a line break, so it can be
    // appended to other output unchecked.
    if (outside.surnames.empty()) return {};
    std::string out = "вне списка:";
    bool first = true;
    for (const OutsideSurname& surname : outside.surnames) {
        out += first ? " " : ", ";
        first = false;
        out += visible_text(surname.surname) + " (" +
               count_text(surname.runs, "запуск", "запуска", "запусков") + ")";
    }
    return out + "\n";
}

}  // namespace journal
