/*
 * Builds a callback that reports failed savings on standard error and keeps the last detail inside
 * itself to silence its repeats.
 */
#include "failure_log.h"

#include <iostream>

namespace journal {

Recorder::Listener failures_to_stderr(std::string program) {
    return [program = std::move(program), last = std::string()](const Saving& saving) mutable {
        if (saving.state != SavingState::failed) return;
        if (saving.detail != last)
            std::cerr << program << ": results journal: " << saving.detail << "\n";
        last = saving.detail;
    };
}

}  // namespace journal
