#pragma once

#include <span>
#include <string_view>

namespace epyura {

// The screens are designed in pixels of an 800 × 600 display; host's display
// scaling draws them larger on a larger one.
inline constexpr int kDesignWidth = 800;
inline constexpr int kDesignHeight = 600;

struct Place {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct TextLook {
    int points = 10;
    bool bold = true;
    bool red = false;
    bool centred = false;
};

// A fixed text of a screen, by the name the screen tests look it up by.
struct ScreenText {
    std::string_view name;
    std::string_view text;
    Place place;
    TextLook look;
};

struct ScreenButton {
    std::string_view name;
    std::string_view caption;
    Place place;
};

// The rules screen: the task, how answers are typed, the five-error rule, "Удачи!".
std::span<const ScreenText> rules_texts();
inline constexpr Place kRulesFrame{8, 64, 784, 530};
inline constexpr ScreenButton kGoToTestButton{"goToTest", "ПЕРЕЙТИ К ТЕСТУ", {16, 548, 160, 36}};
inline constexpr ScreenButton kLeaveButton{"leave", "ВЫХОД", {672, 548, 104, 36}};

// The exit confirmation, with "Нет" as its default button.
inline constexpr ScreenText kExitQuestion{"exitQuestion",
                                          "Вы действительно хотите покинуть программу-тест ?",
                                          {232, 250, 336, 50},
                                          {11, true, false, true}};
inline constexpr Place kExitFrame{224, 230, 352, 140};
inline constexpr ScreenButton kYesButton{"yes", "Да", {264, 316, 96, 36}};
inline constexpr ScreenButton kNoButton{"no", "Нет", {440, 316, 96, 36}};
// Under the frame: how many of the run's records still wait for the journal.
inline constexpr ScreenText kExitJournalNote{
    "journalNote", "", {224, 378, 352, 100}, {9, false, false, true}};

// The exercise screen's regions.
namespace exercise {
inline constexpr Place kMessage{8, 8, 784, 46};
inline constexpr ScreenText kInputCaption{
    "inputCaption", " Поле для ввода", {8, 58, 140, 14}, {9, true, true, false}};
inline constexpr Place kAnswerTerms{160, 58, 408, 14};
inline constexpr Place kInput{8, 74, 560, 30};
inline constexpr ScreenButton kSurnameButton{"enterSurname", "Ввести фамилию", {576, 74, 208, 30}};
inline constexpr ScreenButton kAnswerButton{
    "enterAnswer", "Для ввода нажмите Enter", {576, 74, 208, 30}};
inline constexpr Place kDrawing{8, 112, 560, 330};
inline constexpr Place kTable{8, 448, 560, 146};
inline constexpr ScreenText kQuestionCaption{
    "questionCaption", "Вопрос № :", {584, 116, 100, 22}, {11, true, false, false}};
inline constexpr Place kQuestionNumber{688, 112, 60, 30};
inline constexpr ScreenText kErrorCaption{
    "errorCaption", "КОЛИЧЕСТВО ОШИБОК :", {584, 156, 200, 18}, {10, true, true, false}};
inline constexpr Place kErrorCount{584, 176, 60, 36};
inline constexpr ScreenText kResultCaption{
    "resultCaption", "РЕЗУЛЬТАТ :", {584, 222, 200, 18}, {10, true, true, false}};
inline constexpr Place kVerdict{584, 242, 208, 40};
inline constexpr Place kRemark{584, 288, 208, 140};
inline constexpr Place kSurname{584, 440, 208, 24};
inline constexpr ScreenButton kExitButton{"exit", "Выход", {688, 548, 104, 36}};
}  // namespace exercise

}  // namespace epyura
