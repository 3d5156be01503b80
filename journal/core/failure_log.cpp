#include "failure_log.h"

#include <iostream>

#include "failure.h"

namespace journal {

Writer::Listener failures_to_stderr(std::string program) {
    return [program = std::move(program), last = std::string()](const Report& report) mutable {
        if (report.stored || !report.failure) return;
        const std::string reason = describe(*report.failure);
        if (reason != last) std::cerr << program << ": results journal: " << reason << "\n";
        last = reason;
    };
}

}  // namespace journal
