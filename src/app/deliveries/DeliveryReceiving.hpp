#pragma once

#include "app/deliveries/DeliveryAdmission.hpp"
#include "app/services/Service.hpp"
#include "core/time/Date.hpp"
#include "deliveries/envelope/EncryptedDelivery.hpp"
#include "deliveries/inbox/DeliveryInbox.hpp"
#include "friends/records/WaitingDelivery.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kobble::brain {
class BrainClock;
}

namespace kobble::app {

class Deliveries;
class FriendsCalls;
class OnlineState;
struct Doors;

// Takes the deliveries the service holds for this household after a sync into the inbox of
// `deliveries`: screens each, opens it with the household's own prekey, files the opened ones
// through the admission gate with one write of the inbox, then consumes their prekeys and acknowledges what needs no further attempt through
// the friends client. What this side cannot cure now (an unreadable key store, an inbox file that
// cannot be written, a prekey not consumed) stays waiting at the service. Main thread only; every
// callback answers once, on the main thread.
class DeliveryReceiving {
public:
    DeliveryReceiving(const Doors& doors, const Service<Deliveries>& deliveries, std::shared_ptr<FriendsCalls> calls);
    ~DeliveryReceiving();
    DeliveryReceiving(const DeliveryReceiving&) = delete;
    DeliveryReceiving& operator=(const DeliveryReceiving&) = delete;

    // `done` once every acknowledgement has answered; at once for an empty list. The pass key is
    // handed on to the admission. Deliveries of one call are opened strictly one after another.
    void receiveWaitingDeliveries(std::vector<friends::WaitingDelivery> waiting,
                                  std::optional<DeliveryPassKey> passKey, std::function<void()> done);

private:
    struct Run;
    void next(std::shared_ptr<Run> run);
    void takeAgain(Run& run, const deliveries::DeliveryInbox& inbox, const deliveries::EncryptedDelivery& sealed,
                   const std::string& id);
    // Files every opened delivery in one copy of the inbox and stores it once written.
    void fileOpened(Run& run);
    void consumeNext(std::shared_ptr<Run> run);
    void finish(std::shared_ptr<Run> run);

    const brain::BrainClock& clock_;
    const OnlineState& online_;
    const Service<Deliveries>& deliveries_;
    std::shared_ptr<FriendsCalls> calls_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace kobble::app
