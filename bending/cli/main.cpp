// epyura_key SURNAME   prints the task of a surname and the expected answer of every question
// epyura_key --help | --version
#include <iostream>
#include <string>
#include <string_view>

#include "answer_key.h"
#include "surname.h"

namespace {

// In the form help2man reads: usage, description, options.
constexpr std::string_view kHelp =
    "Usage: epyura_key SURNAME\n"
    "  or:  epyura_key OPTION\n"
    "The teacher's answer key of the bending exercise epyura.\n"
    "\n"
    "With a SURNAME (UTF-8, capital Russian letters, as the student types it), prints\n"
    "the nine-letter key, the row of each column of the variant table, the beam with\n"
    "its loads, and every question in the order asked with its expected answer, unit\n"
    "and tolerance: reactions, Qy and Mz at the sections' ends, z0 and Mz there,\n"
    "|Mz|max and the I-beam number (Wz taken as 2*Jx/h from the suite's table).\n"
    "\n"
    "Options:\n"
    "  --help       print this help and exit\n"
    "  --version    print the version and exit\n"
    "\n"
    "Exit status: 0 on success, 1 for a surname the exercise refuses, 2 for wrong\n"
    "arguments.\n";

}  // namespace

// Prints the key or the requested information to standard output and complaints to standard error,
// so redirected output holds no error text. The exit status tells a wrong call (2) from a refused
// surname (1).
int main(int argc, char** argv) {
    // The program's own name counts in argc, so 2 means exactly one argument.
    if (argc != 2) {
        std::cerr << "usage: epyura_key SURNAME\n";
        return 2;
    }
    const std::string_view argument = argv[1];
    // Options are compared before the argument is tried as a surname.
    if (argument == "--help") {
        std::cout << kHelp;
        return 0;
    }
    if (argument == "--version") {
        std::cout << "epyura_key " << EPYURA_VERSION << '\n';
        return 0;
    }
    const std::string key = epyura::answer_key(argument);
    // An empty key is the sign of a refused surname.
    if (key.empty()) {
        std::cerr << epyura::kSurnameRefusal << '\n';
        return 1;
    }
    // The key ends its own lines, so no newline is added.
    std::cout << key;
    return 0;
}
