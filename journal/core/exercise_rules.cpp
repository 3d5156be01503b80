#include "exercise_rules.h"

#include <array>

namespace journal {

namespace {

const std::array<ExerciseRules, 3> kRules = {{
    {"tensiq", "solved", "вопросе ", true, "вопрос %1", "решено", "Правильно", "", "", 0, "", "",
     ""},
    // A recalculation is right when the section's area is within ±5 %: the section is
    // one question. Each formula typed at "Ok" is a step of its own, with buckra's
    // verdict on it (records before these steps have only the recalculations).
    {"buckra", "within", "отклонение ", false, "отклонение %1 %", "", "", "", "Ошибка расчета ", 5,
     "расчёт сечения", "формула ", "принята"},
    {"inermo", "finished", "общая ", true, "%1 %", "", "", "введена правильно", "", 0, "", "", ""},
}};

const ExerciseRules kDefault{"", "solved", "вопросе ", true, "вопрос %1", "решено", "Правильно",
                             "", "",       0,          "",   "",          ""};

}  // namespace

const ExerciseRules& rules_for(std::string_view program) {
    for (const ExerciseRules& rules : kRules) {
        if (rules.program == program) return rules;
    }
    return kDefault;
}

const std::vector<std::string>& known_programs() {
    static const std::vector<std::string> programs = {"tensiq", "ellipsa", "inermo",
                                                      "epyura", "progib",  "buckra"};
    return programs;
}

}  // namespace journal
