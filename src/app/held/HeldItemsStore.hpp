#pragma once

#include "app/held/HeldItem.hpp"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace kobble::persistence {
class AppDatabase;
}

namespace kobble::app {

class Keyring;

// The held items as one list under "heldItems". The text of a secret item never goes into the
// database: it lives in a secret store of its own, named from the item's id. Main thread only.
class HeldItemsStore {
public:
    static constexpr std::string_view logCategory = "held";

    // No database: nothing is stored or read. The private items' texts are kept in `keyring`, one
    // secret per item by its id; with none they are kept nowhere.
    HeldItemsStore(std::shared_ptr<persistence::AppDatabase> database, std::shared_ptr<Keyring> keyring);

    // The stored items; an entry that cannot be read is dropped alone and said in the log.
    std::vector<HeldItem> load();
    // Writes the whole list, keeps each secret's text in its store and clears the stores of
    // secrets the list no longer has. A failed write is logged once; the list in memory stays and
    // waits for `retry`. A list as it was loaded or last written is not written again, nor a
    // secret's text its store already holds: the first write after a checkpoint syncs the
    // database's log, a pause at every start for nothing.
    void store(const std::vector<HeldItem>& items);
    // Writes the list the database last refused (a full disk, say), if one waits.
    void retry();

private:
    void keepSecret(const core::Uuid& id, const std::string& text);
    void write(std::string text);

    std::shared_ptr<persistence::AppDatabase> database_;
    std::shared_ptr<Keyring> keyring_;
    std::set<core::Uuid> storedSecrets_; // secret items of the last store or load
    // The texts the secret stores hold, as loaded from them or saved there by this store.
    std::map<core::Uuid, std::string> keptSecrets_;
    std::optional<std::string> written_; // the list's text the database holds, once known
    std::optional<std::string> unsaved_; // the list's text the database refused
};

} // namespace kobble::app
