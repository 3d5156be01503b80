#pragma once

#include <optional>
#include <string>
#include <vector>

#include "class_charts.h"
#include "class_statistics.h"
#include "failure.h"
#include "store.h"

namespace journal {

// A run of the group whose steps do not prove what it says (verify_run).
struct UnconfirmedRun {
    std::string started_at;
    std::string surname;
    std::string program;
    std::string why;  // verification_text
};

// Everything a group's printed report shows, read at once.
struct ClassReport {
    ClassQuery query;
    std::string period;   // "2026-12-01 — 2026-12-31", "весь журнал"
    std::string made_at;  // UTC, when it was read
    ClassProgress progress;
    QuestionReport questions;
    std::vector<ChartData> charts;  // wrong shares, attempts, runs per day, inermo
    OutsideRoster outside;
    std::vector<UnconfirmedRun> unconfirmed;
    std::optional<Failure> failure;
};

// `last_day` is the period's last day as the teacher gave it (the query's
// `until` is the day after it); empty: no bound.
ClassReport read_class_report(Store& store, const ClassQuery& query, const std::string& last_day);

// The hardest questions: the highest share of wrong answers first, at most `count`,
// only those answered at least `least_attempts` times.
std::vector<QuestionStatistics> hardest_questions(const QuestionReport& report, std::size_t count,
                                                  int least_attempts);

// Writes the report as an A4 PDF, Russian, readable printed in black and white.
// Needs a QGuiApplication. False (and `error` in Russian) when the file cannot be written.
bool write_class_report_pdf(const ClassReport& report, const std::string& file, std::string& error);

}  // namespace journal
