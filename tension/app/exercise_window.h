#pragma once

#include <QLabel>
#include <QLineEdit>
#include <optional>
#include <vector>

#include "design.h"
#include "exercise_design.h"
#include "exercise_run.h"
#include "force_diagram_picture.h"
#include "scheme_picture.h"
#include "text_field.h"

namespace tensiq::app {

// The exercise screen, built from the core's design table: the message line, the
// input field, the scheme picture, the question number, the error count, the
// verdict and the results area. It shows the run's state and forwards the
// student's actions; it decides nothing.
class ExerciseWindow : public FormWindow {
    Q_OBJECT
  public:
    ExerciseWindow();

    // Shows the state; the input field is rewritten only when with_input is set
    // (after a surname or an answer), so that a hidden screen keeps what was typed.
    void render(const ExerciseScreen& state, const std::optional<BarScheme>& scheme,
                bool with_input);

    TextField* input_field() const { return input_; }

  signals:
    void surname_entered(const QString& text);
    void answer_submitted(const QString& text);
    void exit_clicked();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QWidget* build(const DesignControl& control);
    void press_default_button();

    struct Built {
        const DesignControl* control;
        QWidget* widget;
    };
    std::vector<Built> built_;
    TextField* input_ = nullptr;              // Text8
    DesignButton* surname_button_ = nullptr;  // Command3
    DesignButton* answer_button_ = nullptr;   // Command2
    SchemePicture* picture_ = nullptr;        // Pic1
    ForceDiagramPicture* diagram_ = nullptr;  // Pic2
};

}  // namespace tensiq::app
