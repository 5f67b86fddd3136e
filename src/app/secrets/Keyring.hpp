#pragma once

#include "app/secrets/SecretStore.hpp"
#include "core/Uuid.hpp"

#include <memory>

namespace kobble::app {

// Secrets by id, each in a store of its own: one per calendar link, one per private held item.
// Asked on the main thread and on workers alike.
class Keyring {
public:
    virtual ~Keyring() = default;

    // The store of the secret kept for `id`; the same id always gets the same store, so a text
    // held only in memory is found again.
    virtual std::shared_ptr<SecretStore> store(const core::Uuid& id) = 0;
};

} // namespace kobble::app
