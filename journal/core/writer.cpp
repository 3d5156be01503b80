/*
 * A background thread takes entries from a queue in order and stores them in the local journal or,
 * with a server configured, on the server or in a spool that is forwarded later. submit(), the
 * waits and finish() touch only the queue and flags under mutex_; wake_ rouses the thread and
 * progress_ tells waiters that something changed. An entry stays in the queue until a store has
 * taken it. The listener is called on the writer thread with the mutex released.
 */
#include "writer.h"

#include <QSqlDatabase>
#include <algorithm>
#include <filesystem>
#include <utility>
#include <vector>

#include "forwarding.h"
#include "store.h"

namespace journal {

namespace {

using Clock = std::chrono::steady_clock;

// The writer thread's connections, opened on that thread as Qt SQL requires.
struct Connections {
    std::optional<Store> journal;  // SQLite journal, or the spool in front of a server
    std::optional<Store> server;
    std::optional<Store> kept;      // the local journal, for what the server refuses
    std::optional<Store> fallback;  // where finish() puts what could not be stored
    Clock::time_point next_server_try{};
};

// Points at run()'s local Connections on the writer thread and is null on threads that run no
// writer, so store(), forward_if_due(), hand_over() and deliver_fallback() must be called on the
// writer thread.
thread_local Connections* connections = nullptr;

}  // namespace

Writer::Writer(Config config, Listener listener)
    : Writer(std::move(config), std::move(listener), Timing{}) {}

Writer::Writer(Config config, Listener listener, Timing timing)
    : config_(std::move(config)), listener_(std::move(listener)), timing_(timing) {
    // With a server, what an earlier run left in the spool is not known until the
    // thread has looked: until then nothing counts as forwarded.
    spool_empty_ = !config_.uses_server();
    thread_ = std::thread([this] { run(); });
}

// finish() needs the running thread, so stopping_ is set after it. The loop then ends once the
// queue is empty or at the next failed store, and what is still queued is dropped.
Writer::~Writer() {
    finish(timing_.drain);
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void Writer::submit(Entry entry) {
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(entry));
    }
    wake_.notify_one();
}

bool Writer::wait_until_stored(std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    return progress_.wait_for(lock, limit, [this] { return queue_.empty() && !writing_; });
}

bool Writer::wait_until_forwarded(std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    return progress_.wait_for(lock, limit,
                              [this] { return queue_.empty() && !writing_ && spool_empty_; });
}

int Writer::unstored() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(queue_.size());
}

// Waits in two stages: up to limit for normal storing, then for the thread to put the rest in the
// fallback. With 5 entries queued and 2 stored in the first stage, queued is 3; a fallback that
// takes them gives lost 0 and handed 3, one that fails gives lost 3 and handed 0.
Writer::Handover Writer::finish(std::chrono::milliseconds limit) {
    Handover handover;
    std::unique_lock lock(mutex_);
    handover.waited_for = static_cast<int>(queue_.size());
    if (progress_.wait_for(lock, limit, [this] { return queue_.empty() && !writing_; })) {
        return handover;
    }
    const int queued = static_cast<int>(queue_.size());
    hand_over_ = true;
    lost_ = 0;
    wake_.notify_all();
    // A store under way (a server's connect timeout) ends before the hand-over starts.
    progress_.wait_for(lock, limit + std::chrono::seconds(6), [this] { return !hand_over_; });
    handover.lost = hand_over_ ? static_cast<int>(queue_.size()) : lost_;
    handover.handed = std::max(0, queued - handover.lost);
    return handover;
}

// Entered and left with the lock held, but releases it while writing so that submit() is not
// blocked. The batch is a copy of the queue; entries added meanwhile land behind it, so erasing
// that many from the front removes just what was stored.
void Writer::hand_over(std::unique_lock<std::mutex>& lock) {
    const std::vector<Entry> entries(queue_.begin(), queue_.end());
    writing_ = true;
    lock.unlock();
    std::optional<Failure> failure;
    Connections& c = *connections;
    if (config_.fallback.empty()) {
        failure = Failure{FailureKind::cannot_open, "no fallback file is configured"};
    } else {
        if (!c.fallback) c.fallback.emplace(Dialect::sqlite, config_.fallback);
        failure = c.fallback->write_all(entries);
    }
    for (const Entry& entry : entries) {
        Report report{run_id_of(entry), entry_number(entry), std::nullopt, failure, "", {}};
        if (!failure) report.stored = Place::fallback;
        if (listener_) listener_(report);
        if (failure) break;  // one report says it: the rest waits behind it
    }
    lock.lock();
    writing_ = false;
    hand_over_ = false;
    if (failure) {
        lost_ = static_cast<int>(entries.size());
    } else {
        lost_ = 0;
        queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(entries.size()));
    }
    progress_.notify_all();
}

// What an earlier program could only hand to the fallback goes first, into the
// journal or the spool; it stays in the fallback until that has taken it.
void Writer::deliver_fallback() {
    std::error_code error;
    if (config_.fallback.empty() || !std::filesystem::exists(config_.fallback, error)) return;
    Connections& c = *connections;
    c.fallback.emplace(Dialect::sqlite, config_.fallback);
    const ForwardResult result = forward_spool(*c.fallback, *c.journal);
    if (result.failure && listener_) {
        listener_(Report{"", 0, std::nullopt, result.failure, "", {}});
    }
}

