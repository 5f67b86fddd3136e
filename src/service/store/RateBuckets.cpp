#include "service/store/RateBuckets.hpp"

#include <algorithm>
#include <vector>

namespace kobble::service::store {

namespace {

// The bucket filled up to `now`, a full one for none.
RateBucket filled(const RateTurn& turn, const std::optional<RateBucket>& kept, Millis now) {
    RateBucket bucket = kept.value_or(RateBucket{static_cast<double>(turn.burst), now, now});
    const double refill = static_cast<double>(std::max<Millis>(0, now - bucket.at)) / static_cast<double>(turn.everyMs);
    bucket.tokens = std::min<double>(turn.burst, bucket.tokens + refill);
    bucket.at = now;
    return bucket;
}

} // namespace

double turnWait(std::span<const RateTurn> turns, std::span<const std::optional<RateBucket>> buckets, Millis now) {
    double waitMs = 0;
    for (std::size_t i = 0; i < turns.size(); ++i) {
        const RateBucket bucket = filled(turns[i], buckets[i], now);
        waitMs = std::max(waitMs, (1 - bucket.tokens) * static_cast<double>(turns[i].everyMs));
    }
    return waitMs;
}

double takeTurn(std::span<const RateTurn> turns, std::span<std::optional<RateBucket>> buckets, Millis now) {
    double waitMs = 0;
    for (std::size_t i = 0; i < turns.size(); ++i) {
        const RateTurn& turn = turns[i];
        RateBucket& bucket = buckets[i].emplace(filled(turn, buckets[i], now));
        waitMs = std::max(waitMs, (1 - bucket.tokens) * static_cast<double>(turn.everyMs));
    }
    for (std::size_t i = 0; i < turns.size(); ++i) {
        RateBucket& bucket = *buckets[i];
        if (waitMs <= 0) bucket.tokens -= 1;
        bucket.fullAt = now + static_cast<Millis>((turns[i].burst - bucket.tokens) *
                                                  static_cast<double>(turns[i].everyMs));
    }
    return waitMs;
}

double RateBook::take(std::span<const RateTurn> turns, Millis now) {
    if (buckets_.size() >= forgetAt_) forgetFull(now);
    std::vector<std::optional<RateBucket>> buckets;
    buckets.reserve(turns.size());
    for (const RateTurn& turn : turns) {
        const auto found = buckets_.find(turn.key);
        buckets.push_back(found == buckets_.end() ? std::nullopt : std::optional(found->second));
    }
    const double waitMs = takeTurn(turns, buckets, now);
    for (std::size_t i = 0; i < turns.size(); ++i)
        buckets_.insert_or_assign(turns[i].key, *buckets[i]);
    return waitMs;
}

double RateBook::wait(std::span<const RateTurn> turns, Millis now) const {
    std::vector<std::optional<RateBucket>> buckets;
    buckets.reserve(turns.size());
    for (const RateTurn& turn : turns) {
        const auto found = buckets_.find(turn.key);
        buckets.push_back(found == buckets_.end() ? std::nullopt : std::optional(found->second));
    }
    return turnWait(turns, buckets, now);
}

void RateBook::forgetFull(Millis now) {
    std::erase_if(buckets_, [&](const auto& entry) { return entry.second.fullAt <= now; });
    forgetAt_ = std::max(kFewBuckets, buckets_.size() * 2);
}

} // namespace kobble::service::store
