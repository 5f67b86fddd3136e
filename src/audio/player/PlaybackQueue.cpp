/*
 * A byte queue in which each public method holds the lock for its whole body, so the sounds, the
 * offset and the byte count change together.
 */
#include "audio/player/PlaybackQueue.hpp"

#include <algorithm>
#include <cstring>

namespace kobble::audio {

void PlaybackQueue::push(std::vector<std::byte> sound) {
    if (sound.empty()) return;
    std::scoped_lock guard(lock_);
    queued_ += sound.size();
    sounds_.push_back(std::move(sound));
}

std::size_t PlaybackQueue::read(std::span<std::byte> out) {
    std::scoped_lock guard(lock_);
    std::size_t filled = 0;
    // One read can span sounds: with 100 and 50 bytes queued, reading 120 finishes the first,
    // leaves offset_ at 20 and queued_ at 30.
    while (filled < out.size() && !sounds_.empty()) {
        const std::vector<std::byte>& front = sounds_.front();
        const std::size_t count = std::min(out.size() - filled, front.size() - offset_);
        std::memcpy(out.data() + filled, front.data() + offset_, count);
        filled += count;
        offset_ += count;
        queued_ -= count;
        // offset_ belongs to the front sound, so it restarts whenever that sound is removed.
        if (offset_ == front.size()) {
            sounds_.pop_front();
            offset_ = 0;
        }
    }
    std::fill(out.begin() + static_cast<std::ptrdiff_t>(filled), out.end(), std::byte{0});
    return filled;
}

std::size_t PlaybackQueue::queuedBytes() const {
    std::scoped_lock guard(lock_);
    return queued_;
}

void PlaybackQueue::clear() {
    std::scoped_lock guard(lock_);
    sounds_.clear();
    offset_ = 0;
    queued_ = 0;
}

} // namespace kobble::audio
