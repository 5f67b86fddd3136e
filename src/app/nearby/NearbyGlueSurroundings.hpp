#pragma once

#include "app/glue/cast/PetLooks.hpp"
#include "app/services/household/FriendsOutcome.hpp"
#include "app/services/household/LanMode.hpp"
#include "content/bundle/ContentFwd.hpp"
#include "core/Ed25519.hpp"
#include "core/time/Date.hpp"
#include "stage/types/StagePet.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace kobble::app {

class AppModel;
class LiveDeliveries;
struct Services;

// What LAN Mode and look around reach beyond the model's doors: the pet this computer shows to
// others, the courier's looks and the pets' errands, the delivery desk's envelopes and allowances,
// the key that signs look passes and the version check's withdrawn look keys. Main thread only.
class NearbyGlueSurroundings {
public:
    virtual ~NearbyGlueSurroundings();

    // The first pet out, else the first at home now; none without pets.
    virtual std::optional<SenderPet> shownPet() const = 0;
    // The name of the first pet out, else of the household's first pet.
    virtual std::optional<std::string> firstPetName() const = 0;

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

    // The configured key that signs look passes; none when the build has none.
    virtual std::optional<core::ed25519::PublicKey> passKey() const = 0;
    // Refreshes the withdrawn look keys, then `done`, on the main thread.
    virtual void checkVersion(std::function<void()> done) = 0;
    virtual bool lookRevoked(std::span<const std::uint8_t> weekly) const = 0;
};

// The surroundings of the running model and its services, each call reading what the services'
// slots hold now: the courier drawn from `bundle`, envelopes handed to the delivery desk while it
// lives, and look passes checked against `passKey`.
class ModelNearbyGlueSurroundings final : public NearbyGlueSurroundings {
public:
    ModelNearbyGlueSurroundings(AppModel& model, const Services& services,
                            std::shared_ptr<const content::ContentBundle> bundle,
                            std::weak_ptr<LiveDeliveries> deliveries,
                            std::optional<core::ed25519::PublicKey> passKey);

    std::optional<SenderPet> shownPet() const override;
    std::optional<std::string> firstPetName() const override;
    stage::StagePet stagePet(const core::Uuid& id, const std::string& name, const SenderPet& pet) const override;
    void errand(bool treat) override;
    void receiveDelivery(const std::string& envelope, const NearbyPeer& from) override;
    FriendsOutcome rateLimitedOutcome(const std::string& key, core::Date now) const override;
    void recordSent(const std::string& key, core::Date now) override;
    std::optional<std::string> limitLine(const std::string& key, const std::string& name,
                                         core::Date now) const override;
    std::optional<core::ed25519::PublicKey> passKey() const override { return passKey_; }
    void checkVersion(std::function<void()> done) override;
    bool lookRevoked(std::span<const std::uint8_t> weekly) const override;

private:
    AppModel& model_;
    const Services& services_;
    PetLooks looks_;
    std::weak_ptr<LiveDeliveries> deliveries_;
    std::optional<core::ed25519::PublicKey> passKey_;
};

} // namespace kobble::app
