#include "run_record.h"

#include "exercise_run.h"
#include "number_text.h"

namespace tensiq {

std::string scheme_text(const BarScheme& scheme) {
    std::string text;
    for (std::size_t j = 0; j < BarScheme::kQuantityCount; ++j) {
        std::string_view name = kQuantityCaptions[j];
        name = name.substr(0, name.find(' '));
        if (!text.empty()) text += ' ';
        text += std::string(name) + "=" + single_text(scheme.value(j));
    }
    return text;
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
            return "решены все " + std::to_string(kQuestionCount) + " вопросов";
        case RunEndKind::failed:
            return "окончен пятой ошибкой на вопросе " + std::to_string(outcome.question);
        case RunEndKind::left:
            break;
    }
    return "оставлен на вопросе " + std::to_string(outcome.question) + ", ошибок всего " +
           std::to_string(outcome.run_error_count) + " (на этом вопросе " +
           std::to_string(outcome.error_count) + ")";
}

std::string submission_subject(const Submission& submission) {
    return "Вопрос № " + std::to_string(submission.question);
}

std::string submission_result(const Submission& submission) {
    if (submission.right) return std::string(kVerdictRight);
    if (submission.numbers_only) return std::string(kVerdictNumbersOnly);
    return std::string(kVerdictWrong) + " (ошибок " + std::to_string(submission.error_count) + ")";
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
            return std::string(kSolvedText) +
                   "\nРезультаты сохранить не удалось: " + saving.reason +
                   ". Попытка будет повторена.";
        case SavingState::off:
            break;
    }
    return std::string(kSolvedText);
}

}  // namespace

std::string closing_text(const Saving& saving) {
    std::string text = state_text(saving);
    if (!saving.notice.empty() && saving.state != SavingState::off) text += "\n" + saving.notice;
    return text;
}

}  // namespace tensiq
