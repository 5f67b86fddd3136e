/*
 * Keeps secret texts in memory, with each store and the vault guarding its own state by a mutex.
 */
#include "app/secrets/MemorySecretStore.hpp"

namespace kobble::app {

SecretLoad MemorySecretStore::load() const {
    std::lock_guard guard(lock_);
    return text_;
}

bool MemorySecretStore::save(std::string_view text) {
    std::lock_guard guard(lock_);
    text_ = std::string(text);
    return true;
}

void MemorySecretStore::clear() {
    std::lock_guard guard(lock_);
    text_.reset();
}

std::shared_ptr<SecretStore> MemorySecretVault::store(const core::Uuid& id) {
    std::lock_guard guard(lock_);
    // A first request inserts an empty slot, filled below; later ones share that store.
    auto& slot = stores_[id];
    if (!slot) {
        slot = std::make_shared<MemorySecretStore>();
    }
    return slot;
}

} // namespace kobble::app
