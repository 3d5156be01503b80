// Processor time of the test while it waits at a formula prompt: the core runs headless on a
// real key queue and clock, reaches the first task's formula line, and is left alone there.

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "screen.h"
#include "test_driver.h"

namespace {

double process_seconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 10;
    inermo::screen::KeyQueue keys;
    const inermo::screen::SystemClock clock;
    inermo::screen::Screen screen(keys, clock);
    std::thread test([&] { inermo::run_test(screen, keys); });

    keys.push(inermo::screen::key::character(' '));
    while (screen.text_row(20).find("Jz=") == std::string::npos) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    const auto wall_start = std::chrono::steady_clock::now();
    const double cpu_start = process_seconds();
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    const double cpu = process_seconds() - cpu_start;
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wall_start).count();
    keys.push(inermo::screen::key::character(27));
    test.join();
    std::printf(
        "headless core at the formula prompt: %.3f s of processor time in %.1f s = %.3f %%\n", cpu,
        wall, 100.0 * cpu / wall);
    return 0;
}
