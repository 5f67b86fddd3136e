#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace kobble::signals {

namespace detail {

// What the hub and one subscriber share: a bounded queue that drops its oldest value when full,
// so a subscriber that falls behind never holds up a source.
template <class T>
class StreamBuffer {
public:
    explicit StreamBuffer(std::size_t capacity) : capacity_(capacity) {}

    // Queues the value and gives the subscriber's arrival callback, which the caller runs once it
    // holds no lock of its own.
    std::function<void()> push(T value) {
        std::lock_guard guard(lock_);
        if (ended_) return {};
        if (values_.size() == capacity_) values_.pop_front();
        values_.push_back(std::move(value));
        return arrival_;
    }

    std::optional<T> pop() {
        std::lock_guard guard(lock_);
        if (values_.empty()) return std::nullopt;
        T value = std::move(values_.front());
        values_.pop_front();
        return value;
    }

    std::vector<T> drain() {
        std::lock_guard guard(lock_);
        std::vector<T> all(std::make_move_iterator(values_.begin()), std::make_move_iterator(values_.end()));
        values_.clear();
        return all;
    }

    void onArrival(std::function<void()> arrival) {
        std::lock_guard guard(lock_);
        arrival_ = std::move(arrival);
    }

    void end() {
        std::lock_guard guard(lock_);
        ended_ = true;
        values_.clear();
        arrival_ = nullptr;
    }

private:
    std::mutex lock_;
    const std::size_t capacity_;
    std::deque<T> values_;
    std::function<void()> arrival_;
    bool ended_ = false;
};

} // namespace detail

// One subscriber's end of a hub stream. Ending it, or dropping it, unsubscribes; values that
// arrive while nobody reads wait in a bounded buffer, the oldest dropped first.
template <class T>
class SignalStream {
public:
    SignalStream(std::shared_ptr<detail::StreamBuffer<T>> buffer, std::function<void()> onEnd)
        : buffer_(std::move(buffer)), onEnd_(std::move(onEnd)) {}
    SignalStream(SignalStream&& other) noexcept
        : buffer_(std::exchange(other.buffer_, nullptr)), onEnd_(std::move(other.onEnd_)) {}
    SignalStream& operator=(SignalStream&& other) noexcept {
        if (this != &other) {
            end();
            buffer_ = std::exchange(other.buffer_, nullptr);
            onEnd_ = std::move(other.onEnd_);
        }
        return *this;
    }
    SignalStream(const SignalStream&) = delete;
    SignalStream& operator=(const SignalStream&) = delete;
    ~SignalStream() { end(); }

    // The oldest waiting value; none when nothing waits or the stream has ended.
    std::optional<T> next() { return buffer_ ? buffer_->pop() : std::nullopt; }
    // Every waiting value, oldest first.
    std::vector<T> takeAll() { return buffer_ ? buffer_->drain() : std::vector<T>{}; }
    // Called after each value arrives, on the thread that sent it (a source's, or the scheduler's
    // for snapshots): a reader hops from there to where it reads.
    void onArrival(std::function<void()> arrival) {
        if (buffer_) buffer_->onArrival(std::move(arrival));
    }

    void end() {
        if (!buffer_) return;
        buffer_->end();
        buffer_ = nullptr;
        if (onEnd_) std::exchange(onEnd_, nullptr)();
    }
    bool ended() const { return buffer_ == nullptr; }

private:
    std::shared_ptr<detail::StreamBuffer<T>> buffer_;
    std::function<void()> onEnd_;
};

} // namespace kobble::signals
