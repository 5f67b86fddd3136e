#pragma once

#include "friends/client/IdentityStore.hpp"

#include <mutex>

namespace kobble::friends {

// The identity of a headless run: kept for the life of the object, never written anywhere.
class MemoryIdentityStore final : public IdentityStore {
public:
    std::optional<core::Bytes> loadKey() const override;
    void saveKey(const std::optional<core::Bytes>& key) override;
    std::optional<std::string> loadHouseholdID() const override;
    void saveHouseholdID(const std::optional<std::string>& id) override;

private:
    mutable std::mutex lock_;
    std::optional<core::Bytes> key_;
    std::optional<std::string> householdID_;
};

} // namespace kobble::friends
