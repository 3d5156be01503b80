// The exercise's one window. It shows the state that ColumnExercise keeps
// and forwards every click, change and focus loss to it; it decides nothing
// itself.
#pragma once

#include <QWidget>
#include <array>
#include <functional>
#include <memory>

#include "column_exercise.h"
#include "recorder.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace buckra::app {

class Form1 : public QWidget {
    Q_OBJECT
  public:
    // screen: the size of the screen the window fills, in pixels.
    Form1(buckra::CourseData data, buckra::UniformSource uniform, QSize screen,
          QWidget* parent = nullptr);
    ~Form1() override;

    // Shows one error message; a message box titled "Ошибка" unless replaced.
    std::function<void(const QString&)> show_error;

    const buckra::ColumnExercise& exercise() const { return *exercise_; }

  signals:
    // The window has closed: exit code 0 after "Выход", 1 when the course
    // data could not be used.
    void closed(int exit_code);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    struct GroupWidgets {
        QGroupBox* frame4 = nullptr;
        QLabel* label6 = nullptr;
        QLabel* label7 = nullptr;
        QComboBox* combo1 = nullptr;
        QComboBox* combo2 = nullptr;
        QLineEdit* text2 = nullptr;
        QLineEdit* text3 = nullptr;
    };
    struct RowWidgets {
        QLabel* label4 = nullptr;
        QLineEdit* text4 = nullptr;
        QPushButton* command8 = nullptr;
    };

    void build();
    void connect_events();
    // Runs one event of the core, shows its messages, then the new state.
    void handle(const std::function<buckra::Reaction()>& event, bool move_focus = false);
    void render();
    void apply_focus();
    void show_picture(const std::string& path);
    void stop_for_data();
    // The results journal: the start once the task is shown, each recalculation
    // of a complete set, the outcome when the window closes.
    void record_event();

    std::unique_ptr<buckra::ColumnExercise> exercise_;
    std::unique_ptr<journal::Recorder> journal_;
    int recorded_recalculations_ = 0;
    int recorded_formula_entries_ = 0;
    bool handling_ = false;
    int exit_code_ = 0;
    std::string shown_picture_;

    QLabel* label1_ = nullptr;
    QLineEdit* text1_ = nullptr;
    QPushButton* command1_ = nullptr;
    QPushButton* command10_ = nullptr;
    QGroupBox* frame1_ = nullptr;
    QLabel *label10_ = nullptr, *label11_ = nullptr, *label12_ = nullptr, *label13_ = nullptr,
           *label5_ = nullptr;
    QLabel* picture1_ = nullptr;
    std::array<GroupWidgets, 2> groups_;
    QGroupBox* frame3_ = nullptr;
    std::array<RowWidgets, buckra::kFormulaRows> rows_;
    QLabel* label8_ = nullptr;
    QGroupBox* frame5_ = nullptr;
    QLabel* label9_ = nullptr;
};

}  // namespace buckra::app
