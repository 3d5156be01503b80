#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "config.h"
#include "entry.h"
#include "failure.h"

namespace journal {

// What became of one entry: stored (in the journal, on the server, in the
// spool that forwards to it, or in the fallback that the next start delivers),
// or not yet, with the reason; a failed entry stays queued and is tried again.
enum class Place { journal, server, spool, fallback };
struct Report {
    std::string run_id;
    int number = 0;  // entry_number: 0 the start, n step n, kEndNumber the end
    std::optional<Place> stored;
    std::optional<Failure> failure;  // set when not stored
    // A damaged SQLite file that was moved aside (and a new one started) on the
    // way; the path it has now.
    std::string moved_aside;
    // Why the server did not take the entry (or the spool's forwarding), when
    // the spool took it instead: the student's machine is to hear of it.
    std::optional<Failure> server_failure;
};

// Writes entries on a thread of its own. submit() only queues, so the screen
// never waits for a disk or a server; the listener hears of every entry on the
// writer's thread (a screen passes that on to its own thread).
//
// Without a server the entries go to the SQLite journal. With one, they go to
// the server while the spool is empty, else to the spool (so that a run's
// entries keep their order), and the spool is forwarded whenever the server answers.
class Writer {
  public:
    using Listener = std::function<void(const Report&)>;

    struct Timing {
        std::chrono::milliseconds first_retry{250};    // after the first failure
        std::chrono::milliseconds last_retry{5000};    // the longest wait between tries
        std::chrono::milliseconds server_retry{5000};  // how often a lost server is tried
        std::chrono::milliseconds drain{3000};  // how long the destructor waits for the queue
    };

    // What finish() did with the entries still queued.
    struct Handover {
        int waited_for = 0;  // queued when finish() began
        int handed = 0;      // written to the fallback
        int lost = 0;        // neither stored nor handed: the fallback failed too
    };

    Writer(Config config, Listener listener);
    Writer(Config config, Listener listener, Timing timing);
    // finish(Timing::drain), then stops.
    ~Writer();
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    void submit(Entry entry);

    // True when everything submitted is stored (the spool counts); waits at most `limit`.
    bool wait_until_stored(std::chrono::milliseconds limit);
    // True when nothing waits in the queue or in the spool; waits at most `limit`.
    bool wait_until_forwarded(std::chrono::milliseconds limit);

    // Entries submitted and not yet stored anywhere.
    int unstored() const;

    // Waits at most `limit` for the queue; whatever is still queued then is
    // written to the fallback file (Config::fallback) in one transaction, which
    // the next writer of the same login delivers, each entry once.
    // The writer goes on taking entries afterwards.
    Handover finish(std::chrono::milliseconds limit);

  private:
    void run();
    std::optional<Failure> store(const Entry& entry, Place& place);
    void forward_if_due(bool force);
    void deliver_fallback();
    void hand_over(std::unique_lock<std::mutex>& lock);

    Config config_;
    Listener listener_;
    Timing timing_;

    mutable std::mutex mutex_;
    std::condition_variable wake_;      // the writer: new work or stop
    std::condition_variable progress_;  // the waiters: something was stored
    std::deque<Entry> queue_;
    bool writing_ = false;  // the head of the queue is being written
    bool stopping_ = false;
    bool spool_empty_ = true;
    std::string moved_aside_;                // the writer thread's: what the last store moved aside
    std::optional<Failure> server_failure_;  // the writer thread's: the server's last refusal
    bool hand_over_ = false;                 // finish() asks for the queue to go to the fallback
    int lost_ = 0;                           // entries the last hand-over could not write

    std::thread thread_;  // last: started when everything else is ready
};

}  // namespace journal
