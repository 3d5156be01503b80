/*
 * Walks the script once, calling the capture function at marks, and returns an empty key when none
 * are left.
 */
#include "scripted_keys.h"

namespace inermo::cli {

screen::Key ScriptedKeys::poll() {
    while (next_ < steps_.size()) {
        const ScriptStep& step = steps_[next_++];
        if (step.is_mark()) {
            if (capture_) capture_(step.mark);
            continue;
        }
        ++delivered_;
        return step.key;
    }
    return {};
}

}  // namespace inermo::cli
