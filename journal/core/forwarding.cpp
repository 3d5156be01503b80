/*
 * Drains the spool into the server in rounds: read the oldest entries, write them to the server,
 * delete the same entries from the spool, until a read finds nothing. The deletion comes last, so
 * a stop between the steps leads to sending again and not to a loss. Each helper returns an
 * optional Failure, and the first one ends the rounds with the counts reached so far.
 */
#include "forwarding.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <vector>

namespace journal {

namespace {

// A NULL column comes back as an empty string.
std::string value_text(const QSqlQuery& query, int column) {
    return query.value(column).toString().toStdString();
}

// The oldest entries of the spool, runs before their steps before their ends,
// so that the server's references always find their run.
std::optional<Failure> read_batch(Store& spool, int batch_size, std::vector<Entry>& batch) {
    QSqlQuery query(spool.database());
    const QString limit = QString::number(batch_size);
    if (!query.exec("SELECT run_id, program, surname, variant, host, login, started_at, replay"
                    " FROM runs ORDER BY rowid LIMIT " +
                    limit)) {
        return spool.last_failure(query.lastError());
    }
    while (query.next()) {
        batch.emplace_back(RunStart{value_text(query, 0), value_text(query, 1),
                                    value_text(query, 2), value_text(query, 3),
                                    value_text(query, 4), value_text(query, 5),
                                    value_text(query, 6), value_text(query, 7)});
    }
    // Steps and ends come only once every spooled run is in the batch or on the server.
    if (static_cast<int>(batch.size()) == batch_size) return std::nullopt;
    // The limit applies to each of the three queries by itself. With a batch_size of 500 a batch
    // can hold up to 499 runs, 500 steps and 500 ends, 1499 entries.
    if (!query.exec("SELECT run_id, step_no, at, subject, input, result FROM steps"
                    " ORDER BY rowid LIMIT " +
                    limit)) {
        return spool.last_failure(query.lastError());
    }
    while (query.next()) {
        batch.emplace_back(Step{value_text(query, 0), query.value(1).toInt(), value_text(query, 2),
                                value_text(query, 3), value_text(query, 4), value_text(query, 5)});
    }
    if (!query.exec("SELECT run_id, ended_at, outcome, detail FROM run_ends"
                    " ORDER BY rowid LIMIT " +
                    limit)) {
        return spool.last_failure(query.lastError());
    }
    while (query.next()) {
        batch.emplace_back(RunEnd{value_text(query, 0), value_text(query, 1), value_text(query, 2),
                                  value_text(query, 3)});
    }
    return std::nullopt;
}

QString text(const std::string& value) {
    return bound_text(value);
}

// A batch the server refuses as a whole goes again entry by entry; an entry it
// refuses by itself is kept in the local journal instead, so that it holds up nothing.
std::optional<Failure> send_batch(Store& server, Store* keep, const std::vector<Entry>& batch,
                                  int& kept) {
    auto failure = server.write_all(batch, Origin::forwarded);
    // Only a refusal is worth splitting up. Any other failure, such as an unreachable server, goes
    // back at once and the whole batch stays in the spool.
    if (!failure || failure->kind != FailureKind::refused) return failure;
    for (const Entry& entry : batch) {
        failure = server.write(entry, Origin::forwarded);
        if (!failure) continue;
        if (failure->kind != FailureKind::refused || keep == nullptr) return failure;
        // The entry must be stored in `keep` before it counts as dealt with: a failure here
        // returns before the spool is emptied, so the entry still waits there.
        if (auto kept_failure = keep->write(entry)) return kept_failure;
        ++kept;
    }
    return std::nullopt;
}

// Deletes by the keys of the entries in the batch, not by position, so entries added to the spool
// meanwhile stay. One transaction covers all of them: either the whole batch leaves the spool or
// none of it.
std::optional<Failure> remove_from_spool(Store& spool, const std::vector<Entry>& batch) {
    QSqlDatabase db = spool.database();
    if (!db.transaction()) return spool.last_failure(db.lastError());
    QSqlQuery runs(db), steps(db), ends(db);
    runs.prepare("DELETE FROM runs WHERE run_id = ?");
    steps.prepare("DELETE FROM steps WHERE run_id = ? AND step_no = ?");
    ends.prepare("DELETE FROM run_ends WHERE run_id = ?");
    for (const Entry& entry : batch) {
        // A step is found by its run and number, a run or an end by the run's id alone.
        QSqlQuery* query = &runs;
        if (const auto* step = std::get_if<Step>(&entry)) {
            query = &steps;
            steps.addBindValue(text(step->run_id));
            steps.addBindValue(step->number);
        } else {
            if (std::holds_alternative<RunEnd>(entry)) query = &ends;
            query->addBindValue(text(run_id_of(entry)));
        }
        if (!query->exec()) {
            const Failure failure = spool.last_failure(query->lastError());
            db.rollback();
            return failure;
        }
    }
    if (!db.commit()) {
        // The error is read before the rollback, which is another call on the connection and may
        // replace it.
        const Failure failure = spool.last_failure(db.lastError());
        db.rollback();
        return failure;
    }
    return std::nullopt;
}

}  // namespace

// With 600 runs, 40 steps and a batch_size of 500, the first round moves 500 runs, the second 100
// runs and the 40 steps, and the third finds nothing and returns 640 forwarded.
ForwardResult forward_spool(Store& spool, Store& server, int batch_size, Store* keep) {
    ForwardResult result;
    if (!spool.is_open()) {
        if ((result.failure = spool.open())) return result;
    }
    for (;;) {
        std::vector<Entry> batch;
        if ((result.failure = read_batch(spool, batch_size, batch))) return result;
        if (batch.empty()) return result;
        // The server is opened only when there is something to send, so an empty spool needs no
        // connection.
        if (!server.is_open()) {
            if ((result.failure = server.open())) return result;
        }
        if ((result.failure = send_batch(server, keep, batch, result.kept))) return result;
        // Should this fail, the next round sends the batch again: the server keeps one copy.
        if ((result.failure = remove_from_spool(spool, batch))) return result;
        result.forwarded += static_cast<int>(batch.size());
    }
}

// open() returns a Failure when it does not succeed, hence the -1 on a true value; an empty spool
// gives 0.
long long spooled_entries(Store& spool) {
    if (!spool.is_open() && spool.open()) return -1;
    QSqlQuery query(spool.database());
    if (!query.exec("SELECT (SELECT count(*) FROM runs) + (SELECT count(*) FROM steps)"
                    " + (SELECT count(*) FROM run_ends)") ||
        !query.next()) {
        return -1;
    }
    return query.value(0).toLongLong();
}

}  // namespace journal
