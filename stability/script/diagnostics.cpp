#include "diagnostics.h"

#include <string>

namespace buckra::script {
namespace {

std::string_view message_of(ErrorCode code) {
    switch (code) {
        case ErrorCode::InvalidProcedureCall:
            return "Invalid procedure call or argument";
        case ErrorCode::Overflow:
            return "Overflow";
        case ErrorCode::OutOfMemory:
            return "Out of memory";
        case ErrorCode::SubscriptOutOfRange:
            return "Subscript out of range";
        case ErrorCode::DivisionByZero:
            return "Division by zero";
        case ErrorCode::TypeMismatch:
            return "Type mismatch";
        case ErrorCode::OutOfStringSpace:
            return "Out of string space";
        case ErrorCode::OutOfStackSpace:
            return "Out of stack space";
        case ErrorCode::InternalError:
            return "Internal error";
        case ErrorCode::WrongNumberOfArguments:
            return "Wrong number of arguments or invalid property assignment";
        case ErrorCode::CompileOutOfMemory:
            return "Out of memory";
        case ErrorCode::SyntaxError:
            return "Syntax error";
        case ErrorCode::ExpectedCloseParen:
            return "Expected ')'";
        case ErrorCode::ExpectedIdentifier:
            return "Expected identifier";
        case ErrorCode::ExpectedEquals:
            return "Expected '='";
        case ErrorCode::ExpectedEndOfStatement:
            return "Expected end of statement";
        case ErrorCode::ExpectedIntegerConstant:
            return "Expected integer constant";
        case ErrorCode::IdentifierTooLong:
            return "Identifier too long";
        case ErrorCode::InvalidNumber:
            return "Invalid number";
        case ErrorCode::InvalidCharacter:
            return "Invalid character";
        case ErrorCode::UnterminatedString:
            return "Unterminated string constant";
        case ErrorCode::NameRedefined:
            return "Name redefined";
        case ErrorCode::IllegalAssignment:
            return "Illegal assignment";
    }
    return "Internal error";
}

// Long tokens are cut so that a message stays readable.
constexpr std::size_t kNearLimit = 40;

}  // namespace

ScriptError make_error(ErrorCode code, std::size_t position, std::string_view near) {
    std::string message(message_of(code));
    if (!near.empty()) {
        message += ": '";
        message += near.substr(0, kNearLimit);
        if (near.size() > kNearLimit) message += "...";
        message += "'";
    }
    return ScriptError{static_cast<int>(code), std::move(message), position};
}

void fail(ErrorCode code, std::size_t position, std::string_view near) {
    throw ScriptFailure{make_error(code, position, near)};
}

}  // namespace buckra::script
