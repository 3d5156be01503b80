#pragma once

#include <QLabel>
#include <QLineEdit>
#include <array>

#include "design.h"
#include "exercise_run.h"
#include "section_picture.h"

namespace ellipsa::app {

// The exercise screen: the section drawn to scale, the task's data, the question
// with its number and unit, one input line, the verdict, the results table and
// the check line. It shows the run's state and forwards the student's actions.
class ExerciseWindow : public ScreenWindow {
    Q_OBJECT
  public:
    ExerciseWindow();

    // Shows the run; the input line is rewritten only when with_input is set (after
    // a surname or an answer), so that a hidden screen keeps what was typed.
    void render(const ExerciseRun& run, bool with_input);

    QLineEdit* input_line() const { return input_; }
    // The focus where the student goes on: the input line while it is there, else "Выход".
    void focus_first_control();
    SectionPicture* picture() const { return picture_; }

  signals:
    void surname_entered(const QString& text);
    void answer_submitted(const QString& text);
    void exit_clicked();

  private:
    QLabel* add_label(const QString& name, DesignPlace place, FontLook font = {});
    void enter();
    void name_for_screen_reader(const ExerciseRun& run);

    SectionPicture* picture_ = nullptr;
    QLabel* surname_ = nullptr;
    QLabel* task_data_ = nullptr;
    QLabel* question_number_ = nullptr;
    QLabel* error_count_ = nullptr;
    QLabel* message_ = nullptr;
    QLabel* symbol_ = nullptr;
    QLineEdit* input_ = nullptr;
    QLabel* unit_ = nullptr;
    DesignButton* enter_ = nullptr;
    QLabel* verdict_ = nullptr;
    QLabel* hint_ = nullptr;
    std::array<QLabel*, kQuestionCount> result_cells_{};
    QLabel* check_ = nullptr;
    DesignButton* exit_ = nullptr;
    bool task_chosen_ = false;
};

}  // namespace ellipsa::app
