// Drives whole runs of the test from arbitrary bytes: the first three make the seed (the time of
// day), the rest are keys (a zero byte makes the next one a scan code). Esc is left out, so that
// runs go deep into the tasks; a run ends on "!" at the final report or when the keys are used
// up. Checks what must hold of every run however the keys fall.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "replay_run.h"

namespace {

void check(bool condition) {
    if (!condition) std::abort();
}

// Enough keys for every task with all its tries; more only repeat the same screens.
constexpr std::size_t kLongestScript = 4096;
constexpr std::size_t kSeedBytes = 3;

void check_scores(const inermo::ScoreBoard& s) {
    check(s.simple_figures >= 0 && s.simple_figures <= 6);
    check(s.double_figures >= 0 && s.double_figures <= 4);
    check(s.complex_figures >= 0 && s.complex_figures <= 3);
    // Every failed or closed task lowers the total and exactly one group.
    check(s.total == s.simple_figures + s.double_figures + s.complex_figures);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < kSeedBytes || size > kLongestScript) return -1;
    // Seconds since midnight, in half seconds as the clock gives them.
    const double seed = double((data[0] << 16 | data[1] << 8 | data[2]) % (2 * 86400)) / 2;
    std::vector<inermo::cli::ScriptStep> steps;
    for (std::size_t i = kSeedBytes; i < size; ++i) {
        inermo::cli::ScriptStep step;
        if (data[i] == 0 && i + 1 < size) {
            step.key = inermo::screen::key::extended(data[++i]);
        } else if (data[i] == inermo::screen::key::kEsc) {
            continue;
        } else {
            step.key = inermo::screen::key::character(static_cast<char>(data[i]));
        }
        steps.push_back(std::move(step));
    }
    const inermo::cli::Replay replay = inermo::cli::run_replay(seed, std::move(steps));
    const inermo::RunResult& result = replay.result;
    check(result.end != inermo::RunEnd::kEscape);
    check(result.last_task >= 0 && result.last_task <= inermo::kTaskCount + 1);
    if (result.end == inermo::RunEnd::kReportAcknowledged) {
        check(result.last_task == inermo::kTaskCount + 1);
    }
    check_scores(result.scores);
    check(replay.captures.size() == 1);
    std::size_t lines = 0;
    for (const char c : replay.captures.back().text) lines += c == '\n' ? 1 : 0;
    check(lines == 25);
    return 0;
}
