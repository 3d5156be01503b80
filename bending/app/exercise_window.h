#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "drawing_picture.h"
#include "exercise_run.h"
#include "screen_window.h"

namespace epyura::app {

// The exercise screen: the message line, the input line with its button, the
// drawing, the results table, the question number, the error count, the
// verdict with its remark, the surname and "Выход". It renders a run's state
// and passes on what the student does.
class ExerciseWindow : public ScreenWindow {
    Q_OBJECT
  public:
    ExerciseWindow();

    // Shows the run as it stands; `clear_input` empties the input line (after a
    // surname or an answer was taken).
    void render(const ExerciseRun& run, bool clear_input);

    QLineEdit* input_field() const { return input_; }
    QPushButton* surname_button() const { return surname_button_; }
    QPushButton* answer_button() const { return answer_button_; }
    QPushButton* exit_button() const { return exit_; }
    QLabel* message() const { return message_; }
    QLabel* verdict() const { return verdict_; }
    QLabel* answer_terms() const { return terms_; }
    QLabel* remark() const { return remark_; }
    QLabel* error_count() const { return errors_; }
    QLabel* question_number() const { return number_; }
    DrawingPicture* drawing() const { return drawing_; }
    ResultsPicture* results() const { return results_; }

  signals:
    void surname_entered(const QString& text);
    void answer_submitted(const QString& text);
    void exit_clicked();

  private:
    void order_for_keyboard();
    // The boxes' names for a screen reader, with what they show.
    void speak_shown();

    QLabel* message_;
    QLineEdit* input_;
    QPushButton* surname_button_;
    QPushButton* answer_button_;
    QLabel* terms_;
    QLabel* number_caption_;
    QLabel* number_;
    QLabel* errors_;
    QLabel* verdict_;
    QLabel* remark_;
    QLabel* surname_;
    QPushButton* exit_;
    DrawingPicture* drawing_;
    ResultsPicture* results_;
    bool beam_drawn_ = false;
    Drawing beam_;
};

}  // namespace epyura::app
