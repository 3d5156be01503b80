/*
 * Turns runs read from the journal into plain Russian text, either one table row per run or one
 * run in full. Stored values pass through visible(), which escapes whatever could break a line or
 * steer a terminal, before they are joined with the fixed labels. Warnings come from run_flags():
 * the table gives their number, the detailed view their words.
 */
#include "run_text.h"

#include <QList>
#include <QString>
#include <string_view>
#include <utility>

namespace journal {

namespace {

// The two direction marks, the embeddings and overrides with their closing mark, and the isolates
// with theirs.
bool reorders_text(char32_t c) {
    return c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}

QString hex_digits(char32_t c, int width) {
    return QString::number(static_cast<unsigned>(c), 16).toUpper().rightJustified(width, '0');
}

// Goes by whole code points, so a character that takes two UTF-16 units is not split. The
// backslash is doubled to keep escapes unambiguous: a typed backslash and n show as \\n, a real
// line break as \n.
QString visible(const QString& text) {
    QString out;
    for (const uint code : text.toUcs4()) {
        const auto c = static_cast<char32_t>(code);
        if (c == '\\') {
            out += QStringLiteral("\\\\");
        } else if (c == '\n') {
            out += QStringLiteral("\\n");
        } else if (c == '\t') {
            out += QStringLiteral("\\t");
        } else if (c == '\r') {
            out += QStringLiteral("\\r");
        } else if (c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F)) {
            // Two digits are enough for these ranges: ESC becomes \x1B, a bell \x07.
            out += QStringLiteral("\\x") + hex_digits(c, 2);
        } else if (reorders_text(c)) {
            out += QStringLiteral("\\u{") + hex_digits(c, 4) + QChar('}');
        } else {
            out += QString::fromUcs4(&c, 1);
        }
    }
    return out;
}

}  // namespace

std::string visible_text(const std::string& text) {
    return visible(QString::fromStdString(text)).toStdString();
}

std::string outcome_text(const std::string& outcome) {
    static const std::pair<std::string_view, std::string_view> kWords[] = {
        {"solved", "решено"},         {"failed", "пятая ошибка"},   {"left", "оставлено"},
        {"finished", "тест пройден"}, {"within", "в допуске ±5 %"}, {"outside", "вне допуска"},
    };
    for (const auto& [stored, shown] : kWords) {
        if (outcome == stored) return std::string(shown);
    }
    return outcome;
}

// The first 16 characters reach the minutes: "2026-12-30T08:36:40.120Z" gives "2026-12-30T08:36",
// and the T at index 10 becomes a blank. A shorter text is shown whole.
std::string short_time(const std::string& stored_time) {
    if (stored_time.size() < 16) return visible_text(stored_time);
    std::string out = visible_text(stored_time.substr(0, 16));
    if (out.size() > 10) out[10] = ' ';
    return out;
}

// The width is measured after escaping, in UTF-16 units. A longer text gives up its last place to
// an ellipsis, so the column keeps its width: "контрольная" at width 9 becomes "контроль…".
std::string padded(const std::string& text, int width) {
    QString value = visible(QString::fromStdString(text));
    if (value.size() > width) value = value.left(width - 1) + QChar(0x2026);
    return value.leftJustified(width).toStdString();
}

std::string runs_table(const std::vector<RunSummary>& runs, const TrustRules& rules) {
    std::string out = padded("запуск", 9) + " " + padded("начало (UTC)", 16) + " " +
                      padded("программа", 9) + " " + padded("фамилия", 20) + " " +
                      padded("вариант", 14) + " " + padded("шаги", 5) + " " + padded("итог", 8) +
                      " подробности\n";
    for (const RunSummary& run : runs) {
        // A run with no recorded end shows "-" as its outcome and no details.
        const RunEnd end = run.end.value_or(RunEnd{"", "", "-", ""});
        out += padded(run.start.run_id.substr(0, 8), 9) + " " +
               padded(short_time(run.start.started_at), 16) + " " + padded(run.start.program, 9) +
               " " + padded(run.start.surname, 20) + " " + padded(run.start.variant, 14) + " " +
               padded(std::to_string(run.steps), 5) + " " + padded(end.outcome, 8) + " " +
               visible_text(end.detail);
        const std::size_t flags = run_flags(run, rules).size();
        // Being forwarded is mentioned only beside a warning; a forwarded run without flags ends
        // like any other.
        if (flags > 0) {
            out += "  [внимание: " + std::to_string(flags) +
                   (run.start_facts.forwarded ? "; переслан из очереди]" : "]");
        }
        out += "\n";
    }
    return out;
}

std::string facts_text(const ServerFacts& facts) {
    if (!facts.known()) return "нет (локальный журнал)";
    // The values are escaped here, so callers add the result as it is; a second pass would double
    // the backslashes. An empty address stands for a connection through the server's local socket.
    return "пришла " + visible_text(facts.arrived_at) + ", роль " +
           visible_text(facts.inserted_by) + ", адрес " +
           (facts.client_addr.empty() ? std::string("локальный сокет сервера")
                                      : visible_text(facts.client_addr));
}

std::string run_details_text(const RunDetails& run, const TrustRules& rules,
                             const std::string& verification) {
    const RunStart& start = run.summary.start;
    // For one labelled value: the label is fixed text and stays as written, the value is escaped.
    const auto line = [](const char* label, const std::string& value) {
        return std::string(label) + visible_text(value) + "\n";
    };
    std::string out;
    out += line("запуск:       ", start.run_id);
    out += line("программа:    ", start.program);
    out += line("фамилия:      ", start.surname);
    out += line("вариант:      ", start.variant);
    out += "компьютер:    " + visible_text(start.host) + ", вход " + visible_text(start.login) +
           "   (так заявила программа)\n";
    out += line("начало:       ", start.started_at);
    out += "сервер:       " + facts_text(run.summary.start_facts) + "\n";
    if (run.summary.end) {
        out += line("окончание:    ", run.summary.end->ended_at);
        out += line("итог:         ", run.summary.end->outcome);
        out += line("подробности:  ", run.summary.end->detail);
        // The end is a row of its own and may have come at another time or from another address
        // than the start, so it has its own server line.
        if (run.summary.end_facts.known()) {
            out += "сервер:       " + facts_text(run.summary.end_facts) + "\n";
        }
    } else {
        out += "окончание:    (не записано)\n";
    }
    for (const std::string& flag : run_flags(run.summary, rules)) {
        out += "внимание:     " + visible_text(flag) + "\n";
    }
    if (!verification.empty()) out += "проверка:     " + visible_text(verification) + "\n";
    out += "шагов:        " + std::to_string(run.steps.size()) + "\n";
    for (std::size_t i = 0; i < run.steps.size(); ++i) {
        const Step& step = run.steps[i];
        // The number is the one stored with the step, not its place in the list, so a gap in the
        // record stays visible.
        out += "\n" + std::to_string(step.number) + ". " + short_time(step.at) + "  " +
               visible_text(step.subject) + "\n";
        out += "   введено:   " + visible_text(step.input) + "\n";
        out += "   результат: " + visible_text(step.result) + "\n";
        // step_facts runs parallel to steps but may be shorter, hence the bound check before the
        // index.
        if (i < run.step_facts.size() && run.step_facts[i].known()) {
            out += "   сервер:    " + facts_text(run.step_facts[i]) + "\n";
        }
    }
    return out;
}

}  // namespace journal
