#include "closing_saving.h"

namespace journal {

ClosingSaving told_saving(const Saving& saving) {
    ClosingSaving told{ClosingState::off, "", saving.notice};
    switch (saving.state) {
        case SavingState::off:
            break;
        case SavingState::failed:
            told.state = ClosingState::failed;
            told.reason = saving.reason;
            break;
        // Steps recorded after the end (answers after the solution) do not take
        // back what the stored end told.
        case SavingState::saving:
        case SavingState::saved:
        case SavingState::kept:
            if (!saving.end_stored) {
                told.state = ClosingState::saving;
            } else {
                told.state =
                    saving.state == SavingState::kept ? ClosingState::kept : ClosingState::saved;
            }
            break;
    }
    return told;
}

}  // namespace journal
