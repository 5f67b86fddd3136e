/*
 * Answers what the deliveries ask of the running app by passing each question on to the model or
 * one of its services when it is asked. Between calls it keeps the content bundle and its links to
 * the model, the services and the stage's controller, but no delivery state. Sending nearby takes
 * two steps: the friend's computer is looked up first, and that answer is then handed back with
 * the envelope.
 */
#include "app/deliveries/ModelDeliverySurroundings.hpp"

#include "app/deliveries/DeliveryInboxFile.hpp"
#include "app/friends/FriendsAway.hpp"
#include "app/model/AppModel.hpp"
#include "app/services/household/Friends.hpp"
#include "app/services/household/HouseholdLife.hpp"
#include "app/services/household/LanMode.hpp"
#include "audio/names/SoundEffect.hpp"
#include "brain/household/Household.hpp"
#include "deliveries/envelope/DeliveryEnvelope.hpp"
#include "episodes/engine/HouseholdEngine.hpp"
#include "signals/SignalSnapshot.hpp"
#include "stage/controller/StageController.hpp"

namespace kobble::app {

DeliverySurroundings::~DeliverySurroundings() = default;

// The bundle is shared and so stays alive with this object; the model, the services and the
// controller are borrowed and must outlive it.
ModelDeliverySurroundings::ModelDeliverySurroundings(AppModel& model, const Services& services,
                                                     std::shared_ptr<const content::ContentBundle> content,
                                                     const stage::StageController* controller)
    : model_(model), services_(services), content_(std::move(content)), controller_(controller) {}

std::shared_ptr<const content::ContentBundle> ModelDeliverySurroundings::content() const { return content_; }

// Offstage there is no controller, and motion then counts as not reduced.
bool ModelDeliverySurroundings::reduceMotion() const { return controller_ && controller_->reduceMotion; }

std::vector<friends::Friend> ModelDeliverySurroundings::friends() const {
    return services_.friends->atlasFriends();
}

core::Uuid ModelDeliverySurroundings::newID() { return core::Uuid::random(); }

std::optional<brain::Pet> ModelDeliverySurroundings::carrier(const std::optional<core::Uuid>& asked) const {
    const brain::Household& household = model_.engine()->brain.household;
    // A pet asked for that is unknown or away is no error: the choice falls through to the pets at
    // home. Asked for B while B is away, with A and C here in that order, it answers A.
    if (asked) {
        if (const brain::Pet* pet = household.pet(*asked); pet && !pet->status.isAway()) return *pet;
    }
    const auto here =
        friendsAway::zidaHere(household, [this](const core::Uuid& pet) { return services_.life->onErrand(pet); });
    if (here.empty()) return std::nullopt;
    return here.front();
}

void ModelDeliverySurroundings::startErrand(const core::Uuid& pet) {
    (void)services_.life->startErrand(ErrandKind::delivery, pet);
}

std::optional<std::string> ModelDeliverySurroundings::nonce() { return deliveries::DeliveryEnvelope::makeNonce(); }

std::int64_t ModelDeliverySurroundings::tickCount() const { return std::int64_t{model_.loop().ticks()}; }

bool ModelDeliverySurroundings::saveInbox(const deliveries::DeliveryInbox& inbox) {
    const auto file = DeliveryInboxFile::path();
    // Having no path counts as a failed save, and testing `file` first keeps an empty optional
    // from being dereferenced.
    return file && DeliveryInboxFile::save(*file, inbox).has_value();
}

void ModelDeliverySurroundings::eraseInboxFile() {
    if (const auto file = DeliveryInboxFile::path()) DeliveryInboxFile::erase(*file);
}

bool ModelDeliverySurroundings::nearbyOn() const { return services_.lanMode->nearbyOn(); }

// The friend's computer is on this network when its key is among LAN Mode's peers.
bool ModelDeliverySurroundings::nearbyFriendSeen(const std::string& friendID) const {
    return services_.lanMode->notePeer(friendID).has_value();
}

std::optional<NearbyFriendPeer> ModelDeliverySurroundings::nearbyFriendPeer(const std::string& friendID) const {
    const auto peer = services_.lanMode->nearbyFriendPeer(friendID);
    if (!peer) return std::nullopt;
    // The key's bytes travel as the id, and `sendNearby` turns them back into the string it hands
    // to LAN Mode.
    return NearbyFriendPeer{.id = core::Bytes(peer->key.begin(), peer->key.end())};
}

void ModelDeliverySurroundings::sendNearby(const NearbyFriendPeer& peer, std::string envelope,
                                           std::function<void(NearbySent)> done) {
    // `done` runs before this returns, on the caller's own stack, so the caller must have its
    // state in order beforehand. It must hold a function, as calling an empty one throws.
    done(services_.lanMode->sendNearbyDelivery(std::move(envelope), std::string(peer.id.begin(), peer.id.end())));
}

} // namespace kobble::app
