#pragma once

#include <optional>
#include <string>
#include <vector>

#include "failure.h"
#include "roster.h"
#include "store.h"

namespace journal {

// The teacher's questions about a class, answered from the journal by queries
// that aggregate in the database (SQLite or the server alike).

struct ClassQuery {
    std::string group;    // a roster group; empty: every run, whoever it is
    std::string program;  // exact; empty: every exercise
    std::string from;     // UTC time or date, inclusive; empty: no bound
    std::string until;    // UTC time or date, exclusive; empty: no bound
};

// One student's record in one exercise over the period.
struct ExerciseProgress {
    std::string program;
    int attempts = 0;  // runs started
    bool passed = false;
    std::string first_success;          // the start (UTC) of the first successful run; empty: none
    int attempts_to_success = 0;        // runs up to and including the first success
    std::optional<double> best_figure;  // the rules' figure of the best run, when any run has one
    friend bool operator==(const ExerciseProgress&, const ExerciseProgress&) = default;
};

struct StudentProgress {
    RosterStudent student;
    std::vector<ExerciseProgress> exercises;  // one per program of ClassProgress, in that order
    bool passed_all() const;
};

struct ClassProgress {
    // The asked program, else the course's exercises the group has runs of (all
    // of them when it has none), in the order of the topics.
    std::vector<std::string> programs;
    // Students without a success in some program first, then by surname.
    std::vector<StudentProgress> students;
    std::optional<Failure> failure;
};
// Every student of the query's group (which must be given), with or without runs.
ClassProgress class_progress(Store& store, const ClassQuery& query);

// The best result as the teacher reads it: "решено", "вопрос 7", "85 %", "—".
std::string best_result_text(const ExerciseProgress& progress);

struct WrongAnswer {
    std::string text;  // as one of the students typed it; blanks do not tell answers apart
    int count = 0;
    friend bool operator==(const WrongAnswer&, const WrongAnswer&) = default;
};

struct QuestionStatistics {
    std::string program;
    std::string question;  // the step's subject: "Вопрос № 3", "Задание 2, …"
    int attempts = 0;
    int wrong = 0;
    std::optional<double> median_seconds_to_right;  // from the step before (or the start)
    std::vector<WrongAnswer> frequent_wrong;        // the most frequent first, at most 3
    double wrong_share() const { return attempts == 0 ? 0 : double(wrong) / attempts; }
};

struct QuestionReport {
    std::vector<QuestionStatistics> questions;  // by program, then question number
    std::optional<Failure> failure;
};
// With a group, only its students' runs count.
QuestionReport question_statistics(Store& store, const ClassQuery& query);

struct DayCount {
    std::string day;  // YYYY-MM-DD, UTC
    int runs = 0;
    friend bool operator==(const DayCount&, const DayCount&) = default;
};
struct DayCounts {
    std::vector<DayCount> days;  // days with runs, in order
    std::optional<Failure> failure;
};
DayCounts runs_per_day(Store& store, const ClassQuery& query);

struct FigureCounts {
    std::vector<int>
        counts;  // counts[i]: finished inermo runs with 10·i ≤ % < 10·(i+1); [10]: 100 %
    std::optional<Failure> failure;
};
FigureCounts inermo_percentages(Store& store, const ClassQuery& query);

struct OutsideSurname {
    std::string surname;
    int runs = 0;
    friend bool operator==(const OutsideSurname&, const OutsideSurname&) = default;
};
struct OutsideRoster {
    std::vector<OutsideSurname> surnames;  // runs whose surname is on no group's list
    std::optional<Failure> failure;
};
OutsideRoster runs_outside_roster(Store& store, const ClassQuery& query);

struct GroupRuns {
    std::vector<std::string> run_ids;  // oldest first
    std::optional<Failure> failure;
};
// The runs of the query's group (which must be given) in its period.
GroupRuns group_runs(Store& store, const ClassQuery& query);

// How many students needed n runs for their first success: [n] students, n ≥ 1.
std::vector<int> attempts_histogram(const ClassProgress& progress, const std::string& program);

}  // namespace journal
