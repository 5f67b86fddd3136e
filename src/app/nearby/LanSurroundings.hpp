#pragma once

#include "app/glue/cast/PetLooks.hpp"
#include "app/services/household/FriendsOutcome.hpp"
#include "app/services/household/LanMode.hpp"
#include "content/bundle/ContentFwd.hpp"
#include "core/time/Date.hpp"
#include "friends/records/Friend.hpp"
#include "stage/types/StagePet.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kobble::app {

class AppModel;
class LiveDeliveries;
struct Services;

// What LAN Mode reaches beyond the model's doors: the pet this computer shows, the courier's looks, the pets' errands, and the delivery
// desk's envelopes and allowances.
class LanSurroundings {
public:
    virtual ~LanSurroundings();

    // The first pet out, else the first at home; none without pets.
    virtual std::optional<SenderPet> helloPet() const = 0;
    // The courier as the stage shows it.
    virtual stage::StagePet stagePet(const core::Uuid& id, const std::string& name, const SenderPet& pet) const = 0;
    // A pet runs the errand of a note (`treat` false) or of a treat; its result is not used.
    virtual void errand(bool treat) = 0;
    // A delivery's signed envelope that came from a peer, for the delivery desk.
    virtual void receiveDelivery(const std::string& envelope, const NearbyPeer& from) = 0;
    // The outcome of a send the peer's allowance refused, and the count of one that went.
    virtual FriendsOutcome rateLimitedOutcome(const std::string& key, core::Date now) const = 0;
    virtual void recordSent(const std::string& key, core::Date now) = 0;
    // What is left of the peer's allowance, once little is.
    virtual std::optional<std::string> limitLine(const std::string& key, const std::string& name,
                                                 core::Date now) const = 0;
};

// The surroundings of the running model and its services, the courier drawn from `bundle` and
// envelopes handed to the delivery desk while it lives; each call reads what the services' slots
// hold now.
class ModelLanSurroundings final : public LanSurroundings {
public:
    ModelLanSurroundings(AppModel& model, const Services& services,
                         std::shared_ptr<const content::ContentBundle> bundle,
                         std::weak_ptr<LiveDeliveries> deliveries);

    std::optional<SenderPet> helloPet() const override;
    stage::StagePet stagePet(const core::Uuid& id, const std::string& name, const SenderPet& pet) const override;
    void errand(bool treat) override;
    void receiveDelivery(const std::string& envelope, const NearbyPeer& from) override;
    FriendsOutcome rateLimitedOutcome(const std::string& key, core::Date now) const override;
    void recordSent(const std::string& key, core::Date now) override;
    std::optional<std::string> limitLine(const std::string& key, const std::string& name,
                                         core::Date now) const override;

private:
    AppModel& model_;
    const Services& services_;
    PetLooks looks_;
    std::weak_ptr<LiveDeliveries> deliveries_;
};

} // namespace kobble::app
