#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace journal {

// How the class statistics read one exercise's records: which end is a
// success, which figure of the end's detail tells how far a run got, and which
// steps were right. The texts are the ones the exercises record.
struct ExerciseRules {
    std::string_view program;
    std::string_view success_outcome;  // the run end's outcome word of a success
    // The end's detail holds the run's figure after this text ("…на вопросе 7…").
    std::string_view figure_marker;
    bool higher_is_better = true;   // false: the least figure is the best (a deviation)
    std::string_view figure_unit;   // how the figure is shown: "вопрос %1", "%1 %"
    std::string_view best_success;  // what a success is shown as; empty: its figure
    // A step is right when its result begins with this text (LIKE 'text%')…
    std::string_view right_result_prefix;
    // …or, when set, holds this text anywhere;
    std::string_view right_result_part;
    // …or, when set, the number after this text lies within ±right_tolerance.
    std::string_view right_result_figure;
    double right_tolerance = 0;
    // The question a step answers: its subject, or this one text for every step…
    std::string_view fixed_question;
    // …except a step whose subject begins with this text: it answers the question it
    // names (buckra's "формула C1"), and is right when its result begins with
    // named_right_prefix.
    std::string_view named_question_prefix;
    std::string_view named_right_prefix;
};

// The rules of a program; an exercise without rules of its own is read as
// tensiq is (solved / left at a question, "Правильно" steps).
const ExerciseRules& rules_for(std::string_view program);

// The exercises the statistics know by name, in the order of the course's topics.
const std::vector<std::string>& known_programs();

}  // namespace journal
