#pragma once

#include <QLabel>
#include <QLineEdit>

#include "beam_picture.h"
#include "exercise_run.h"
#include "results_table.h"
#include "screen_window.h"

namespace progib::app {

// The exercise screen: it shows the run's state and passes the student's
// actions on; it decides nothing itself.
class ExerciseWindow : public ScreenWindow {
    Q_OBJECT
  public:
    ExerciseWindow();

    void render(const ExerciseRun& run);
    // After the student's action: the focus goes where the next answer is given
    // (the input line, the first choice button) or, once nothing is asked, to "Выход".
    void place_focus();

    QLineEdit* input_field() const { return input_; }
    BeamPicture* picture() const { return picture_; }
    ResultsTable* results() const { return results_; }
    QLabel* message() const { return message_; }
    QLabel* verdict() const { return verdict_; }
    QLabel* error_count() const { return errors_; }
    QPushButton* met_button() const { return met_; }
    QPushButton* not_met_button() const { return not_met_; }
    QPushButton* exit_button() const { return exit_; }

  signals:
    void surname_entered(const QString& text);
    void answer_submitted(const QString& text);
    void check_chosen(bool met);
    void exit_clicked();

  private:
    void enter();

    QLabel* message_ = nullptr;
    QLabel* verdict_ = nullptr;
    QLabel* question_caption_ = nullptr;
    QLabel* question_number_ = nullptr;
    QLineEdit* input_ = nullptr;
    QLabel* unit_ = nullptr;
    QPushButton* enter_ = nullptr;
    QPushButton* met_ = nullptr;
    QPushButton* not_met_ = nullptr;
    BeamPicture* picture_ = nullptr;
    QLabel* task_panel_ = nullptr;
    ResultsTable* results_ = nullptr;
    QLabel* errors_ = nullptr;
    QLabel* surname_ = nullptr;
    QPushButton* exit_ = nullptr;
    bool choosing_surname_ = true;
};

}  // namespace progib::app
