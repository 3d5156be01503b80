// A whole run driven by random typed texts: the first line is the surname, each
// further line one answer. The run must keep its rules, and re-judging the
// answers as recorded must agree with the run.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "exercise_run.h"
#include "rejudge.h"

namespace {

// A surname that always gives a variant, so that most inputs reach the questions.
constexpr std::string_view kFallbackSurname = "ААШАРРААА";

epyura::RecordedVerdict recorded(epyura::Verdict verdict) {
    switch (verdict) {
        case epyura::Verdict::right:
            return epyura::RecordedVerdict::right;
        case epyura::Verdict::wrong:
            return epyura::RecordedVerdict::wrong;
        case epyura::Verdict::hint:
            break;
    }
    return epyura::RecordedVerdict::hint;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string_view> lines;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    epyura::ExerciseRun run;
    run.go_to_test();
    std::string surname(lines.front());
    if (!run.enter_surname(surname)) {
        surname = std::string(kFallbackSurname);
        if (!run.enter_surname(surname)) std::abort();
    }
    std::vector<epyura::RecordedAnswer> answers;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const int question = static_cast<int>(run.current()) + 1;
        const auto judgement = run.submit_answer(lines[i]);
        if (!judgement) break;
        answers.push_back({question, std::string(lines[i]), recorded(judgement->verdict)});
        if (run.error_count() > epyura::kErrorsThatEndTheTest) std::abort();
        if (run.current() > run.questions().size()) std::abort();
        if (run.message().empty()) std::abort();
    }
    const epyura::Rejudgement again = epyura::rejudge(surname, answers);
    if (again.first_disagreeing != 0 || again.errors != run.error_count() ||
        again.solved != (run.stage() == epyura::Stage::solved)) {
        std::abort();
    }
    return 0;
}
