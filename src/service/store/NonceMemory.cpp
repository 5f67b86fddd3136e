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
    if (refused_.holds(signedAt)) return Taken::refused;
    const Key key = keyOf(household, nonce);
    if (!add(key, keepUntil)) return Taken::refused;
    unsaved_.emplace_back(key, keepUntil);
    // A crash before the next save must leave this request inside the gap the next run refuses.
    if (signedAt < keptFrom_ || signedAt > now || now >= savedAt_ + kSaveEvery) return Taken::toSave;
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

bool NonceMemory::saveDue(Millis now) const {
    return !unsaved_.empty() && now >= savedAt_ + kSaveEvery;
}

// Until the next save, the nonces kept unsaved are of requests taken before it is due, dated from
// `kDatedBehind` before this save's second up to their taking.
NonceGap NonceMemory::gapAfterSave(Millis now) const {
    NonceGap gap{.from = now / 1000 * 1000 - kDatedBehind, .until = now + kSaveEvery};
    if (!refusing(now)) return gap;
    return {.from = std::min(gap.from, refused_.from), .until = std::max(gap.until, refused_.until)};
}

void NonceMemory::saved(Millis now) {
    unsaved_.clear();
    savedAt_ = now;
    keptFrom_ = now / 1000 * 1000 - kDatedBehind;
    if (!refusing(now)) refused_ = {};
}

void NonceMemory::forget(Millis now) {
    while (!expiries_.empty() && expiries_.front().first < now) {
        seen_.erase(expiries_.front().second);
        expiries_.pop_front();
    }
}

} // namespace kobble::service::store
