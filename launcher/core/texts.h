#pragma once

#include <array>
#include <string_view>

namespace velmora::texts {

// Menu buttons, top to bottom, with their tool tips.
struct ButtonText {
    std::string_view name;
    std::string_view caption;
    std::string_view tool_tip;
};

inline constexpr std::array<ButtonText, 5> kMenuButtons{{
    {"Command1", "Начать", "Нажмите для начала работы с выбранной темой"},
    {"Command2", "Теория...", "Нажмите для знакомства с теорией по выбранной теме"},
    {"Command3", "Пример выполнения...",
     "Нажмите для просмотра примера выполнения по выбранной теме"},
    {"Command4", "О программе...", "Нажмите для получения информации о программе"},
    {"Command5", "Выход", "Нажмите для выхода из программы"},
}};

// The menu window's title: never shown (the window has no title bar), but window tools
// and the window list find the launcher by it.
inline constexpr std::string_view kWindowTitle = "Сопротивление материалов";

inline constexpr std::string_view kTopicFrameTitle = "Список заданий";
inline constexpr std::string_view kInstructionFrameTitle = "Порядок действий";

inline constexpr std::array<std::string_view, 5> kInstructionLines{{
    "1. Щелкните левой кнопкой мышки по теме в поле \"Список заданий\".",
    "2. Нажмите кнопку \"Теория\" для знакомства с теорией по выбранной теме.",
    "3. Нажмите кнопку \"Пример выполнения\" для просмотра примера выполнения.",
    "4. Нажмите кнопку \"Начать\" для начала работы с заданием.",
    "Примечание: для завершения работы с заданием нажмите Ctrl+Break и введите команду system",
}};

inline constexpr std::string_view kExitTitle = "Выход из программы...";
inline constexpr std::string_view kExitQuestion = "Вы уверены?";
inline constexpr std::string_view kStartFailedTitle = "Ошибка !!!";
inline constexpr std::string_view kStartFailedText = "Проверьте наличие файла  ";
// A program that is there but does not start: "Не удается запустить программу  " with
// its path and the reason on the next line.
inline constexpr std::string_view kNotRunnableText = "Не удается запустить программу  ";
inline constexpr std::string_view kNotRunnableReason =
    "\nФайл есть, но у него нет права на выполнение.";
inline constexpr std::string_view kStartRefusedReason =
    "\nФайл есть, но система не смогла его запустить.";
// After "Проверьте наличие файла  dosbox" when neither host of the GW-BASIC topics is there.
inline constexpr std::string_view kNoBasicHostHint =
    "\nЭта тема выполняется в эмуляторе DOS или в интерпретаторе GW-BASIC: установите "
    "dosbox (пакет dosbox) или pcbasic (пакет python3-pcbasic).";

inline constexpr std::string_view kCloseCaption = "Закрыть";
inline constexpr std::string_view kWaitCaption = "Подождите...";
inline constexpr std::string_view kPageMissingText = "Не удается открыть страницу  ";
inline constexpr std::string_view kPageCutShortText =
    "Страница прочитана не до конца: файл поврежден или обрезан  ";

inline constexpr std::array<std::string_view, 3> kAboutParagraphs{{
    "Вашему вниманию предлагается программный комплекс по изучению курсов  «Сопротивление "
    "материалов», «Прикладная механика», «Механика».",
    "Весь материал разбит на ряд основополагающих тем. При изучении каждой темы студент "
    "знакомится с изложением теории, примером решения задачи, возможностью выбора варианта "
    "задачи для своей контрольной работы.",
    "Студенты заочники сдающие контрольные работы по дисциплине «Прикладная механика» и "
    "«Механика», выполняют темы: «Растяжение – сжатие стержня» и «Построение эпюр при изгибе "
    "балки».",
}};

}  // namespace velmora::texts
