/*
 * Default reads and writes layered over the four load and save operations: a load that gives none
 * becomes absent, so a store whose backend can fail has to override these to report it.
 */
#include "friends/client/IdentityStore.hpp"

namespace kobble::friends {
namespace {

template <class Value>
IdentityRead<Value> readOf(std::optional<Value> loaded) {
    if (loaded) return IdentityRead<Value>::found(std::move(*loaded));
    return IdentityRead<Value>::absent();
}

} // namespace

IdentityStore::~IdentityStore() = default;

IdentityRead<core::Bytes> IdentityStore::readKey() const {
    return readOf(loadKey());
}

IdentityRead<std::string> IdentityStore::readHouseholdID() const {
    return readOf(loadHouseholdID());
}

bool IdentityStore::writeKey(const std::optional<core::Bytes>& key) {
    // Returning at all counts as success here; only an exception from saveKey keeps this from
    // answering true.
    saveKey(key);
    return true;
}

bool IdentityStore::writeHouseholdID(const std::optional<std::string>& id) {
    saveHouseholdID(id);
    return true;
}

} // namespace kobble::friends
