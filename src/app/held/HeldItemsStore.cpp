/*
 * Turns the list of held items into one JSON text under a single database key and back, with the
 * texts of secret items split off into the keyring. Loading records what is already stored, and
 * storing compares against that, so unchanged data costs no write. It belongs before the first
 * store, which otherwise would not know the secrets of vanished items it has to clear.
 */
#include "app/held/HeldItemsStore.hpp"

#include "app/model/HeldItemsRecord.hpp"
#include "app/secrets/Keyring.hpp"
#include "content/text/Localization.hpp"
#include "core/Log.hpp"
#include "core/codec/Json.hpp"
#include "persistence/database/AppDatabase.hpp"

namespace kobble::app {

namespace {

void warn(const std::string& message) { core::log(core::LogLevel::warning, HeldItemsStore::logCategory, message); }

} // namespace

HeldItemsStore::HeldItemsStore(std::shared_ptr<persistence::AppDatabase> database, std::shared_ptr<Keyring> keyring)
    : database_(std::move(database)), keyring_(std::move(keyring)) {}

std::vector<HeldItem> HeldItemsStore::load() {
    std::vector<HeldItem> items;
    if (!database_) return items;
    auto text = database_->values().get(HeldItemsRecord::key);
    if (!text) {
        warn("The held items could not be read: " + text.error().describe());
        return items;
    }
    if (!*text) {
        // No entry holds what an empty list would.
        if (auto empty = core::dumpJson(core::Json::array())) written_ = *std::move(empty);
        return items;
    }
    written_ = **text;
    items = decodeHeldItems(**text);
    for (auto& item : items) {
        if (!item.secret) continue;
        // Remembered even when the text cannot be read below, so that a later store still clears
        // the secret once the item is gone.
        storedSecrets_.insert(item.id);
        if (item.text || !keyring_) continue;
        if (auto kept = keyring_->store(item.id)->load(); kept && *kept) {
            item.text = **kept;
            keptSecrets_[item.id] = **kept;
        } else if (!kept) {
            warn("The text of a private held item could not be read: " + kept.error().reason);
        }
    }
    return items;
}

void HeldItemsStore::store(const std::vector<HeldItem>& items) {
    std::set<core::Uuid> secretsNow;
    core::Json list = core::Json::array();
    for (const auto& item : items) {
        if (!item.secret) {
            list.push_back(core::encodeValue<HeldItem>(item));
            continue;
        }
        secretsNow.insert(item.id);
        // A secret whose text could not be loaded has none here, and its copy in the keyring is
        // left as it is.
        if (item.text && keyring_) keepSecret(item.id, *item.text);
        HeldItem withoutText = item;
        withoutText.text.reset();
        // The title goes into the database too, so a neutral one replaces it there; the caller's
        // item keeps its own, since only the copy changes.
        withoutText.title = content::L("A private thing");
        list.push_back(core::encodeValue<HeldItem>(withoutText));
    }
    for (const auto& gone : storedSecrets_) {
        if (secretsNow.contains(gone)) continue;
        keptSecrets_.erase(gone);
        if (keyring_) keyring_->store(gone)->clear();
    }
    storedSecrets_ = std::move(secretsNow);
    if (!database_) return;
    auto text = core::dumpJson(list);
    if (!text) {
        warn("The held items could not be written: " + text.error().describe());
        return;
    }
    write(*std::move(text));
}

void HeldItemsStore::keepSecret(const core::Uuid& id, const std::string& text) {
    if (const auto kept = keptSecrets_.find(id); kept != keptSecrets_.end() && kept->second == text) return;
    if (!keyring_->store(id)->save(text)) {
        warn("The text of a private held item is kept for this run only");
        return;
    }
    // Recorded only after a successful save, so a refused text is tried again at the next store.
    keptSecrets_[id] = text;
}

void HeldItemsStore::retry() {
    if (unsaved_ && database_) write(*unsaved_);
}

void HeldItemsStore::write(std::string text) {
    // With list A written and B refused, storing A again ends here and drops B, so a retry cannot
    // bring the outdated list back.
    if (text == written_) {
        unsaved_.reset();
        return;
    }
    if (auto saved = database_->values().set(text, HeldItemsRecord::key); !saved) {
        if (!unsaved_) warn("The held items could not be stored; they are tried again: " + saved.error().describe());
        unsaved_ = std::move(text);
        return;
    }
    unsaved_.reset();
    written_ = std::move(text);
}

} // namespace kobble::app
