/*
 * Turns a recorded step back into the question number, typed text and verdict it was written from,
 * or into nothing when the subject or result lacks the expected form.
 */
#include "question_steps.h"

#include <charconv>

namespace journal {

std::optional<QuestionAnswer> read_question_step(const Step& step) {
    constexpr std::string_view kPrefix = "Вопрос ";
    const std::string_view subject = step.subject;
    if (subject.substr(0, kPrefix.size()) != kPrefix) return std::nullopt;
    QuestionAnswer answer;
    const char* first = subject.data() + kPrefix.size();
    const char* last = subject.data() + subject.size();
    const auto [end, error] = std::from_chars(first, last, answer.question);
    // A dot must follow the digits: "Вопрос 12. …" gives 12. Testing end == last first keeps *end
    // inside the subject.
    if (error != std::errc() || end == first || end == last || *end != '.') return std::nullopt;
    answer.typed = step.input;
    const std::string_view result = step.result;
    // A whole word must match, so "верно" or "верно …" passes and "верность" does not.
    const auto starts = [&result](std::string_view word) {
        return result.substr(0, word.size()) == word &&
               (result.size() == word.size() || result[word.size()] == ' ');
    };
    if (starts("верно")) {
        answer.verdict = Verdict::right;
    } else if (starts("неверно")) {
        answer.verdict = Verdict::wrong;
    } else if (starts("подсказка")) {
        answer.verdict = Verdict::hint;
    } else {
        return std::nullopt;
    }
    return answer;
}

}  // namespace journal
