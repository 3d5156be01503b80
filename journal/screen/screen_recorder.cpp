#include "screen_recorder.h"

#include <utility>

#include "config.h"

namespace journal {

std::unique_ptr<Recorder> open_screen_recorder(QObject& screen, Recorder::Listener take) {
    auto recorder =
        std::make_unique<Recorder>(load_config(), [&screen, take](const Saving& saving) {
            QMetaObject::invokeMethod(
                &screen, [take, saving] { take(saving); }, Qt::QueuedConnection);
        });
    take(recorder->saving());
    return recorder;
}

}  // namespace journal
