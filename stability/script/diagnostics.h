// Every failure of the engine, at any stage, is raised through fail(), which
// gives it the language's number and message and the place in the text.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "script_context.h"

namespace buckra::script {

// The language's error numbers for the failures this engine can meet. Each
// has its message in kErrorMessages below; the two lists are the one table
// of the engine's errors.
enum class ErrorCode : int {
    InvalidProcedureCall = 5,
    Overflow = 6,
    OutOfMemory = 7,
    SubscriptOutOfRange = 9,
    DivisionByZero = 11,
    TypeMismatch = 13,
    OutOfStringSpace = 14,
    OutOfStackSpace = 28,
    InvalidUseOfNull = 94,
    InternalError = 51,
    WrongNumberOfArguments = 450,
    CompileOutOfMemory = 1001,
    SyntaxError = 1002,
    ExpectedCloseParen = 1006,
    ExpectedIdentifier = 1010,
    ExpectedEquals = 1011,
    ExpectedEndOfStatement = 1025,
    ExpectedIntegerConstant = 1026,
    IdentifierTooLong = 1030,
    InvalidNumber = 1031,
    InvalidCharacter = 1032,
    UnterminatedString = 1033,
    NameRedefined = 1041,
    IllegalAssignment = 5008,
};

struct ErrorMessage {
    ErrorCode code;
    std::string_view text;
};

inline constexpr std::array kErrorMessages = {
    ErrorMessage{ErrorCode::InvalidProcedureCall, "Invalid procedure call or argument"},
    ErrorMessage{ErrorCode::Overflow, "Overflow"},
    ErrorMessage{ErrorCode::OutOfMemory, "Out of memory"},
    ErrorMessage{ErrorCode::SubscriptOutOfRange, "Subscript out of range"},
    ErrorMessage{ErrorCode::DivisionByZero, "Division by zero"},
    ErrorMessage{ErrorCode::TypeMismatch, "Type mismatch"},
    ErrorMessage{ErrorCode::OutOfStringSpace, "Out of string space"},
    ErrorMessage{ErrorCode::OutOfStackSpace, "Out of stack space"},
    ErrorMessage{ErrorCode::InvalidUseOfNull, "Invalid use of Null"},
    ErrorMessage{ErrorCode::InternalError, "Internal error"},
    ErrorMessage{ErrorCode::WrongNumberOfArguments,
                 "Wrong number of arguments or invalid property assignment"},
    ErrorMessage{ErrorCode::CompileOutOfMemory, "Out of memory"},
    ErrorMessage{ErrorCode::SyntaxError, "Syntax error"},
    ErrorMessage{ErrorCode::ExpectedCloseParen, "Expected ')'"},
    ErrorMessage{ErrorCode::ExpectedIdentifier, "Expected identifier"},
    ErrorMessage{ErrorCode::ExpectedEquals, "Expected '='"},
    ErrorMessage{ErrorCode::ExpectedEndOfStatement, "Expected end of statement"},
    ErrorMessage{ErrorCode::ExpectedIntegerConstant, "Expected integer constant"},
    ErrorMessage{ErrorCode::IdentifierTooLong, "Identifier too long"},
    ErrorMessage{ErrorCode::InvalidNumber, "Invalid number"},
    ErrorMessage{ErrorCode::InvalidCharacter, "Invalid character"},
    ErrorMessage{ErrorCode::UnterminatedString, "Unterminated string constant"},
    ErrorMessage{ErrorCode::NameRedefined, "Name redefined"},
    ErrorMessage{ErrorCode::IllegalAssignment, "Illegal assignment"},
};

// Carries a ScriptError out of the stage that found it up to the context's
// entry points, which turn it into a returned value.
struct ScriptFailure {
    ScriptError error;
};

// The error as the caller sees it: the language's message, followed by
// ": 'near'" when a name or token explains it ("Type mismatch: 'foo'").
ScriptError make_error(ErrorCode code, std::size_t position, std::string_view near = {});

[[noreturn]] void fail(ErrorCode code, std::size_t position, std::string_view near = {});

}  // namespace buckra::script
