/*
 * Turns the tokens of one source text into statement records or a single expression, with a fresh
 * Parser for each call. Control goes from program to statement to expression, and binary and
 * operand call each other for the nested parts. Expression code is appended to the Code passed
 * down: operands are emitted first and the instruction that uses them last, which gives the
 * postfix order. The methods share the read position at_ and the nesting count depth_, and decide
 * by the current token alone. The first error leaves through fail, so a caller gets a whole result
 * or none.
 */
#include "parser.h"

#include <array>
#include <unordered_set>
#include <utility>

#include "diagnostics.h"
#include "lexer.h"
#include "sandbox_limits.h"

namespace buckra::script {
namespace {

// Binding strength of the binary operators, tighter first. All of them
// group from the left: 2^3^2 is (2^3)^2, 7-2-1 is (7-2)-1.
// Unary minus binds tighter than all of these, so -2^2 is (-2)^2;
// Not sits between the comparisons and And.
struct BinaryRow {
    TokenKind token;
    Keyword keyword;  // for TokenKind::Keyword rows
    BinaryOperator op;
    int precedence;
};

constexpr int kComparisonPrecedence = 7;
// Not takes comparisons and everything tighter into its operand: Not a = b is Not (a = b). And has
// 5, below 7, so Not a And b is (Not a) And b.
constexpr int kNotOperandPrecedence = kComparisonPrecedence;
constexpr int kLowestPrecedence = 1;

// Rows with equal precedence are read together from left to right. Keyword::Reserved only fills
// the field in punctuation rows, where binary_row does not compare it.
constexpr std::array kBinaryTable = {
    BinaryRow{TokenKind::Caret, Keyword::Reserved, BinaryOperator::Power, 13},
    BinaryRow{TokenKind::Star, Keyword::Reserved, BinaryOperator::Multiply, 12},
    BinaryRow{TokenKind::Slash, Keyword::Reserved, BinaryOperator::Divide, 12},
    BinaryRow{TokenKind::Backslash, Keyword::Reserved, BinaryOperator::IntegerDivide, 11},
    BinaryRow{TokenKind::Keyword, Keyword::Mod, BinaryOperator::Modulo, 10},
    BinaryRow{TokenKind::Plus, Keyword::Reserved, BinaryOperator::Add, 9},
    BinaryRow{TokenKind::Minus, Keyword::Reserved, BinaryOperator::Subtract, 9},
    BinaryRow{TokenKind::Ampersand, Keyword::Reserved, BinaryOperator::Concatenate, 8},
    BinaryRow{TokenKind::Equal, Keyword::Reserved, BinaryOperator::Equal, kComparisonPrecedence},
    BinaryRow{TokenKind::NotEqual, Keyword::Reserved, BinaryOperator::NotEqual,
              kComparisonPrecedence},
    BinaryRow{TokenKind::Less, Keyword::Reserved, BinaryOperator::Less, kComparisonPrecedence},
    BinaryRow{TokenKind::Greater, Keyword::Reserved, BinaryOperator::Greater,
              kComparisonPrecedence},
    BinaryRow{TokenKind::LessEqual, Keyword::Reserved, BinaryOperator::LessEqual,
              kComparisonPrecedence},
    BinaryRow{TokenKind::GreaterEqual, Keyword::Reserved, BinaryOperator::GreaterEqual,
              kComparisonPrecedence},
    BinaryRow{TokenKind::Keyword, Keyword::And, BinaryOperator::And, 5},
    BinaryRow{TokenKind::Keyword, Keyword::Or, BinaryOperator::Or, 4},
    BinaryRow{TokenKind::Keyword, Keyword::Xor, BinaryOperator::Xor, 3},
    BinaryRow{TokenKind::Keyword, Keyword::Eqv, BinaryOperator::Eqv, 2},
    BinaryRow{TokenKind::Keyword, Keyword::Imp, BinaryOperator::Imp, kLowestPrecedence},
};

// Gives null for a token that joins no operands, such as a comma, a closing parenthesis or the
// end; that null is what stops the loop in binary.
const BinaryRow* binary_row(const Token& token) {
    for (const BinaryRow& row : kBinaryTable) {
        if (row.token != token.kind) continue;
        if (row.token == TokenKind::Keyword && row.keyword != token.keyword) continue;
        return &row;
    }
    return nullptr;
}

// Folds ASCII letters only and leaves other bytes alone, so a key does not depend on the locale.
std::string fold_case(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

class Parser {
  public:
    explicit Parser(std::string_view source) : source_(source), tokens_(tokenize(source)) {}

    Program program() {
        Program statements;
        // Shared by every Dim of this source, so a repeated name is caught across statements too.
        // It starts empty on each parse and knows nothing of names declared by earlier ones.
        std::unordered_set<std::string> declared;
        for (;;) {
            while (peek().kind == TokenKind::Separator) advance();
            if (peek().kind == TokenKind::End) break;
            statements.push_back(statement(declared));
            // A statement stops at the first token it cannot use. Without this check "a = 1 b = 2"
            // would be read as two statements.
            if (peek().kind != TokenKind::Separator && peek().kind != TokenKind::End)
                error_here(ErrorCode::ExpectedEndOfStatement);
        }
        return statements;
    }

    Code lone_expression() {
        Code code;
        // Each instruction uses up at least one token, so the token count is an upper bound and
        // the vector does not have to grow while parsing.
        code.instructions.reserve(tokens_.size());
        expression(code);
        if (peek().kind != TokenKind::End) error_here(ErrorCode::ExpectedEndOfStatement);
        return code;
    }

  private:
    // Counts nesting so that no input can recurse past the bound.
    class DepthGuard {
      public:
        // Both binary and operand hold a guard, so a parenthesis or a Not costs two levels and a
        // sign one. A number alone reaches 2; inside 249 parentheses it reaches 500 and passes,
        // inside 250 it reaches 502 and fails.
        DepthGuard(Parser& parser) : parser_(parser) {
            if (++parser_.depth_ > kMaxNestingDepth)
                fail(ErrorCode::OutOfStackSpace, parser_.peek().position);
        }
        ~DepthGuard() { --parser_.depth_; }
        DepthGuard(const DepthGuard&) = delete;
        DepthGuard& operator=(const DepthGuard&) = delete;

      private:
        Parser& parser_;
    };

    const Token& peek() const { return tokens_[at_]; }
    // Stays on the last token instead of running off the end, so peek always has a token to read.
    // The returned reference remains valid because tokens_ does not change after construction.
    const Token& advance() {
        const Token& token = tokens_[at_];
        if (at_ + 1 < tokens_.size()) ++at_;
        return token;
    }
    bool is_keyword(Keyword keyword) const {
        return peek().kind == TokenKind::Keyword && peek().keyword == keyword;
    }

    // Reports the current token, so it must be called before the offending token is consumed; code
    // that has already advanced calls fail with the saved position.
    [[noreturn]] void error_here(ErrorCode code) {
        fail(code, peek().position, token_text(source_, peek()));
    }

    void expect(TokenKind kind, ErrorCode code) {
        if (peek().kind != kind) error_here(code);
        advance();
    }

    Statement statement(std::unordered_set<std::string>& declared) {
        if (is_keyword(Keyword::Dim)) return dim_statement(declared);
        if (peek().kind != TokenKind::Identifier) error_here(ErrorCode::SyntaxError);
        const Token& name = advance();
        Statement s;
        s.kind = Statement::Kind::Assign;
        s.position = name.position;
        s.key = fold_case(name.text);
        s.spelling = name.text;
        if (peek().kind == TokenKind::LeftParen) {
            // Set even for empty parentheses, so "a() = 1" stays distinct from "a = 1" although
            // both have no indices.
            s.indexed = true;
            advance();
            if (peek().kind != TokenKind::RightParen) {
                for (;;) {
                    // Each index gets a Code of its own, with its own constants, so it can be run
                    // separately from the others and from the value.
                    s.indices.emplace_back();
                    expression(s.indices.back());
                    if (peek().kind != TokenKind::Comma) break;
                    advance();
                }
            }
            expect(TokenKind::RightParen, ErrorCode::ExpectedCloseParen);
        }
        // Only this first "=" assigns. Any later one is read by expression as a comparison, so "a
        // = b = c" stores the result of b = c.
        expect(TokenKind::Equal, ErrorCode::ExpectedEquals);
        expression(s.value);
        return s;
    }

    Statement dim_statement(std::unordered_set<std::string>& declared) {
        Statement s;
        s.kind = Statement::Kind::Dim;
        s.position = advance().position;
        for (;;) {
            if (peek().kind != TokenKind::Identifier) error_here(ErrorCode::ExpectedIdentifier);
            const Token& name = advance();
            Declaration d;
            d.key = fold_case(name.text);
            d.spelling = name.text;
            d.position = name.position;
            // Compares the folded key, so "Dim a, A" fails as well.
            if (!declared.insert(d.key).second)
                fail(ErrorCode::NameRedefined, name.position, name.text);
            if (peek().kind == TokenKind::LeftParen) {
                advance();
                // Assigned only when parentheses were written: "a()" holds an empty list, while
                // plain "a" keeps nullopt.
                d.upper_bounds = bounds();
                expect(TokenKind::RightParen, ErrorCode::ExpectedCloseParen);
            }
            s.declarations.push_back(std::move(d));
            if (peek().kind != TokenKind::Comma) break;
            advance();
        }
        return s;
    }

    // Reads the upper bounds up to the closing parenthesis, which is left for the caller. Bounds
    // must be whole-number literals; a sign or a name is rejected because it is not a Number
    // token.
    std::vector<std::size_t> bounds() {
        std::vector<std::size_t> upper;
        if (peek().kind == TokenKind::RightParen) return upper;
        std::size_t elements = 1;
        for (;;) {
            const Token& bound = peek();
            bool integral =
                bound.kind == TokenKind::Number &&
                (bound.value.type() == ValueType::Integer || bound.value.type() == ValueType::Long);
            // -1 marks a token that is not an integer constant, so one test below covers both
            // cases.
            long long n = !integral                                  ? -1
                          : bound.value.type() == ValueType::Integer ? bound.value.as_integer()
                                                                     : bound.value.as_long();
            if (n < 0) error_here(ErrorCode::ExpectedIntegerConstant);
            advance();
            // Subscripts start at 0, so an upper bound of 3 means 4 elements.
            auto count = static_cast<std::size_t>(n) + 1;
            // Testing count first keeps both factors of the product at 100000 or less. Bounds (99,
            // 999) give 100 * 1000 = 100000 and pass; (99, 1000) give 100100 and fail. The size
            // test refuses the 61st dimension.
            if (count > kMaxArrayElements || elements * count > kMaxArrayElements ||
                upper.size() >= kMaxArrayDimensions)
                fail(ErrorCode::OutOfMemory, bound.position, token_text(source_, bound));
            elements *= count;
            upper.push_back(static_cast<std::size_t>(n));
            if (peek().kind != TokenKind::Comma) break;
            advance();
        }
        return upper;
    }

    void expression(Code& out) { binary(kLowestPrecedence, out); }

    // Precedence climbing: an operand, then every operator at least as
    // tight as min_precedence, each with a right side of tighter ones.
    // Returns how the whole of what it read was written: a literal only
    // when no operator joined it to anything.
    Literal binary(int min_precedence, Code& out) {
        DepthGuard guard(*this);
        Literal left = operand(out);
        while (const BinaryRow* row = binary_row(peek())) {
            if (row->precedence < min_precedence) break;
            std::size_t position = advance().position;
            // The + 1 makes the right side stop at an operator of equal strength, which this loop
            // then takes. For a - b * c - d the right side is read with minimum 10: it takes *
            // (12), stops at the second - (9), and the code becomes a b c * - d -. A long chain
            // therefore loops here rather than nesting deeper.
            Literal right = binary(row->precedence + 1, out);
            Instruction instruction;
            instruction.code = OpCode::Binary;
            instruction.binary = row->op;
            instruction.position = position;
            instruction.left_literal = left;
            instruction.right_literal = right;
            out.instructions.push_back(std::move(instruction));
            left = Literal::None;
        }
        return left;
    }

    // Call it after the operand has been emitted, since the operator acts on the value already on
    // the stack.
    void unary(UnaryOperator op, std::size_t position, Code& out) {
        Instruction instruction;
        instruction.code = OpCode::Unary;
        instruction.unary = op;
        instruction.position = position;
        out.instructions.push_back(std::move(instruction));
    }

    void constant(Value value, std::size_t position, Code& out) {
        Instruction instruction;
        instruction.code = OpCode::PushConstant;
        // The index is the size before the push, so it names the slot filled on the next line.
        instruction.constant = static_cast<std::uint32_t>(out.constants.size());
        out.constants.push_back(std::move(value));
        instruction.position = position;
        out.instructions.push_back(std::move(instruction));
    }

    // Reads one operand; a signed number literal is still a literal, a
    // parenthesised one is an expression.
    Literal operand(Code& out) {
        DepthGuard guard(*this);
        const Token& token = peek();
        switch (token.kind) {
            case TokenKind::Minus:
            case TokenKind::Plus: {
                advance();
                // Reads a single operand and no operator, which is why a sign binds tighter than
                // ^: -2^2 emits 2, Negate, 2, Power.
                Literal inner = operand(out);
                unary(token.kind == TokenKind::Minus ? UnaryOperator::Negate
                                                     : UnaryOperator::Identity,
                      token.position, out);
                // Signs may repeat, so --3 is still a number literal, but -"5" and -True count as
                // expressions.
                return inner == Literal::Number ? Literal::Number : Literal::None;
            }
            case TokenKind::Number:
                constant(token.value, token.position, out);
                advance();
                return Literal::Number;
            case TokenKind::String:
                constant(Value::from_string(token.text), token.position, out);
                advance();
                return Literal::Text;
            case TokenKind::LeftParen:
                advance();
                expression(out);
                expect(TokenKind::RightParen, ErrorCode::ExpectedCloseParen);
                return Literal::None;
            case TokenKind::Identifier:
                name(out);
                return Literal::None;
            case TokenKind::Keyword:
                if (token.keyword == Keyword::Not) {
                    advance();
                    binary(kNotOperandPrecedence, out);
                    unary(UnaryOperator::Not, token.position, out);
                    return Literal::None;
                }
                if (token.keyword == Keyword::True || token.keyword == Keyword::False) {
                    constant(Value::from_boolean(token.keyword == Keyword::True), token.position,
                             out);
                    advance();
                    return Literal::Boolean;
                }
                if (token.keyword == Keyword::Empty || token.keyword == Keyword::Null) {
                    constant(token.keyword == Keyword::Null ? Value::null() : Value(),
                             token.position, out);
                    advance();
                    return Literal::None;
                }
                break;
            default:
                break;
        }
        // Reached by any token that cannot start an operand, including the end of the text after
        // "a =" and operator keywords such as Mod.
        error_here(ErrorCode::SyntaxError);
    }

    // Emits a load for a name. Whether it is a variable, an array element or a function is not
    // decided here; only the presence of parentheses is recorded, so f gives LoadName and f()
    // gives LoadCall with no arguments.
    void name(Code& out) {
        const Token& token = advance();
        Instruction instruction;
        instruction.key = fold_case(token.text);
        instruction.spelling = token.text;
        instruction.position = token.position;
        instruction.code = OpCode::LoadName;
        if (peek().kind == TokenKind::LeftParen) {
            advance();
            instruction.code = OpCode::LoadCall;
            if (peek().kind != TokenKind::RightParen) {
                for (;;) {
                    expression(out);
                    // Counted as each argument is read, so the 61st fails at once, reported at the
                    // name.
                    if (++instruction.argument_count > kMaxArguments)
                        fail(ErrorCode::WrongNumberOfArguments, token.position, token.text);
                    if (peek().kind != TokenKind::Comma) break;
                    advance();
                }
            }
            expect(TokenKind::RightParen, ErrorCode::ExpectedCloseParen);
        }
        // Pushed after the arguments' code, so their values are on the stack when the call runs.
        out.instructions.push_back(std::move(instruction));
    }

    // A view, not a copy: the caller's text must outlive the parser, which reads it for error
    // messages.
    std::string_view source_;
    std::vector<Token> tokens_;
    std::size_t at_ = 0;
    int depth_ = 0;
};

}  // namespace

Program parse_program(std::string_view source) {
    return Parser(source).program();
}

Code parse_expression(std::string_view source) {
    return Parser(source).lone_expression();
}

}  // namespace buckra::script
