#include "service/store/NonceMemory.hpp"

#include "core/crypto/Digest.hpp"

#include <algorithm>
#include <string>

namespace kobble::service::store {

NonceMemory::Key NonceMemory::keyOf(std::string_view household, std::string_view nonce) {
    std::string joined;
    joined.reserve(household.size() + nonce.size() + 1);
    joined.append(household).append("\n").append(nonce);
    const core::crypto::Sha256Digest digest = core::crypto::sha256(joined);
    Key key{};
    std::copy_n(digest.begin(), key.size(), key.begin());
    return key;
}

NonceMemory::Taken NonceMemory::use(std::string_view household, std::string_view nonce, Millis signedAt,
                                    Millis keepUntil, Millis now) {
    forget(now);
    if (std::ranges::any_of(refused_, [&](const NonceGap& gap) { return gap.holds(signedAt); }))
        return Taken::refused;
    const Key key = keyOf(household, nonce);
    if (!add(key, keepUntil)) return Taken::refused;
    unsaved_.emplace_back(key, keepUntil);
    // A crash before the next save must leave this request inside the gap the next run refuses.
    const bool dated = std::ranges::any_of(
        covered_, [&](const NonceGap& gap) { return gap.holds(signedAt) && signedAt - now <= gap.ahead; });
    // A right clock's request is dated in the next save's band; only another clock is learnt.
    const Millis offset = signedAt - now;
    if (!dated && (offset > 0 || offset < -kDatedBehind)) noteOffClock(offset, now);
    if (!dated || now >= savedAt_ + kSaveEvery) return Taken::toSave;
    return Taken::kept;
}

void NonceMemory::keep(const Key& key, Millis keepUntil) {
    (void)add(key, keepUntil);
}

bool NonceMemory::add(const Key& key, Millis keepUntil) {
    if (!seen_.insert(key).second) return false;
    expiries_.emplace_back(keepUntil, key);
    return true;
}

// A clock's requests are dated in its whole seconds: their offsets from the service's clock spread
// over a second, and one clock is the offsets within a second of each other.
void NonceMemory::noteOffClock(Millis offset, Millis now) {
    std::erase_if(offClocks_, [&](const OffClock& clock) { return clock.lastSeen + kOffClockKept <= now; });
    for (OffClock& clock : offClocks_) {
        const Millis lowest = std::min(clock.lowest, offset);
        const Millis highest = std::max(clock.highest, offset);
        if (highest - lowest > 1'000) continue;
        clock = {lowest, highest, clock.seen + 1, now};
        return;
    }
    if (offClocks_.size() == kMostOffClocks) {
        std::ranges::min_element(offClocks_, {}, &OffClock::lastSeen)->lastSeen = now - kOffClockKept;
        std::erase_if(offClocks_, [&](const OffClock& clock) { return clock.lastSeen + kOffClockKept <= now; });
    }
    offClocks_.push_back({offset, offset, 1, now});
}

bool NonceMemory::saveDue(Millis now) const {
    return !unsaved_.empty() && now >= savedAt_ + kSaveEvery;
}

// Until the next save, the nonces kept unsaved are of requests taken before it is due: dated from
// `kDatedBehind` before this save's second up to their taking, or, for a clock off by more that came
// twice, within a second either side of its offsets. A clock dates a request at most its offset
// past the taking, and its offset is under a second past those it showed, give or take the way.
std::vector<NonceGap> NonceMemory::gapAfterSave(Millis now) const {
    std::vector<NonceGap> gap{{.from = now / 1000 * 1000 - kDatedBehind, .until = now + kSaveEvery, .ahead = 0}};
    for (const OffClock& clock : offClocks_) {
        if (clock.seen < 2 || clock.lastSeen + kOffClockKept <= now) continue;
        gap.push_back({.from = now + clock.lowest - 1'000,
                       .until = now + kSaveEvery + clock.highest + 1'000,
                       .ahead = clock.highest + 1'000});
    }
    for (const NonceGap& refused : refused_) {
        if (refusing(refused, now)) gap.push_back(refused);
    }
    return gap;
}

void NonceMemory::saved(Millis now, std::vector<NonceGap> gap) {
    unsaved_.clear();
    savedAt_ = now;
    covered_ = std::move(gap);
    std::erase_if(refused_, [&](const NonceGap& refused) { return !refusing(refused, now); });
}

void NonceMemory::forget(Millis now) {
    while (!expiries_.empty() && expiries_.front().first < now) {
        seen_.erase(expiries_.front().second);
        expiries_.pop_front();
    }
}

} // namespace kobble::service::store
