/*
 * Asks Qt and the system afresh on each call for the facts that tell one run from another, and
 * returns them as strings.
 */
#include "run_identity.h"

#include <pwd.h>
#include <unistd.h>

#include <QDateTime>
#include <QSysInfo>
#include <QUuid>

namespace journal {

std::string new_run_id() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
}

std::string utc_now() {
    // The form is fixed in width and ends in Z, so such times compare as strings in time order.
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs).toStdString();
}

std::string host_name() {
    return QSysInfo::machineHostName().toStdString();
}

std::string login_name() {
    // The password database first: $USER can be anything the caller set.
    if (const passwd* entry = getpwuid(geteuid()); entry != nullptr && entry->pw_name != nullptr) {
        return entry->pw_name;
    }
    // Reached when the effective user has no entry; an unset USER gives an empty string.
    return qEnvironmentVariable("USER").toStdString();
}

}  // namespace journal
