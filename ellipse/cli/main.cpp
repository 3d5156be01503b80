// ellipsa_key SURNAME            the task and the expected answer of every question
// ellipsa_key SURNAME QUESTION   judges answers read from standard input, one a line
// ellipsa_key --help | --version
#include <charconv>
#include <iostream>
#include <string>
#include <string_view>

#include "answer_key.h"
#include "questions.h"
#include "variant_table.h"

namespace ellipsa::cli {
namespace {

// Goes to standard error with exit status 2, for a wrong number of arguments or an unusable
// question number; --help prints kHelp to standard output instead.
constexpr std::string_view kUsage =
    "usage: ellipsa_key SURNAME            the task and the answer key of a surname\n"
    "       ellipsa_key SURNAME QUESTION   judge answers read from standard input (one a line)\n";

// In the form help2man reads: usage, description, options.
constexpr std::string_view kHelp =
    "Usage: ellipsa_key SURNAME [QUESTION]\n"
    "  or:  ellipsa_key OPTION\n"
    "The teacher's answer key of the exercise ellipsa: the principal central moments\n"
    "of inertia and the ellipse of inertia of a compound section.\n"
    "\n"
    "With a SURNAME (UTF-8, capital Russian letters, as the student types it), prints\n"
    "the nine-letter key, the rows it chooses from the variant table, the section's\n"
    "parts with their place and own properties, and the expected answer of each of\n"
    "the 11 questions with its tolerance: the area F, the centroid zc and yc, the\n"
    "central moments Jz, Jy and Jzy, the angle alpha0 of the principal axis u (in\n"
    "degrees, any multiple of 180 apart is the same axis), the principal moments Ju\n"
    "and Jv and the radii of gyration iu and iv.\n"
    "\n"
    "With a QUESTION number from 1 to 11 as well, reads answers from standard input,\n"
    "one a line, and prints for each the value read and the verdict (right, wrong or\n"
    "hint) with the exercise's message.\n"
    "\n"
    "Options:\n"
    "  --help       print this help and exit\n"
    "  --version    print the version and exit\n"
    "\n"
    "Exit status: 0 on success, 1 for a surname the exercise refuses, 2 for wrong\n"
    "arguments.\n";

// There is no default label, so a compiler that checks enum switches can point out a Verdict added
// later; hint leaves by break to reach the return that ends the function.
std::string_view verdict_word(Verdict verdict) {
    switch (verdict) {
        case Verdict::right:
            return "right";
        case Verdict::wrong:
            return "wrong";
        case Verdict::hint:
            break;
    }
    return "hint";
}

// The section's properties are worked out once, since the task stays the same for every line read.
// The number must already lie in 1..kQuestionCount, because question() clamps any other to the
// nearest question.
int judge_lines(const Task& task, int number) {
    const Question& q = question(number);
    const SectionProperties p = section_properties(task.section);
    std::string line;
    while (std::getline(std::cin, line)) {
        // getline drops only the '\n', so a line with a CRLF ending still carries '\r', which
        // would reach judge() as part of the answer.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const Judgement j = judge(q, line, task.section, p);
        // A hint means that no number could be read and judge() left 0 as the value; the dash
        // keeps that from looking like a typed 0.
        std::cout << (j.verdict == Verdict::hint ? std::string("-") : exact_text(j.value)) << '\t'
                  << verdict_word(j.verdict);
        if (!j.message.empty()) std::cout << '\t' << j.message;
        std::cout << '\n';
    }
    // The status is 0 whatever the verdicts were, so a script has to read them from the output.
    return 0;
}

int run(int argc, char** argv) {
    // An option counts only as the sole argument, and is looked for before choose_task(), which
    // would otherwise be given "--help" as a surname.
    if (argc == 2 && std::string_view(argv[1]) == "--help") {
        std::cout << kHelp;
        return 0;
    }
    if (argc == 2 && std::string_view(argv[1]) == "--version") {
        std::cout << "ellipsa_key " << ELLIPSA_VERSION << '\n';
        return 0;
    }
    if (argc != 2 && argc != 3) {
        std::cerr << kUsage;
        return 2;
    }
    // Stays 0 when no question is given, which later selects the whole key instead of judging.
    int number = 0;
    if (argc == 3) {
        const std::string_view text(argv[2]);
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
        // from_chars stops at the first character it can't use, so end must have reached the end
        // of the argument: "7" passes, while "7x", an empty argument, "0" and "12" are refused.
        if (ec != std::errc() || end != text.data() + text.size() || number < 1 ||
            number > kQuestionCount) {
            std::cerr << kUsage;
            return 2;
        }
    }
    // The question number has been checked by now, so a bad number gives status 2 even when the
    // surname would be refused too.
    const std::optional<Task> task = choose_task(argv[1]);
    if (!task) {
        std::cerr << kSurnameRefusal << '\n';
        return 1;
    }
    if (number != 0) return judge_lines(*task, number);
    std::cout << answer_key(*task);
    return 0;
}

}  // namespace
}  // namespace ellipsa::cli

int main(int argc, char** argv) {
    return ellipsa::cli::run(argc, argv);
}
