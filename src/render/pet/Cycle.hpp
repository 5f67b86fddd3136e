#pragma once

namespace kobble::render {

// `frame` within a cycle of `count` frames (count > 0), also for negative counters.
constexpr int cycleFrame(int frame, int count) {
    const int r = frame % count;
    return r < 0 ? r + count : r;
}

} // namespace kobble::render
