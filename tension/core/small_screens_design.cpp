#include "small_screens_design.h"

namespace tensiq {
namespace {

constexpr FontLook kBold{};
constexpr FontLook kHeading{12, true};
constexpr FontLook kTask{14, true, true, false, true};
constexpr FontLook kTaskItems{12, true, false, true};
constexpr int kIndent = 40;
constexpr int kLeftEdge = 24;
constexpr int kRowWidth = 750;
constexpr Alignment kCentre = Alignment::centre;
constexpr Alignment kLeft = Alignment::left;

// clang-format off
constexpr ScreenText kRulesTexts[] = {
    {"Label1", "ВАС ПРИВЕТСТВУЕТ ПРОГРАММА-ТЕСТ!", {0, 28, kDesignWidth, 24}, kHeading, true, kCentre, false},
    {"Label15", "ЗАДАНИЕ!", {8, 72, 777, 26}, kTask, true, kCentre, false},
    {"Label14", "1. Для прямолинейного стержня необходимо построить эпюру продольных сил. 2. Подобрать площади поперечных сечений по участкам.                                        3. Найти перемещение свободного конца стержня.                                                   ",
     {kLeftEdge, 102, 697, 65}, kTaskItems, false, kLeft},
    {"Label2", "Общие правила пользования программой (перепишите себе на память):", {kLeftEdge, 180, kRowWidth, 16}, kBold, true, kLeft},
    {"Label4", "1  После ввода фамилии вы должны установить курсор в \"Поле для ввода \", набрать формулу, а затем нажать клавишу \"Enter\", далее эту клавишу нажимать после каждого ответа.",
     {kLeftEdge, 204, kRowWidth, 30}, kBold, false, kLeft},
    {"Label5", "2  Дробные числа вводятся через точку, например: 2.3", {kLeftEdge, 240, kRowWidth, 16}, kBold, false, kLeft},
    {"Label6", "3  Ответы выводятся в таблице в нижней части экрана.", {kLeftEdge, 262, kRowWidth, 16}, kBold, false, kLeft},
    {"Label7", "4  Принятые обозначения :", {kLeftEdge, 284, kRowWidth, 16}, kBold, false, kLeft},
    {"Label8", "  E - модуль упругости 1-го рода;", {kIndent, 306, kRowWidth, 16}, kBold, false, kLeft},
    {"Label9_0", "  G - допустимое нормальное напряжение (sigma);", {kIndent, 328, kRowWidth, 16}, kBold, false, kLeft},
    {"Label11_1", "  Z - коэффициент податливости;", {kIndent, 350, kRowWidth, 16}, kBold, false, kLeft},
    {"Label12_1", "  HF - половинный коэффициент (=0.5), используется при расчете удлинения", {kIndent, 372, kRowWidth, 16}, kBold, false, kLeft},
    {"Label13_1", "5  При расчете удлинения НЕ используйте скобки", {kLeftEdge, 394, kRowWidth, 16}, kBold, false, kLeft},
    {"Label9_1", "Не забывайте, пожалуйста, про номера участков", {kLeftEdge, 416, kRowWidth, 16}, kBold, false, kLeft},
    {"Label9_3", "Для удобства вы можете копировать формулы из полей в нижней части экрана", {kLeftEdge, 438, kRowWidth, 16}, kBold, false, kLeft},
    {"Label10", "6  Если при ответе на вопрос сделано пять ошибок, то тест начнется сначала!", {kLeftEdge, 460, kRowWidth, 16}, kBold, false, kLeft},
    {"Label9_2", "Удачи!", {kLeftEdge, 494, kRowWidth, 16}, kBold, true, kLeft},
};

constexpr ScreenText kConfirmationTexts[] = {
    {"Label1", "Вы действительно хотите покинуть программу-тест ?", {236, 326, 290, 52}, {13.5, true}, false, kCentre},
};
// clang-format on

constexpr SmallScreenDesign kRules{"Form2",
                                   kDesignWidth,
                                   kDesignHeight,
                                   {8, 64, 785 - 8 + 1, 601 - 64 + 1},
                                   kRulesTexts,
                                   {"Command1", "ПЕРЕЙТИ К ТЕСТУ", {16, 552, 145, 33}},
                                   {"Command2", "ВЫХОД", {688, 552, 89, 33}}};

constexpr SmallScreenDesign kConfirmation{"Form3",
                                          790,
                                          573,
                                          {224, 312, 537 - 224 + 1, 457 - 312 + 1},
                                          kConfirmationTexts,
                                          {"Command1", "Да", {256, 400, 89, 33}},
                                          {"Command2", "Нет", {416, 400, 89, 33}}};

}  // namespace

const SmallScreenDesign& rules_design() {
    return kRules;
}

const SmallScreenDesign& exit_confirmation_design() {
    return kConfirmation;
}

}  // namespace tensiq
