/*
 * Runs statements against the variables held in Globals. execute_program passes a Dim to declare
 * and other statements to assign, which gets its subscripts and value from evaluate_code; that
 * function walks postfix instructions over an OperandStack. A name means a variable if one has its
 * key, and a builtin only otherwise. stored_text and stored_elements are running totals that must
 * change together with the variables, because the limits are checked against them without a
 * recount. Statements that ran before a failure keep their effect.
 */
#include "evaluator.h"

#include <span>
#include <utility>

#include "builtins.h"
#include "diagnostics.h"
#include "operators.h"
#include "sandbox_limits.h"

namespace buckra::script {
namespace {

const Variable* find_variable(const Globals& globals, const std::string& key) {
    auto it = globals.variables.find(key);
    return it == globals.variables.end() ? nullptr : &it->second;
}

// The flat index of an element, after the bounds check of every subscript.
std::size_t element_index(const Variable& array, std::span<const Value> subscripts,
                          std::size_t position, std::string_view spelling) {
    // An array with no size yet has no bounds, so the second test rejects it even with no
    // subscripts, where both counts are zero.
    if (subscripts.size() != array.upper_bounds.size() || array.upper_bounds.empty())
        fail(ErrorCode::SubscriptOutOfRange, position, spelling);
    std::size_t flat = 0;
    for (std::size_t d = 0; d < subscripts.size(); ++d) {
        std::int32_t i = to_long(subscripts[d], position);
        if (i < 0 || static_cast<std::size_t>(i) > array.upper_bounds[d])
            fail(ErrorCode::SubscriptOutOfRange, position, spelling);
        // Row by row, the last subscript moving fastest: with upper bounds 2 and 3, the element
        // (1, 2) gives 0 * 3 + 1 = 1, then 1 * 4 + 2 = 6.
        flat = flat * (array.upper_bounds[d] + 1) + static_cast<std::size_t>(i);
    }
    return flat;
}

Value load_name(const Instruction& in, const Globals& globals) {
    if (const Variable* v = find_variable(globals, in.key)) {
        // A whole array is not a value a formula can use.
        if (v->is_array) fail(ErrorCode::TypeMismatch, in.position, in.spelling);
        return v->scalar;
    }
    if (const Builtin* b = find_builtin(in.key))
        return call_builtin(*b, {}, in.position, in.spelling);
    return Value();  // a name never assigned is Empty
}

Value load_call(const Instruction& in, std::span<const Value> arguments, const Globals& globals) {
    if (const Variable* v = find_variable(globals, in.key)) {
        if (!v->is_array) fail(ErrorCode::TypeMismatch, in.position, in.spelling);
        return v->elements[element_index(*v, arguments, in.position, in.spelling)];
    }
    if (const Builtin* b = find_builtin(in.key))
        return call_builtin(*b, arguments, in.position, in.spelling);
    // Calling a name that is neither an array nor a function.
    fail(ErrorCode::TypeMismatch, in.position, in.spelling);
}

std::size_t text_size(const Value& v) {
    return v.type() == ValueType::String ? v.as_string().size() : 0;
}

std::size_t text_size(const Variable& v) {
    std::size_t size = text_size(v.scalar);
    for (const Value& element : v.elements) size += text_size(element);
    return size;
}

// Stores value in slot, keeping the context's text within its bound.
void store(Value& slot, Value value, Globals& globals, std::size_t position) {
    std::size_t before = text_size(slot);
    std::size_t after = text_size(value);
    // stored_text already counts the slot's old text, so the subtraction cannot go below zero. The
    // check comes before any change, so a refused value leaves slot and total as they were.
    if (globals.stored_text - before + after > kMaxStoredText)
        fail(ErrorCode::OutOfStringSpace, position);
    globals.stored_text = globals.stored_text - before + after;
    slot = std::move(value);
}

// The operands of one evaluation. Copies of long texts pile up here while
// calls and parentheses nest, so the text it holds is bounded as well.
class OperandStack {
  public:
    void push(Value value, std::size_t position) {
        text_ += text_size(value);
        if (text_ > kMaxStoredText) fail(ErrorCode::OutOfStringSpace, position);
        values_.push_back(std::move(value));
    }

    // Operands come in the order they were pushed, the deepest first. The span points into
    // values_, so it must not be used after a push or pop.
    std::span<const Value> top(std::size_t count) const {
        if (count > values_.size()) fail(ErrorCode::InternalError, 0);
        return std::span<const Value>(values_).subspan(values_.size() - count);
    }

    void pop(std::size_t count) {
        for (const Value& v : top(count)) text_ -= text_size(v);
        values_.resize(values_.size() - count);
    }

