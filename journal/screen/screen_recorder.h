#pragma once

#include <QObject>
#include <memory>

#include "recorder.h"

namespace journal {

// Opens the run's recorder with journal.conf for a screen. Every saving report
// is passed from the writer's thread to `screen`'s thread and handed to `take`
// there; the first, the state before any record, is handed at once, before this
// returns. Reports that arrive after `screen` is gone are dropped.
std::unique_ptr<Recorder> open_screen_recorder(QObject& screen, Recorder::Listener take);

}  // namespace journal
