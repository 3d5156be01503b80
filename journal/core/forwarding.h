#pragma once

#include <optional>

#include "failure.h"
#include "store.h"

namespace journal {

// Moves what waits in the spool to the server: a batch at a time, each batch
// one server transaction, removed from the spool only after the server's commit.
// A batch that the server already holds (the spool was not yet emptied when
// the program stopped) is taken again without doubling anything.
// An entry the server refuses by itself (a broken reference, data it cannot
// hold) goes to `keep`, the machine's local journal, where a teacher's tool can
// read it; without `keep` it stops the forwarding.
struct ForwardResult {
    int forwarded = 0;               // entries taken off the spool
    int kept = 0;                    // of those, the ones the server refused, kept locally
    std::optional<Failure> failure;  // why forwarding stopped before the spool was empty
};
ForwardResult forward_spool(Store& spool, Store& server, int batch_size = 500,
                            Store* keep = nullptr);

// Entries in the spool (runs, steps and ends together); -1 when it cannot be read.
long long spooled_entries(Store& spool);

}  // namespace journal
