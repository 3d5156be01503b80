// Feeds arbitrary bytes to the line editor as keys (a zero byte makes the next one a scan code)
// and to the evaluator as a formula, raw (as far as a line goes) and as edited, and checks what
// must always hold.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "evaluator.h"
#include "line_editor.h"

namespace {

void check(bool condition) {
    if (!condition) std::abort();
}

void check_evaluation(const inermo::Evaluation& result) {
    if (result.ok()) {
        check(std::isfinite(result.value));
    } else {
        check(result.error == inermo::kDivisionByZero || result.error == inermo::kNegativeBase);
    }
}

// A line holds at most 60 characters; the keys that edit one are a few times as many.
constexpr std::size_t kLongestKeys = 4 * inermo::kLineLimit;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > kLongestKeys) return -1;  // longer inputs stay out of the corpus
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    check_evaluation(inermo::evaluate(bytes.substr(0, inermo::kLineLimit)));

    inermo::EditLine line;
    for (std::size_t i = 0; i < size; ++i) {
        inermo::screen::Key key;
        if (data[i] == 0 && i + 1 < size) {
            key = inermo::screen::key::extended(data[++i]);
        } else {
            key = inermo::screen::key::character(static_cast<char>(data[i]));
        }
        inermo::apply_key(line, key);
        check(line.text.size() <= inermo::kLineLimit);
        check(line.cursor <= line.text.size());
    }
    for (char c : line.text) check(inermo::is_admitted(c));

    // Letters take values from the input's own bytes, as dimensions would.
    inermo::DimensionTable table;
    for (int slot = 1; slot <= inermo::kDimensionSlots; ++slot) {
        const std::size_t at = static_cast<std::size_t>(slot - 1);
        table.slot(slot) = at < size ? float(data[at]) / 7.0F : 0.0F;
    }
    check_evaluation(inermo::evaluate(inermo::substitute_letters(line.text, table)));
    return 0;
}
