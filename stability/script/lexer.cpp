/*
 * Splits source text into tokens in one pass from left to right. Lexer::run chooses a reader by
 * the character at at_; the reader moves at_ past its token before calling push, which takes the
 * length from at_, and then fills in the value, text or keyword of tokens_.back(). Words are
 * looked up in two keyword tables, and whatever no other reader claims goes to the symbol table,
 * where an unknown character fails. A finished list ends with an End token.
 */
#include "lexer.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#include "conversions.h"
#include "diagnostics.h"
#include "sandbox_limits.h"

namespace buckra::script {
namespace {

// ASCII only and independent of the locale. A byte of an accented letter is no letter here, so
// outside strings and comments it ends in read_symbol as an invalid character.
bool is_letter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool is_digit(char c) {
    return c >= '0' && c <= '9';
}
bool is_blank(char c) {
    return c == ' ' || c == '\t' || c == '\f' || c == '\v';
}
bool is_hex_digit(char c) {
    return is_digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
bool is_octal_digit(char c) {
    return c >= '0' && c <= '7';
}

std::string lowercase(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

struct KeywordSpelling {
    std::string_view spelling;
    Keyword keyword;
};

// Spellings must be in lower case: read_word compares them with the lowercased word, so a capital
// here would never match.
constexpr std::array kKeywords = {
    KeywordSpelling{"and", Keyword::And},     KeywordSpelling{"or", Keyword::Or},
    KeywordSpelling{"not", Keyword::Not},     KeywordSpelling{"xor", Keyword::Xor},
    KeywordSpelling{"eqv", Keyword::Eqv},     KeywordSpelling{"imp", Keyword::Imp},
    KeywordSpelling{"mod", Keyword::Mod},     KeywordSpelling{"is", Keyword::Is},
    KeywordSpelling{"dim", Keyword::Dim},     KeywordSpelling{"true", Keyword::True},
    KeywordSpelling{"false", Keyword::False}, KeywordSpelling{"empty", Keyword::Empty},
    KeywordSpelling{"null", Keyword::Null},
};

// The size is written out, so a new word needs a larger number. "rem" is listed for the places
// where it does not start a comment.
constexpr std::array<std::string_view, 48> kReservedWords = {
    "byref",    "byval",    "call",      "case",    "class", "const",  "default",  "do",
    "each",     "else",     "elseif",    "end",     "erase", "error",  "exit",     "explicit",
    "for",      "function", "get",       "goto",    "if",    "in",     "let",      "loop",
    "me",       "new",      "next",      "nothing", "on",    "option", "preserve", "private",
    "property", "public",   "randomize", "redim",   "rem",   "resume", "select",   "set",
    "step",     "stop",     "sub",       "then",    "to",    "until",  "wend",     "while",
};

class Lexer {
  public:
    explicit Lexer(std::string_view source) : source_(source) {
        tokens_.reserve(source.size() / 2 + 2);  // typical density of formulas
    }

    std::vector<Token> run() {
        while (at_ < source_.size()) {
            char c = source_[at_];
            if (is_blank(c)) {
                ++at_;
            } else if (c == '\'') {
                skip_to_line_end();
            } else if (c == '\r' || c == '\n') {
                std::size_t start = at_;
                at_ += (c == '\r' && peek(1) == '\n') ? 2 : 1;
                push(TokenKind::Separator, start);
            } else if (c == ':') {
                // The argument is evaluated before the call, so push sees at_ already past the
                // colon and records a length of 1.
                push(TokenKind::Separator, at_++);
            } else if (c == '_' && continues_line()) {
                // skipped by continues_line()
            } else if (is_digit(c) || (c == '.' && is_digit(peek(1)))) {
                read_number();
            } else if (c == '&' && radix_follows()) {
                read_radix_literal();
            } else if (c == '"') {
                read_string();
            } else if (is_letter(c)) {
                read_word();
            } else {
                read_symbol();
            }
        }
        push(TokenKind::End, source_.size());
        // The move spares a copy of the member but empties the Lexer, so run() serves for one
        // call.
        return std::move(tokens_);
    }

  private:
    char peek(std::size_t ahead) const {
        // The '\0' past the end belongs to no character class, so the reading loops stop there
        // without a bounds check of their own.
        return at_ + ahead < source_.size() ? source_[at_ + ahead] : '\0';
    }

    void push(TokenKind kind, std::size_t start) {
        Token token;
        token.kind = kind;
        token.position = start;
        token.length = at_ - start;
        tokens_.push_back(std::move(token));
    }

    void skip_to_line_end() {
        while (at_ < source_.size() && source_[at_] != '\n' && source_[at_] != '\r') ++at_;
    }

    // " _" at the end of a line joins it with the next one.
    bool continues_line() {
        std::size_t i = at_ + 1;
        while (i < source_.size() && is_blank(source_[i])) ++i;
        // The underscore needs a blank before it or the start of the text. In "1_" at a line's end
        // it joins nothing, falls through to read_symbol and fails as an invalid character.
        bool blank_before = at_ == 0 || is_blank(source_[at_ - 1]);
        if (!blank_before || i >= source_.size() || (source_[i] != '\r' && source_[i] != '\n'))
            return false;
        // Moving past the newline here keeps run() from making a Separator of it, so the statement
        // goes on.
        at_ =
            i + ((source_[i] == '\r' && i + 1 < source_.size() && source_[i + 1] == '\n') ? 2 : 1);
        return true;
    }

    void read_number() {
        std::size_t start = at_;
        while (is_digit(peek(0))) ++at_;
        if (peek(0) == '.') {
            ++at_;
            while (is_digit(peek(0))) ++at_;
        }
        // An "e" belongs to the number only if a digit follows, directly or after a sign. "1e-5"
        // is read whole, while "1e+" gives the number 1 and leaves "e" to start a word. The step
        // of 2 passes the "e" and the sign or first digit.
        if ((peek(0) == 'e' || peek(0) == 'E') &&
            (is_digit(peek(1)) || ((peek(1) == '+' || peek(1) == '-') && is_digit(peek(2))))) {
            at_ += 2;
            while (is_digit(peek(0))) ++at_;
        }
        finish_number(start);
    }

    // Decides between a literal and the & operator. The literal wins even without blanks: in a&hb
    // the & starts &hb, whereas in a&b it joins.
    bool radix_follows() const {
        char radix = peek(1);
        if (radix == 'h' || radix == 'H') return is_hex_digit(peek(2));
        if (radix == 'o' || radix == 'O') return is_octal_digit(peek(2));
        return false;
    }

    // &HFF, &O17, and with the Long suffix &HFFFF& (65535 where &HFFFF is -1).
    // More than 32 bits do not make a literal at all.
    void read_radix_literal() {
        std::size_t start = at_;
        // The loop below takes hex digits after &O as well, so &O18 reaches read_number_text whole
        // instead of splitting into &O1 and 8.
        at_ += 2;
        while (is_hex_digit(peek(0))) ++at_;
        std::string_view spelling = source_.substr(start, at_ - start);
        NumberText text = read_number_text(spelling, true);
        if (text.reading == NumberReading::TooLarge) fail(ErrorCode::SyntaxError, start, spelling);
        if (text.reading != NumberReading::Number) fail(ErrorCode::InvalidNumber, start, spelling);
        // The suffix is consumed after spelling was taken, so read_number_text never sees it, but
        // before push, so the token's length includes it. A value that is not an Integer stays as
        // it is.
        if (peek(0) == '&') {
            ++at_;
            if (text.value.type() == ValueType::Integer)
                text.value = Value::from_long(static_cast<std::uint16_t>(text.value.as_integer()));
        }
        push(TokenKind::Number, start);
        tokens_.back().value = std::move(text.value);
    }

    // A decimal literal beyond the Double range is no valid number.
    void finish_number(std::size_t start) {
        std::string_view spelling = source_.substr(start, at_ - start);
        NumberText text = read_number_text(spelling, true);
        if (text.reading != NumberReading::Number) fail(ErrorCode::InvalidNumber, start, spelling);
        push(TokenKind::Number, start);
        tokens_.back().value = std::move(text.value);
    }

    void read_string() {
        std::size_t start = at_++;
        std::string contents;
        for (;;) {
            if (at_ >= source_.size() || source_[at_] == '\n' || source_[at_] == '\r')
                fail(ErrorCode::UnterminatedString, start);
            // A doubled quote stands for one: the first is skipped and the second appended. In
            // """" the first quote opens, the middle two add a single quote and the last closes.
            if (source_[at_] == '"') {
                if (peek(1) != '"') break;
                ++at_;
            }
            contents += source_[at_++];
        }
        // Passing the closing quote first makes the token's length cover both quotes, while its
        // text holds the contents alone.
        ++at_;
        push(TokenKind::String, start);
        tokens_.back().text = std::move(contents);
    }

    void read_word() {
        std::size_t start = at_;
        while (is_letter(peek(0)) || is_digit(peek(0)) || peek(0) == '_') ++at_;
        std::string_view spelling = source_.substr(start, at_ - start);
        if (spelling.size() > kMaxIdentifierLength)
            fail(ErrorCode::IdentifierTooLong, start, spelling);
        std::string lower = lowercase(spelling);
        // Rem starts a comment only where a statement can start, as in x = 1 : Rem note. Elsewhere
        // it becomes a Reserved keyword. The comment leaves no token, and the newline after it
        // still separates.
        if (lower == "rem" && at_statement_start()) {
            skip_to_line_end();
            return;
        }
        auto keyword = std::find_if(kKeywords.begin(), kKeywords.end(),
                                    [&](const KeywordSpelling& k) { return k.spelling == lower; });
        if (keyword != kKeywords.end()) {
            push(TokenKind::Keyword, start);
            tokens_.back().keyword = keyword->keyword;
        } else if (std::find(kReservedWords.begin(), kReservedWords.end(), lower) !=
                   kReservedWords.end()) {
            push(TokenKind::Keyword, start);
            tokens_.back().keyword = Keyword::Reserved;
        } else {
            push(TokenKind::Identifier, start);
        }
        tokens_.back().text = std::string(spelling);
    }

    bool at_statement_start() const {
        return tokens_.empty() || tokens_.back().kind == TokenKind::Separator;
    }

    // Symbols of one character, and those that a second character extends.
    struct SymbolSpelling {
        std::string_view spelling;
        TokenKind kind;
    };
    static constexpr std::array<SymbolSpelling, 18> kSymbols = {{
        // "=>" and "=<" are spellings of ">=" and "<=".
        {"<>", TokenKind::NotEqual},
        {"<=", TokenKind::LessEqual},
        {">=", TokenKind::GreaterEqual},
        {"=>", TokenKind::GreaterEqual},
        {"=<", TokenKind::LessEqual},
        {"+", TokenKind::Plus},
        {"-", TokenKind::Minus},
        {"*", TokenKind::Star},
        {"/", TokenKind::Slash},
        {"\\", TokenKind::Backslash},
        {"^", TokenKind::Caret},
        {"&", TokenKind::Ampersand},
        {"=", TokenKind::Equal},
        {"(", TokenKind::LeftParen},
        {")", TokenKind::RightParen},
        {",", TokenKind::Comma},
        {"<", TokenKind::Less},
        {">", TokenKind::Greater},
    }};

    void read_symbol() {
        const std::size_t start = at_;
        const std::string_view rest = source_.substr(start);
        // The two-character spellings come first, so the longest match wins.
        for (const SymbolSpelling& symbol : kSymbols) {
            if (rest.starts_with(symbol.spelling)) {
                at_ += symbol.spelling.size();
                push(symbol.kind, start);
                return;
            }
        }
        // Name the whole character, also when it takes several bytes.
        const auto lead = static_cast<unsigned char>(source_[start]);
        // The lead byte of a UTF-8 sequence tells its length: 0xC3, which begins "é", gives 2.
        // substr cuts the length if the text ends sooner.
        std::size_t length = 1;
        if (lead >= 0xC0) length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        fail(ErrorCode::InvalidCharacter, start, source_.substr(start, length));
    }

    std::string_view source_;
    std::size_t at_ = 0;
    std::vector<Token> tokens_;
};

}  // namespace

std::vector<Token> tokenize(std::string_view source) {
    // Checked before the Lexer exists, so its reserve is bounded too. A text of exactly the
    // maximum length passes.
    if (source.size() > kMaxSourceLength) fail(ErrorCode::CompileOutOfMemory, kMaxSourceLength);
    return Lexer(source).run();
}

// The source must be the text the token was made from, and must outlive the result, which may
// point into it. Newlines and the end are named in words, as they have no visible spelling to
// quote.
std::string_view token_text(std::string_view source, const Token& token) {
    if (token.kind == TokenKind::End) return "end of text";
    if (token.kind == TokenKind::Separator)
        return source.substr(token.position, 1) == ":" ? ":" : "end of line";
    return source.substr(token.position, token.length);
}

}  // namespace buckra::script
