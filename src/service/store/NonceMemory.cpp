#include "service/store/NonceMemory.hpp"

#include <functional>
#include <string>

namespace kobble::service::store {

NonceMemory::Key NonceMemory::keyOf(std::string_view household, std::string_view nonce) {
    std::string joined;
    joined.reserve(household.size() + nonce.size() + 1);
    joined.append(household).append("\n").append(nonce);
    const std::uint64_t first = std::hash<std::string_view>{}(joined);
    joined.append("\n");
    return {first, std::hash<std::string_view>{}(joined)};
}

bool NonceMemory::use(std::string_view household, std::string_view nonce, Millis signedAt, Millis keepUntil,
                      Millis now) {
    forget(now);
    if (signedAt < runSince_) return false;
    const Key key = keyOf(household, nonce);
    if (!seen_.insert(key).second) return false;
    expiries_.emplace_back(keepUntil, key);
    return true;
}

void NonceMemory::forget(Millis now) {
    while (!expiries_.empty() && expiries_.front().first < now) {
        seen_.erase(expiries_.front().second);
        expiries_.pop_front();
    }
}

} // namespace kobble::service::store
