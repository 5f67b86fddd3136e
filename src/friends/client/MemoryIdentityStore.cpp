/*
 * Keeps the key and the household id in two optionals behind one mutex, held for one call at a
 * time, so a key and an id read one after the other may come from different moments.
 */
#include "friends/client/MemoryIdentityStore.hpp"

namespace kobble::friends {

std::optional<core::Bytes> MemoryIdentityStore::loadKey() const {
    const std::scoped_lock hold(lock_);
    return key_;
}

void MemoryIdentityStore::saveKey(const std::optional<core::Bytes>& key) {
    const std::scoped_lock hold(lock_);
    key_ = key;
}

std::optional<std::string> MemoryIdentityStore::loadHouseholdID() const {
    const std::scoped_lock hold(lock_);
    return householdID_;
}

void MemoryIdentityStore::saveHouseholdID(const std::optional<std::string>& id) {
    const std::scoped_lock hold(lock_);
    householdID_ = id;
}

} // namespace kobble::friends
