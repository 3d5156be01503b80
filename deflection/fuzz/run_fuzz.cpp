// A whole run driven by random input: the first line is the surname, every
// further line an answer (or, at the stiffness check, a choice by its first
// byte). Nothing may crash, and the run's invariants must hold throughout.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "exercise_run.h"
#include "rejudge.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    progib::ExerciseRun run;
    run.go_to_test();
    std::string_view surname;
    std::vector<progib::RecordedAnswer> recorded;
    bool first = true;
    while (!input.empty()) {
        const std::size_t end = input.find('\n');
        const std::string_view line = input.substr(0, end);
        input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
        if (first) {
            run.enter_surname(line);
            surname = line;
            first = false;
            continue;
        }
        const int before = run.screen().error_count;
        const int at = run.current_question();
        const int judged_before = run.judged_count();
        bool judged = false;
        if (run.task() && !run.screen().solved && !run.screen().test_failed &&
            run.questions()[static_cast<std::size_t>(at - 1)].is_choice()) {
            judged = run.choose_check(!line.empty() && (line[0] & 1));
        } else {
            judged = run.submit_answer(line);
        }
        // What the program records follows the call's answer; it must be the count's.
        if (judged != (run.judged_count() == judged_before + 1)) std::abort();
        if (run.judged_count() > judged_before + 1) std::abort();
        if (const auto& step = run.last_step(); step && judged) {
            recorded.push_back(
                {step->question, step->typed,
                 step->verdict == progib::Verdict::right   ? progib::RecordedVerdict::right
                 : step->verdict == progib::Verdict::wrong ? progib::RecordedVerdict::wrong
                                                           : progib::RecordedVerdict::hint});
        }
        const int after = run.screen().error_count;
        // An answer moves on, counts one error or neither; never more than five.
        if (after < before || after > before + 1 || after > progib::kErrorsThatEndTheTest)
            std::abort();
        if (run.current_question() < at || run.current_question() > at + 1) std::abort();
    }
    // The run's own record re-judges as it was judged.
    const progib::Rejudgement replay = progib::rejudge(surname, recorded);
    if (replay.first_disagreeing != 0 || replay.errors != run.screen().error_count) std::abort();
    return 0;
}
