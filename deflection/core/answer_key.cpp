/*
 * Writes the key for a chosen surname as tab-separated lines: the key letters first, then the
 * task's data, then one line for each question posed from that task. Without a task it stops after
 * the key letters.
 */
#include "answer_key.h"

#include "number_text.h"
#include "questions.h"

namespace progib {

std::string answer_key_text(const SurnameChoice& choice) {
    std::string text = "key\t" + choice.key + "\n";
    if (!choice.task) return text;
    const Task& task = *choice.task;
    // The options the task is made of (1-based), after any step past a faulty combination.
    text += "rows\t";
    for (std::size_t i = 0; i < task.rows.size(); ++i) {
        if (i > 0) text += ' ';
        text += std::to_string(task.rows[i] + 1);
    }
    text += "\n";
    text += "task\t" + task_text(task) + "\n";
    text += "Jz, см⁴\t" + number_text(task.jz_cm4) + "\n";
    // The factor 1000 turns metres into the millimetres of the label.
    text += "[v], мм\t" + number_text(task.allowed_deflection() * 1000) + "\n";
    for (const PosedQuestion& q : pose_questions(task)) {
        text += std::to_string(q.number) + "\t" + q.subject + "\t";
        if (q.is_choice()) {
            // An expected value of 1 stands for "met". The unit column is left empty but keeps its
            // tab, so choice lines have the same five columns as numeric ones.
            text += std::string(q.expected == 1 ? kCheckMet : kCheckNotMet) + "\t\texact\n";
            continue;
        }
        text +=
            number_text(q.expected) + "\t" + q.unit + "\t±" + number_text(q.tolerance, 3) + "\n";
    }
    return text;
}

}  // namespace progib
