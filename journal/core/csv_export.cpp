/*
 * Writes runs, single steps and other tables as CSV text. Every row passes through add_line, which
 * quotes the fields and ends the line, so the escaping rules are in one place. runs_csv and
 * steps_csv build whole documents with the byte order mark and header, while append_csv_line adds
 * one row to a document its caller has begun.
 */
#include "csv_export.h"

#include <initializer_list>

namespace journal {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// A cell a spreadsheet would take as a formula (=, +, -, @, or a tab or CR
// before one) starts with an apostrophe instead: it is read as text.
bool reads_as_formula(const std::string& field) {
    // Only the first character counts, so a negative number such as "-3" is marked as text too.
    return !field.empty() && (field[0] == '=' || field[0] == '+' || field[0] == '-' ||
                              field[0] == '@' || field[0] == '\t' || field[0] == '\r');
}

void add_line(std::string& out, std::initializer_list<std::string> fields) {
    bool first = true;
    for (const std::string& field : fields) {
        if (!first) out += ',';
        first = false;
        out += '"';
        if (reads_as_formula(field)) out += '\'';
        for (char c : field) {
            // A quote within a field is doubled: say "hi" is written as "say ""hi""".
            if (c == '"') out += '"';
            out += c;
        }
        out += '"';
    }
    out += "\r\n";
}

}  // namespace

std::string runs_csv(const std::vector<RunSummary>& runs) {
    std::string out(kByteOrderMark);
    add_line(out,
             {"run_id", "program", "surname", "variant", "host", "login", "started_at", "ended_at",
              "outcome", "detail", "steps", "arrived_at", "inserted_by", "client_addr"});
    for (const RunSummary& run : runs) {
        // A run without a recorded end keeps its row, with the three end columns blank.
        const RunEnd end = run.end.value_or(RunEnd{});
        // The values must follow the order of the header above, as nothing else ties them to their
        // columns.
        add_line(out,
                 {run.start.run_id, run.start.program, run.start.surname, run.start.variant,
                  run.start.host, run.start.login, run.start.started_at, end.ended_at, end.outcome,
                  end.detail, std::to_string(run.steps), run.start_facts.arrived_at,
                  run.start_facts.inserted_by, run.start_facts.client_addr});
    }
    return out;
}

std::string steps_csv(const RunDetails& run) {
    std::string out(kByteOrderMark);
    add_line(out, {"run_id", "program", "surname", "step", "at", "subject", "input", "result"});
    // A run without steps gives the header line alone.
    for (const Step& step : run.steps) {
        add_line(out,
                 {step.run_id, run.summary.start.program, run.summary.start.surname,
                  std::to_string(step.number), step.at, step.subject, step.input, step.result});
    }
    return out;
}

void append_csv_line(std::string& out, const std::vector<std::string>& fields) {
    bool first = true;
    for (const std::string& field : fields) {
        if (!first) out += ',';
        first = false;
        add_line(out, {field});
        // add_line has just ended the line with CR and LF; these two bytes go so that the next
        // field continues the same row.
        out.resize(out.size() - 2);  // the line goes on
    }
    out += "\r\n";
}

}  // namespace journal
