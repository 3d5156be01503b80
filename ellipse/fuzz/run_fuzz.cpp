// Input: the surname up to the first line feed, then typed answers one a line.
// A refused surname falls back to the worked example's, so that every input
// reaches the judging of answers; the run's invariants are checked on the way.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "exercise_run.h"
#include "rejudge.h"
#include "section_drawing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ellipsa;
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    const std::size_t line_end = rest.find('\n');
    const std::string_view surname = rest.substr(0, line_end);
    rest = line_end == std::string_view::npos ? std::string_view() : rest.substr(line_end + 1);

    ExerciseRun run;
    run.go_to_test();
    run.enter_surname(surname);
    if (!run.task()) run.enter_surname("АЖВВЖ");
    std::vector<RecordedAnswer> answers;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        const std::string_view typed = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        const int asked = run.current_question();
        const int errors = run.screen().error_count;
        run.submit_answer(typed);
        if (asked == 0) continue;
        const AnswerRecord& answer = *run.last_answer();
        // An error is counted exactly for a wrong answer; a right one moves on.
        const int counted = run.screen().error_count - errors;
        if (counted != (answer.verdict == Verdict::wrong ? 1 : 0)) std::abort();
        if ((answer.verdict == Verdict::right) != (run.screen().question_number == asked + 1)) {
            std::abort();
        }
        answers.push_back({asked, std::string(typed),
                           answer.verdict == Verdict::right   ? RecordedVerdict::right
                           : answer.verdict == Verdict::wrong ? RecordedVerdict::wrong
                                                              : RecordedVerdict::hint});
        const SectionDrawing drawing =
            section_drawing(run.task()->section, run.properties(), run.screen().stage, 470, 420);
        if (!(drawing.scale > 0)) std::abort();
    }
    if (run.screen().error_count > kErrorsThatEndTheTest) std::abort();
    // The replay of what was typed agrees with the run.
    const Rejudgement replay = rejudge(run.screen().surname, answers);
    if (replay.first_disagreeing != 0 || replay.errors != run.screen().error_count) std::abort();
    return 0;
}
