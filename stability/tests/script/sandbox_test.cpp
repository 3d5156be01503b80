// No input may exhaust the stack or the memory: deep nesting, long texts and
// growing strings end in an error, never in a crash.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "script_context.h"

namespace {

// The final size is reserved up front, so inputs of tens of thousands of characters are built
// without repeated reallocation; zero times gives an empty text.
std::string repeated(std::string_view piece, std::size_t times) {
    std::string out;
    out.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i) out += piece;
    return out;
}

// Success becomes 0, so a test expecting an error number also fails when the evaluation
// unexpectedly succeeds; the error is read only when there is one.
int error_of(const buckra::script::Evaluation& e) {
    return e.ok() ? 0 : e.error->number;
}

TEST(Sandbox, ModerateNestingEvaluates) {
    buckra::script::ScriptContext context;
    EXPECT_EQ(buckra::script::to_cstr(
                  context.evaluate(repeated("(", 100) + "1" + repeated(")", 100)).value),
              "1");
    // The hundred signs cancel in pairs, so the even count leaves 2 positive.
    EXPECT_EQ(buckra::script::to_cstr(context.evaluate(repeated("-", 100) + "2").value), "2");
}

TEST(Sandbox, DeepNestingIsOutOfStackSpace) {
    constexpr std::size_t kDeep = 30000;
    // Each text must stay below the length at which 1001 is reported, or that error would hide 28.
    // The longest has 60001 characters, which is why longer pieces are repeated fewer times. Two
    // inputs never close their brackets, so the depth error has to come before the syntax error at
    // the end.
    const std::string inputs[] = {
        repeated("(", kDeep) + "1" + repeated(")", kDeep),
        repeated("(", kDeep),
        repeated("-", kDeep) + "1",
        repeated("Not ", kDeep / 2) + "1",
        repeated("Sqr(", kDeep / 8) + "1" + repeated(")", kDeep / 8),
        repeated("b(", kDeep / 2),
    };
    buckra::script::ScriptContext context;
    for (const std::string& input : inputs) {
        EXPECT_EQ(error_of(context.evaluate(input)), 28) << input.substr(0, 20);
        // The same nesting goes through the statement path, in a context that has already failed
        // and must go on answering.
        auto error = context.execute_statement("x=" + input);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->number, 28);
    }
}

TEST(Sandbox, LongOperatorChainsNeedNoDeepStack) {
    // 10000 terms, all evaluated without recursion.
    buckra::script::ScriptContext context;
    // The sum is 1 plus 9999 ones. The power chain gives 2 whichever side is grouped first, so it
    // tests only depth.
    EXPECT_EQ(buckra::script::to_cstr(context.evaluate("1" + repeated("+1", 9999)).value), "10000");
    EXPECT_EQ(buckra::script::to_cstr(context.evaluate("2" + repeated("^1", 9999)).value), "2");
}

TEST(Sandbox, OverlongTextIsRefused) {
    // The lengths are 80001, 70002, 70001 and 70000 characters. The last input is also an overlong
    // name, yet 1001 is expected, so the length of the text has to be checked before its names.
    const std::string inputs[] = {
        "1" + repeated("+1", 40000),
        "\"" + repeated("a", 70000) + "\"",
        repeated(" ", 70000) + "1",
        repeated("x", 70000),
    };
    buckra::script::ScriptContext context;
    for (const std::string& input : inputs) {
        EXPECT_EQ(error_of(context.evaluate(input)), 1001);
        auto error = context.add_code(input);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->number, 1001);
    }
}

TEST(Sandbox, OverlongNameIsRefused) {
    buckra::script::ScriptContext context;
    // The pair fixes the limit at exactly 255 characters; the accepted name was never assigned and
    // still evaluates without error.
    EXPECT_EQ(error_of(context.evaluate(repeated("x", 256))), 1030);
    EXPECT_TRUE(context.evaluate(repeated("x", 255)).ok());
}

TEST(Sandbox, StringsStopGrowingAtTheBound) {
    buckra::script::ScriptContext context;
    ASSERT_FALSE(context.add_code("s = \"" + repeated("a", 1000) + "\""));
    std::optional<buckra::script::ScriptError> error;
    // Each pass doubles s, from 1000 to 2000 to 4000 characters, and the loop ends at the first
    // error. Unbounded, 40 passes would ask for about 10^15 characters.
    for (int i = 0; i < 40 && !error; ++i) error = context.execute_statement("s = s & s");
    ASSERT_TRUE(error);
    EXPECT_EQ(error->number, 14);
    // The refused assignment must leave s at its last length, so joining it with + runs into the
    // same bound as &.
    EXPECT_EQ(error_of(context.evaluate("s + s")), 14);
}

TEST(Sandbox, VariablesTogetherHoldBoundedText) {
    buckra::script::ScriptContext context;
    ASSERT_FALSE(context.add_code("s = \"" + repeated("a", 60000) + "\""));
    std::optional<buckra::script::ScriptError> error;
    int stored = 0;
    // The counter also advances after the failing pass, so a value of 201 means 200 stored copies,
    // or 12 million characters.
    for (; stored < 1000 && !error; ++stored)
        error = context.execute_statement("v" + std::to_string(stored) + " = s");
    ASSERT_TRUE(error);
    EXPECT_EQ(error->number, 14);
    EXPECT_GT(stored, 200);  // a generous bound, far above what formulas need
    // Freeing text makes room again.
    EXPECT_FALSE(context.execute_statement("v0 = 1 : extra = s"));
}

TEST(Sandbox, ArraysTogetherHoldBoundedElements) {
    buckra::script::ScriptContext context;
    std::string declaration = "Dim a0(99999)";
    // Bounds start at 0, so each array has 100000 elements. One alone is accepted, as the second
    // context shows; eleven make 1.1 million, so error 7 comes from the total.
    for (int i = 1; i < 11; ++i) declaration += ", a" + std::to_string(i) + "(99999)";
    auto error = context.add_code(declaration);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->number, 7);
    // Declaring an array again replaces it rather than adding to the total.
    buckra::script::ScriptContext fresh;
    // If replaced arrays still counted, these twenty would add up to two million elements.
    for (int i = 0; i < 20; ++i) EXPECT_FALSE(fresh.add_code("Dim big(99999)")) << i;
}

TEST(Sandbox, NestedCallsHoldBoundedText) {
    // Each level keeps 59 copies of a long text on the operand stack.
    buckra::script::ScriptContext context;
    ASSERT_FALSE(context.add_code("Dim m(" + repeated("0,", 58) + "0)"));
    ASSERT_FALSE(context.add_code("s = \"" + repeated("a", 60000) + "\""));
    std::string nested = "1";
    // Every level puts 58 arguments s before the inner call, so they wait while that call is
    // evaluated: 200 levels would hold 696 million characters. The expression itself has only
    // 23801 characters, well within the length limit.
    for (int level = 0; level < 200; ++level) nested = "m(" + repeated("s,", 58) + nested + ")";
    EXPECT_EQ(error_of(context.evaluate(nested)), 14);
}

TEST(Sandbox, CallsTakeBoundedArguments) {
    buckra::script::ScriptContext context;
    // There are 71 arguments, and b is not declared here, so the count has to be refused before
    // the name is looked at as an array.
    EXPECT_EQ(error_of(context.evaluate("b(" + repeated("1,", 70) + "1)")), 450);
}

}  // namespace
