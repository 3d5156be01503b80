#include "writer.h"

#include <QSqlDatabase>
#include <algorithm>

#include "forwarding.h"
#include "store.h"

namespace journal {

namespace {

using Clock = std::chrono::steady_clock;

// The writer thread's connections, opened on that thread as Qt SQL requires.
struct Connections {
    std::optional<Store> journal;  // SQLite journal, or the spool in front of a server
    std::optional<Store> server;
    std::optional<Store> kept;  // the local journal, for what the server refuses
    Clock::time_point next_server_try{};
};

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

Writer::~Writer() {
    wait_until_stored(timing_.drain);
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

std::optional<Failure> Writer::store(const Entry& entry, Place& place) {
    Connections& c = *connections;
    if (config_.uses_server()) {
        bool spool_empty = false;
        {
            std::lock_guard lock(mutex_);
            spool_empty = spool_empty_;
        }
        if (spool_empty && c.server && Clock::now() >= c.next_server_try) {
            if (!c.server->write(entry)) {
                place = Place::server;
                return std::nullopt;
            }
            c.next_server_try = Clock::now() + timing_.server_retry;
        }
        place = Place::spool;
        auto failure = c.journal->write(entry);
        if (!failure) {
            std::lock_guard lock(mutex_);
            spool_empty_ = false;
        }
        return failure;
    }
    place = Place::journal;
    return c.journal->write(entry);
}

void Writer::forward_if_due(bool force) {
    Connections& c = *connections;
    {
        std::lock_guard lock(mutex_);
        if (spool_empty_) return;
    }
    if (!force && Clock::now() < c.next_server_try) return;
    const ForwardResult result = forward_spool(*c.journal, *c.server, 500, &*c.kept);
    if (result.failure) {
        c.next_server_try = Clock::now() + timing_.server_retry;
        return;
    }
    {
        std::lock_guard lock(mutex_);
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
    }

    auto retry = timing_.first_retry;
    std::unique_lock lock(mutex_);
    for (;;) {
        const auto wait = std::min(retry, timing_.server_retry);
        if (queue_.empty()) {
            if (stopping_) break;
            if (spool_empty_) {
                wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            } else {
                wake_.wait_for(lock, timing_.server_retry,
                               [this] { return stopping_ || !queue_.empty(); });
            }
            if (queue_.empty()) {
                if (stopping_) break;
                lock.unlock();
                forward_if_due(false);
                lock.lock();
                continue;
            }
        }
        const Entry entry = queue_.front();
        writing_ = true;
        lock.unlock();

        if (config_.uses_server()) forward_if_due(false);
        Place place = Place::journal;
        const std::optional<Failure> failure = store(entry, place);
        Report report{run_id_of(entry), entry_number(entry), std::nullopt, failure};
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
        wake_.wait_for(lock, wait, [this] { return stopping_; });
        if (stopping_) break;
        retry = std::min(retry * 2, timing_.last_retry);
    }
    lock.unlock();
    own.journal.reset();
    own.server.reset();
    own.kept.reset();
    connections = nullptr;
}

}  // namespace journal
