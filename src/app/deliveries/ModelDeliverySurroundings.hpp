#pragma once

#include "app/deliveries/DeliverySurroundings.hpp"

#include <memory>

namespace kobble::stage {
class StageController;
}

namespace kobble::app {

class AppModel;
struct Services;

// The deliveries' surroundings in the running model: the model's content bundle, its stage, cast
// and friends, its pets and their errands in the household life's slot, the inbox file in the
// user's data folder, LAN Mode's slot, where the friend's computer is found among the peers met
// and the envelope goes over its open connection. `controller` is the stage's, none offstage;
// each call reads the model's services anew.
class ModelDeliverySurroundings final : public DeliverySurroundings {
public:
    ModelDeliverySurroundings(AppModel& model, const Services& services,
                              std::shared_ptr<const content::ContentBundle> content,
                              const stage::StageController* controller);

    std::shared_ptr<const content::ContentBundle> content() const override;
    bool reduceMotion() const override;
    std::vector<friends::Friend> friends() const override;
    core::Uuid newID() override;
    std::optional<brain::Pet> carrier(const std::optional<core::Uuid>& asked) const override;
    void startErrand(const core::Uuid& pet) override;
    std::optional<std::string> nonce() override;
    std::int64_t tickCount() const override;
    bool saveInbox(const deliveries::DeliveryInbox& inbox) override;
    void eraseInboxFile() override;
    bool nearbyOn() const override;
    bool nearbyFriendSeen(const std::string& friendID) const override;
    std::optional<NearbyFriendPeer> nearbyFriendPeer(const std::string& friendID) const override;
    void sendNearby(const NearbyFriendPeer& peer, std::string envelope,
                    std::function<void(NearbySent)> done) override;

private:
    AppModel& model_;
    const Services& services_;
    std::shared_ptr<const content::ContentBundle> content_;
    const stage::StageController* controller_;
};

} // namespace kobble::app
