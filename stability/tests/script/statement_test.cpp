// Statements in one context: declarations, assignments, what a failing
// piece of code leaves behind, and where an error is reported.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "script_context.h"

namespace {

using buckra::script::ScriptContext;

// Folds both outcomes into one text, such as "98.4" or "error 13", so that a single comparison
// checks either a value or a failure.
std::string value_text(ScriptContext& context, std::string_view expression) {
    buckra::script::Evaluation result = context.evaluate(expression);
    if (!result.ok()) return "error " + std::to_string(result.error->number);
    return buckra::script::to_cstr(result.value);
}

struct StatementCase {
    std::string_view code;
    int error;                  // 0: the code runs
    // When empty, nothing is evaluated afterwards.
    std::string_view check;     // an expression evaluated afterwards
    std::string_view expected;  // its CStr text
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// StatementCase; without it a failing row would be printed as raw bytes.
void PrintTo(const StatementCase& c, std::ostream* os) {
    *os << "code \"" << c.code << "\"";
}

// The rows rely on the arrays the test declares first, each with elements 0 and 1 and nothing
// assigned. So k(0)/n(1) is 0/0 and gives error 6, while 1/0 gives 11, and b(2) is out of range
// with 9. A row that fails in parsing leaves its variables unassigned, even those set ahead of the
// mistake.
constexpr StatementCase kStatements[] = {
    // The formula check of the exercise: a new variable without declaration.
    {"b(0)=8.2\nqwe=2*b(0)", 0, "qwe", "16.4"},
    {"b(0)=1:B(1)=2", 0, "b(0)+b(1)", "3"},
    {"Qwe=1\nqWE=qwe+1", 0, "QWE", "2"},
    // The whole text is parsed before any of it runs.
    {"x=1 : y=", 1002, "x", ""},
    // A run-time error stops the rest; what ran before stays.
    {"x=1 : y=1/0 : w=3", 11, "x & \"|\" & w", "1|"},
    {"qwe=2*k(0)/n(1)", 6, "qwe", ""},
    // Comments, continuation lines and Windows line ends.
    {"x = 1 ' the height", 0, "x", "1"},
    {"Rem nothing here\nx = 2", 0, "x", "2"},
    {"x = 1 _\n  + 2", 0, "x", "3"},
    {"a1=1\r\nb1=2\r\n", 0, "a1+b1", "3"},
    {"", 0, "k(0)", ""},
    {"::\n\n", 0, "k(0)", ""},
    // Declarations.
    {"Dim p, q(2)\nq(2)=p+1", 0, "q(2)", "1"},
    {"Dim a, A", 1041, "a", ""},
    {"Dim a(1.5)", 1026, "a", ""},
    {"Dim a(-1)", 1026, "a", ""},
    {"Dim a(x)", 1026, "a", ""},
    {"Dim", 1010, "", ""},
    {"Dim a(100000)", 7, "a", ""},
    {"Dim a(1000, 1000)", 7, "a", ""},
    // Assignments the language refuses.
    {"sin = 1", 5008, "sin(0)", "0"},
    {"b = 1", 13, "b(0)", ""},
    {"b(2) = 1", 9, "b(1)", ""},
    {"x(0) = 1", 13, "x", ""},
    {"1 = x", 1002, "x", ""},
    {"x 5", 1011, "x", ""},
    {"x = 1 y = 2", 1025, "x", ""},
    {"True = 1", 1002, "True", "True"},
    // Statements of the full language that this engine does not run.
    {"Option Explicit", 1002, "", ""},
    {"If x Then y = 1", 1002, "y", ""},
    {"Set x = Nothing", 1002, "x", ""},
};

class StatementTable : public ::testing::TestWithParam<StatementCase> {};

// Each row gets its own context, so no row can see what another one assigned, and rows can be
// added or reordered freely.
TEST_P(StatementTable, RunsOrFailsAsTheLanguageDoes) {
    const StatementCase& c = GetParam();
    ScriptContext context;
    // Some names are declared in capitals and used in small letters by the rows, which works only
    // because names ignore case.
    ASSERT_FALSE(
        context.add_code("DIM k(1), B(1), D(1), F(1), J1(1), Z(1), J2(1), T(1), H(1), n(1)"));
    auto error = context.execute_statement(c.code);
    if (c.error == 0) {
        EXPECT_FALSE(error) << error->number << " " << error->message;
    } else {
        // Stops the test here when there is no error, since the next line reads through the
        // optional.
        ASSERT_TRUE(error);
        EXPECT_EQ(error->number, c.error) << error->message;
    }
    // Evaluated after failures too: for "x=1 : y=1/0 : w=3" the text "1|" shows that x was kept
    // and w was never reached.
    if (!c.check.empty()) {
        EXPECT_EQ(value_text(context, c.check), c.expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Language, StatementTable, ::testing::ValuesIn(kStatements));

TEST(ScriptContext, KeepsVariablesAcrossCallsUntilReset) {
    ScriptContext context;
    ASSERT_FALSE(context.add_code("DIM b(1), h(1)"));
    ASSERT_FALSE(context.add_code("b(0)=8.2"));
    ASSERT_FALSE(context.add_code("h( 0)=12"));
    ASSERT_FALSE(context.execute_statement("qwe=b(0)*h(0)"));
    // 8.2 * 12, from values set in three separate calls; the blank in "h( 0)" makes no difference.
    EXPECT_EQ(value_text(context, "qwe"), "98.4");

    // The declarations go as well as the values, so b(0) afterwards is a type mismatch rather than
    // an unassigned element.
    context.reset();
    EXPECT_EQ(value_text(context, "qwe"), "");
    EXPECT_EQ(value_text(context, "b(0)"), "error 13");  // no longer an array
}

// Declaring a name twice in one piece of code is error 1041, as the table shows, but a later piece
// may do it. Reading b(3) without an error proves the new size, and b(1) no longer holding 5
// proves that old elements are not carried over.
TEST(ScriptContext, DeclaringAgainInLaterCodeStartsTheArrayAfresh) {
    ScriptContext context;
    ASSERT_FALSE(context.add_code("DIM b(1)"));
    ASSERT_FALSE(context.add_code("b(1)=5"));
    ASSERT_FALSE(context.add_code("DIM b(3)"));
    EXPECT_EQ(value_text(context, "b(3)"), "");
    EXPECT_EQ(value_text(context, "b(1)"), "");
}

// Values are compared instead of their texts, because the text of a number does not tell its type.
// 7 fits the 16-bit Integer, while 70000 exceeds 32767 and becomes a Long. A name never assigned
// reads as Empty, not as an error.
TEST(ScriptContext, ValuesKeepTheirTypes) {
    ScriptContext context;
    ASSERT_FALSE(context.add_code("i = 7 : l = 70000 : d = 0.5 : s = \"x\" : t = True"));
    EXPECT_EQ(context.evaluate("i").value, buckra::script::Value::from_integer(7));
    EXPECT_EQ(context.evaluate("l").value, buckra::script::Value::from_long(70000));
    EXPECT_EQ(context.evaluate("d").value, buckra::script::Value::from_double(0.5));
    EXPECT_EQ(context.evaluate("s").value, buckra::script::Value::from_string("x"));
    EXPECT_EQ(context.evaluate("t").value, buckra::script::Value::from_boolean(true));
    EXPECT_TRUE(context.evaluate("nothing_yet").value.is_empty());
}

TEST(ScriptContext, ReportsWhereTheErrorIs) {
    struct Where {
        std::string_view expression;
        std::size_t position;
        std::string_view message;
    };
    // Positions count characters from 0. A name or operator is reported where it starts, so foo is
    // at 4 and the division sign at 2; a text that breaks off is reported one past its last
    // character, here 8.
    constexpr Where kWhere[] = {
        {"1 + foo(2)", 4, "Type mismatch: 'foo'"},
        {"2 * (3 +", 8, "Syntax error: 'end of text'"},
        {"1 / b(0)", 2, "Division by zero"},
        {"Sqr(1, 2)", 0, "Wrong number of arguments or invalid property assignment: 'Sqr'"},
        {"1 ? 2", 2, "Invalid character: '?'"},
    };
    ScriptContext context;
    // With b declared, b(0) is Empty and counts as 0, so the third case is a division by zero and
    // not a type mismatch.
    ASSERT_FALSE(context.add_code("DIM b(1)"));
    for (const Where& w : kWhere) {
        buckra::script::Evaluation result = context.evaluate(w.expression);
        ASSERT_FALSE(result.ok()) << w.expression;
        EXPECT_EQ(result.error->position, w.position) << w.expression;
        EXPECT_EQ(result.error->message, w.message) << w.expression;
        // A failed evaluation carries no partial result.
        EXPECT_TRUE(result.value.is_empty());
    }
}

// The variables move to the second context, and the first must remain usable for new code instead
// of being left without a state.
TEST(ScriptContext, StillWorksAfterBeingMovedFrom) {
    ScriptContext first;
    ASSERT_FALSE(first.add_code("x = 1"));
    ScriptContext second = std::move(first);
    EXPECT_EQ(value_text(second, "x"), "1");
    EXPECT_FALSE(first.add_code("y = 2"));  // NOLINT(bugprone-use-after-move): a fresh context
    EXPECT_EQ(value_text(first, "y"), "2");
}

// An expected nullopt means that the value has no reading as a number, which differs from reading
// as 0.
struct DoubleCase {
    buckra::script::Value value;
    std::optional<double> expected;
};

TEST(Value, ToDoubleReadsNumbersAndNumericText) {
    // True is -1 and &HFF is hexadecimal, as in the script language, and blanks around a number
    // are ignored. The spellings inf, nan and 0x10, which the C library's strtod accepts, must be
    // refused.
    const DoubleCase cases[] = {
        {buckra::script::Value(), 0.0},
        {buckra::script::Value::from_boolean(true), -1.0},
        {buckra::script::Value::from_integer(-3), -3.0},
        {buckra::script::Value::from_long(70000), 70000.0},
        {buckra::script::Value::from_double(2.5), 2.5},
        {buckra::script::Value::from_string(" 12.5 "), 12.5},
        {buckra::script::Value::from_string("-1e3"), -1000.0},
        {buckra::script::Value::from_string("&HFF"), 255.0},
        {buckra::script::Value::from_string(""), std::nullopt},
        {buckra::script::Value::from_string("1.2.3"), std::nullopt},
        {buckra::script::Value::from_string("inf"), std::nullopt},
        {buckra::script::Value::from_string("nan"), std::nullopt},
        {buckra::script::Value::from_string("0x10"), std::nullopt},
    };
    for (const DoubleCase& c : cases)
        EXPECT_EQ(buckra::script::to_double(c.value), c.expected)
            << buckra::script::to_cstr(c.value);
}

}  // namespace
