#include "failure.h"

namespace journal {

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
        case FailureKind::other:
            break;
    }
    return "ошибка записи журнала";
}

std::string describe(const Failure& failure) {
    const char* kind = "error";
    switch (failure.kind) {
        case FailureKind::no_space:
            kind = "no space left";
            break;
        case FailureKind::read_only:
            kind = "read-only";
            break;
        case FailureKind::cannot_open:
            kind = "cannot open";
            break;
        case FailureKind::unreachable:
            kind = "server unreachable";
            break;
        case FailureKind::schema:
            kind = "schema";
            break;
        case FailureKind::write_error:
            kind = "write error";
            break;
        case FailureKind::refused:
            kind = "refused by the server";
            break;
        case FailureKind::other:
            break;
    }
    return failure.detail.empty() ? std::string(kind) : std::string(kind) + ": " + failure.detail;
}

}  // namespace journal
