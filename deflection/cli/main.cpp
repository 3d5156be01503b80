// progib_key SURNAME     prints the task of a surname and the expected answer of every question
// progib_key SURNAME N   judges answers to question N read from standard input, one a line
// progib_key --help | --version
#include <charconv>
#include <iostream>
#include <string>
#include <string_view>

#include "answer_key.h"
#include "judging.h"
#include "questions.h"
#include "variants.h"

namespace progib::cli {
namespace {

// Printed to standard error with exit status 2 when the arguments are wrong, whereas kHelp goes to
// standard output with status 0.
constexpr std::string_view kUsage =
    "usage: progib_key SURNAME             the task and the answer key of a surname\n"
    "       progib_key SURNAME QUESTION    judge answers read from standard input (one a line)\n";

// In the form help2man reads: usage, description, options.
constexpr std::string_view kHelp =
    "Usage: progib_key SURNAME [QUESTION]\n"
    "  or:  progib_key OPTION\n"
    "The teacher's answer key of the deflected-axis exercise progib.\n"
    "\n"
    "With a SURNAME (UTF-8, capital Russian letters, as the student types it), prints\n"
    "the nine-letter key, the option chosen for each quantity, the task (the beam, its\n"
    "loads, the I-beam and its Jz, the allowed deflection) and one line per question:\n"
    "its number, what it asks, the expected answer in the unit the student types it,\n"
    "the unit and the tolerance. Deflections are typed in mm, rotations in units of\n"
    "10^-3 rad; the stiffness check is a choice.\n"
    "\n"
    "With a QUESTION number as well, reads answers from standard input, one a line,\n"
    "and prints for each the value read and right, wrong or hint (a comma or a text\n"
    "that is no number, which the exercise does not count as an error), then the\n"
    "exercise's message.\n"
    "\n"
    "Options:\n"
    "  --help       print this help and exit\n"
    "  --version    print the version and exit\n"
    "\n"
    "Exit status: 0 on success, 1 for a surname the exercise refuses, 2 for wrong\n"
    "arguments.\n";

// The hint case leaves the switch and shares the final return, so the function returns a word on
// every path. With no default label, a compiler can warn when a new Verdict is not handled here.
std::string_view verdict_name(Verdict verdict) {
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

// Judges each line on its own until the input ends and prints value, verdict and message separated
// by tabs. The status is 0 whatever the verdicts are, so a script has to read the second column to
// learn whether an answer was right.
int judge_lines(const PosedQuestion& question) {
    std::string line;
    while (std::getline(std::cin, line)) {
        // getline removes only the line feed; input with Windows line ends would otherwise hand
        // judge a trailing carriage return as part of the answer.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const Judgement judgement = judge(question, line);
        std::cout << judgement.value << '\t' << verdict_name(judgement.verdict) << '\t'
                  << judgement.message << '\n';
    }
    return 0;
}

// The order of the checks decides the exit status: options first, then the argument count, the
// surname and last the question number. The options are recognised only as the sole argument.
int run(int argc, char** argv) {
    if (argc == 2 && std::string_view(argv[1]) == "--help") {
        std::cout << kHelp;
        return 0;
    }
    if (argc == 2 && std::string_view(argv[1]) == "--version") {
        std::cout << "progib_key " << PROGIB_VERSION << '\n';
        return 0;
    }
    if (argc != 2 && argc != 3) {
        std::cerr << kUsage;
        return 2;
    }
    // The surname is settled before the question number is read, so a refused surname gives status
    // 1 even when the number is malformed too.
    const SurnameChoice choice = choose_task(argv[1]);
    if (!choice.task) {
        std::cerr << kSurnameRefusal << '\n';
        return 1;
    }
    if (argc == 2) {
        std::cout << answer_key_text(choice);
        return 0;
    }
    const std::string_view number_text = argv[2];
    int number = 0;
    // from_chars skips no spaces and accepts no plus sign. It reports text without digits and
    // overflow through ec, but for "3x" it succeeds with 3 and stops at the x; comparing end with
    // the end of the text rejects that case.
    const auto [end, ec] =
        std::from_chars(number_text.data(), number_text.data() + number_text.size(), number);
    const std::vector<PosedQuestion> questions = pose_questions(*choice.task);
    if (ec != std::errc() || end != number_text.data() + number_text.size() || number < 1 ||
        number > static_cast<int>(questions.size())) {
        std::cerr << kUsage;
        return 2;
    }
    // Questions are numbered from 1 and the vector from 0; the range check above keeps this index
    // valid.
    return judge_lines(questions[static_cast<std::size_t>(number - 1)]);
}

}  // namespace
}  // namespace progib::cli

int main(int argc, char** argv) {
    return progib::cli::run(argc, argv);
}
