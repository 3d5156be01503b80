// First stage: the source text as a list of tokens. Comments, blanks and
// line continuations are dropped here; newlines and ":" stay as statement
// separators.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "script_context.h"

namespace buckra::script {

enum class TokenKind {
    Number,      // value holds the literal
    String,      // text holds the contents, "" already undoubled
    Identifier,  // text holds the spelling
    Keyword,     // keyword says which
    Plus,
    Minus,
    Star,
    Slash,
    Backslash,
    Caret,
    Ampersand,
    Equal,
    NotEqual,
    Less,
    Greater,
    LessEqual,
    GreaterEqual,
    LeftParen,
    RightParen,
    Comma,
    Separator,  // a newline or ":"
    End,
};

enum class Keyword {
    And,
    Or,
    Not,
    Xor,
    Eqv,
    Imp,
    Mod,
    Is,
    Dim,
    True,
    False,
    Empty,
    Null,
    // Words the language reserves for statements and values this engine
    // does not run; naming a variable after one is a syntax error.
    Reserved,
};

struct Token {
    TokenKind kind = TokenKind::End;
    std::size_t position = 0;
    std::size_t length = 0;
    std::string text;
    Value value;
    Keyword keyword = Keyword::Reserved;
};

// Fails with the language's error on an invalid character, an unterminated
// string, an over-long name or a literal too large to hold.
std::vector<Token> tokenize(std::string_view source);

// The token as written, for "near" in messages.
std::string_view token_text(std::string_view source, const Token& token);

}  // namespace buckra::script