    Value result() {
        if (values_.size() != 1) fail(ErrorCode::InternalError, 0);
        return std::move(values_.back());
    }

  private:
    std::vector<Value> values_;
    std::size_t text_ = 0;
};

void declare(const Declaration& d, Globals& globals) {
    // Bounds are inclusive and start at 0, so Dim a(2, 3) takes 3 * 4 = 12 elements. A scalar or
    // an array with no size yet counts as none.
    std::size_t elements = 1;
    if (d.upper_bounds && !d.upper_bounds->empty())
        for (std::size_t bound : *d.upper_bounds) elements *= bound + 1;
    else
        elements = 0;
    std::size_t replaced_elements = 0;
    std::size_t replaced_text = 0;
    if (auto old = globals.variables.find(d.key); old != globals.variables.end()) {
        replaced_elements = old->second.elements.size();
        replaced_text = text_size(old->second);
    }
    if (globals.stored_elements - replaced_elements + elements > kMaxStoredElements)
        fail(ErrorCode::OutOfMemory, d.position, d.spelling);
    // Both totals drop the old variable, which insert_or_assign below replaces; the new one holds
    // only Empty values and adds no text. The limit is checked first so that a refused Dim leaves
    // the old variable and the totals intact.
    globals.stored_elements = globals.stored_elements - replaced_elements + elements;
    globals.stored_text -= replaced_text;

    Variable v;
    v.spelling = d.spelling;
    if (d.upper_bounds) {
        v.is_array = true;
        v.upper_bounds = *d.upper_bounds;
        v.elements.resize(elements);
    }
    // Declaring a name again in a later piece of code starts it afresh.
    globals.variables.insert_or_assign(d.key, std::move(v));
}

void assign(const Statement& s, Globals& globals) {
    std::vector<Value> subscripts;
    subscripts.reserve(s.indices.size());
    // Everything is evaluated before the variable is looked up or created, so a failing expression
    // adds no variable, and in x = x + 1 a new x reads as Empty.
    for (const Code& index : s.indices) subscripts.push_back(evaluate_code(index, globals));
    Value value = evaluate_code(s.value, globals);

    auto it = globals.variables.find(s.key);
    if (!s.indexed) {
        if (it == globals.variables.end()) {
            // Only a name without a variable is tested against the builtins; one that Dim has
            // already declared takes the value and hides the builtin.
            if (find_builtin(s.key)) fail(ErrorCode::IllegalAssignment, s.position, s.spelling);
            Variable v;
            v.spelling = s.spelling;
            it = globals.variables.emplace(s.key, std::move(v)).first;
        }
        if (it->second.is_array) fail(ErrorCode::TypeMismatch, s.position, s.spelling);
        store(it->second.scalar, std::move(value), globals, s.position);
        return;
    }
    if (it == globals.variables.end() || !it->second.is_array)
        fail(ErrorCode::TypeMismatch, s.position, s.spelling);
    Variable& array = it->second;
    store(array.elements[element_index(array, subscripts, s.position, s.spelling)],
          std::move(value), globals, s.position);
}

}  // namespace

// Each operator replaces its operands on the stack with its result. For 2 + 3 * 4, pushed as 2, 3,
// 4, Multiply leaves 2, 12 and Add leaves 14, the single value result() insists on.
Value evaluate_code(const Code& code, const Globals& globals) {
    OperandStack stack;
    for (const Instruction& in : code.instructions) {
        switch (in.code) {
            case OpCode::PushConstant:
                stack.push(code.constants[in.constant], in.position);
                break;
            case OpCode::LoadName:
                stack.push(load_name(in, globals), in.position);
                break;
            case OpCode::LoadCall: {
                // The arguments are a view into the stack, so the call must finish before pop; the
                // reverse order would leave it reading removed values.
                Value result = load_call(in, stack.top(in.argument_count), globals);
                stack.pop(in.argument_count);
                stack.push(std::move(result), in.position);
                break;
            }
            case OpCode::Unary: {
                Value result = apply_unary(in.unary, stack.top(1)[0], in.position);
                stack.pop(1);
                stack.push(std::move(result), in.position);
                break;
            }
            case OpCode::Binary: {
                std::span<const Value> operands = stack.top(2);
                Value result = apply_binary(in.binary, operands[0], operands[1], in.position,
                                            {in.left_literal, in.right_literal});
                stack.pop(2);
                stack.push(std::move(result), in.position);
                break;
            }
        }
    }
    return stack.result();
}

void execute_program(const Program& program, Globals& globals) {
    for (const Statement& s : program) {
        if (s.kind == Statement::Kind::Dim) {
            for (const Declaration& d : s.declarations) declare(d, globals);
        } else {
            assign(s, globals);
        }
    }
}

}  // namespace buckra::script
