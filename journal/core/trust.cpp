/*
 * Compares the times and login a run claims with the facts the server recorded for its rows, and
 * builds a Russian warning for each mismatch. run_flags() puts the start through time_flag(), then
 * the end if the run has one, and compares roles when own_roles is set. Unknown server facts yield
 * no time warning.
 */
#include "trust.h"

#include <QDateTime>
#include <QString>
#include <cstdlib>

namespace journal {

namespace {

// Text with milliseconds is tried first, then without. If neither parses, the result is invalid,
// which time_flag() turns into a warning.
QDateTime stored_time(const std::string& text) {
    QDateTime time = QDateTime::fromString(QString::fromStdString(text), Qt::ISODateWithMs);
    if (!time.isValid()) time = QDateTime::fromString(QString::fromStdString(text), Qt::ISODate);
    return time;
}

std::string duration_text(long long minutes) {
    if (minutes < 60) return std::to_string(minutes) + " мин";
    if (minutes < 48 * 60) {
        return std::to_string(minutes / 60) + " ч " + std::to_string(minutes % 60) + " мин";
    }
    // From 48 hours on only whole days are given: 2879 minutes read as 47 ч 59 мин, 2880 as 2 дн,
    // and 4000 also as 2 дн.
    return std::to_string(minutes / (24 * 60)) + " дн";
}

// "начало" or "окончание" against the row's arrival; empty when within the tolerance.
std::string time_flag(const char* what, const std::string& claimed, const ServerFacts& facts,
                      int tolerance_minutes) {
    if (!facts.known()) return {};
    const QDateTime claimed_time = stored_time(claimed);
    const QDateTime arrived = stored_time(facts.arrived_at);
    if (!claimed_time.isValid() || !arrived.isValid()) {
        return std::string(what) + ": заявленное время «" + claimed + "» не читается";
    }
    // Positive when the row arrived after the claimed time. The division drops odd seconds, so
    // with a tolerance of 10 a gap of 10 min 59 s passes and 11 min is flagged, in either
    // direction.
    const long long minutes = claimed_time.secsTo(arrived) / 60;
    if (std::llabs(minutes) <= tolerance_minutes) return {};
    if (minutes > 0) {
        // A forwarded row explains the wait; one sent at once does not.
        return std::string(what) + " пришло на сервер через " + duration_text(minutes) +
               " после заявленного времени" +
               (facts.forwarded ? "; переслан из очереди"
                                : "; отправлено сразу, не из очереди (время компьютера неверно?)");
    }
    return std::string(what) + ": заявленное время на " + duration_text(-minutes) +
           " позже прихода на сервер";
}

}  // namespace

std::vector<std::string> run_flags(const RunSummary& run, const TrustRules& rules) {
    std::vector<std::string> flags;
    if (auto flag =
            time_flag("начало", run.start.started_at, run.start_facts, rules.tolerance_minutes);
        !flag.empty()) {
        flags.push_back(std::move(flag));
    }
    if (run.end) {
        if (auto flag =
                time_flag("окончание", run.end->ended_at, run.end_facts, rules.tolerance_minutes);
            !flag.empty()) {
            flags.push_back(std::move(flag));
        }
    }
    if (rules.own_roles && run.start_facts.known() &&
        run.start_facts.inserted_by != run.start.login) {
        flags.push_back("заявлен вход «" + run.start.login + "», а записала роль «" +
                        run.start_facts.inserted_by + "»");
    }
    // The end is held against the role that wrote the start, not the claimed login, so a wrong
    // login is not reported again here.
    if (rules.own_roles && run.end && run.end_facts.known() &&
        run.end_facts.inserted_by != run.start_facts.inserted_by) {
        flags.push_back("окончание записала другая роль: «" + run.end_facts.inserted_by + "»");
    }
    return flags;
}

}  // namespace journal
