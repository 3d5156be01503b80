/*
 * Checks a recorded run by typing its formulas again into a fresh headless run from the same seed.
 * rejudge first refuses formulas the input line cannot take, then builds the keys with keys_of,
 * collects the new verdicts through Hearing and compares them with the record in order, stopping
 * at the first difference. Only when they all agree is the recorded end compared, if need be
 * against shorter replays.
 */
#include "rejudge.h"

#include <algorithm>

#include "line_editor.h"
#include "replay_run.h"
#include "run_record.h"

namespace inermo::cli {

namespace {

// The most Spaces a verdict waits for: a wrong last try, then the task's closing line. More
// are harmless, as the formula line drops them.
constexpr int kSpacesAfterVerdict = 2;

// Copies each judged attempt in the order heard, so that index i pairs with recorded attempt i.
class Hearing final : public TestObserver {
  public:
    void attempt_judged(const Attempt& attempt) override { attempts.push_back(attempt); }
    std::vector<Attempt> attempts;
};

void add_key(std::vector<ScriptStep>& steps, char c) {
    steps.push_back({screen::key::character(c), ""});
}

// Space on the title screen, then each formula over the text its line starts with: the
// previous try's when it answered the same question (the test keeps it for editing).
std::vector<ScriptStep> keys_of(const std::vector<RecordedAttempt>& attempts,
                                int spaces_after_last) {
    std::vector<ScriptStep> steps;
    add_key(steps, screen::key::kSpace);
    for (std::size_t i = 0; i < attempts.size(); ++i) {
        const bool same_line = i > 0 && attempts[i - 1].subject == attempts[i].subject;
        // One Backspace per byte of the old text: "a*b" followed by "a*c" on the same subject
        // gives three Backspaces, the new text and Enter. A new subject starts on an empty line
        // and needs none.
        const std::size_t kept = same_line ? attempts[i - 1].formula.size() : 0;
        for (std::size_t n = 0; n < kept; ++n) add_key(steps, screen::key::kBackspace);
        for (const char c : attempts[i].formula) add_key(steps, c);
        add_key(steps, screen::key::kEnter);
        const int spaces = i + 1 == attempts.size() ? spaces_after_last : kSpacesAfterVerdict;
        for (int n = 0; n < spaces; ++n) add_key(steps, screen::key::kSpace);
    }
    return steps;
}

bool typeable(const std::string& formula) {
    return formula.size() <= kLineLimit && std::all_of(formula.begin(), formula.end(), is_admitted);
}

std::string quoted(const std::string& text) {
    return "«" + text + "»";
}

}  // namespace

Rejudgement rejudge(float seed, const std::vector<RecordedAttempt>& attempts,
                    const std::optional<RecordedEnd>& end) {
    Rejudgement judgement;
    for (std::size_t i = 0; i < attempts.size(); ++i) {
        if (!typeable(attempts[i].formula)) {
            judgement.first_disagreeing = static_cast<int>(i) + 1;
            judgement.why =
                "формулу " + quoted(attempts[i].formula) + " в строке ввода теста набрать нельзя";
            return judgement;
        }
    }
    Hearing hearing;
    const Replay replay = run_replay(seed, keys_of(attempts, kSpacesAfterVerdict), &hearing);
    for (std::size_t i = 0; i < attempts.size(); ++i) {
        const RecordedAttempt& recorded = attempts[i];
        // Set ahead of the checks so that each early return below names this attempt; it goes back
        // to 0 once the loop has passed them all.
        judgement.first_disagreeing = static_cast<int>(i) + 1;
        // The replay judged fewer formulas than were recorded, so it has already moved past this
        // point.
        if (i >= hearing.attempts.size()) {
            judgement.why = "повтор теста не спрашивает здесь формулы: он уже на " +
                            (replay.result.last_task > kTaskCount
                                 ? std::string("итоговом отчёте")
                                 : "задании " + std::to_string(replay.result.last_task));
            return judgement;
        }
        const Attempt& replayed = hearing.attempts[i];
        const std::string subject = attempt_subject(replayed);
        // The subject is compared before the verdict, since a verdict on another question says
        // nothing about this one.
        if (recorded.subject != subject) {
            judgement.why = "формула записана к " + quoted(recorded.subject) +
                            ", а повтор теста спрашивает " + quoted(subject);
            return judgement;
        }
        if (recorded.verdict != replayed.verdict) {
            judgement.why = "записано " + quoted(recorded.verdict) + ", а формула " +
                            quoted(recorded.formula) + " в повторе теста даёт " +
                            quoted(replayed.verdict);
            return judgement;
        }
    }
    judgement.first_disagreeing = 0;
    judgement.replayed_outcome = std::string(outcome_word(replay.result));
    judgement.replayed_detail = outcome_detail(replay.result);
    // With no recorded end, end_agrees keeps its default of true.
    if (!end) return judgement;
    const auto agrees = [&end](const RunResult& result) {
        return end->outcome == outcome_word(result) && end->detail == outcome_detail(result);
    };
    judgement.end_agrees = agrees(replay.result);
    // Left before the Spaces that follow the last verdict: the replay stops short of them.
    for (int spaces = 0; spaces < kSpacesAfterVerdict && !judgement.end_agrees; ++spaces) {
        // Tries 0 and then 1 closing Spaces, as the first replay had 2. No observer is passed,
        // because the verdicts are already compared.
        judgement.end_agrees = agrees(run_replay(seed, keys_of(attempts, spaces)).result);
    }
    return judgement;
}

}  // namespace inermo::cli
