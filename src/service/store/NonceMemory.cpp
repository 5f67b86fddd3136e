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

bool NonceMemory::use(std::string_view household, std::string_view nonce, Millis signedAt, Millis keepUntil,
                      Millis now) {
    forget(now);
    if (signedAt < takesFrom_) return false;
    return add(keyOf(household, nonce), keepUntil);
}

void NonceMemory::keep(const Key& key, Millis keepUntil) {
    (void)add(key, keepUntil);
}

bool NonceMemory::add(const Key& key, Millis keepUntil) {
    if (!seen_.insert(key).second) return false;
    expiries_.emplace_back(keepUntil, key);
    return true;
}

std::vector<std::pair<NonceMemory::Key, Millis>> NonceMemory::kept(Millis now) const {
    std::vector<std::pair<Key, Millis>> kept;
    kept.reserve(expiries_.size());
    for (const auto& [until, key] : expiries_) {
        if (until >= now) kept.emplace_back(key, until);
    }
    return kept;
}

void NonceMemory::forget(Millis now) {
    while (!expiries_.empty() && expiries_.front().first < now) {
        seen_.erase(expiries_.front().second);
        expiries_.pop_front();
    }
}

} // namespace kobble::service::store
