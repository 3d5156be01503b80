// tensiq_key SURNAME            prints the scheme and the expected answer of every question
// tensiq_key SURNAME QUESTION   reads formulas from standard input, one a line, and prints
//                               the value each has for the scheme and whether it is right
// tensiq_key --help | --version
#include <charconv>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "answer_key.h"
#include "bar_scheme.h"
#include "formula.h"
#include "questions.h"

namespace tensiq::cli {
namespace {

constexpr std::string_view kUsage =
    "usage: tensiq_key SURNAME            the scheme and the answer key of a surname\n"
    "       tensiq_key SURNAME QUESTION   judge formulas read from standard input (one a line)\n";

// In the form help2man reads: usage, description, options.
constexpr std::string_view kHelp =
    "Usage: tensiq_key SURNAME [QUESTION]\n"
    "  or:  tensiq_key OPTION\n"
    "The teacher's answer key of the tension-compression exercise tensiq.\n"
    "\n"
    "With a SURNAME (UTF-8, capital Russian letters, as the student types it), prints\n"
    "the nine-letter key, the rows and values of the student's bar, the expected answer\n"
    "of each of the 27 questions with its tolerance or rule, and the elongation of the\n"
    "free end in centimetres. The elongation questions 25 to 27 take a formula that\n"
    "names the segment's compliance (Z3, Z2, Z1) and whose value lies within 0.1 % of\n"
    "the expected one (where that is 0, 0 up to the rounding of the loads), and that\n"
    "is the elongation as a function too: at further random values of the loads,\n"
    "lengths, areas and compliance it lies within 0.1 % of the elongation they give.\n"
    "A formula right only at the scheme's numbers is refused with a hint and not\n"
    "counted as an error.\n"
    "\n"
    "With a QUESTION number from 1 to 27 as well, reads formulas from standard input,\n"
    "one a line, and prints for each its value for that scheme and question and\n"
    "whether the exercise judges it right, wrong or numbers-only (an elongation\n"
    "right only at the scheme's numbers: refused, not counted).\n"
    "\n"
    "Options:\n"
    "  --help       print this help and exit\n"
    "  --version    print the version and exit\n"
    "\n"
    "Exit status: 0 on success, 1 for a surname the exercise refuses, 2 for wrong\n"
    "arguments.\n";

// The shortest text that reads back as exactly this value.
// -0 is written 0, as the exercise shows it.
template <typename T>
std::string full_text(T value) {
    if (value == 0) value = 0;
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string("?");
}

std::string_view kind_name(AnswerKind kind) {
    switch (kind) {
        case AnswerKind::zero:
            return "zero";
        case AnswerKind::number:
            return "number";
        case AnswerKind::formula:
            return "formula";
        case AnswerKind::elongation:
            return "elongation";
        case AnswerKind::text:
            return "text";
    }
    return "";
}

std::string_view verdict_word(Verdict verdict) {
    switch (verdict) {
        case Verdict::right:
            return "right";
        case Verdict::wrong:
            return "wrong";
        case Verdict::numbers_only:
            return "numbers-only";
    }
    return "";
}

void print_scheme(const SurnameChoice& choice) {
    std::cout << "key\t" << choice.key << "\nrows\t";
    for (std::size_t j = 0; j < choice.rows.size(); ++j) {
        std::cout << (j ? " " : "") << choice.rows[j];
    }
    std::cout << '\n';
    for (std::size_t j = 0; j < BarScheme::kQuantityCount; ++j) {
        std::cout << kQuantityCaptions[j] << ' ' << full_text(choice.scheme->value(j)) << '\n';
    }
}

int print_key(const SurnameChoice& choice) {
    print_scheme(choice);
    std::cout << "question\tkind\texpected\ttolerance\n";
    for (const AnswerKeyLine& line : answer_key(*choice.scheme)) {
        std::cout << line.number << '\t' << kind_name(line.kind) << '\t';
        if (line.kind == AnswerKind::text) {
            for (std::size_t i = 0; i < line.accepted.size(); ++i) {
                std::cout << (i ? " | " : "") << line.accepted[i];
            }
        } else if (line.single_precision) {
            std::cout << full_text(static_cast<float>(line.expected));
        } else {
            std::cout << full_text(line.expected);
        }
        std::cout << '\t';
        if (line.kind == AnswerKind::text) {
            std::cout << "exact";
        } else if (line.kind == AnswerKind::elongation) {
            std::cout << line.rule;
        } else {
            std::cout << full_text(line.tolerance);
        }
        std::cout << '\n';
    }
    const ResultsTable results = answer_key_results(*choice.scheme);
    std::cout << "free-end elongation, cm\t"
              << full_text(free_end_elongation(*choice.scheme, results)) << '\n';
    return 0;
}

int judge_formulas(const BarScheme& scheme, int number) {
    // The checks of the largest forces and the elongation read cells that earlier
    // right answers fill; they are filled as a right student would have them.
    const ResultsTable filled = answer_key_results(scheme);
    const FormulaNames names = formula_names(question(number), scheme);
    std::string line;
    while (std::getline(std::cin, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::optional<double> value = evaluate_formula(line, number, names);
        ResultsTable results = filled;
        const Verdict verdict = judge_answer(number, line, scheme, results);
        std::cout << (value ? full_text(*value) : std::string("rejected")) << '\t'
                  << verdict_word(verdict) << '\n';
    }
    return 0;
}

int run(int argc, char** argv) {
    if (argc == 2 && std::string_view(argv[1]) == "--help") {
        std::cout << kHelp;
        return 0;
    }
    if (argc == 2 && std::string_view(argv[1]) == "--version") {
        std::cout << "tensiq_key " << TENSIQ_VERSION << '\n';
        return 0;
    }
    if (argc < 2 || argc > 3) {
        std::cerr << kUsage;
        return 2;
    }
    const SurnameChoice choice = choose_scheme(argv[1]);
    if (!choice.scheme) {
        std::cerr << kSurnameRefusal << '\n';
        return 1;
    }
    if (argc == 2) return print_key(choice);

    const std::string_view number_text = argv[2];
    int number = 0;
    auto [end, ec] =
        std::from_chars(number_text.data(), number_text.data() + number_text.size(), number);
    if (ec != std::errc() || end != number_text.data() + number_text.size() || number < 1 ||
        number > kQuestionCount) {
        std::cerr << "tensiq_key: the question number must be 1 to 27, not \"" << number_text
                  << "\"\n"
                  << kUsage;
        return 2;
    }
    return judge_formulas(*choice.scheme, number);
}

}  // namespace
}  // namespace tensiq::cli

int main(int argc, char** argv) {
    return tensiq::cli::run(argc, argv);
}
