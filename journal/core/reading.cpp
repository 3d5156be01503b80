/*
 * Reads runs back from a SQLite journal or the server as lists, pages, counts and details.
 * runs_query turns a filter into SQL for the first three, and summary_query fixes the column order
 * that summary_from and facts_from read by number, so these must change together. Surnames are
 * compared in the client, so a surname filter makes the readers fetch rows they then drop. Each
 * reader opens the store if it is not open yet and returns a failure inside its result. A page's
 * last key is what the caller passes as `after` for the next page.
 */
#include "reading.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <algorithm>
#include <map>

#include "schema.h"

namespace journal {

namespace {

// NULL becomes an empty string, so a column that an older schema lacks reads as empty text.
std::string value_text(const QSqlQuery& query, int column) {
    return query.value(column).toString().toStdString();
}

// The columns of the server's facts of table alias `t`, and the forwarded mark;
// empties before the versions that have them.
QString facts_columns(const Store& store, const char* alias) {
    // Every branch yields four columns, with NULL for those the schema does not have, so that the
    // positions after them do not shift.
    const QString a = QString::fromLatin1(alias);
    const QString forwarded = store.schema_version() < kForwardedSchemaVersion
                                  ? QStringLiteral("NULL")
                                  : a + QStringLiteral(".forwarded");
    if (store.schema_version() < 2) return QStringLiteral("NULL, NULL, NULL, ") + forwarded;
    return store.time_column((a + QStringLiteral(".arrived_at")).toLatin1().constData()) + ", " +
           a + ".inserted_by, " + a + ".client_addr, " + forwarded;
}

// Reads four columns in a row from `first`; a NULL forwarded mark gives false.
ServerFacts facts_from(const QSqlQuery& query, int first) {
    return ServerFacts{value_text(query, first), value_text(query, first + 1),
                       value_text(query, first + 2), query.value(first + 3).toBool()};
}

// Columns 0 to 6 are the run, 7 to 10 its end, 11 the number of steps, 12 the replay, 13 to 16 the
// facts of the start and 17 to 20 those of the end. The LEFT JOIN keeps runs that have no end.
QString summary_query(const Store& store) {
    return QStringLiteral(
               "SELECT r.run_id, r.program, r.surname, r.variant, r.host, r.login, %1,"
               " e.run_id, %2, e.outcome, e.detail,"
               " (SELECT count(*) FROM steps s WHERE s.run_id = r.run_id), %3, %4, %5"
               " FROM runs r LEFT JOIN run_ends e ON e.run_id = r.run_id")
        .arg(store.time_column("r.started_at"), store.time_column("e.ended_at"),
             store.schema_version() < 2 ? QStringLiteral("''") : QStringLiteral("r.replay"),
             facts_columns(store, "r"), facts_columns(store, "e"));
}

// The number of columns summary_query selects.
constexpr int kSummaryColumns = 21;

RunSummary summary_from(const QSqlQuery& query) {
    RunSummary summary;
    summary.start = RunStart{value_text(query, 0), value_text(query, 1), value_text(query, 2),
                             value_text(query, 3), value_text(query, 4), value_text(query, 5),
                             value_text(query, 6), value_text(query, 12)};
    // The end's run_id is NULL only when the join found no end row; `end` then stays unset, which
    // differs from an end with empty texts.
    if (!query.value(7).isNull()) {
        summary.end = RunEnd{value_text(query, 7), value_text(query, 8), value_text(query, 9),
                             value_text(query, 10)};
    }
    summary.steps = query.value(11).toInt();
    summary.start_facts = facts_from(query, 13);
    summary.end_facts = facts_from(query, 17);
    return summary;
}

// A bare date is taken as the start of that day, UTC.
QString time_bound(const std::string& text) {
    // Ten characters are the length of YYYY-MM-DD; a text of another length is passed on as given.
    QString bound = QString::fromStdString(text);
    if (bound.size() == 10) bound += QStringLiteral("T00:00:00.000Z");
    return bound;
}

// True means the store can be queried; on false, `failure` holds the reason.
bool open_for_reading(Store& store, std::optional<Failure>& failure) {
    if (store.is_open()) return true;
    failure = store.open_for_reading();
    return !failure;
}

}  // namespace

// The part may stand anywhere in the surname, and an empty part matches every surname.
bool surname_matches(const std::string& surname, const std::string& part) {
    return QString::fromStdString(surname).contains(QString::fromStdString(part),
                                                    Qt::CaseInsensitive);
}

namespace {

// The statement of the runs that pass `filter` (but for the surname, compared in
// the client), oldest first when `ordered`, after `after` when given, at most
// `limit` when not 0; `columns` is the statement's beginning up to its FROM runs r.
QSqlQuery runs_query(Store& store, const RunFilter& filter, const std::optional<RunKey>& after,
                     std::size_t limit, const QString& columns, bool ordered = true) {
    // The constant condition lets each filter add its own AND without knowing whether it is the
    // first. Values are bound by position, so they must be collected in the order of their
    // question marks.
    QString sql = columns + QStringLiteral(" WHERE 1 = 1");
    QVariantList values;
    if (!filter.program.empty()) {
        sql += QStringLiteral(" AND r.program = ?");
        values << QString::fromStdString(filter.program);
    }
    // The server has to compare times as times, so the bound text is cast; SQLite compares the
    // stored text directly.
    const QString cast =
        store.dialect() == Dialect::postgresql ? QStringLiteral("::timestamptz") : QString();
    if (!filter.started_from.empty()) {
        sql += QStringLiteral(" AND r.started_at >= ?") + cast;
        values << time_bound(filter.started_from);
    }
    // The upper bound is exclusive: a bare date here leaves out the runs of that day.
    if (!filter.started_until.empty()) {
        sql += QStringLiteral(" AND r.started_at < ?") + cast;
        values << time_bound(filter.started_until);
    }
    // Continues after a given run in the order of start time, then id. After the key (10:00, "b"),
    // a run at 10:00 with id "c" passes, one with id "a" does not, and every later start passes.
    if (after) {
        // The first bound lets the index on started_at find where the page begins.
        sql += QStringLiteral(" AND r.started_at >= ?%1 AND (r.started_at > ?%1 OR r.run_id > ?)")
                   .arg(cast);
        // The start time is bound twice because the condition has two marks for it.
        values << QString::fromStdString(after->started_at)
               << QString::fromStdString(after->started_at)
               << QString::fromStdString(after->run_id);
    }
    // The id settles equal start times. Paging depends on this order being the one that the
    // `after` condition assumes.
    if (ordered) sql += QStringLiteral(" ORDER BY r.started_at, r.run_id");
    if (limit > 0) sql += QStringLiteral(" LIMIT %1").arg(limit);
    QSqlQuery query(store.database());
    // Forward-only must be set before the query runs; it spares the driver from keeping rows
    // already read.
    query.setForwardOnly(true);
    query.prepare(sql);
    for (const QVariant& value : values) query.addBindValue(value);
    return query;
}

// The start time as the database compares it, to the microsecond the server keeps.
QString key_column(const Store& store) {
    // A key cut to milliseconds would be smaller than the server's own value, and the last run of
    // a page would come again on the next one.
    if (store.dialect() == Dialect::sqlite) return QStringLiteral("r.started_at");
    return QStringLiteral(
        "to_char(r.started_at AT TIME ZONE 'UTC', 'YYYY-MM-DD\"T\"HH24:MI:SS.US\"Z\"')");
}

}  // namespace

// Reads all matching runs at once, without a limit; a failure of the query leaves the list empty.
RunList list_runs(Store& store, const RunFilter& filter) {
    RunList list;
    if (!open_for_reading(store, list.failure)) return list;
    QSqlQuery query = runs_query(store, filter, std::nullopt, 0, summary_query(store));
    if (!query.exec()) {
        list.failure = store.last_failure(query.lastError());
        return list;
    }
    while (query.next()) {
        RunSummary summary = summary_from(query);
        // Letter case of Cyrillic is compared here: SQLite's lower() knows only ASCII.
        if (!filter.surname.empty() && !surname_matches(summary.start.surname, filter.surname)) {
            continue;
        }
        list.runs.push_back(std::move(summary));
    }
    return list;
}

RunPage list_runs_page(Store& store, const RunFilter& filter, const std::optional<RunKey>& after,
                       std::size_t limit) {
    RunPage page;
    // A page that finds nothing hands back the key it was given.
    page.last = after;
    // runs_query takes 0 as no limit, so a page of 0 becomes a page of 1.
    if (limit == 0) limit = 1;
    if (!open_for_reading(store, page.failure)) return page;
    if (filter.surname.empty()) {
        // The key column is put in just before FROM, after the 21 summary columns, so it is read
        // at index kSummaryColumns. This needs the text " FROM runs r" to stand in summary_query
        // exactly as written here.
        const QString columns =
            summary_query(store).replace(QStringLiteral(" FROM runs r"),
                                         QStringLiteral(", %1 FROM runs r").arg(key_column(store)));
        QSqlQuery query = runs_query(store, filter, page.last, limit, columns);
        if (!query.exec()) {
            page.failure = store.last_failure(query.lastError());
            return page;
        }
        while (query.next()) {
            page.runs.push_back(summary_from(query));
            page.last = RunKey{value_text(query, kSummaryColumns), page.runs.back().start.run_id};
        }
        // A full page leaves `complete` false even when no run follows; the next page is then
        // empty and complete.
        page.complete = page.runs.size() < limit;
        return page;
    }
    // The surname filter drops rows in the client: the runs' surnames alone are read,
    // in larger steps, until the page's runs are found; then their summaries.
    constexpr std::size_t kStep = 5000;
    const QString keys =
        QStringLiteral("SELECT r.run_id, r.surname, %1 FROM runs r").arg(key_column(store));
    QString places;
    QVariantList ids;
    // With a limit of 50 and 12000 runs of which 30 match, the rounds read 5000, 5000 and 2000
    // rows. The short third round shows that the runs are used up.
    while (static_cast<std::size_t>(ids.size()) < limit) {
        QSqlQuery query = runs_query(store, filter, page.last, kStep, keys);
        if (!query.exec()) {
            page.failure = store.last_failure(query.lastError());
            return page;
        }
        std::size_t read = 0;
        // The size is tested before next(), so no row is taken beyond the page's last match and
        // the next page starts right after it.
        while (static_cast<std::size_t>(ids.size()) < limit && query.next()) {
            ++read;
            // The key moves on over runs that do not match as well, or the next round would read
            // the same rows again.
            page.last = RunKey{value_text(query, 2), value_text(query, 0)};
            if (!surname_matches(value_text(query, 1), filter.surname)) continue;
            ids << query.value(0).toString();
            places += places.isEmpty() ? QStringLiteral("?") : QStringLiteral(", ?");
        }
        // A round that stopped because the page is full says nothing about what remains, so it
        // does not set `complete`.
        if (read < kStep && static_cast<std::size_t>(ids.size()) < limit) {
            page.complete = true;
            break;
        }
    }
    // Without ids the list in IN () would be empty, which PostgreSQL does not accept.
    if (ids.isEmpty()) return page;
    QSqlQuery query(store.database());
    query.setForwardOnly(true);
    // IN promises no order, so the page's order is asked for again.
    query.prepare(
        summary_query(store) +
        QStringLiteral(" WHERE r.run_id IN (%1) ORDER BY r.started_at, r.run_id").arg(places));
    for (const QVariant& id : ids) query.addBindValue(id);
    if (!query.exec()) {
        page.failure = store.last_failure(query.lastError());
        return page;
    }
    while (query.next()) page.runs.push_back(summary_from(query));
    return page;
}

RunCount count_runs(Store& store, const RunFilter& filter) {
    RunCount count;
    if (!open_for_reading(store, count.failure)) return count;
    const bool by_surname = !filter.surname.empty();
    // Without a surname the database counts and returns one row; with one, every surname is
    // fetched and compared. The ordering is off because it is no use to a count, and PostgreSQL
    // rejects it beside a bare count(*).
    QSqlQuery query = runs_query(store, filter, std::nullopt, 0,
                                 by_surname ? QStringLiteral("SELECT r.surname FROM runs r")
                                            : QStringLiteral("SELECT count(*) FROM runs r"),
                                 false);
    if (!query.exec()) {
        count.failure = store.last_failure(query.lastError());
        return count;
    }
    while (query.next()) {
        if (!by_surname) {
            count.runs = query.value(0).toULongLong();
        } else if (surname_matches(value_text(query, 0), filter.surname)) {
            ++count.runs;
        }
    }
    return count;
}

// A lookup with neither run nor failure means that nothing was found, or that the id was empty.
// With runs "a1" and "a12", "a1" finds the first by its whole id, while "a" matches both and
// fails.
RunLookup find_run(Store& store, const std::string& run_id) {
    RunLookup lookup;
    if (run_id.empty() || !open_for_reading(store, lookup.failure)) return lookup;
    std::vector<RunSummary> found;
    // A whole id is looked up by the key (a tool that goes through many runs asks so);
    // a beginning of one needs LIKE, which reads every run.
    for (const bool whole : {true, false}) {
        QSqlQuery query(store.database());
        if (whole) {
            query.prepare(summary_query(store) + QStringLiteral(" WHERE r.run_id = ?"));
            query.addBindValue(QString::fromStdString(run_id));
        } else {
            query.prepare(summary_query(store) +
                          QStringLiteral(" WHERE r.run_id LIKE ? ESCAPE '!'"));
            QString pattern = QString::fromStdString(run_id);
            // The escape sign must be doubled first, or the ones added for % and _ would be
            // doubled too. The text 5_0! becomes 5!_0!!.
            pattern.replace('!', "!!").replace('%', "!%").replace('_', "!_");
            query.addBindValue(pattern + '%');
        }
        if (!query.exec()) {
            lookup.failure = store.last_failure(query.lastError());
            return lookup;
        }
        while (query.next()) found.push_back(summary_from(query));
        if (!found.empty()) break;
    }
    if (found.size() > 1) {
        lookup.failure = Failure{FailureKind::other,
                                 "\"" + run_id + "\" - начало " + std::to_string(found.size()) +
                                     " номеров запусков; укажите больше знаков"};
        return lookup;
    }
    if (found.empty()) return lookup;
    // One summary goes in, so without a failure exactly one run comes out and front() is valid.
    RunDetailsList details = read_details(store, {found.front()});
    if (details.failure) {
        lookup.failure = details.failure;
        return lookup;
    }
    lookup.run = std::move(details.runs.front());
    return lookup;
}

// Fetches the steps of all the given runs with one query and deals them out by run id. The runs
// keep the order they were passed in.
RunDetailsList read_details(Store& store, std::vector<RunSummary> runs) {
    RunDetailsList list;
    if (!open_for_reading(store, list.failure)) return list;
    std::map<std::string, std::size_t> index;  // run id: its place in the list
    QString places;
    for (RunSummary& run : runs) {
        // The id is copied and the place noted before the summary is moved away below. If an id is
        // given twice, emplace keeps the first place, and the steps go there.
        index.emplace(run.start.run_id, list.runs.size());
        places += places.isEmpty() ? QStringLiteral("?") : QStringLiteral(", ?");
        list.runs.push_back(RunDetails{std::move(run), {}, {}});
    }
    if (list.runs.empty()) return list;
    QSqlQuery steps(store.database());
    steps.setForwardOnly(true);
    steps.prepare(
        QStringLiteral("SELECT run_id, step_no, %1, subject, input, result, %2 FROM steps s"
                       " WHERE run_id IN (%3) ORDER BY run_id, step_no")
            .arg(store.time_column("at"), facts_columns(store, "s"), places));
    for (const RunDetails& run : list.runs)
        steps.addBindValue(QString::fromStdString(run.summary.start.run_id));
    if (!steps.exec()) {
        list.failure = store.last_failure(steps.lastError());
        // The runs are dropped on failure, so that none is taken for a run without steps.
        list.runs.clear();
        return list;
    }
    while (steps.next()) {
        const auto place = index.find(value_text(steps, 0));
        if (place == index.end()) continue;
        RunDetails& run = list.runs[place->second];
        run.steps.push_back(Step{value_text(steps, 0), steps.value(1).toInt(), value_text(steps, 2),
                                 value_text(steps, 3), value_text(steps, 4), value_text(steps, 5)});
        // Added together with the step, so the same index in `steps` and `step_facts` means the
        // same step.
        run.step_facts.push_back(facts_from(steps, 6));
    }
    return list;
}

}  // namespace journal
