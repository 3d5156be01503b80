#pragma once

#include <string_view>

// What a screen reader says of the launcher's controls that have no caption of
// their own, or whose caption does not tell how to use them from the keyboard.
namespace velmora::texts::accessible {

inline constexpr std::string_view kTopicList = "Список заданий";
inline constexpr std::string_view kTopicListHelp =
    "Стрелки вверх и вниз выбирают тему, Enter начинает работу с ней, Tab переходит к кнопкам";
inline constexpr std::string_view kTopicHelp =
    "Тема курса: щелчок или стрелки в списке заданий выбирают её";
inline constexpr std::string_view kInstructionHelp = "Порядок действий";

inline constexpr std::string_view kPageArea = "Страница";
inline constexpr std::string_view kPageAreaHelp =
    "Стрелки, Page Up, Page Down, Home и End прокручивают страницу";
inline constexpr std::string_view kTheoryPage = "Страница теории";
inline constexpr std::string_view kExamplePage = "Страница примера выполнения";
inline constexpr std::string_view kScrollBar = "Прокрутка страницы";
inline constexpr std::string_view kCloseViewerHelp =
    "Закрыть страницу и вернуться к списку заданий";
inline constexpr std::string_view kSwitchPageHelp =
    "Перейти от теории к примеру выполнения или обратно";

inline constexpr std::string_view kAboutText = "О программе";
inline constexpr std::string_view kAboutEmblem = "Эмблема курса";
inline constexpr std::string_view kAboutEmblemHelp = "Рисунок: балка с нагрузкой и её эпюра";
inline constexpr std::string_view kCloseAboutHelp =
    "Закрыть окно «О программе» и вернуться к списку заданий";

}  // namespace velmora::texts::accessible
