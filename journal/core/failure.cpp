/*
 * Turns a Failure into Russian text in two forms: a phrase chosen by the kind alone, and a line
 * that joins a shorter label with the database's detail. Both switches list the enumerators
 * without a default label, so a new FailureKind needs a case in each; until it has one it gets the
 * general wording.
 */
#include "failure.h"

namespace journal {

// The detail is not used, so the database's own text does not reach this phrase.
std::string student_reason(const Failure& failure) {
    switch (failure.kind) {
        case FailureKind::no_space:
            return "на диске нет места";
        case FailureKind::read_only:
            return "папка журнала закрыта для записи";
        case FailureKind::cannot_open:
            return "файл журнала не удаётся открыть";
        case FailureKind::unreachable:
            return "сервер журнала недоступен";
        case FailureKind::schema:
            return "журнал создан другой версией программы";
        case FailureKind::write_error:
            return "ошибка записи на диск";
        case FailureKind::refused:
            return "сервер журнала отклонил запись";
        case FailureKind::damaged:
            return "файл журнала повреждён";
        case FailureKind::not_journal:
            return "файл не является журналом";
        case FailureKind::other:
            break;
    }
    // Reached for `other`, so that a failure of no known kind still has a phrase.
    return "ошибка записи журнала";
}

std::string describe(const Failure& failure) {
    const char* kind = "ошибка";
    switch (failure.kind) {
        case FailureKind::no_space:
            kind = "нет места на диске";
            break;
        case FailureKind::read_only:
            kind = "запись запрещена";
            break;
        case FailureKind::cannot_open:
            kind = "не удаётся открыть";
            break;
        case FailureKind::unreachable:
            kind = "сервер недоступен";
            break;
        case FailureKind::schema:
            kind = "версия схемы";
            break;
        case FailureKind::write_error:
            kind = "ошибка записи";
            break;
        case FailureKind::refused:
            kind = "сервер отклонил запись";
            break;
        case FailureKind::damaged:
            kind = "файл повреждён";
            break;
        case FailureKind::not_journal:
            kind = "не журнал";
            break;
        case FailureKind::other:
            break;
    }
    // An empty detail leaves the label without a trailing colon; a detail "disk full" with
    // no_space gives "нет места на диске: disk full".
    return failure.detail.empty() ? std::string(kind) : std::string(kind) + ": " + failure.detail;
}

}  // namespace journal
