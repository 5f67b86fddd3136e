#pragma once

#include "app/secrets/Keyring.hpp"
#include "app/secrets/SecretStore.hpp"
#include "core/Uuid.hpp"

#include <map>
#include <memory>
#include <mutex>

namespace kobble::app {

// A secret held only while the process runs.
class MemorySecretStore final : public SecretStore {
public:
    [[nodiscard]] SecretLoad load() const override;
    bool save(std::string_view text) override;
    void clear() override;

private:
    mutable std::mutex lock_;
    std::optional<std::string> text_;
};

// In-memory stores by id, one per calendar link for example.
class MemorySecretVault final : public Keyring {
public:
    std::shared_ptr<SecretStore> store(const core::Uuid& id) override;

private:
    std::mutex lock_;
    std::map<core::Uuid, std::shared_ptr<MemorySecretStore>> stores_;
};

} // namespace kobble::app
