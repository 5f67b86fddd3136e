#pragma once

#include <cstddef>
#include <deque>
#include <mutex>
#include <span>
#include <vector>

namespace kobble::audio {

// The bytes waiting to be played, in order. The device reads from it on its own schedule, so it
// is shared between the main thread and the audio thread.
class PlaybackQueue {
public:
    void push(std::vector<std::byte> sound);
    // Fills `out` with queued bytes, then silence; returns how many bytes came from the queue.
    std::size_t read(std::span<std::byte> out);
    std::size_t queuedBytes() const;
    void clear();

private:
    mutable std::mutex lock_;
    std::deque<std::vector<std::byte>> sounds_;
    std::size_t offset_ = 0; // into the front sound
    std::size_t queued_ = 0;
};

} // namespace kobble::audio
