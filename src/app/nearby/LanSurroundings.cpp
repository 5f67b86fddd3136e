/*
 * Answers LAN Mode from the running model and its services. A pet leaves as text ids and a
 * visiting one is turned back into something the stage can draw. Envelopes and the questions about
 * a peer's allowance go on to the delivery side.
 */
#include "app/nearby/LanSurroundings.hpp"

#include "app/deliveries/LiveDeliveries.hpp"
#include "app/model/AppModel.hpp"
#include "app/nearby/NearbyKeys.hpp"
#include "app/nearby/ShownPet.hpp"
#include "app/services/household/Friends.hpp"
#include "brain/household/Household.hpp"
#include "episodes/engine/HouseholdEngine.hpp"
#include "audio/names/SoundEffect.hpp"
#include "core/codec/EnumIds.hpp"
#include "core/text/Base64.hpp"

namespace kobble::app {

LanSurroundings::~LanSurroundings() = default;

// The model and the services are held by reference and must outlive this object. The delivery desk
// is held weakly, so this does not keep it alive.
ModelLanSurroundings::ModelLanSurroundings(AppModel& model, const Services& services,
                                           std::shared_ptr<const content::ContentBundle> bundle,
                                           std::weak_ptr<LiveDeliveries> deliveries)
    : model_(model), services_(services), looks_(std::move(bundle)), deliveries_(std::move(deliveries)) {}

std::optional<SenderPet> ModelLanSurroundings::helloPet() const {
    const auto pet = shownPet(model_.engine()->brain.household, *services_.life);
    if (!pet) return std::nullopt;
    // The kind travels as its enum id, the same form that stagePet reads back, so a changed id
    // would no longer be recognised by a peer using the old one.
    return SenderPet{
        .name = pet->name, .kind = std::string(core::enumId(pet->kind)), .coat = pet->coat, .outfit = pet->outfit};
}

stage::StagePet ModelLanSurroundings::stagePet(const core::Uuid& id, const std::string& name,
                                               const SenderPet& pet) const {
    const auto kind = core::enumFromId<core::Kind>(pet.kind);
    // The kind is text from a peer and may be unknown here. Such a courier is drawn as a cat but
    // walks at 55, while a known kind gets its own look and its own speed.
    const core::Kind shown = kind.value_or(core::Kind::cat);
    return stage::StagePet{.id = id,
                           .name = name,
                           .kind = shown,
                           .look = looks_.visitorLook(shown, pet.coat, pet.outfit),
                           .mood = core::Mood::happy,
                           .walkSpeed = kind ? looks_.walkSpeed(*kind) : 55};
}

void ModelLanSurroundings::errand(bool treat) {
    (void)services_.life->startErrand(treat ? ErrandKind::treat : ErrandKind::note, std::nullopt);
}

void ModelLanSurroundings::receiveDelivery(const std::string& envelope, const NearbyPeer& from) {
    // The lock keeps the desk alive for the length of the call; once it is gone, the envelope is
    // dropped.
    if (const auto live = deliveries_.lock()) live->receiveNearbyDelivery(envelope, core::bytesOf(from.key), from.isFriend);
}

FriendsOutcome ModelLanSurroundings::rateLimitedOutcome(const std::string& key, core::Date now) const {
    // The peer's key is turned into the same text here, when a send is counted and when the limit
    // line is asked for. All three must agree, or a counted send would not be found under its
    // peer.
    const DeliverySendAnswer refused = services_.deliveries->lanRateLimitedOutcome(nearbyKeys::text(key), now);
    return FriendsOutcome{.kind = FriendsOutcome::Kind::failure,
                          .title = refused.title,
                          .detail = refused.detail,
                          .retryable = refused.retryable};
}

void ModelLanSurroundings::recordSent(const std::string& key, core::Date now) {
    services_.deliveries->recordLANSent(nearbyKeys::text(key), now);
}

std::optional<std::string> ModelLanSurroundings::limitLine(const std::string& key, const std::string& name,
                                                           core::Date now) const {
    return services_.deliveries->lanLimitLine(nearbyKeys::text(key), name, now);
}

} // namespace kobble::app
