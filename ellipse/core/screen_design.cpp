/*
 * Holds the fixed texts and places of the screens as constant tables, and builds the changing
 * texts of the exercise screen from the task and the run's state. The tables are handed out by
 * reference, so callers share one copy. The text functions keep no state of their own. Questions
 * are numbered from 1 but results are indexed from 0, so the functions that read results shift by
 * one.
 */
#include "screen_design.h"

namespace ellipsa {
namespace {

constexpr FontLook kBold{};
constexpr FontLook kHeading{12, true};
constexpr FontLook kTask{14, true, true};
constexpr FontLook kItems{10, true};
constexpr int kLeft = 24;
// Rows run from 24 to 774, inside the rules frame, which spans 8 to 792.
constexpr int kRow = 750;

// clang-format off
constexpr ScreenText kRulesTexts[] = {
    {"ВАС ПРИВЕТСТВУЕТ ПРОГРАММА-ТЕСТ!", {0, 28, kDesignWidth, 24}, kHeading, true, true},
    {"ЗАДАНИЕ!", {8, 72, 784, 26}, kTask, true, true},
    {"Для составного сечения найти центр тяжести, центральные и главные центральные моменты инерции, положение главных осей, радиусы инерции и построить эллипс инерции.",
     {kLeft, 104, kRow, 44}, kItems},
    {"Общие правила пользования программой (перепишите себе на память):", {kLeft, 160, kRow, 16}, kBold, true},
    {"1  Введите в \"Поле для ввода\" вашу фамилию БОЛЬШИМИ РУССКИМИ БУКВАМИ и нажмите клавишу \"Enter\": по фамилии выбирается ваше сечение.",
     {kLeft, 184, kRow, 30}, kBold},
    {"2  На каждый вопрос наберите ответ и нажмите клавишу \"Enter\". Ответ — число или выражение из чисел: + - * / ^, скобки, sqrt, sin, cos, tg, arctg, pi (в вопросе об угле — в градусах).",
     {kLeft, 220, kRow, 30}, kBold},
    {"3  Дробные числа вводятся через точку, например: 2.3", {kLeft, 256, kRow, 16}, kBold},
    {"4  Исходные оси: z — вправо, y — вверх, через отмеченный на чертеже угол O сечения. Размеры — в см, моменты — в см⁴, угол — в градусах.",
     {kLeft, 278, kRow, 30}, kBold},
    {"5  Площади и моменты инерции прокатных профилей берутся из таблиц сортамента (они даны в условии); собственный центробежный момент каждой части равен нулю.",
     {kLeft, 314, kRow, 30}, kBold},
    {"6  Угол α0 — от оси z до главной оси u (оси наибольшего момента Jmax), против часовой стрелки — положительный.",
     {kLeft, 350, kRow, 30}, kBold},
    {"7  Ответ принимается с точностью 0.5 %, угол — с точностью 0.2°.", {kLeft, 386, kRow, 16}, kBold},
    {"8  Правильные ответы выводятся в таблице в нижней части экрана, а чертёж дополняется осями и эллипсом инерции.",
     {kLeft, 408, kRow, 30}, kBold},
    {"9  Если в тесте сделано пять ошибок, то тест заканчивается!", {kLeft, 444, kRow, 16}, kBold},
    {"Удачи!", {kLeft, 480, kRow, 16}, kBold, true},
};

// The design below holds a span over this array, not a copy, so the array must live as long as the
// design does; at namespace scope it has static storage.
constexpr ScreenText kConfirmationTexts[] = {
    {"Вы действительно хотите покинуть программу-тест ?", {255, 246, 290, 52}, {13.5, true}, false, true},
};
// clang-format on

constexpr SmallScreenDesign kRules{
    {8, 64, 784, 470},
    kRulesTexts,
    {"ПЕРЕЙТИ К ТЕСТУ", {16, 552, 145, 33}, "Начать тест: ввести фамилию и отвечать на вопросы"},
    {"ВЫХОД", {695, 552, 89, 33}, "Закончить работу с программой"}};

// Centred on the 800-pixel width: 243 + 314 / 2 = 400. The question ends at 246 + 52 = 298, above
// the buttons at 320, and the frame closes at 378, below their end at 353.
constexpr SmallScreenDesign kConfirmation{
    {243, 232, 314, 146},
    kConfirmationTexts,
    {"Да", {275, 320, 89, 33}, "Закончить тест и выйти из программы"},
    {"Нет", {435, 320, 89, 33}, "Вернуться к тесту"}};

// The text is left empty because it is supplied at run time. Left edge and width repeat those of
// the confirmation frame, and the top, 390, is 12 below the frame's end at 378; move them
// together.
constexpr ScreenText kConfirmationNote{"", {243, 390, 314, 110}, {10, false}, false, true};

// The picture ends at 8 + 470 = 478, which leaves a gap of 8. With the width of 306 the panel ends
// at 792, the same right edge as the results table and the exit button.
constexpr int kPanel = 486;  // the left edge of the panel right of the picture
constexpr int kPanelWidth = 306;

// Designated initialisers must follow the declaration order of ExerciseLayout. The closing message
// runs from 198 to 320, over the input row and the button that ends at 316, yet stops short of the
// verdict row at 324. The hint ends at 352 + 76 = 428, level with the picture's bottom, and the
// results start below both at 438.
constexpr ExerciseLayout kLayout{
    .picture = {8, 8, 470, 420},
    .surname_caption = {kPanel, 10, 70, 20},
    .surname = {kPanel + 74, 8, kPanelWidth - 74, 22},
    .task_data = {kPanel, 36, kPanelWidth, 128},
    .question_caption = {kPanel, 172, 80, 20},
    .question_number = {kPanel + 82, 170, 40, 22},
    .errors_caption = {kPanel + 160, 172, 70, 20},
    .error_count = {kPanel + 232, 170, 40, 22},
    .message = {kPanel, 198, kPanelWidth, 52},
    .closing_message = {kPanel, 198, kPanelWidth, 122},
    .symbol = {kPanel, 256, 44, 24},
    .input = {kPanel + 46, 256, 190, 24},
    .unit = {kPanel + 240, 256, 66, 24},
    .enter_button = {kPanel, 286, 200, 30},
    .verdict_caption = {kPanel, 326, 96, 20},
    .verdict = {kPanel + 98, 324, kPanelWidth - 98, 22},
    .hint = {kPanel, 352, kPanelWidth, 76},
    .results = {8, 438, 784, 64},
    .check = {8, 508, 660, 22},
    .exit_button = {703, 556, 89, 33},
};

}  // namespace

const SmallScreenDesign& rules_design() {
    return kRules;
}

const SmallScreenDesign& exit_confirmation_design() {
    return kConfirmation;
}

const ScreenText& exit_journal_note_design() {
    return kConfirmationNote;
}

const ExerciseLayout& exercise_layout() {
    return kLayout;
}

// Question number 0 means that the surname is still being entered in the same input line.
int input_limit(const ExerciseScreen& state) {
    return state.question_number == 0 ? kSurnameLimit
                                      : static_cast<int>(host::kTypedNumberMaxLength);
}

std::vector<std::string> task_lines(const Task& task) {
    std::vector<std::string> lines;
    // The enumerator serves as the index, so the descriptions must stay in the order of the shape
    // enumeration.
    std::string kind(shape_descriptions()[static_cast<std::size_t>(task.shape)].name);
    lines.push_back("Сечение: " + kind + (task.mirror ? " (зеркально)" : "") + ", размеры в см");
    for (std::size_t i = 0; i < task.section.size(); ++i) {
        const Part& part = task.section[i];
        // The corner shown is the lower left one of the box as the part lies. A plate 20 by 2 with
        // that corner at z = 40, y = 3 reads "1 — лист 20×2; угол (40; 3)".
        const Rect box = bounding_box(part);
        std::string line = std::to_string(i + 1) + " — " + part_text(part) + "; угол (" +
                           value_text(box.z0) + "; " + value_text(box.y0) + ")";
        // Jx and Jy are printed as the table has them even for a turned profile. part_properties
        // swaps them; here the student has to, guided by the word "повёрнутый" in the part's text.
        if (part.kind != PartKind::plate) {
            const ProfileData& p = part.profile;
            line += ": h = " + value_text(p.h) + ", b = " + value_text(p.b) +
                    ", F = " + value_text(p.area) + " см², Jx = " + value_text(p.jx) +
                    ", Jy = " + value_text(p.jy) + " см⁴";
            // This z0 is the centroid's distance from the back of the channel's web, not the box's
            // z0 above. An I-beam needs none, as its centroid is the middle of its box.
            if (part.kind == PartKind::channel) line += ", z0 = " + value_text(p.z0);
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

std::string result_header(const Question& q) {
    return std::string(q.symbol) + ", " + std::string(q.unit);
}

// Question 1 reads results[0]. The number must be at least 1, since 0 would turn into a huge index
// in the cast.
std::string result_cell(const ExerciseScreen& state, int question_number) {
    const auto& value = state.results[static_cast<std::size_t>(question_number - 1)];
    return value ? value_text(*value) : std::string();
}

// Indices are question numbers less one: 7 and 8 are Ju and Jv, 3 and 4 are Jz and Jy. The two
// sums agree because turning the axes about one point does not change the sum of the moments. Each
// side is rounded for display on its own.
std::string check_line(const ExerciseScreen& state) {
    const auto& ju = state.results[7];
    const auto& jv = state.results[8];
    const auto& jz = state.results[3];
    const auto& jy = state.results[4];
    if (!ju || !jv || !jz || !jy) return {};
    return "Проверка: Ju + Jv = " + value_text(*ju + *jv) +
           " см⁴ = Jz + Jy = " + value_text(*jz + *jy) + " см⁴";
}

std::string symbol_text(const ExerciseScreen& state) {
    // The guard is needed because question() clamps its number: without it the surname stage,
    // number 0, would show the symbol of question 1, and a solved run, number 12, that of question
    // 11.
    if (state.question_number < 1 || state.question_number > kQuestionCount) return {};
    return std::string(question(state.question_number).symbol) + " =";
}

// Uses the same range as symbol_text, so symbol and unit appear and vanish together.
std::string unit_text(const ExerciseScreen& state) {
    if (state.question_number < 1 || state.question_number > kQuestionCount) return {};
    return std::string(question(state.question_number).unit);
}

}  // namespace ellipsa
