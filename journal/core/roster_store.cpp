/*
 * Keeps the class lists in the journal's roster table. Each call opens the store if it is closed,
 * for writing when it changes the list and for reading when it only lists, then runs its SQL and
 * returns a result struct whose failure field says what stopped it. Groups and surnames are
 * matched in the normal forms that group_name() and surname_key() give, so a lookup agrees with
 * the stored row however the name was typed.
 */
#include "roster_store.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "schema.h"

namespace journal {

namespace {

// Changes need a writing connection, which brings a SQLite journal's schema up.
bool opened(Store& store, std::optional<Failure>& failure) {
    if (store.is_open()) return true;
    failure = store.open();
    return !failure;
}

// A store that is already open is used as it is, whichever way it was opened; only a closed one is
// opened for reading.
bool opened_for_reading(Store& store, std::optional<Failure>& failure) {
    if (store.is_open()) return true;
    failure = store.open_for_reading();
    return !failure;
}

}  // namespace

// The group is stored as it comes, so it must already have the form group_name() gives: removing
// and listing normalise their argument and would not match another spelling.
RosterChange add_to_roster(Store& store, const std::vector<RosterStudent>& students) {
    RosterChange change;
    if (!opened(store, change.failure)) return change;
    QSqlDatabase db = store.database();
    if (!db.transaction()) {
        change.failure = store.last_failure(db.lastError());
        return change;
    }
    QSqlQuery query(db);
    // The table's key is group, surname_key and given_key, so "Ёлкина" and "елкина" with the same
    // given name in one group are one student: the second counts in `already`, and the first
    // spelling stays.
    query.prepare(QStringLiteral(
        "INSERT INTO roster (group_name, surname, given_name, login, surname_key, given_key)"
        " VALUES (?, ?, ?, ?, ?, ?) ON CONFLICT DO NOTHING"));
    for (const RosterStudent& student : students) {
        // The values follow the order of the column list. Each exec() starts the binding anew, so
        // one prepared statement serves every student.
        for (const std::string& value :
             {student.group, student.surname, student.given_name, student.login,
              surname_key(student.surname), surname_key(student.given_name)}) {
            query.addBindValue(bound_text(value));
        }
        if (!query.exec()) {
            change.failure = store.last_failure(query.lastError());
            db.rollback();
            // The rollback took back the rows counted so far, so the counts return to 0.
            return RosterChange{0, 0, change.failure};
        }
        (query.numRowsAffected() > 0 ? change.changed : change.already) += 1;
    }
    if (!db.commit()) {
        change.failure = store.last_failure(db.lastError());
        db.rollback();
        return RosterChange{0, 0, change.failure};
    }
    return change;
}

RosterChange remove_from_roster(Store& store, const std::string& group,
                                const std::string& surname) {
    RosterChange change;
    if (!opened(store, change.failure)) return change;
    QSqlQuery query(store.database());
    if (surname.empty()) {
        query.prepare(QStringLiteral("DELETE FROM roster WHERE group_name = ?"));
        query.addBindValue(bound_text(group_name(group)));
    } else {
        query.prepare(
            QStringLiteral("DELETE FROM roster WHERE group_name = ? AND surname_key = ?"));
        query.addBindValue(bound_text(group_name(group)));
        query.addBindValue(bound_text(surname_key(surname)));
    }
    if (!query.exec()) {
        change.failure = store.last_failure(query.lastError());
        return change;
    }
    // Removing a name that is not on the list is no failure: it gives 0.
    change.changed = query.numRowsAffected();
    return change;
}

RosterList list_roster(Store& store, const std::string& group) {
    RosterList list;
    if (!opened_for_reading(store, list.failure)) return list;
    // An older journal opened for reading has no roster table yet: its list is empty, not a
    // failure.
    if (store.schema_version() < kRosterSchemaVersion) return list;
    QSqlQuery query(store.database());
    QString sql = QStringLiteral("SELECT group_name, surname, given_name, login FROM roster");
    // The same test decides the placeholder here and the bound value below; the two must stay in
    // step.
    if (!group.empty()) sql += QStringLiteral(" WHERE group_name = ?");
    query.prepare(sql + QStringLiteral(" ORDER BY group_name, surname_key, given_key"));
    if (!group.empty()) query.addBindValue(bound_text(group_name(group)));
    if (!query.exec()) {
        list.failure = store.last_failure(query.lastError());
        return list;
    }
    while (query.next()) {
        list.students.push_back(
            {query.value(0).toString().toStdString(), query.value(1).toString().toStdString(),
             query.value(2).toString().toStdString(), query.value(3).toString().toStdString()});
    }
    return list;
}

}  // namespace journal
