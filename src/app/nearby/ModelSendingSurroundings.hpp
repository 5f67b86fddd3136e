#pragma once

#include "app/deliveries/SendingSurroundings.hpp"
#include "app/services/Service.hpp"

#include <memory>

namespace kobble::app {

class AppModel;
class Deliveries;
class HouseholdLife;
class LiveNearby;

// What sending reaches of the running model: the friends and routes of the deliveries in its slot,
// its pets and their errands in the household life's slot, and the route "On this network"
// through LAN Mode, where the friend's computer is found among the peers met and the envelope goes
// over its open connection. Once LAN Mode's glue is gone no friend is on this network.
class ModelSendingSurroundings final : public SendingSurroundings {
public:
    ModelSendingSurroundings(AppModel& model, const Service<Deliveries>& deliveries, const Service<HouseholdLife>& life,
                             std::weak_ptr<LiveNearby> nearby);

    std::vector<friends::Friend> friends() const override;
    RouteAvailability routeAvailability(const std::string& friendID) const override;
    std::optional<brain::Pet> carrier(const std::optional<core::Uuid>& asked) const override;
    void startErrand(const core::Uuid& pet) override;
    std::optional<std::string> nonce() override;
    std::optional<NearbyFriendPeer> nearbyFriendPeer(const std::string& friendID) const override;
    void sendNearby(const NearbyFriendPeer& peer, std::string envelope,
                    std::function<void(NearbySent)> done) override;

private:
    AppModel& model_;
    const Service<Deliveries>& deliveries_;
    const Service<HouseholdLife>& life_;
    std::weak_ptr<LiveNearby> nearby_;
};

} // namespace kobble::app
