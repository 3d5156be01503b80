/*
 * Converts class statistics into ChartData values: titles, axis names and labelled points. Each
 * function builds its chart from its argument alone, and empty statistics give a chart without
 * points.
 */
#include "class_charts.h"

#include <set>

namespace journal {

// Takes the first unbroken run of digits: "q12b3" gives "12", or "t12" with the program "tensiq"
// and with_program set. A name without digits is returned whole, with no program letter.
std::string question_label(const QuestionStatistics& question, bool with_program) {
    std::string number;
    for (char c : question.question) {
        if (c >= '0' && c <= '9') {
            number += c;
        } else if (!number.empty()) {
            break;
        }
    }
    if (number.empty()) return question.question;
    return with_program ? question.program.substr(0, 1) + number : number;
}

ChartData wrong_share_chart(const QuestionReport& report) {
    ChartData chart{
        ChartKind::bars, "Доля неверных ответов по вопросам", "вопрос", "неверных, %", {}, true};
    // The programs are counted in a pass of their own, because the first label already depends on
    // whether there is more than one.
    std::set<std::string> programs;
    for (const QuestionStatistics& question : report.questions) programs.insert(question.program);
    for (const QuestionStatistics& question : report.questions) {
        chart.points.push_back(
            {question_label(question, programs.size() > 1), 100 * question.wrong_share()});
    }
    return chart;
}

ChartData attempts_chart(const ClassProgress& progress) {
    ChartData chart{
        ChartKind::bars, "Попыток до первого успеха", "попыток", "студентов", {}, false};
    std::vector<int> counts;
    for (const std::string& program : progress.programs) {
        const std::vector<int> one = attempts_histogram(progress, program);
        // Histograms can differ in length, so the sum grows to the longest: {0,3,1} and {0,2,0,5}
        // add up to {0,5,1,5}.
        if (counts.size() < one.size()) counts.resize(one.size(), 0);
        for (std::size_t n = 0; n < one.size(); ++n) counts[n] += one[n];
    }
    // The index is the number of attempts and becomes the label. Index 0 is left off the chart,
    // and values of zero in between are kept so that the axis has no gaps.
    for (std::size_t n = 1; n < counts.size(); ++n) {
        chart.points.push_back({std::to_string(n), double(counts[n])});
    }
    return chart;
}

// A ten-character day loses its year, so "2025-12-22" becomes "12-22"; text of another length is
// shown unchanged.
ChartData runs_per_day_chart(const DayCounts& days) {
    ChartData chart{ChartKind::line, "Запусков в день", "день", "запусков", {}, false};
    for (const DayCount& day : days.days) {
        // "12-22": the year is in the period.
        chart.points.push_back(
            {day.day.size() == 10 ? day.day.substr(5) : day.day, double(day.runs)});
    }
    return chart;
}

ChartData inermo_chart(const FigureCounts& percentages) {
    ChartData chart{ChartKind::bars, "Итоговый процент inermo", "процент", "запусков", {}, false};
    // Each index covers ten percent, so 0 gives "0–9" and 9 gives "90–99". Index 10 holds 100
    // alone, which is why it needs its own label instead of "100–109".
    for (std::size_t i = 0; i < percentages.counts.size(); ++i) {
        const std::string label =
            i == 10 ? "100" : std::to_string(10 * i) + "–" + std::to_string(10 * i + 9);
        chart.points.push_back({label, double(percentages.counts[i])});
    }
    return chart;
}

}  // namespace journal
