/*
 * Connects LAN Mode and look around to the model, the household life, the delivery desk and the
 * version verdicts. Services are reached through their slots at call time, while the delivery
 * desk's receiving side is held weakly. Peer keys arrive raw and are turned into text before the
 * allowance calls, so that refusing, counting and the remaining line all concern the same key.
 */
#include "app/nearby/NearbyGlueSurroundings.hpp"

#include "app/deliveries/LiveDeliveries.hpp"
#include "app/model/AppModel.hpp"
#include "app/nearby/NearbyKeys.hpp"
#include "app/nearby/ShownPet.hpp"
#include "app/services/household/Friends.hpp"
#include "app/services/household/HouseholdLife.hpp"
#include "app/version/ServiceVerdicts.hpp"
#include "brain/household/Household.hpp"
#include "core/codec/EnumIds.hpp"
#include "core/text/Base64.hpp"
#include "episodes/engine/HouseholdEngine.hpp"

namespace kobble::app {

NearbyGlueSurroundings::~NearbyGlueSurroundings() = default;

// The model and the services struct are held by reference and must outlive this object; the bundle
// goes to looks_.
ModelNearbyGlueSurroundings::ModelNearbyGlueSurroundings(AppModel& model, const Services& services,
                                                 std::shared_ptr<const content::ContentBundle> bundle,
                                                 std::weak_ptr<LiveDeliveries> deliveries,
                                                 std::optional<core::ed25519::PublicKey> passKey)
    : model_(model), services_(services), looks_(std::move(bundle)), deliveries_(std::move(deliveries)),
      passKey_(std::move(passKey)) {}

std::optional<SenderPet> ModelNearbyGlueSurroundings::shownPet() const {
    // The app:: qualifier is needed because this method's own name hides the free function.
    const auto pet = app::shownPet(model_.engine()->brain.household, *services_.life);
    if (!pet) return std::nullopt;
    return SenderPet{
        .name = pet->name, .kind = std::string(core::enumId(pet->kind)), .coat = pet->coat, .outfit = pet->outfit};
}

std::optional<std::string> ModelNearbyGlueSurroundings::firstPetName() const {
    const brain::Household& household = model_.engine()->brain.household;
    // Pets that are out come first; the household's first pet is the fallback, and an empty
    // household gives none.
    if (const auto out = household.outZida(); !out.empty()) return out.front().name;
    if (!household.zida.empty()) return household.zida.front().name;
    return std::nullopt;
}

stage::StagePet ModelNearbyGlueSurroundings::stagePet(const core::Uuid& id, const std::string& name,
                                                  const SenderPet& pet) const {
    const auto kind = core::enumFromId<core::Kind>(pet.kind);
    // The kind is a peer's text and may be unknown here. The courier is then drawn as a cat, with
    // its coat and outfit looked up for a cat too.
    const core::Kind shown = kind.value_or(core::Kind::cat);
    // The walking speed follows the kind as received, not the one shown: an unknown kind walks at
    // 55, not at the cat's own speed.
    return stage::StagePet{.id = id,
                           .name = name,
                           .kind = shown,
                           .look = looks_.visitorLook(shown, pet.coat, pet.outfit),
                           .mood = core::Mood::happy,
                           .walkSpeed = kind ? looks_.walkSpeed(*kind) : 55};
}

// No pet is named, so the choice is left to the household life.
void ModelNearbyGlueSurroundings::errand(bool treat) {
    (void)services_.life->startErrand(treat ? ErrandKind::treat : ErrandKind::note, std::nullopt);
}

void ModelNearbyGlueSurroundings::receiveDelivery(const std::string& envelope, const NearbyPeer& from) {
    // An envelope that arrives after the desk is gone is dropped without an answer. Whether the
    // sender is a friend goes along with the key for the desk to use.
    if (const auto live = deliveries_.lock()) live->receiveNearbyDelivery(envelope, core::bytesOf(from.key), from.isFriend);
}

FriendsOutcome ModelNearbyGlueSurroundings::rateLimitedOutcome(const std::string& key, core::Date now) const {
    // The desk words the refusal; only its title, detail and retry flag are carried over, and the
    // kind is fixed to failure.
    const DeliverySendAnswer refused = services_.deliveries->lanRateLimitedOutcome(nearbyKeys::text(key), now);
    return FriendsOutcome{.kind = FriendsOutcome::Kind::failure,
                          .title = refused.title,
                          .detail = refused.detail,
                          .retryable = refused.retryable};
}

void ModelNearbyGlueSurroundings::recordSent(const std::string& key, core::Date now) {
    // Must encode the key just as rateLimitedOutcome and limitLine do, or sends would be counted
    // under a key those two never ask about.
    services_.deliveries->recordLANSent(nearbyKeys::text(key), now);
}

std::optional<std::string> ModelNearbyGlueSurroundings::limitLine(const std::string& key, const std::string& name,
                                                              core::Date now) const {
    return services_.deliveries->lanLimitLine(nearbyKeys::text(key), name, now);
}

void ModelNearbyGlueSurroundings::checkVersion(std::function<void()> done) {
    // Wrapped because the check hands over a verdict that done does not take; done runs for any
    // verdict.
    services_.verdicts->check([done = std::move(done)](VersionVerdict) { done(); });
}

bool ModelNearbyGlueSurroundings::lookRevoked(std::span<const std::uint8_t> weekly) const {
    // Looks only at the keys already cached and starts no check, so a fresh answer needs
    // checkVersion to finish first.
    return services_.verdicts->cachedLookRevoked().contains(weekly);
}

} // namespace kobble::app
