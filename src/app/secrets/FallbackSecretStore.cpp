/*
 * Puts a keeper and a memory store behind one interface, with memory holding a text only after the
 * keeper refused it.
 */
#include "app/secrets/FallbackSecretStore.hpp"

#include "core/Log.hpp"

namespace kobble::app {

FallbackSecretStore::FallbackSecretStore(std::unique_ptr<SecretStore> keeper) : keeper_(std::move(keeper)) {}

SecretLoad FallbackSecretStore::load() const {
    if (auto held = memory_.load(); held && *held) {
        return held;
    }
    return keeper_->load();
}

bool FallbackSecretStore::save(std::string_view text) {
    if (keeper_->save(text)) {
        // load() looks in memory first, so an older text left there would hide the one just saved.
        memory_.clear();
        inMemoryOnly_ = false;
        return true;
    }
    core::log(core::LogLevel::warning, "secrets", "the secret keeper refused a save; kept in memory for this run");
    memory_.save(text);
    inMemoryOnly_ = true;
    return true;
}

void FallbackSecretStore::clear() {
    keeper_->clear();
    // Both places are emptied, or a text held in memory would still load.
    memory_.clear();
    inMemoryOnly_ = false;
}

} // namespace kobble::app
