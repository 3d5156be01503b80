// One table: after the exercise's declaration and a setup, an expression
// must give a CStr text (and, where the rule is about types, a TypeName), or
// fail with the language's error number.
#include <gtest/gtest.h>

#include <ostream>
#include <string_view>

#include "script_context.h"

namespace {

constexpr std::string_view kDeclaration =
    "DIM k(1), B(1), D(1), F(1), J1(1), Z(1), J2(1), T(1), H(1), n(1)";

struct Case {
    std::string_view setup;
    std::string_view expression;
    std::string_view text;       // CStr of the value, when no error is expected
    int error = 0;               // the language's error number, 0 for none
    std::string_view type = {};  // TypeName, checked when given
};

constexpr Case kCases[] = {
    // Precedence: * before +, parentheses first.
    {"", "2+3*4", "14"},
    {"", "(2+3)*4", "20"},
    // Unary minus binds tighter than ^ in this language: (-2)^2.
    {"", "-2^2", "4"},
    {"", "-3^2", "9"},
    {"", "0-3^2", "-9"},
    {"", "2^-2", "0.25"},
    {"", "-2*3^2", "-18"},
    {"", "- - 3", "3"},
    {"", "2*-3", "-6"},
    // ^ and every other binary operator group from the left.
    {"", "2^3^2", "64"},
    {"", "3^3^3", "19683"},
    {"", "10-4-3", "3"},
    {"", "100/10/5", "2"},
    // * / before \ before Mod before + -.
    {"", "7\\2*2", "1"},
    {"", "10 Mod 4*2", "2"},
    {"", "10\\3 Mod 2", "1"},
    {"", "10 Mod 3+1", "2"},
    // Arithmetic before &, & before comparisons, comparisons before Not.
    {"", "1+2 & 3", "33"},
    {"", "1 & 2+3", "15"},
    {"", "1<2 = True", "True"},
    // "=>" and "=<" are other spellings of ">=" and "<=".
    {"", "3 => 2", "True"},
    {"", "2 =< 2", "True"},
    {"", "1 =< 0", "False"},
    {"", "2 => 3", "False"},
    {"", "Not 1=2", "True"},
    {"", "Not 0 And 0", "0"},
    {"", "1 Or 2 And 0", "1"},
    {"", "True Xor True Or True", "False"},

    // Integer division and Mod: operands rounded half to even, truncating
    // quotient, remainder with the dividend's sign.
    {"", "7\\2", "3", 0, "Integer"},
    {"", "-7\\2", "-3"},
    {"", "7 Mod -3", "1"},
    {"", "-7 Mod 3", "-1"},
    {"", "2.5\\1", "2", 0, "Long"},
    {"", "3.5\\1", "4"},
    {"", "5.5 Mod 2", "0"},
    {"", "100000\\3", "33333", 0, "Long"},
    {"", "-32768\\-1", "32768", 0, "Long"},
    {"", "3E10\\2", "", 6},
    {"", "7\\0", "", 11},
    {"", "7 Mod 0", "", 11},
    {"", "7\\0.4", "", 11},

    // Typed results: Integer widens to Long, Long to Double.
    {"", "32767", "32767", 0, "Integer"},
    {"", "32768", "32768", 0, "Long"},
    {"", "-32768", "-32768", 0, "Long"},
    {"", "2147483648", "2147483648", 0, "Double"},
    {"", "32767+1", "32768", 0, "Long"},
    {"", "200*200", "40000", 0, "Long"},
    {"", "2147483647+1", "2147483648", 0, "Double"},
    {"", "2*3", "6", 0, "Integer"},
    {"", "6/3", "2", 0, "Double"},
    {"", "2^2", "4", 0, "Double"},
    {"", "&HFF", "255", 0, "Integer"},
    {"", "&HFFFF", "-1", 0, "Integer"},
    {"", "&H8000", "-32768", 0, "Integer"},
    {"", "&H10000", "65536", 0, "Long"},
    {"", "&hFFFFFFFF", "-1", 0, "Long"},
    {"", "&O17", "15"},
    // The Long suffix keeps the bits unsigned up to 32 of them.
    {"", "&H8000&", "32768", 0, "Long"},
    {"", "&hffff&", "65535", 0, "Long"},
    {"", "&hffffffff&", "-1", 0, "Long"},
    {"", "16 = &h10&", "True"},
    {"", "&H10& + 1", "17", 0, "Long"},
    // Literals beyond what a number can hold do not parse.
    {"", "&H100000000", "", 1002},
    {"", "&H100000000&", "", 1002},
    {"", "1e309", "", 1031},
    {"", "1.8e308", "", 1031},
    {"", "1E400", "", 1031},
    {"", "1E-400", "0"},
    {"", "1E308*10", "", 6},
    {"", "2^1024", "", 6},
    {"", "0/0", "", 6},
    {"", "1/0", "", 11},
    {"", "(-8)^(1/3)", "", 5},
    {"", "0^-1", "", 5},

    // Empty: a name or element never assigned; 0 in arithmetic, "" in text.
    {"", "zz", "", 0, "Empty"},
    {"", "k(0)", "", 0, "Empty"},
    {"", "zz+1", "1", 0, "Integer"},
    {"", "k(1)*5", "0"},
    {"", "zz & \"x\"", "x"},
    {"", "zz = 0", "True"},
    {"", "zz = \"\"", "True"},
    {"", "1/zz", "", 11},
    {"", "-zz", "0", 0, "Integer"},

    // Arrays: the declared bounds, names in any case, rounded subscripts.
    {"b(0)=8.2", "B(0)*2", "16.4"},
    {"h( 0)=12", "H(0)", "12"},
    {"f( 0)= 0", "f(0)", "0"},
    {"b(1)=3", "b(\"1\")", "3"},
    {"b(0)=3", "b(0.5)", "3"},
    {"b(1)=3", "b(1.5)", "", 9},
    {"", "b(2)", "", 9},
    {"", "b(-1)", "", 9},
    {"", "b(0,0)", "", 9},
    {"", "b(\"x\")", "", 13},
    {"", "b", "", 13},
    {"Dim m(2,3): m(2,3)=7", "m(2,3)+m(0,0)", "7"},
    {"Dim m(2,3)", "m(3,2)", "", 9},
    {"Dim a()", "a(0)", "", 9},
    {"x=5", "x(0)", "", 13},
    {"", "qwe(0)", "", 13},

    // Built-in functions, names in any case.
    {"", "Abs(-3.5)", "3.5"},
    {"", "Abs(-3)", "3", 0, "Integer"},
    {"", "Abs(-32768)", "32768", 0, "Long"},
    {"", "Atn(1)*4", "3.14159265358979"},
    {"", "Cos(0)", "1"},
    {"", "Sin(0)", "0"},
    {"", "Tan(Atn(2))", "2"},
    {"", "Exp(1)", "2.71828182845905"},
    {"", "Exp(710)", "", 6},
    {"", "Fix(-2.7)", "-2"},
    {"", "Int(-2.7)", "-3"},
    {"", "Int(2.7)", "2"},
    {"", "Int(7)", "7", 0, "Integer"},
    {"", "Log(Exp(2))", "2"},
    {"", "Log(0)", "", 5},
    {"", "Log(-1)", "", 5},
    {"", "Round(2.5)", "2"},
    {"", "Round(3.5)", "4"},
    {"", "Round(-2.5)", "-2"},
    {"", "Round(0.5)", "0"},
    {"", "Round(2.675, 2)", "2.68"},
    {"", "Round(0.125, 2)", "0.12"},
    {"", "Round(0.15, 1)", "0.2"},
    {"", "Round(1234.5678, 1)", "1234.6"},
    {"", "Round(9.995, 2)", "10"},
    {"", "Round(5, 2)", "5", 0, "Integer"},
    {"", "Round(True)", "True", 0, "Boolean"},
    {"", "Round(CSng(2.5))", "2", 0, "Single"},
    {"", "Round(1.5, -1)", "", 5},
    {"", "Sgn(-2.5)", "-1", 0, "Integer"},
    {"", "Sgn(0)", "0"},
    {"", "Sgn(7)", "1"},
    {"", "Sqr(16)", "4"},
    {"", "Sqr(2)", "1.4142135623731"},
    {"", "Sqr(-1)", "", 5},
    {"", "SQR(4)+sqr(9)", "5"},
    {"", "CDbl(\"1.5\")", "1.5", 0, "Double"},
    {"", "CDbl(\" 2e3 \")", "2000"},
    {"", "CDbl(\"abc\")", "", 13},
    {"", "CDbl(\"\")", "", 13},
    {"", "CInt(2.5)", "2", 0, "Integer"},
    {"", "CInt(3.5)", "4"},
    {"", "CInt(-2.5)", "-2"},
    {"", "CInt(\"12\")", "12"},
    {"", "CInt(32767.5)", "", 6},
    {"", "CInt(-32768.5)", "-32768"},
    {"", "CLng(2.5)", "2", 0, "Long"},
    {"", "CLng(1E10)", "", 6},
    {"", "CStr(1/4)", "0.25", 0, "String"},
    // Single: 7 digits, + - * stay Single beside an Integer, a Long makes a Double.
    {"", "CSng(0.1)", "0.1", 0, "Single"},
    {"", "CSng(1/3)", "0.3333333", 0, "Single"},
    {"", "CSng(1) + 1", "2", 0, "Single"},
    {"", "CSng(1) + 40000", "40001", 0, "Double"},
    {"", "CSng(\"0.01\") + 0.01", "1.99999997764826E-02", 0, "Double"},
    {"", "-CSng(2)", "-2", 0, "Single"},
    {"", "CSng(3E38) * 10", "3.00000000549776E+39", 0, "Double"},
    {"", "CSng(1E39)", "", 6},
    {"", "CDbl(CSng(0.5))", "0.5", 0, "Double"},
    {"", "CBool(\"true\") And CBool(2)", "True"},
    {"", "Sqr()", "", 450},
    {"", "Sqr(1, 2)", "", 450},
    {"", "Round(1, 2, 3)", "", 450},
    {"", "Sqr", "", 450},
    {"", "foo(1)", "", 13},
    {"Dim sqr", "sqr", "", 0, "Empty"},

    // Numbers as CStr writes them: up to 15 digits, exponent forms.
    {"", "0.5", "0.5"},
    {"", "-0.5", "-0.5"},
    {"", ".5", "0.5"},
    {"", "1/3", "0.333333333333333"},
    {"", "-2/3", "-0.666666666666667"},
    // Plain decimal while at most 15 digits stand after the point.
    {"", "1E-05", "0.00001"},
    {"", "CStr(1E-05)", "0.00001"},
    {"", "0.0001", "0.0001"},
    {"", "1.5e-7", "0.00000015"},
    {"", "CStr(5.6789E-5)", "0.000056789"},
    {"", "CStr(-5.6789E-5)", "-0.000056789"},
    {"", "CStr(5.6789E-11)", "0.000000000056789"},
    {"", "CStr(5.6789E-12)", "5.6789E-12"},
    {"", "1E-16", "1E-16"},
    {"", "CStr(CSng(\"0.01\") + 0.01)", "1.99999997764826E-02"},
    {"", "1/3/100", "3.33333333333333E-03"},
    {"", "1E+15", "1E+15"},
    {"", "1E14", "100000000000000"},
    {"", "123456789012345678", "1.23456789012346E+17"},
    {"", "-1E100", "-1E+100"},
    {"", "0.1+0.2", "0.3"},
    {"", "0*-1.5", "0"},
    {"", "True", "True"},
    {"", "1=2", "False"},
    {"", "\"a\"\"b\"", "a\"b"},

    // Text in arithmetic and comparisons.
    {"", "\"1\"+2", "3", 0, "Double"},
    {"", "\"1\"+\"2\"", "12", 0, "String"},
    {"", "\"3\"*\"4\"", "12"},
    {"", "\"a\"+1", "", 13},
    {"", "\"a\" & 1 & True", "a1True"},
    // Text beside a number literal is read as a number, or is a type mismatch.
    {"", "\"42\" = 42", "True"},
    {"", "42 = \"42\"", "True"},
    {"", "\" 5\" = 5", "True"},
    {"", "\"+5\" = 5", "True"},
    {"", "\"&hff\" = 255", "True"},
    {"", "\"0\" < 30", "True"},
    {"x = \"0\"", "x > 30", "False"},
    {"", "\"2.5\" = 2.5", "True"},
    {"", "\"abc\" = 5", "", 13},
    {"", "\"\" = 5", "", 13},
    {"", "\"abc\" > 5", "", 13},
    {"", "5 > \"abc\"", "", 13},
    {"", "\"abc\" = 5.5", "", 13},
    {"", "1 < \"a\"", "", 13},
    {"", "\"\" = zz", "True"},
    // Beside a number held in a variable or given by an expression nothing is
    // converted: the number is the smaller.
    {"x = 7", "\"abc\" = x", "False"},
    {"x = 7", "\"abc\" > x", "True"},
    {"x = 7", "x < \"abc\"", "True"},
    {"x = 7", "x <> \"abc\"", "True"},
    {"x = 7", "\"07\" = x", "False"},
    {"x = 7", "\"7\" = x", "False"},
    {"x = 7", "\"07\" = (3+4)", "False"},
    {"", "\"07\" = 3+4", "False"},
    {"", "\"07\" = (7)", "False"},
    {"x = 7", "\"\" < x", "False"},
    {"x = 7 : s = \"07\"", "s = x", "False"},
    {"x = 2.5", "\"2.5\" = x", "False"},
    {"ok = True", "\"abc\" > ok", "True"},
    {"b(0) = 7", "\"07\" = b(0)", "False"},
    {"", "\"07\" = Abs(7)", "False"},
    // Beside a literal, also a signed one, the text is read.
    {"", "\"07\" = 7", "True"},
    {"", "7 = \"07\"", "True"},
    {"s = \"07\"", "s = 7", "True"},
    {"", "\"-7\" = -7", "True"},
    {"", "\"abc\" = -7", "", 13},
    // Beside a Boolean literal text is a type mismatch, "" included.
    {"", "\"\" = False", "", 13},
    {"", "\"-1\" = True", "", 13},
    {"", "\"True\" = True", "", 13},
    {"", "False < \"a\"", "", 13},
    {"s = \"-1\"", "s = True", "", 13},
    {"", "\"&hff\" + 1", "256", 0, "Double"},
    {"", "\"b\" > \"a\"", "True"},
    {"", "\"A\" = \"a\"", "False"},
    {"", "-\"2\"", "-2", 0, "Double"},

    // Null: joins as "" with &, passes through arithmetic and comparisons,
    // and is an invalid use where a number or a text must be made of it.
    {"", "Null", "Null", 0, "Null"},
    {"", "\"a\" & Null", "a", 0, "String"},
    {"", "Null & \"a\"", "a", 0, "String"},
    {"", "Null & Null", "Null", 0, "Null"},
    {"", "Null + 1", "Null", 0, "Null"},
    {"", "1 - Null", "Null", 0, "Null"},
    {"", "Null * 0", "Null", 0, "Null"},
    {"", "Null / 0", "Null", 0, "Null"},
    {"", "2 ^ Null", "Null", 0, "Null"},
    {"", "Null \\ 2", "Null", 0, "Null"},
    {"", "Null Mod 2", "Null", 0, "Null"},
    {"", "-Null", "Null", 0, "Null"},
    {"", "Null + \"a\"", "Null", 0, "Null"},
    {"x = Null", "x * 2 + 1", "Null", 0, "Null"},
    {"", "Null = Null", "Null", 0, "Null"},
    {"", "Null = 1", "Null", 0, "Null"},
    {"", "\"a\" < Null", "Null", 0, "Null"},
    {"", "Null <> Empty", "Null", 0, "Null"},
    {"", "Not Null", "Null", 0, "Null"},
    {"", "Null And False", "False", 0, "Boolean"},
    {"", "Null And True", "Null", 0, "Null"},
    {"", "True Or Null", "True", 0, "Boolean"},
    {"", "False Or Null", "Null", 0, "Null"},
    {"", "False Imp Null", "True"},
    {"", "Null Imp True", "True"},
    {"", "Null Xor True", "Null", 0, "Null"},
    {"", "IsNull(Null)", "True"},
    {"x = Null", "IsNull(x + 1)", "True"},
    {"", "IsNull(zz)", "False"},
    {"", "IsNull(\"\")", "False"},
    {"", "IsNull(0)", "False"},
    {"", "Abs(Null)", "Null", 0, "Null"},
    {"", "Int(Null)", "Null", 0, "Null"},
    {"", "CStr(Null)", "", 94},
    {"", "CDbl(Null)", "", 94},
    {"", "CInt(Null)", "", 94},
    {"", "CBool(Null)", "", 94},
    {"", "Sqr(Null)", "", 94},
    {"", "b(Null)", "", 94},
    {"", "\"x\" And Null", "", 13},
    {"", "IsNull()", "", 450},

    // Logical operators: Boolean on Booleans, bitwise on numbers.
    {"", "True And False", "False"},
    {"", "5 And 3", "1"},
    {"", "5 Or 3", "7"},
    {"", "5 Xor 3", "6"},
    {"", "Not 0", "-1", 0, "Integer"},
    {"", "Not True", "False"},
    {"", "True Eqv False", "False"},
    {"", "False Imp True", "True"},
    {"", "1.5 And 3", "2"},
    {"", "\"x\" Or 1", "", 13},

    // Syntax errors.
    {"", "", "", 1002},
    {"", "1 +", "", 1002},
    {"", "(1", "", 1006},
    {"", "Sqr(4", "", 1006},
    {"", "1)", "", 1025},
    {"", "1 2", "", 1025},
    {"", "1.5.5", "", 1025},
    {"", "b(0,)", "", 1002},
    {"", "2 # 3", "", 1032},
    {"", "2*ф", "", 1032},
    {"", "\"abc", "", 1033},
    {"", "If", "", 1002},
    {"", "x = 1 : y", "", 1025},
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << "setup \"" << c.setup << "\", expression \"" << c.expression << "\"";
}

class ExpressionTable : public ::testing::TestWithParam<Case> {};

TEST_P(ExpressionTable, GivesTheLanguagesResult) {
    const Case& c = GetParam();
    buckra::script::ScriptContext context;
    ASSERT_FALSE(context.add_code(kDeclaration));
    if (!c.setup.empty()) {
        auto setup_error = context.add_code(c.setup);
        ASSERT_FALSE(setup_error) << setup_error->message;
    }
    buckra::script::Evaluation result = context.evaluate(c.expression);
    if (c.error != 0) {
        ASSERT_FALSE(result.ok()) << "got " << buckra::script::to_cstr(result.value);
        EXPECT_EQ(result.error->number, c.error) << result.error->message;
        EXPECT_FALSE(result.error->message.empty());
        return;
    }
    ASSERT_TRUE(result.ok()) << result.error->number << " " << result.error->message;
    EXPECT_EQ(buckra::script::to_cstr(result.value), c.text);
    if (!c.type.empty()) {
        EXPECT_EQ(buckra::script::type_name(result.value), c.type);
    }
}

INSTANTIATE_TEST_SUITE_P(Language, ExpressionTable, ::testing::ValuesIn(kCases));

}  // namespace
