#include "key_source.h"

#include <chrono>

namespace inermo::screen {

void KeyQueue::push(Key k) {
    if (k.empty()) return;
    {
        std::lock_guard lock(mutex_);
        if (closed_) return;
        keys_.push_back(std::move(k));
    }
    arrived_.notify_all();
}

void KeyQueue::push_text(std::string_view text) {
    for (const char c : text) push(key::character(c));
}

void KeyQueue::close() {
    {
        std::lock_guard lock(mutex_);
        closed_ = true;
    }
    arrived_.notify_all();
}

void KeyQueue::clear() {
    std::lock_guard lock(mutex_);
    keys_.clear();
}

std::size_t KeyQueue::pending() const {
    std::lock_guard lock(mutex_);
    return keys_.size();
}

bool KeyQueue::wait_until_read(std::chrono::milliseconds longest) {
    std::unique_lock lock(mutex_);
    return first_read_.wait_for(lock, longest, [this] { return read_; });
}

Key KeyQueue::poll() {
    std::lock_guard lock(mutex_);
    if (!read_) {
        read_ = true;
        first_read_.notify_all();
    }
    if (keys_.empty()) return {};
    Key k = std::move(keys_.front());
    keys_.pop_front();
    return k;
}

void KeyQueue::idle() {
    std::unique_lock lock(mutex_);
    arrived_.wait_for(lock, idle_wait_, [this] { return !keys_.empty() || closed_; });
}

void KeyQueue::idle_for(std::chrono::milliseconds longest) {
    std::unique_lock lock(mutex_);
    arrived_.wait_for(lock, longest, [this] { return !keys_.empty() || closed_; });
}

void KeyQueue::sleep_until_key() {
    std::unique_lock lock(mutex_);
    arrived_.wait(lock, [this] { return !keys_.empty() || closed_; });
}

bool KeyQueue::finished() const {
    std::lock_guard lock(mutex_);
    return closed_ && keys_.empty();
}

}  // namespace inermo::screen
