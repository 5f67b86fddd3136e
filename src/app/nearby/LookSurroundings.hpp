#pragma once

#include "app/services/Service.hpp"
#include "app/services/household/LookAround.hpp"
#include "core/Ed25519.hpp"
#include "friends/records/Friend.hpp"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace kobble::app {

class AppModel;
class HouseholdLife;
class ServiceVerdicts;

// What look around reaches beyond the model's doors: the key that signs look passes, the
// withdrawn look keys of the version check, and the pet this computer shows to others.
class LookSurroundings {
public:
    virtual ~LookSurroundings();

    // The configured key that signs look passes; none when the build has none.
    virtual std::optional<core::ed25519::PublicKey> passKey() const = 0;
    // The first pet out, else the first at home now; none without pets.
    virtual std::optional<LookPet> carrierPet() const = 0;
    // The name of the first pet out, else of the household's first pet.
    virtual std::optional<std::string> firstPetName() const = 0;
    // Refreshes the withdrawn look keys, then `done`, on the main thread.
    virtual void checkVersion(std::function<void()> done) = 0;
    virtual bool lookRevoked(std::span<const std::uint8_t> weekly) const = 0;
};

// The surroundings of the running model and the household life and version verdicts its slots
// hold at each call, with the pass key the composition was given.
class ModelLookSurroundings final : public LookSurroundings {
public:
    ModelLookSurroundings(AppModel& model, const Service<HouseholdLife>& life, const Service<ServiceVerdicts>& verdicts,
                          std::optional<core::ed25519::PublicKey> passKey)
        : model_(model), life_(life), verdicts_(verdicts), passKey_(std::move(passKey)) {}

    std::optional<core::ed25519::PublicKey> passKey() const override { return passKey_; }
    std::optional<LookPet> carrierPet() const override;
    std::optional<std::string> firstPetName() const override;
    void checkVersion(std::function<void()> done) override;
    bool lookRevoked(std::span<const std::uint8_t> weekly) const override;

private:
    AppModel& model_;
    const Service<HouseholdLife>& life_;
    const Service<ServiceVerdicts>& verdicts_;
    std::optional<core::ed25519::PublicKey> passKey_;
};

} // namespace kobble::app
