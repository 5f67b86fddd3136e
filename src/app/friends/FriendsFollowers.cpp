/*
 * Hands what a sync or a parting brings to the parts that do the work: trips and guests, the
 * delivery inbox, LAN Mode and look around. It decides nothing itself, and each `done` is moved
 * on, so the receiver takes over the duty to call it. ModelFriendsFollowers doesn't override
 * friendsChanged, so it stays abstract and a subclass has to supply that.
 */
#include "app/friends/FriendsFollowers.hpp"

#include "app/friends/FriendTrips.hpp"
#include "app/services/household/LanMode.hpp"
#include "app/services/household/LookAround.hpp"

namespace kobble::app {

FriendsFollowers::~FriendsFollowers() = default;

// The two slots are kept by reference and must outlive this object. `trips` is shared and used
// without a null check, so it must be set.
ModelFriendsFollowers::ModelFriendsFollowers(const Service<LanMode>& lanMode, const Service<LookAround>& lookAround,
                                             std::shared_ptr<FriendTrips> trips, FriendsInbox inbox)
    : lanMode_(lanMode), lookAround_(lookAround), trips_(std::move(trips)), inbox_(std::move(inbox)) {}

void ModelFriendsFollowers::followVisits(const std::vector<friends::Visit>& outgoing,
                                         const std::vector<friends::Visit>& incoming, std::function<void()> done) {
    trips_->sync(outgoing, incoming, std::move(done));
}

void ModelFriendsFollowers::visitsTick() { trips_->visitsTick(); }

void ModelFriendsFollowers::callHome(const core::Uuid& pet, const std::optional<std::string>& visit,
                                     std::function<void()> done) {
    trips_->callHome(pet, visit, std::move(done));
}

void ModelFriendsFollowers::receiveDeliveries(const std::vector<friends::WaitingDelivery>& waiting,
                                              std::function<void()> done) {
    inbox_.receive(waiting, std::move(done));
}

void ModelFriendsFollowers::dropDeliveriesFrom(const std::string& friendID) { inbox_.dropFrom(friendID); }

void ModelFriendsFollowers::eraseDeliveries() { inbox_.erase(); }

void ModelFriendsFollowers::finishSends() { inbox_.finishSends(); }

void ModelFriendsFollowers::forgetNotes(const std::optional<std::string>& friendID) {
    lanMode_->removeNotes(friendID);
}

void ModelFriendsFollowers::stopLookAround() { lookAround_->stopLook(); }

} // namespace kobble::app
