// vbsrun: a line starting with "?" is evaluated and its value printed as
// CStr prints it; any other line is executed as statements. All lines share
// one context, so a variable set on one line is there on the next. An error
// prints its number and message and the tool goes on with the next line.
#include <iostream>
#include <string>
#include <string_view>

#include "script_context.h"

namespace {

// The forms help2man reads to write the manual page.
constexpr std::string_view kUsage =
    "Usage: vbsrun [OPTION]\n"
    "Run VBScript expressions and statements from standard input in the script\n"
    "engine of the column-stability exercise, all in one context.\n"
    "\n"
    "A line starting with \"?\" is evaluated and its value printed as CStr writes\n"
    "it; any other line is run as statements (Dim declarations and assignments,\n"
    "separated by \":\"). A failing line prints \"Error <number>: <message>\" and\n"
    "the next line is read. No line reaches files, processes or the network.\n"
    "\n"
    "Options:\n"
    "      --help     display this help and exit\n"
    "      --version  output version information and exit\n"
    "\n"
    "Example:\n"
    "  printf 'DIM b(1)\\nb(0)=8.2\\n? b(0)*12^3/12\\n' | vbsrun\n";

void print_error(const buckra::script::ScriptError& error) {
    std::cout << "Error " << error.number << ": " << error.message << '\n';
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc > 1) {
        const std::string_view option = argv[1];
        if (option == "--help" && argc == 2) {
            std::cout << kUsage;
            return 0;
        }
        if (option == "--version" && argc == 2) {
            std::cout << "vbsrun (strength suite) " << SUITE_VERSION << '\n';
            return 0;
        }
        std::cerr << "vbsrun: unknown argument '"
                  << (option == "--help" || option == "--version" ? argv[2] : argv[1])
                  << "'\nTry 'vbsrun --help' for more information.\n";
        return 2;
    }
    buckra::script::ScriptContext context;
    std::string line;
    while (std::getline(std::cin, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::string_view text = line;
        std::size_t first = text.find_first_not_of(" \t");
        if (first != std::string_view::npos && text[first] == '?') {
            buckra::script::Evaluation result = context.evaluate(text.substr(first + 1));
            if (result.ok())
                std::cout << buckra::script::to_cstr(result.value) << '\n';
            else
                print_error(*result.error);
        } else if (auto error = context.execute_statement(text)) {
            print_error(*error);
        }
        std::cout.flush();
    }
    return 0;
}
