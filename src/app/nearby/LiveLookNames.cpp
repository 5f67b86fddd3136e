/*
 * Works out the names and looks a run shows and compares: the default nickname, the title of a
 * person, the pet sent along, the reserved names and the friends' pair keys. Nothing here changes
 * state; each answer is read afresh from the settings, the friends list and the surroundings. A
 * start uses these answers to build its run.
 */
#include "app/nearby/LiveLook.hpp"
#include "app/nearby/LiveNearby.hpp"
#include "app/nearby/NearbyKeys.hpp"
#include "app/doors/HouseholdReads.hpp"
#include "app/settings/AppSettings.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "content/text/Localization.hpp"
#include "nearby/pairing/NearbyPairing.hpp"
#include "nearby/text/NearbyText.hpp"

#include <algorithm>

namespace kobble::app {

std::string LiveLook::lookDefaultNickname() const {
    // The rules must be in place before `lookName` cleans anything.
    installNearbyTextRules();
    if (const auto pet = surroundings_->firstPetName()) {
        const auto name = nearby::NearbyText::lookName(content::L("{name}'s human", {{"name", *pet}}));
        // The cleaned name must also pass a second cleaning unchanged, as a typed one must. A pet
        // called Miso gives "Miso's human" if the rules leave it alone; otherwise the neutral name
        // below is used.
        if (name && lookNameIsValid(*name)) return *name;
    }
    return content::L("Someone nearby");
}

// A name the cleaning would change in any way is refused rather than shown changed.
bool LiveLook::lookNameIsValid(const std::string& nickname) const {
    installNearbyTextRules();
    // A name the rules reject outright gives none, which equals no string, so it is invalid too.
    return nearby::NearbyText::lookName(nickname) == nickname;
}

namespace {

// A pet kind's name as the species catalog gives it, else its id.
std::string kindNameIn(const content::ContentBundle& content, const std::string& kind) {
    if (const auto* definition = content.species.kind(kind)) return definition->name;
    return kind;
}

} // namespace

std::string LiveLook::lookTitle(const LookPerson& person) const {
    // The friend's name wins over the nickname the person chose for the run.
    if (person.friendName) return *person.friendName;
    if (person.nick) return *person.nick;
    return content::L("Someone with a {kind}", {{"kind", kindNameIn(household_.content(), person.look.kind)}});
}

nearby::NearbyLook LiveLook::lookCarrierLook() const {
    if (const auto pet = surroundings_->shownPet()) {
        // Takes the first `outfitLimit` pieces at most; the smaller of the two sizes keeps the end
        // iterator within the outfit.
        std::vector<std::string> outfit(pet->outfit.begin(),
                                        pet->outfit.begin() + std::min(pet->outfit.size(), nearby::NearbyLook::outfitLimit));
        if (auto look = nearby::NearbyLook::make(pet->kind, pet->coat, std::move(outfit))) return *look;
    }
    // Stands in when no pet is shown or `make` turns its look down, so a run has a look to send in
    // either case.
    return nearby::NearbyLook{.kind = "cat", .coat = "cat.orange", .outfit = {}};
}

std::vector<std::string> LiveLook::lookReservedNames() const {
    std::vector<std::string> names;
    // Friends of every status count here, unlike in `lookFriends`, which takes accepted ones.
    for (const auto& friendHome : online_.friends()) names.push_back(friendHome.displayName);
    if (const auto& mine = household_.settings().friendsDisplayName) names.push_back(*mine);
    return names;
}

std::vector<nearby::NearbyLookKin::Friend> LiveLook::lookFriends(const core::ed25519::PrivateKey& household) const {
    std::vector<nearby::NearbyLookKin::Friend> known;
    for (const auto& friendHome : online_.friends()) {
        if (friendHome.status != friends::Friend::Status::accepted || !friendHome.publicKey) continue;
        const auto raw = nearbyKeys::raw(*friendHome.publicKey);
        // The copy below fills a fixed array, so a key of another length than 32 bytes must be
        // skipped or it would write past the end or leave zeros.
        if (!raw || raw->size() != core::ed25519::PublicKey{}.size()) continue;
        core::ed25519::PublicKey peer{};
        std::ranges::copy(*raw, peer.begin());
        // A friend whose key gives no link is left out; the others still count.
        if (const auto link = nearby::NearbyPairing::link(household, peer))
            known.push_back({.name = friendHome.displayName, .pairKey = link->key});
    }
    return known;
}

} // namespace kobble::app
