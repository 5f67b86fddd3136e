/*
 * Serves sending from live state: friends and routes come from the deliveries slot, pets from the
 * model's household, and LAN peers from a weakly held LiveNearby. The weak pointer is locked anew
 * on each call, so this object never keeps LAN Mode alive.
 */
#include "app/nearby/ModelSendingSurroundings.hpp"

#include "app/friends/FriendsAway.hpp"
#include "app/model/AppModel.hpp"
#include "app/nearby/LiveNearby.hpp"
#include "app/services/household/Deliveries.hpp"
#include "app/services/household/HouseholdLife.hpp"
#include "brain/household/Household.hpp"
#include "deliveries/envelope/DeliveryEnvelope.hpp"
#include "episodes/engine/HouseholdEngine.hpp"

namespace kobble::app {

// The model and both slots are kept by reference and must outlive this object.
ModelSendingSurroundings::ModelSendingSurroundings(AppModel& model, const Service<Deliveries>& deliveries,
                                                   const Service<HouseholdLife>& life, std::weak_ptr<LiveNearby> nearby)
    : model_(model), deliveries_(deliveries), life_(life), nearby_(std::move(nearby)) {}

std::vector<friends::Friend> ModelSendingSurroundings::friends() const {
    return deliveries_->deliveryFriends();
}

RouteAvailability ModelSendingSurroundings::routeAvailability(const std::string& friendID) const {
    return deliveries_->routeAvailability(friendID);
}

std::optional<brain::Pet> ModelSendingSurroundings::carrier(const std::optional<core::Uuid>& asked) const {
    const brain::Household& household = model_.engine()->brain.household;
    if (asked) {
        // The pet asked for is used only if the household has it and it is not away. Otherwise the
        // choice falls through to the pets at hand instead of failing.
        if (const brain::Pet* pet = household.pet(*asked); pet && !pet->status.isAway()) return *pet;
    }
    // The household does not answer for errands here, so the life service is asked pet by pet. If
    // the asked pet is away and two others are here, the first of those two is returned.
    const auto here = friendsAway::zidaHere(household, [this](const core::Uuid& pet) { return life_->onErrand(pet); });
    if (here.empty()) return std::nullopt;
    return here.front();
}

void ModelSendingSurroundings::startErrand(const core::Uuid& pet) {
    (void)life_->startErrand(ErrandKind::delivery, pet);
}

std::optional<std::string> ModelSendingSurroundings::nonce() { return deliveries::DeliveryEnvelope::makeNonce(); }

std::optional<NearbyFriendPeer> ModelSendingSurroundings::nearbyFriendPeer(const std::string& friendID) const {
    const auto live = nearby_.lock();
    // LAN Mode being gone and the friend not being met both end as no peer.
    const auto peer = live ? live->nearbyFriendPeer(friendID) : std::nullopt;
    if (!peer) return std::nullopt;
    // The id is the peer's raw key, byte for byte, not its base64 text.
    return NearbyFriendPeer{.id = core::Bytes(peer->key.begin(), peer->key.end())};
}

void ModelSendingSurroundings::sendNearby(const NearbyFriendPeer& peer, std::string envelope,
                                          std::function<void(NearbySent)> done) {
    const auto live = nearby_.lock();
    if (!live) return done(NearbySent::failed);
    const auto sent = live->sendNearbyDelivery(std::move(envelope), std::string(peer.id.begin(), peer.id.end()));
    if (sent) return done(NearbySent::sent);
    done(sent.error() == NearbyLan::SendError::rateLimited ? NearbySent::rateLimited : NearbySent::failed);
}

} // namespace kobble::app
