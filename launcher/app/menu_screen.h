#pragma once

#include <QFont>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <array>
#include <string>
#include <vector>

#include "about_screen.h"
#include "launcher_state.h"
#include "services.h"

class QPushButton;

namespace velmora::app {

class TopicLabel;
class ViewerScreen;

// The topic menu: the launcher's main screen for the whole run.
class MenuScreen : public QWidget {
  public:
    MenuScreen(std::string folder, Services services);

    const LauncherState& state() const { return state_; }
    ViewerScreen* viewer() const { return viewer_; }
    AboutScreen* about() const { return about_; }

    // Enables or disables "Начать", "Теория..." and "Пример выполнения...".
    void perekl(bool sost);
    // Asks whether to leave; on Yes closes every screen, which ends the launcher.
    void vyhod();

    void choose_topic_at(std::size_t index);
    QWidget* topic_list() const { return topic_list_; }
    void start_topic();
    void open_viewer(bool teoria);
    void open_about();

  protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void build_topic_frame();
    void build_button_frame();
    void build_instruction_frame();
    // The about screen, built ahead; a closed one is discarded and built anew when opened.
    void make_about();
    // Up and Down move the blue bar, Enter does what "Начать" does.
    bool topic_list_key(int key);

    std::string folder_;
    Services services_;
    LauncherState state_;
    QWidget* group_ = nullptr;
    QWidget* topic_list_ = nullptr;  // Frame4, which takes the focus for its labels
    std::vector<TopicLabel*> labels_;
    std::array<QPushButton*, 5> buttons_{};
    ViewerScreen* viewer_ = nullptr;
    QPointer<AboutScreen> about_;
    bool viewer_prepared_ = false;
};

// The fonts the menu's first paint draws with (the application's, its bold for the
// topics, the buttons' small size), for resolving them on a thread ahead of that paint.
QList<QFont> menu_fonts();

// Creates the menu for the launcher's folder and shows it filling the screen; the
// menu deletes itself when it is closed.
MenuScreen* open_menu(std::string folder, Services services);

}  // namespace velmora::app
