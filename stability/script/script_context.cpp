/*
 * Runs source text against one set of globals that lasts between calls, and hands failures back as
 * values. Each entry point parses first and executes second, both inside guarded.
 */
#include "script_context.h"

#include <exception>
#include <new>

#include "diagnostics.h"
#include "evaluator.h"
#include "parser.h"

namespace buckra::script {
namespace {

// The one place where failures of any stage become returned values; no
// exception leaves the engine.
template <typename Body>
std::optional<ScriptError> guarded(Body&& body) {
    // The bad_alloc handler must come before the std::exception one, its base class, or running
    // out of memory would be reported as an internal error. Position 0 is used where no script
    // position is known.
    try {
        body();
        return std::nullopt;
    } catch (const ScriptFailure& failure) {
        return failure.error;
    } catch (const std::bad_alloc&) {
        return make_error(ErrorCode::OutOfMemory, 0);
    } catch (const std::exception&) {
        return make_error(ErrorCode::InternalError, 0);
    }
}

}  // namespace

ScriptContext::ScriptContext() : globals_(std::make_unique<Globals>()) {}
ScriptContext::~ScriptContext() = default;
ScriptContext::ScriptContext(ScriptContext&&) noexcept = default;
ScriptContext& ScriptContext::operator=(ScriptContext&&) noexcept = default;

std::optional<ScriptError> ScriptContext::add_code(std::string_view source) {
    return guarded([&] {
        // The whole source is parsed before anything runs, so a syntax error leaves the globals
        // untouched.
        Program program = parse_program(source);
        execute_program(program, globals());
    });
}

std::optional<ScriptError> ScriptContext::execute_statement(std::string_view statement) {
    return add_code(statement);
}

Evaluation ScriptContext::evaluate(std::string_view expression) {
    Evaluation evaluation;
    evaluation.error = guarded([&] {
        Code code = parse_expression(expression);
        evaluation.value = evaluate_code(code, globals());
    });
    // An error never comes with a value.
    if (evaluation.error) evaluation.value = Value();
    return evaluation;
}

Globals& ScriptContext::globals() {
    // Moving from a context leaves globals_ null; this makes it usable again, with empty globals.
    if (!globals_) globals_ = std::make_unique<Globals>();
    return *globals_;
}

void ScriptContext::reset() {
    globals_ = std::make_unique<Globals>();
}

}  // namespace buckra::script
