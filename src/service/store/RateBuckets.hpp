#pragma once

#include "service/store/StoreRecords.hpp"

#include <optional>
#include <span>
#include <string>
#include <unordered_map>

namespace kobble::service::store {

// One bucket a request takes a turn of: `burst` turns at once, then one more every `everyMs`.
struct RateTurn {
    std::string key;
    int burst = 1;
    Millis everyMs = 1;
};

// A bucket as it stood when last used.
struct RateBucket {
    double tokens = 0;
    Millis at = 0;
    // When it is full again: from then on it is as good as one never used.
    Millis fullAt = 0;
};

// Takes a turn of every bucket or of none. `buckets` are the turns' buckets in the same order,
// none for one never used (or forgotten once full); each is filled up to `now` and left as the
// turn leaves it. Answers 0 when the turn was taken, else the milliseconds until every bucket has
// one again.
[[nodiscard]] double takeTurn(std::span<const RateTurn> turns, std::span<std::optional<RateBucket>> buckets,
                              Millis now);

// What `takeTurn` would answer, taking nothing.
[[nodiscard]] double turnWait(std::span<const RateTurn> turns, std::span<const std::optional<RateBucket>> buckets,
                              Millis now);

// Buckets in memory, for a store one process holds.
class RateBook {
public:
    [[nodiscard]] double take(std::span<const RateTurn> turns, Millis now);
    [[nodiscard]] double wait(std::span<const RateTurn> turns, Millis now) const;

private:
    void forgetFull(Millis now);

    std::unordered_map<std::string, RateBucket> buckets_;
    std::size_t forgetAt_ = kFewBuckets;
    static constexpr std::size_t kFewBuckets = 4096;
};

} // namespace kobble::service::store