// On return place names the store tried last and counts only on success. A server failure is not
// returned: it goes to server_failure_ for the report, and the entry falls through to the spool.
std::optional<Failure> Writer::store(const Entry& entry, Place& place) {
    Connections& c = *connections;
    if (config_.uses_server()) {
        bool spool_empty = false;
        {
            std::lock_guard lock(mutex_);
            spool_empty = spool_empty_;
        }
        // A newer entry must not overtake older ones still in the spool, so the server is tried
        // directly only when the spool is empty and the retry pause is over.
        if (spool_empty && c.server && Clock::now() >= c.next_server_try) {
            server_failure_ = c.server->write(entry);
            if (!server_failure_) {
                place = Place::server;
                return std::nullopt;
            }
            c.next_server_try = Clock::now() + timing_.server_retry;
        }
        place = Place::spool;
        auto failure = c.journal->write(entry);
        moved_aside_ = c.journal->take_moved_aside();
        if (!failure) {
            std::lock_guard lock(mutex_);
            spool_empty_ = false;
        }
        return failure;
    }
    place = Place::journal;
    auto failure = c.journal->write(entry);
    moved_aside_ = c.journal->take_moved_aside();
    return failure;
}

void Writer::forward_if_due(bool force) {
    Connections& c = *connections;
    {
        std::lock_guard lock(mutex_);
        // Without a server the flag stays true from the constructor on, so this return also keeps
        // the empty c.server and c.kept from being dereferenced below.
        if (spool_empty_) return;
    }
    if (!force && Clock::now() < c.next_server_try) return;
    const ForwardResult result = forward_spool(*c.journal, *c.server, 500, &*c.kept);
    if (result.failure) {
        c.next_server_try = Clock::now() + timing_.server_retry;
        if (result.failure->kind != FailureKind::refused) server_failure_ = result.failure;
        return;
    }
    {
        std::lock_guard lock(mutex_);
        // Nothing can have entered the spool since the forwarding, as store() fills it on this
        // same thread.
        spool_empty_ = true;
    }
    progress_.notify_all();
}

void Writer::run() {
    Connections own;
    connections = &own;
    if (config_.uses_server()) {
        own.journal.emplace(Dialect::sqlite, config_.spool);
        own.server.emplace(Dialect::postgresql, config_.server);
        own.kept.emplace(Dialect::sqlite, config_.database);
        // Runs after own.journal is set, which it writes to, and before the count below, so that
        // what it moves into the spool is counted as waiting.
        deliver_fallback();
        // Whatever an earlier run left in the spool goes first.
        const bool readable = !own.journal->open();
        const long long waiting = readable ? spooled_entries(*own.journal) : 0;
        {
            std::lock_guard lock(mutex_);
            spool_empty_ = waiting == 0;
        }
        progress_.notify_all();
        forward_if_due(true);
    } else {
        own.journal.emplace(Dialect::sqlite, config_.database);
        deliver_fallback();
    }

    auto retry = timing_.first_retry;
    std::unique_lock lock(mutex_);
    for (;;) {
        // With a first_retry of 1 s, a server_retry of 5 s and a last_retry no lower than that,
        // the pauses after repeated failures run 1, 2, 4, 5, 5 s.
        const auto wait = std::min(retry, timing_.server_retry);
        if (hand_over_) {
            if (queue_.empty()) {
                hand_over_ = false;
                progress_.notify_all();
            } else {
                hand_over(lock);
            }
            continue;
        }
        if (queue_.empty()) {
            if (stopping_) break;
            if (spool_empty_) {
                wake_.wait(lock, [this] { return stopping_ || hand_over_ || !queue_.empty(); });
            } else {
                wake_.wait_for(lock, timing_.server_retry,
                               [this] { return stopping_ || hand_over_ || !queue_.empty(); });
            }
            if (hand_over_) continue;
            if (queue_.empty()) {
                if (stopping_) break;
                // forward_if_due() locks mutex_ itself and would deadlock if it were still held
                // here.
                lock.unlock();
                forward_if_due(false);
                lock.lock();
                continue;
            }
        }
        // A copy, so the original keeps its place in the queue if the store fails.
        const Entry entry = queue_.front();
        writing_ = true;
        lock.unlock();

        if (config_.uses_server()) forward_if_due(false);
        Place place = Place::journal;
        const std::optional<Failure> failure = store(entry, place);
        // The exchanges clear both fields, so a moved file or a server failure is reported once.
        Report report{run_id_of(entry),
                      entry_number(entry),
                      std::nullopt,
                      failure,
                      std::exchange(moved_aside_, std::string()),
                      std::exchange(server_failure_, std::nullopt)};
        if (!failure) report.stored = place;
        if (listener_) listener_(report);

        lock.lock();
        writing_ = false;
        if (!failure) {
            queue_.pop_front();
            retry = timing_.first_retry;
            progress_.notify_all();
            continue;
        }
        // Kept at the head: the next try comes after a growing pause, or at once on stop.
        progress_.notify_all();
        // A new submit() does not cut the pause short: the predicate ignores the queue, whose head
        // must go first.
        wake_.wait_for(lock, wait, [this] { return stopping_ || hand_over_; });
        if (stopping_) break;
        retry = std::min(retry * 2, timing_.last_retry);
    }
    lock.unlock();
    // The connections are closed here because they belong to this thread.
    own.journal.reset();
    own.server.reset();
    own.kept.reset();
    own.fallback.reset();
    connections = nullptr;
}

}  // namespace journal
