#include "run_text.h"

#include <QString>

namespace journal {

std::string short_time(const std::string& stored_time) {
    if (stored_time.size() < 16) return stored_time;
    std::string out = stored_time.substr(0, 16);
    out[10] = ' ';
    return out;
}

std::string padded(const std::string& text, int width) {
    QString value = QString::fromStdString(text);
    value.replace('\n', ' ');
    if (value.size() > width) value = value.left(width - 1) + QChar(0x2026);
    return value.leftJustified(width).toStdString();
}

std::string runs_table(const std::vector<RunSummary>& runs) {
    std::string out = padded("run", 9) + " " + padded("started (UTC)", 16) + " " +
                      padded("program", 7) + " " + padded("surname", 20) + " " +
                      padded("variant", 14) + " " + padded("steps", 5) + " " +
                      padded("outcome", 8) + " detail\n";
    for (const RunSummary& run : runs) {
        const RunEnd end = run.end.value_or(RunEnd{"", "", "-", ""});
        out += padded(run.start.run_id.substr(0, 8), 9) + " " +
               padded(short_time(run.start.started_at), 16) + " " + padded(run.start.program, 7) +
               " " + padded(run.start.surname, 20) + " " + padded(run.start.variant, 14) + " " +
               padded(std::to_string(run.steps), 5) + " " + padded(end.outcome, 8) + " " +
               QString::fromStdString(end.detail).replace('\n', ' ').toStdString() + "\n";
    }
    return out;
}

std::string run_details_text(const RunDetails& run) {
    const RunStart& start = run.summary.start;
    std::string out;
    out += "run:      " + start.run_id + "\n";
    out += "program:  " + start.program + "\n";
    out += "surname:  " + start.surname + "\n";
    out += "variant:  " + start.variant + "\n";
    out += "machine:  " + start.host + ", login " + start.login + "\n";
    out += "started:  " + start.started_at + "\n";
    if (run.summary.end) {
        out += "ended:    " + run.summary.end->ended_at + "\n";
        out += "outcome:  " + run.summary.end->outcome + "\n";
        out += "detail:   " + run.summary.end->detail + "\n";
    } else {
        out += "ended:    (no end recorded)\n";
    }
    out += "steps:    " + std::to_string(run.steps.size()) + "\n";
    for (const Step& step : run.steps) {
        out += "\n" + std::to_string(step.number) + ". " + short_time(step.at) + "  " +
               step.subject + "\n";
        out += "   typed:  " + step.input + "\n";
        out += "   result: " + step.result + "\n";
    }
    return out;
}

}  // namespace journal
