#include "run_record.h"

namespace ellipsa {

std::string answer_subject(const AnswerRecord& answer) {
    return "Вопрос " + std::to_string(answer.question) + ". " +
           std::string(question(answer.question).asks);
}

std::string answer_result(const AnswerRecord& answer) {
    switch (answer.verdict) {
        case Verdict::right:
            return "верно " + value_text(answer.value);
        case Verdict::wrong: {
            std::string text = "неверно " + value_text(answer.value) + " (ошибок " +
                               std::to_string(answer.errors) + ")";
            if (!answer.message.empty()) text += ": " + answer.message;
            return text;
        }
        case Verdict::hint:
            break;
    }
    return "подсказка: " + answer.message;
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
            return "окончен пятой ошибкой на вопросе " + std::to_string(outcome.question);
        case RunEndKind::left:
            break;
    }
    return "оставлен на вопросе " + std::to_string(outcome.question) + ", ошибок " +
           std::to_string(outcome.errors);
}

std::string closing_text(const Saving& saving) {
    switch (saving.state) {
        case SavingState::saved:
            return std::string(kClosingText);
        case SavingState::saving:
            return std::string(kSolvedText) + "\nРезультаты сохраняются…";
        case SavingState::failed:
            return std::string(kSolvedText) +
                   "\nРезультаты сохранить не удалось: " + saving.reason +
                   ". Попытка будет повторена.";
        case SavingState::off:
            break;
    }
    return std::string(kSolvedText);
}

}  // namespace ellipsa
