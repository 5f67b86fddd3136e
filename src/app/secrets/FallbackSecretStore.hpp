#pragma once

#include "app/secrets/MemorySecretStore.hpp"

#include <atomic>
#include <memory>

namespace kobble::app {

// A secret keeper that never loses a save and never writes a file: when the desktop's keeper
// refuses a save, the text is kept in memory for this run and `heldInMemoryOnly()` says so, so
// the user can be told that it will be gone after a restart.
class FallbackSecretStore final : public SecretStore {
public:
    explicit FallbackSecretStore(std::unique_ptr<SecretStore> keeper);

    // A text saved while the keeper was away is the newest one and wins; otherwise the keeper's
    // answer, "unavailable" included.
    [[nodiscard]] SecretLoad load() const override;
    // True whenever the text is held, in the keeper or in memory.
    bool save(std::string_view text) override;
    void clear() override;

    bool heldInMemoryOnly() const { return inMemoryOnly_; }

private:
    std::unique_ptr<SecretStore> keeper_;
    MemorySecretStore memory_;
    std::atomic<bool> inMemoryOnly_ = false;
};

} // namespace kobble::app
