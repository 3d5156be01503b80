#pragma once

#include <string>

#include "class_statistics.h"
#include "roster.h"

namespace journal {

// The class statistics as text and CSV, shared by course-journal and the window.

// A program's column heading: "tensiq (тема 1)".
std::string exercise_title(const std::string& program);

// "3 попытки, решено 2026-12-28" — one student's record in one exercise.
std::string progress_cell(const ExerciseProgress& progress);

std::string progress_table(const ClassProgress& progress);
std::string progress_csv(const ClassProgress& progress);

// "12.5 с", "2 мин 5 с"; "—" for none.
std::string duration_text(const std::optional<double>& seconds);
// "40 %"
std::string share_text(double share);

std::string questions_table(const QuestionReport& report);
std::string questions_csv(const QuestionReport& report);

std::string roster_table(const std::vector<RosterStudent>& students);

// "вне списка: ПЕТРОВ (3 запуска), …", or empty when every run is on a list.
std::string outside_text(const OutsideRoster& outside);

// "1 запуск", "3 запуска", "5 запусков" and the like.
std::string count_text(int count, const char* one, const char* few, const char* many);

}  // namespace journal
