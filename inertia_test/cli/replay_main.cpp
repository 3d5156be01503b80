// inermo_replay: runs the moment-of-inertia test headless from a seed and a key script and
// writes the screen at the script's marks; or evaluates formulas read from standard input.

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "colours.h"
#include "formula_mode.h"
#include "png_writer.h"
#include "replay_run.h"

namespace {

constexpr const char* kUsage =
    "Usage: inermo_replay --seed SECONDS (--script FILE | --keys TEXT) [--out DIR]\n"
    "  or:  inermo_replay --formula [a=VALUE ...] < FORMULAS\n"
    "  or:  inermo_replay --help | --version\n";

// Printed straight after kUsage by --help; a usage error prints kUsage alone.
constexpr const char* kHelp =
    "Runs the moment-of-inertia test inermo headless from a seed and a key script and writes\n"
    "the screen at the script's marks, or evaluates formulas as the test does.\n"
    "\n"
    "Options:\n"
    "  --seed SECONDS   the time of day in seconds since midnight that the test seeds its\n"
    "                   random generator from; the same seed gives the same dimensions\n"
    "  --script FILE    read the key script from FILE\n"
    "  --keys TEXT      take the key script from TEXT\n"
    "  --out DIR        write DIR/NAME.png (the screen) and DIR/NAME.txt (its text grid) at\n"
    "                   each mark {shot:NAME} and at the end; DIR (default .) is created\n"
    "  --formula [a=VALUE ...]\n"
    "                   read formulas from standard input, one a line, and print each result\n"
    "                   as the test prints numbers, or the evaluator's error text; the letters\n"
    "                   a-j take the values given (such as a=20, b=2.5 or c=1e-4), others are 0\n"
    "  --help           show this help and exit\n"
    "  --version        show the version and exit\n"
    "\n"
    "Key scripts: every character is one key, line ends only lay the script out; {enter}\n"
    "{space} {esc} {bs} {home} {left} {right} {end} {del} {lbrace} {code:N} {scan:N} stand\n"
    "for keys, {shot:NAME} marks a capture.\n"
    "\n"
    "Exit status: 0 on success, 1 when a picture or text cannot be written, 2 for a usage\n"
    "error or a script that cannot be read.\n";

// SUITE_VERSION has to be a string literal, as it is joined to its neighbours by literal
// concatenation.
constexpr const char* kVersion = "inermo_replay " SUITE_VERSION "\n";

// Returns the exit status so that callers can write "return usage_error(...)". The text goes to
// standard error and leaves standard output to results.
int usage_error(const std::string& message) {
    std::cerr << "inermo_replay: " << message << "\n"
              << kUsage << "Try 'inermo_replay --help' for more information.\n";
    return 2;
}

// The switch has no default label, so a compiler can warn when RunEnd gains a value that has no
// name here.
const char* end_name(inermo::RunEnd end) {
    switch (end) {
        case inermo::RunEnd::kReportAcknowledged:
            return "report acknowledged";
        case inermo::RunEnd::kEscape:
            return "escape";
        case inermo::RunEnd::kInputClosed:
            return "keys used up";
    }
    return "";
}

// The letters are read once, before any input. Each line read prints one outcome, an empty line
// too, so results pair with formulas by position.
int run_formula_mode(const std::vector<std::string>& arguments) {
    std::string error;
    const auto table = inermo::cli::parse_letter_values(arguments, error);
    if (!table) return usage_error(error);
    std::string line;
    while (std::getline(std::cin, line)) {
        std::cout << inermo::cli::formula_outcome(line, *table) << "\n";
    }
    return 0;
}

// A key script is a few kilobytes; a larger file is no script.
constexpr std::uintmax_t kLargestScript = 1024 * 1024;

// The script's text, or an empty optional with the reason in error.
std::optional<std::string> read_script(const std::string& path, std::string& error) {
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(path, ec);
    if (ec || !std::filesystem::exists(status)) {
        error = "cannot read the script " + path + ": no such file";
        return std::nullopt;
    }
    // Checked apart because on some platforms a folder opens as a stream and fails only when it is
    // read.
    if (std::filesystem::is_directory(status)) {
        error = "the script " + path + " is a folder, not a file";
        return std::nullopt;
    }
    // Only a regular file has a size to ask for. A pipe gets past this point and is held to the
    // limit by the loop below.
    if (std::filesystem::is_regular_file(status)) {
        const std::uintmax_t size = std::filesystem::file_size(path, ec);
        if (!ec && size > kLargestScript) {
            error = "the script " + path + " is larger than 1 MB";
            return std::nullopt;
        }
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot read the script " + path;
        return std::nullopt;
    }
    std::string text;
    char buffer[4096];
    // The last read usually comes up short and sets the fail state, yet gcount still tells how
    // much arrived. A file of 5000 bytes gives 4096, then 904, then 0, which ends the loop.
    while (file.read(buffer, sizeof buffer) || file.gcount() > 0) {
        text.append(buffer, static_cast<std::size_t>(file.gcount()));
        // Tested after each block, so the text held in memory goes over the limit by one buffer at
        // most.
        if (text.size() > kLargestScript) {
            error = "the script " + path + " is larger than 1 MB";
            return std::nullopt;
        }
    }
    // Reaching the end sets only eofbit and failbit; badbit means that reading itself failed.
    if (file.bad()) {
        error = "cannot read the script " + path;
        return std::nullopt;
    }
    return text;
}

// Collects the options, parses the whole script, runs it and only then writes the captures, so a
// usage error leaves no files behind. A repeated option replaces the earlier one, and --script and
// --keys fill the same variable, so the later of the two wins.
int run_replay_mode(const std::vector<std::string>& arguments) {
    std::optional<double> seed;
    std::optional<std::string> script;
    std::string out_dir = ".";
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        // Every option here takes a value, so a lone last argument is refused before its name is
        // looked at.
        if (i + 1 >= arguments.size()) return usage_error("missing value after " + option);
        const std::string& value = arguments[++i];
        if (option == "--seed") {
            double parsed = 0;
            auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), parsed);
            // std::from_chars also accepts "inf" and "nan", hence the isfinite test. The end test
            // refuses "100x", where the number stops before the text does.
            if (ec != std::errc{} || end != value.data() + value.size() || !std::isfinite(parsed)) {
                return usage_error("the seed is not a number: " + value);
            }
            seed = parsed;
        } else if (option == "--script") {
            std::string error;
            script = read_script(value, error);
            if (!script) return usage_error(error);
        } else if (option == "--keys") {
            script = value;
        } else if (option == "--out") {
            out_dir = value;
        } else {
            return usage_error("unknown option " + option);
        }
    }
    if (!seed) return usage_error("--seed is needed");
    if (!script) return usage_error("--script or --keys is needed");
    inermo::cli::ParsedScript parsed = inermo::cli::parse_key_script(*script);
    if (!parsed.error.empty()) return usage_error(parsed.error);

    std::error_code ec;
    // The result is not looked at here: a folder that could not be made shows up as a failed write
    // below, with exit status 1.
    std::filesystem::create_directories(out_dir, ec);
    const inermo::cli::Replay replay = inermo::cli::run_replay(*seed, std::move(parsed.steps));

    std::map<std::string, int> uses;
    for (const inermo::cli::Capture& capture : replay.captures) {
        // A mark used again gets a number, so the second {shot:a} is written as a-2. The capture
        // added when the run ends is named "end", so a script that has its own {shot:end} finds
        // that last screen in end-2.
        const int n = ++uses[capture.mark];
        const std::string name = n == 1 ? capture.mark : capture.mark + "-" + std::to_string(n);
        const std::filesystem::path base = std::filesystem::path(out_dir) / name;
        const std::string png =
            inermo::cli::encode_palette_png(inermo::screen::kWidth, inermo::screen::kHeight,
                                            capture.frame.pixels, inermo::screen::kPaletteRgb);
        if (!inermo::cli::write_file(base.string() + ".png", png) ||
            !inermo::cli::write_file(base.string() + ".txt", capture.text)) {
            std::cerr << "inermo_replay: cannot write " << base.string() << ".png/.txt\n";
            // The first failed write stops the program: captures written before it stay on disk,
            // and the summary is not printed.
            return 1;
        }
        std::cout << "wrote " << base.string() << ".png and .txt\n";
    }
    const inermo::RunResult& result = replay.result;
    std::cout << "ended: " << end_name(result.end) << ", at task " << result.last_task << "; total "
              << result.scores.total << ", simple " << result.scores.simple_figures << ", double "
              << result.scores.double_figures << ", complex " << result.scores.complex_figures
              << "\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.empty()) return usage_error("no arguments");
    // Help and version are looked for only as the first argument. Later on, --help is an option
    // like any other to run_replay_mode, so "--seed 100 --help" ends with a missing value.
    if (arguments[0] == "--help" || arguments[0] == "-h") {
        std::cout << kUsage << kHelp;
        return 0;
    }
    if (arguments[0] == "--version") {
        std::cout << kVersion;
        return 0;
    }
    if (arguments[0] == "--formula") {
        // Drops --formula itself, so that only the letter arguments are left to parse.
        return run_formula_mode(std::vector<std::string>(arguments.begin() + 1, arguments.end()));
    }
    return run_replay_mode(arguments);
}
