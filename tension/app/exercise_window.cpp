#include "exercise_window.h"

#include <QFrame>
#include <QKeyEvent>

namespace tensiq::app {
namespace {

void set_text_if_changed(QLineEdit* box, const QString& text) {
    if (box->text() != text) {
        box->setText(text);
        box->setCursorPosition(0);
    }
}

void set_text_if_changed(QPlainTextEdit* box, const QString& text) {
    if (box->toPlainText() != text) {
        box->setPlainText(text);
    }
}

void paint_text(QWidget* widget, const QColor& text, const QColor& background) {
    QPalette colours = widget->palette();
    colours.setColor(QPalette::WindowText, text);
    colours.setColor(QPalette::Text, text);
    colours.setColor(QPalette::Base, background);
    colours.setColor(QPalette::Window, background);
    widget->setPalette(colours);
}

QPlainTextEdit* make_text_area(QWidget* parent, const QString& name, QRect place, QFont font,
                               bool read_only) {
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(name);
    box->setGeometry(place);
    box->setFont(font);
    box->setReadOnly(read_only);
    box->setTabChangesFocus(true);
    box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    box->document()->setDocumentMargin(2);
    if (read_only) {
        box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    }
    return box;
}

bool is_enter(const QKeyEvent* key) {
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

}  // namespace

ExerciseWindow::ExerciseWindow()
    : FormWindow(QStringLiteral("Form1"), kDesignWidth, kDesignHeight) {
    build_top();
    build_results();
    input_->setFocus();
}

QLabel* ExerciseWindow::add_label(const QString& name, QRect place, const QString& text, bool red) {
    auto* label = new QLabel(text, design());
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(place);
    label->setFont(design_font({}));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    if (red) {
        paint_text(label, kHeadingRed, kScreenGreen);
    }
    return label;
}

QLineEdit* ExerciseWindow::add_cell(const QString& name, QRect place, const QString& text,
                                    bool caption, Qt::Alignment alignment) {
    auto* cell = new QLineEdit(text, design());
    cell->setObjectName(name);
    cell->setGeometry(place);
    cell->setReadOnly(true);
    cell->setFont(design_font({8, caption}));
    cell->setAlignment(alignment | Qt::AlignVCenter);
    cell->setTextMargins(1, 0, 1, 0);
    cell->setCursorPosition(0);
    return cell;
}

void ExerciseWindow::build_top() {
    message_ =
        make_text_area(design(), QStringLiteral("Text9"), {0, 8, 777, 41}, design_font({}), true);

    auto* input_caption = new QLabel(QStringLiteral(" Поле для ввода"), design());
    input_caption->setObjectName(QStringLiteral("Label34"));
    input_caption->setFont(design_font({}));
    input_caption->setGeometry(0, 56, 97, 15);
    input_caption->setAutoFillBackground(true);
    paint_text(input_caption, kHeadingRed, Qt::white);
    auto* warning = new QLabel(QStringLiteral("ВНИМАНИЕ! ФОРМУЛЫ ВВОДЯТСЯ ТОЛЬКО В СИМВОЛЬНОМ "
                                              "ВИДЕ, БЕЗ ИСПОЛЬЗОВАНИЯ ЧИСЛОВЫХ КОНСТАНТ"),
                               design());
    warning->setObjectName(QStringLiteral("Label21"));
    warning->setFont(design_font({}));
    warning->setGeometry(136, 56, 662, 15);
    paint_text(warning, kHeadingRed, kScreenGreen);

    input_ = make_text_area(design(), QStringLiteral("Text8"), {0, 72, 657, 41},
                            design_font({12, false}), false);
    input_->installEventFilter(this);

    surname_button_ = new DesignButton(QStringLiteral("Ввести фамилию"), QStringLiteral("Command3"),
                                       {664, 72, 97, 41}, design());
    answer_button_ = new DesignButton(QStringLiteral("Для ввода нажмите Enter"),
                                      QStringLiteral("Command2"), {664, 72, 97, 41}, design());
    answer_button_->setDefault(true);
    answer_button_->hide();
    connect(surname_button_, &QPushButton::clicked, this,
            [this] { emit surname_entered(input_->toPlainText()); });
    connect(answer_button_, &QPushButton::clicked, this,
            [this] { emit answer_submitted(input_->toPlainText()); });

    picture_ = new SchemePicture(design());
    picture_->move(8, 120);

    // In front of the picture, to the right of the drawing.
    question_caption_ = new QLabel(QStringLiteral("Вопрос № :"), design());
    question_caption_->setObjectName(QStringLiteral("Label32"));
    question_caption_->setFont(design_font({10, true}));
    question_caption_->setGeometry(592, 160, 90, 33);
    question_caption_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    question_caption_->hide();
    question_number_ = add_cell(QStringLiteral("Text11"), {688, 160, 49, 33}, QStringLiteral("1"),
                                true, Qt::AlignHCenter);
    question_number_->setFont(design_font({16, true}));
    question_number_->hide();

    surname_ =
        add_cell(QStringLiteral("Text10"), {8, 288, 137, 24}, QString(), true, Qt::AlignHCenter);
    paint_text(surname_, Qt::black, kSurnameGrey);

    // The rules around the results area.
    auto* across = new QFrame(design());
    across->setObjectName(QStringLiteral("Line1"));
    across->setGeometry(0, 320, kDesignWidth, 1);
    auto* down = new QFrame(design());
    down->setObjectName(QStringLiteral("Line2"));
    down->setGeometry(680, 320, 1, kDesignHeight - 320);
    for (QFrame* rule : {across, down}) {
        rule->setAutoFillBackground(true);
        QPalette colours = rule->palette();
        colours.setColor(QPalette::Window, Qt::black);
        rule->setPalette(colours);
    }

    add_label(QStringLiteral("Label20"), {688, 320, 108, 30}, QStringLiteral("КОЛИЧЕСТВО ОШИБОК :"),
              true);
    error_count_ = add_cell(QStringLiteral("Text5"), {728, 360, 41, 38}, QStringLiteral("0"), false,
                            Qt::AlignHCenter);
    error_count_->setFont(design_font({24, false}));
    auto* result_caption = add_cell(QStringLiteral("Text13"), {688, 400, 105, 22},
                                    QStringLiteral("РЕЗУЛЬТАТ :"), true);
    paint_text(result_caption, kHeadingRed, Qt::white);
    verdict_ = make_text_area(design(), QStringLiteral("Text12"), {688, 424, 105, 57},
                              design_font({}), true);

    auto* leave = new DesignButton(QStringLiteral("Выход"), QStringLiteral("Command1"),
                                   {688, 544, 97, 41}, design());
    connect(leave, &QPushButton::clicked, this, &ExerciseWindow::exit_clicked);

    setTabOrder(input_, surname_button_);
}

void ExerciseWindow::build_results() {
    // The table's places are twips of the design (15 to a pixel).
    constexpr int kRow = 24;
    constexpr std::array<int, 3> kColumnLeft = {56, 216, 384};
    constexpr std::array<int, 3> kColumnWidth = {160, 168, 168};
    const std::array<QString, 3> column_captions = {QStringLiteral("      Первый участок"),
                                                    QStringLiteral("      Второй участок"),
                                                    QStringLiteral("      Третий участок")};
    const std::array<int, 3> caption_names = {38, 39, 40};
    for (int k = 0; k < 3; ++k) {
        add_cell(QStringLiteral("Text%1").arg(caption_names[k]),
                 {kColumnLeft[k], 320, kColumnWidth[k], kRow}, column_captions[k], true);
    }
    add_cell(QStringLiteral("Text41"), {0, 344, 56, kRow}, QStringLiteral("N"), true);
    add_cell(QStringLiteral("Text42"), {0, 368, 56, kRow}, QStringLiteral("Nлевый"), true);
    add_cell(QStringLiteral("Text43"), {0, 392, 56, kRow}, QStringLiteral("Nправый"), true);

    struct Names {
        int equation, near_formula, far_formula, near_value, far_value, largest, area;
    };
    constexpr std::array<Names, 3> names = {Names{14, 15, 16, 29, 30, 17, 18},
                                            Names{19, 20, 21, 31, 32, 22, 23},
                                            Names{24, 25, 26, 33, 34, 27, 28}};
    const std::array<QString, 3> largest_captions = {
        QStringLiteral("N1MAX ="), QStringLiteral("N2MAX ="), QStringLiteral("N3MAX =")};
    const std::array<QString, 3> area_captions = {QStringLiteral(" F1="), QStringLiteral(" F2="),
                                                  QStringLiteral(" F3=")};
    const std::array<int, 3> largest_labels = {36, 39, 45};
    const std::array<int, 3> area_labels = {37, 38, 46};
    const auto cell_name = [](int number) { return QStringLiteral("Text%1").arg(number); };
    for (int k = 0; k < 3; ++k) {
        const int left = kColumnLeft[k];
        const int width = kColumnWidth[k];
        SegmentCells& cells = cells_[k];
        cells.equation =
            add_cell(cell_name(names[k].equation), {left, 344, width, kRow}, {}, false);
        cells.near_formula =
            add_cell(cell_name(names[k].near_formula), {left, 368, width, kRow}, {}, false);
        cells.far_formula =
            add_cell(cell_name(names[k].far_formula), {left, 392, width, kRow}, {}, false);
        cells.near_value =
            add_cell(cell_name(names[k].near_value), {left, 416, width / 2, kRow}, {}, false);
        cells.far_value =
            add_cell(cell_name(names[k].far_value),
                     {left + width / 2, 416, width - width / 2, kRow}, {}, false, Qt::AlignRight);
        const int top = 344 + 48 * k;
        add_label(QStringLiteral("Label%1").arg(largest_labels[k]), {552, top, 48, kRow},
                  largest_captions[k], false);
        cells.largest_force =
            add_cell(cell_name(names[k].largest), {600, top, 80, kRow}, {}, false);
        add_label(QStringLiteral("Label%1").arg(area_labels[k]), {552, top + kRow, 48, kRow},
                  area_captions[k], false);
        cells.area_formula =
            add_cell(cell_name(names[k].area), {600, top + kRow, 80, kRow}, {}, false);
    }

    add_cell(QStringLiteral("Text45"), {0, 440, 56, kRow}, QStringLiteral(" Эпюра N"), true);
    diagram_ = new ForceDiagramPicture(design());
    diagram_->move(56, 440);
    for (const auto& [name, left] :
         {std::pair{QStringLiteral("Text440"), 32}, std::pair{QStringLiteral("Text44"), 544}}) {
        QLineEdit* zero = add_cell(name, {left, 496, 24, 20}, QStringLiteral(" 0"), true);
        zero->setFrame(false);
        paint_text(zero, Qt::black, kScreenGreen);
    }
    add_cell(QStringLiteral("Text46"), {0, 576, 232, kRow},
             QStringLiteral("Удлинение свободного конца, см"), true);
    elongation_ = add_cell(QStringLiteral("Text50"), {232, 576, 200, kRow}, {}, false);
}

void ExerciseWindow::render(const ExerciseScreen& state, const std::optional<BarScheme>& scheme,
                            bool with_input) {
    set_text_if_changed(message_, host::qt_text(state.message));
    if (with_input) {
        const QString input = host::qt_text(state.input);
        if (input_->toPlainText() != input) {
            input_->setPlainText(input);
        }
        input_->moveCursor(QTextCursor::End);
        input_->setFocus();
    }
    surname_button_->setVisible(state.surname_button_visible);
    answer_button_->setVisible(state.answer_button_visible);
    question_caption_->setVisible(state.question_number_visible);
    question_number_->setVisible(state.question_number_visible);
    set_text_if_changed(question_number_, host::qt_text(state.question_number));
    set_text_if_changed(surname_, host::qt_text(state.surname));
    set_text_if_changed(error_count_, host::qt_text(state.error_count));
    set_text_if_changed(verdict_, host::qt_text(state.verdict));

    picture_->show_scheme(state.value_captions, state.value_in_red, scheme);

    const ResultsTable& results = state.results;
    for (std::size_t k = 0; k < 3; ++k) {
        const SegmentCells& cells = cells_[k];
        set_text_if_changed(cells.equation, host::qt_text(results.equation[k]));
        set_text_if_changed(cells.near_formula, host::qt_text(results.near_formula[k]));
        set_text_if_changed(cells.far_formula, host::qt_text(results.far_formula[k]));
        set_text_if_changed(cells.near_value, host::qt_text(results.near_value[k]));
        set_text_if_changed(cells.far_value, host::qt_text(results.far_value[k]));
        set_text_if_changed(cells.largest_force, host::qt_text(results.largest_force[k]));
        set_text_if_changed(cells.area_formula, host::qt_text(results.area_formula[k]));
    }
    set_text_if_changed(elongation_, host::qt_text(results.free_end_elongation));
    diagram_->show_diagram(results.diagram);
}

void ExerciseWindow::press_default_button() {
    // The answer button is the screen's default button once the scheme is chosen;
    // before that Enter confirms the surname instead of breaking the line.
    if (!answer_button_->isHidden()) {
        answer_button_->click();
    } else if (!surname_button_->isHidden()) {
        surname_button_->click();
    }
}

bool ExerciseWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == input_ && event->type() == QEvent::KeyPress &&
        is_enter(static_cast<QKeyEvent*>(event))) {
        press_default_button();
        return true;
    }
    return FormWindow::eventFilter(watched, event);
}

void ExerciseWindow::keyPressEvent(QKeyEvent* event) {
    if (is_enter(event)) {
        press_default_button();
        return;
    }
    FormWindow::keyPressEvent(event);
}

}  // namespace tensiq::app
