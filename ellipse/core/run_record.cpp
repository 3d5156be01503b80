/*
 * Puts a run's answers, its end and the state of its saving into words, partly as short values for
 * the record and partly as text for the student. The functions keep no state and work only from
 * their arguments. Each switch lets one enumerator break out to the return below it, which
 * therefore also serves as the fallback.
 */
#include "run_record.h"

#include <cstdio>

namespace ellipsa {

std::string recorded_value(const AnswerRecord& answer) {
    if (answer.verdict == Verdict::hint) return answer.message;
    // Six significant digits need at most 13 characters, as in -1.23457e-308, so 32 leave ample
    // room. 533.33333 becomes 533.333, and 1234567 becomes 1.23457e+06.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.6g", answer.value);
    return buffer;
}

std::string_view outcome_word(RunEndKind kind) {
    switch (kind) {
        case RunEndKind::solved:
            return "solved";
        case RunEndKind::failed:
            return "failed";
        case RunEndKind::left:
            break;
    }
    return "left";
}

std::string outcome_detail(const RunOutcome& outcome) {
    switch (outcome.kind) {
        case RunEndKind::solved:
            return "решены все " + std::to_string(kQuestionCount) + " вопросов, ошибок " +
                   std::to_string(outcome.errors);
        case RunEndKind::failed:
            // The wording fixes the limit at the fifth error and does not read outcome.errors, so
            // it has to change together with that limit.
            return "окончен пятой ошибкой на вопросе " + std::to_string(outcome.question);
        case RunEndKind::left:
            break;
    }
    return "оставлен на вопросе " + std::to_string(outcome.question) + ", ошибок " +
           std::to_string(outcome.errors);
}

namespace {

std::string state_text(const Saving& saving) {
    switch (saving.state) {
        case SavingState::saved:
            return std::string(kClosingText);
        case SavingState::kept:
            return std::string(kSolvedText) +
                   "\nРезультаты сохранены на этом компьютере и будут отправлены на сервер, "
                   "когда он ответит.";
        case SavingState::saving:
            return std::string(kSolvedText) + "\nРезультаты сохраняются…";
        case SavingState::failed:
            // The reason is set between a colon and a full stop, so it should bring no closing
            // stop of its own.
            return std::string(kSolvedText) +
                   "\nРезультаты сохранить не удалось: " + saving.reason +
                   ". Попытка будет повторена.";
        case SavingState::off:
            break;
    }
    return std::string(kSolvedText);
}

}  // namespace

// The notice comes after the state's text: a kept record with a notice gives three lines.
std::string closing_text(const Saving& saving) {
    std::string text = state_text(saving);
    // With the journal off there is no journal to speak of.
    if (!saving.notice.empty() && saving.state != SavingState::off) text += "\n" + saving.notice;
    return text;
}

}  // namespace ellipsa
