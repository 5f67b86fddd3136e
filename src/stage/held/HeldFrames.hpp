#pragma once

#include <QRectF>
#include <array>
#include <cstddef>
#include <span>

namespace kobble::stage {

// Where a pet's held props are drawn, without a heap allocation: the stage asks for them every
// frame for each pet that holds something. A carried item takes the pointer on its picture and on
// its mount, so a few places are enough; those past the last are not kept.
class HeldFrames {
public:
    static constexpr std::size_t capacity = 4;

    void push_back(const QRectF& frame) {
        if (count_ < capacity) frames_[count_++] = frame;
    }
    bool empty() const { return count_ == 0; }
    std::size_t size() const { return count_; }
    const QRectF& front() const { return frames_.front(); }
    const QRectF* begin() const { return frames_.data(); }
    const QRectF* end() const { return frames_.data() + count_; }
    operator std::span<const QRectF>() const { return {begin(), count_}; }

private:
    std::array<QRectF, capacity> frames_{};
    std::size_t count_ = 0;
};

} // namespace kobble::stage
