// inermo_replay: runs the moment-of-inertia test headless from a seed and a key script and
// writes the screen at the script's marks; or evaluates formulas read from standard input.

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "colours.h"
#include "formula_mode.h"
#include "png_writer.h"
#include "replay_run.h"

namespace {

constexpr const char* kUsage =
    "usage: inermo_replay --seed SECONDS (--script FILE | --keys TEXT) [--out DIR]\n"
    "       inermo_replay --formula [a=VALUE ...]   (one formula a line on standard input)\n";

int usage_error(const std::string& message) {
    std::cerr << "inermo_replay: " << message << "\n" << kUsage;
    return 2;
}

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

bool read_whole_file(const std::string& path, std::string& text) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    std::ostringstream buffer;
    buffer << file.rdbuf();
    text = buffer.str();
    return true;
}

int run_replay_mode(const std::vector<std::string>& arguments) {
    std::optional<double> seed;
    std::optional<std::string> script;
    std::string out_dir = ".";
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        if (i + 1 >= arguments.size()) return usage_error("missing value after " + option);
        const std::string& value = arguments[++i];
        if (option == "--seed") {
            double parsed = 0;
            auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), parsed);
            if (ec != std::errc{} || end != value.data() + value.size() || !std::isfinite(parsed)) {
                return usage_error("the seed is not a number: " + value);
            }
            seed = parsed;
        } else if (option == "--script") {
            std::string text;
            if (!read_whole_file(value, text)) return usage_error("cannot read " + value);
            script = text;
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
    std::filesystem::create_directories(out_dir, ec);
    const inermo::cli::Replay replay = inermo::cli::run_replay(*seed, std::move(parsed.steps));

    std::map<std::string, int> uses;
    for (const inermo::cli::Capture& capture : replay.captures) {
        const int n = ++uses[capture.mark];
        const std::string name = n == 1 ? capture.mark : capture.mark + "-" + std::to_string(n);
        const std::filesystem::path base = std::filesystem::path(out_dir) / name;
        const std::string png =
            inermo::cli::encode_palette_png(inermo::screen::kWidth, inermo::screen::kHeight,
                                            capture.frame.pixels, inermo::screen::kPaletteRgb);
        if (!inermo::cli::write_file(base.string() + ".png", png) ||
            !inermo::cli::write_file(base.string() + ".txt", capture.text)) {
            std::cerr << "inermo_replay: cannot write " << base.string() << ".png/.txt\n";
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
    if (arguments[0] == "--help" || arguments[0] == "-h") {
        std::cout << kUsage;
        return 0;
    }
    if (arguments[0] == "--formula") {
        return run_formula_mode(std::vector<std::string>(arguments.begin() + 1, arguments.end()));
    }
    return run_replay_mode(arguments);
}
