// vbsrun: a line starting with "?" is evaluated and its value printed as
// CStr prints it; any other line is executed as statements. All lines share
// one context, so a variable set on one line is there on the next. An error
// prints its number and message and the tool goes on with the next line.
#include <iostream>
#include <string>
#include <string_view>

#include "script_context.h"

namespace {

void print_error(const buckra::script::ScriptError& error) {
    std::cout << "Error " << error.number << ": " << error.message << '\n';
}

}  // namespace

int main() {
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
