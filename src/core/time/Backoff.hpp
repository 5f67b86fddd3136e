#pragma once

#include <algorithm>

namespace kobble::core {

// The wait before trying again what keeps failing: `first` after the first failure, doubling with
// each one after it up to `longest`, and none again once a try succeeds. Units are the caller's.
class Backoff {
public:
    constexpr Backoff(double first, double longest) : first_(first), longest_(longest) {}

    // A failure: the wait before the next try.
    constexpr double failed() {
        wait_ = failing() ? std::min(wait_ * 2, longest_) : first_;
        return wait_;
    }
    constexpr void succeeded() { wait_ = 0; }
    // Since the last success, some try failed.
    constexpr bool failing() const { return wait_ > 0; }

private:
    double first_;
    double longest_;
    double wait_ = 0;
};

} // namespace kobble::core
