/*
 * Matches an invitation's key fingerprint to a household name, from the friends listed now or from
 * records kept earlier. keep fills both the database and remembered_, its copy in memory; nameOf
 * reads that copy once it exists and the database until then. Records of friends no longer listed
 * are left in place, which is what lets a removed friend still be named.
 */
#include "app/friends/RememberedFriends.hpp"

#include "app/doors/HouseholdReads.hpp"
#include "core/text/Base64.hpp"
#include "friends/badges/InviteFingerprint.hpp"
#include "persistence/database/AppDatabase.hpp"

#include <algorithm>

namespace kobble::app {

namespace {

// The fingerprint of the friend's identity key, as its invitation links carry it; empty without one.
std::string fingerprintOf(const friends::Friend& known) {
    // A missing key and one that doesn't decode both give an empty fingerprint.
    const auto key = known.publicKey ? core::base64Decode(*known.publicKey) : std::nullopt;
    return key ? friends::InviteFingerprint::of(*key) : std::string();
}

std::optional<std::string> rememberedName(const std::vector<persistence::FriendRecord>& remembered,
                                          const std::string& fingerprint) {
    const auto found = std::ranges::find(remembered, fingerprint, &persistence::FriendRecord::fingerprint);
    if (found == remembered.end()) return std::nullopt;
    return found->displayName;
}

} // namespace

RememberedFriends::RememberedFriends(const HouseholdReads& household) : household_(household) {}

std::optional<std::string> RememberedFriends::nameOf(const std::string& fingerprint,
                                                     const std::vector<friends::Friend>& listed) const {
    for (const friends::Friend& known : listed)
        if (fingerprintOf(known) == fingerprint) return known.displayName;
    // Once loaded, the copy decides alone, even when it is empty; the database isn't asked again.
    if (remembered_) return rememberedName(*remembered_, fingerprint);
    // Before the first keep, as the last run left them.
    const auto db = household_.database();
    if (!db) return std::nullopt;
    return rememberedName(db->friends().all().value_or(std::vector<persistence::FriendRecord>{}),
                          fingerprint);
}

void RememberedFriends::keep(const std::vector<friends::Friend>& listed, core::Date now) {
    const auto db = household_.database();
    if (!db) return;
    if (!remembered_) remembered_ = db->friends().all().value_or(std::vector<persistence::FriendRecord>{});
    for (const friends::Friend& known : listed) {
        const std::string fingerprint = fingerprintOf(known);
        // Without a fingerprint a record could never be matched to an invitation, so none is kept.
        if (fingerprint.empty()) continue;
        // Found by id, not fingerprint, so a friend whose key changed updates the old record
        // instead of gaining a second one.
        const auto kept = std::ranges::find(*remembered_, known.id, &persistence::FriendRecord::id);
        persistence::FriendRecord record{.id = known.id,
                                         .displayName = known.displayName,
                                         .summaryJSON = "{}",
                                         .addedAt = kept != remembered_->end() ? kept->addedAt : now,
                                         .blocked = known.status == friends::Friend::Status::blocked,
                                         .fingerprint = fingerprint};
        // The first addedAt was carried over above; with a fresh time every sync would look like a
        // change and be written.
        if (kept != remembered_->end() && *kept == record) continue;
        // The copy changes only after a successful write, so a failed record still differs at the
        // next keep and is tried again.
        if (!db->friends().save(record)) continue;
        if (kept != remembered_->end())
            *kept = std::move(record);
        else
            remembered_->push_back(std::move(record));
    }
}

void RememberedFriends::forget() {
    // Set to no list, not to an empty one, which would stop keep from reading again.
    remembered_.reset();
}

} // namespace kobble::app
