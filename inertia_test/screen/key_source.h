#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>

namespace inermo::screen {

// A key as the read-key operation returns it: empty when no key is waiting, one character for a
// character key, or two characters (a zero code and the scan code) for an extended key.
using Key = std::string;

namespace key {
inline constexpr char kBackspace = 8;
inline constexpr char kEnter = 13;
inline constexpr char kEsc = 27;
inline constexpr char kSpace = 32;

inline constexpr unsigned char kScanHome = 71;
inline constexpr unsigned char kScanLeft = 75;
inline constexpr unsigned char kScanRight = 77;
inline constexpr unsigned char kScanEnd = 79;
inline constexpr unsigned char kScanDel = 83;

inline Key character(char c) {
    return Key(1, c);
}
inline Key extended(unsigned char scan_code) {
    return Key{'\0', static_cast<char>(scan_code)};
}
inline bool is_extended(const Key& k) {
    return k.size() == 2 && k[0] == '\0';
}
inline unsigned char scan_code(const Key& k) {
    return is_extended(k) ? static_cast<unsigned char>(k[1]) : 0;
}
}  // namespace key

// Where the keys of the read-key operation come from: the window, a script, a test.
class KeySource {
  public:
    virtual ~KeySource() = default;
    // The next waiting key, or an empty key. Never blocks.
    virtual Key poll() = 0;
    // Called after a poll found no key: waits a short while (or not at all for a script), so
    // that a polling loop does not spin.
    virtual void idle() = 0;
    // Called by waits that only want the next key, whose polling speed shows nowhere: may wait
    // up to the given time, returning early when a key arrives.
    virtual void idle_for(std::chrono::milliseconds longest) {
        (void)longest;
        idle();
    }
    // Called by waits without anything on the screen that changes meanwhile (a prompt without
    // a caret): sleeps until a key arrives or no key can come any more, with no wake-up before.
    // A source whose keys are all there (a script) returns at once.
    virtual void sleep_until_key() { idle(); }
    // True once no key will ever come again (window closed, script used up) and none is waiting.
    virtual bool finished() const = 0;
};

// A thread-safe queue of keys: the window's thread pushes, the test's thread polls. idle() waits
// the idle wait (2.5 ms unless told otherwise), or less when a key arrives meanwhile.
class KeyQueue final : public KeySource {
  public:
    // 2.5 ms per empty poll: the line editor's caret, which shows for 100 polls and hides for
    // 100, then blinks at about 2 Hz.
    static constexpr std::chrono::microseconds kDefaultIdleWait{2500};

    explicit KeyQueue(std::chrono::microseconds idle_wait = kDefaultIdleWait)
        : idle_wait_(idle_wait) {}

    void push(Key k);
    // Each byte of the text as a one-character key (for scripts and tests).
    void push_text(std::string_view text);
    // No further keys: keys already queued are still delivered, then finished() turns true.
    void close();
    // Drops every queued key.
    void clear();
    std::size_t pending() const;
    // Waits until the reader has asked for a key at least once (the program has drawn its first
    // screen and waits), or the time is up; true when it has.
    bool wait_until_read(std::chrono::milliseconds longest);

    Key poll() override;
    void idle() override;
    void idle_for(std::chrono::milliseconds longest) override;
    void sleep_until_key() override;
    bool finished() const override;

  private:
    mutable std::mutex mutex_;
    std::condition_variable arrived_;
    std::deque<Key> keys_;
    bool closed_ = false;
    bool read_ = false;
    std::condition_variable first_read_;
    std::chrono::microseconds idle_wait_;
};

}  // namespace inermo::screen
