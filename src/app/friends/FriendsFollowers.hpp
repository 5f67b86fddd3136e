#pragma once

#include "app/friends/FriendsInbox.hpp"
#include "app/services/Service.hpp"
#include "core/Uuid.hpp"
#include "friends/records/Friend.hpp"
#include "friends/records/Visit.hpp"
#include "friends/records/WaitingDelivery.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kobble::app {

class FriendTrips;
class LanMode;
class LookAround;

// The other parts of the household's friends life, which follow what a sync brought in or what
// a parting ended: LAN Mode, the trips and guests, the delivery inbox, the notes kept with
// friends and look around. A `done` is called exactly once: the sync under way waits for it.
class FriendsFollowers {
public:
    virtual ~FriendsFollowers();

    // LAN Mode learns the friends' keys.
    virtual void friendsChanged(const std::vector<friends::Friend>& friends) = 0;
    // Trips of the household's pets and stays of friends' pets follow the visits.
    virtual void followVisits(const std::vector<friends::Visit>& outgoing, const std::vector<friends::Visit>& incoming,
                              std::function<void()> done) = 0;
    // Goodbyes and trip endings on time.
    virtual void visitsTick() = 0;
    // Brings a called-back pet home; its visit, when it has one, is never ended again.
    virtual void callHome(const core::Uuid& pet, const std::optional<std::string>& visit,
                          std::function<void()> done) = 0;
    // Deliveries waiting at the service are screened, opened and admitted.
    virtual void receiveDeliveries(const std::vector<friends::WaitingDelivery>& waiting,
                                   std::function<void()> done) = 0;
    // The delivery inbox drops what a household sent, or everything.
    virtual void dropDeliveriesFrom(const std::string& friendID) = 0;
    virtual void eraseDeliveries() = 0;
    // Friends answered a sync: what an earlier run left on its way can go now.
    virtual void finishSends() = 0;
    // The notes kept with a friend, or with everyone, go.
    virtual void forgetNotes(const std::optional<std::string>& friendID) = 0;
    virtual void stopLookAround() = 0;
};

// The followers over the running model: the trips and guests, the delivery inbox, and the notes
// and look around its slots hold at each call. LAN Mode, which is not the model's library, learns
// the friends' keys where the program is composed.
class ModelFriendsFollowers : public FriendsFollowers {
public:
    ModelFriendsFollowers(const Service<LanMode>& lanMode, const Service<LookAround>& lookAround,
                          std::shared_ptr<FriendTrips> trips, FriendsInbox inbox);

    void followVisits(const std::vector<friends::Visit>& outgoing, const std::vector<friends::Visit>& incoming,
                      std::function<void()> done) override;
    void visitsTick() override;
    void callHome(const core::Uuid& pet, const std::optional<std::string>& visit, std::function<void()> done) override;
    void receiveDeliveries(const std::vector<friends::WaitingDelivery>& waiting, std::function<void()> done) override;
    void dropDeliveriesFrom(const std::string& friendID) override;
    void eraseDeliveries() override;
    void finishSends() override;
    void forgetNotes(const std::optional<std::string>& friendID) override;
    void stopLookAround() override;

private:
    const Service<LanMode>& lanMode_;
    const Service<LookAround>& lookAround_;
    std::shared_ptr<FriendTrips> trips_;
    FriendsInbox inbox_;
};

} // namespace kobble::app
