// Every failure of the engine, at any stage, is raised through fail(), which
// gives it the language's number and message and the place in the text.
#pragma once

#include <cstddef>
#include <string_view>

#include "script_context.h"

namespace buckra::script {

// The language's error numbers for the failures this engine can meet.
enum class ErrorCode : int {
    InvalidProcedureCall = 5,
    Overflow = 6,
    OutOfMemory = 7,
    SubscriptOutOfRange = 9,
    DivisionByZero = 11,
    TypeMismatch = 13,
    OutOfStringSpace = 14,
    OutOfStackSpace = 28,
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
