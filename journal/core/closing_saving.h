#pragma once

#include <string>

#include "recorder.h"

namespace journal {

// What an exercise's closing text tells of its records. Off: there is no
// journal. Saving: on their way. Saved: in the journal or on the lab's server.
// Kept: stored, part of it on this computer, sent on later. Failed: not stored
// yet, tried again.
enum class ClosingState { off, saving, saved, kept, failed };

struct ClosingSaving {
    ClosingState state = ClosingState::off;
    std::string reason;  // failed: why, as the student reads it
    std::string notice;  // a further line, such as a damaged journal moved aside
    friend bool operator==(const ClosingSaving&, const ClosingSaving&) = default;
};

// The saving a closing text tells from the recorder's report: saved or kept only
// once the run's end is stored (before that the record is not whole, whatever is
// stored so far), so that steps after the end do not take it back; a failure at
// once with its reason; the journal's notice as it is; off stays off.
ClosingSaving told_saving(const Saving& saving);

// The same in a program core's own type, which has `state` (an enum with off,
// saving, saved, kept and failed), `reason` and `notice`: the cores do not
// link the journal.
template <typename Told>
Told told_as(const ClosingSaving& told) {
    using State = decltype(Told::state);
    State state = State::off;
    switch (told.state) {
        case ClosingState::off:
            break;
        case ClosingState::saving:
            state = State::saving;
            break;
        case ClosingState::saved:
            state = State::saved;
            break;
        case ClosingState::kept:
            state = State::kept;
            break;
        case ClosingState::failed:
            state = State::failed;
            break;
    }
    Told shown{};
    shown.state = state;
    shown.reason = told.reason;
    shown.notice = told.notice;
    return shown;
}

}  // namespace journal
