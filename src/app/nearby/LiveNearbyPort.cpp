/*
 * Builds the set of callbacks through which LiveNearby reaches the app: stage, sounds, windows,
 * database and delivery desk. The callbacks that use the model hold it by reference and look its
 * services up when called, so the model must outlive the port, and a service has to be there by
 * the time its callback runs. LAN keys come in raw and are turned into text before the delivery
 * desk gets them.
 */
#include "app/glue/cast/PetLooks.hpp"
#include "app/model/AppModel.hpp"
#include "app/nearby/LiveNearby.hpp"
#include "app/nearby/NearbyKeys.hpp"
#include "app/nearby/NearbyModelReads.hpp"
#include "app/nearby/ShownPet.hpp"
#include "app/services/household/NearbyNoteWindow.hpp"
#include "audio/names/SoundEffect.hpp"
#include "brain/household/Household.hpp"
#include "episodes/engine/HouseholdEngine.hpp"
#include "signals/SignalSnapshot.hpp"
#include "stage/hooks/StageAlertReactions.hpp"
#include "stage/hooks/StageControls.hpp"
#include "stage/hooks/StageExtras.hpp"
#include "stage/hooks/StageHooks.hpp"
#include "stage/types/StagePet.hpp"

namespace kobble::app {

namespace {

// Takes the pet shown at the moment of the call, so a change of coat or outfit is in the next
// answer. None when no pet is shown.
std::optional<NearbyPet> helloPetOf(AppModel& model) {
    const auto pet = shownPet(model);
    if (!pet) return std::nullopt;
    return NearbyPet{.name = pet->name,
                     .kind = std::string(core::enumId(pet->kind)),
                     .coat = pet->coat,
                     .outfit = pet->outfit};
}

} // namespace

LiveNearby::Port LiveNearby::portOf(AppModel& model, std::shared_ptr<const content::ContentBundle> bundle) {
    Port port{
        .helloPet = [&model] { return helloPetOf(model); },
        .refreshCast = [&model] { model.services().cast->refreshStageZida(); },
        .desktopBusy =
            [&model] {
                // Either reason is enough: what the model blocks for the current signals, or a
                // running studio. A hidden stage is not part of this and has its own callback.
                return model.blocked(model.services().hub->snapshot()) ||
                       model.services().stageHooks->extras().studioRunning();
            },
        .stageHidden = [&model] { return model.services().stageHooks->controls().isHidden(); },
        .speak =
            [&model](const core::Uuid& pet, std::string_view line) {
                // The line travels as an id with no values to fill in, and is spoken as ambient
                // sound.
                model.services().stage->speak(pet, brain::LineRequest{std::string(line), {}}, 0, std::nullopt,
                                              SoundReason::ambient);
            },
        .noteWaiting =
            [&model](const core::Uuid& pet, bool shown) {
                auto& reactions = model.services().stageHooks->alertReactions();
                if (shown)
                    reactions.showNoteWaiting(pet);
                else
                    reactions.clearNoteWaiting(pet);
            },
        .ding =
            [&model] {
                // Asked at each ding, so a change in what sounds are allowed takes effect at once.
                if (model.services().stage->soundsAllowedNow())
                    model.services().sounds->play(audio::SoundEffect::ding);
            },
        .openNoteWindow =
            [&model](const core::Uuid& note) { model.services().windows->open(windows::NearbyNote{note}); },
        .stagePet =
            [looks = PetLooks(std::move(bundle))](const core::Uuid& id, const std::string& name,
                                                  const NearbyPet& pet) {
                // The kind is an id sent by a peer and may be one this app does not know. Such a
                // pet is drawn as a cat and walks at 55, while a known kind gets its own look and
                // speed. The looks are built once, when the port is made, and live inside this
                // callback.
                const auto kind = core::enumFromId<core::Kind>(pet.kind);
                const core::Kind shown = kind.value_or(core::Kind::cat);
                return stage::StagePet{.id = id,
                                       .name = name,
                                       .kind = shown,
                                       .look = looks.visitorLook(shown, pet.coat, pet.outfit),
                                       .mood = core::Mood::happy,
                                       .walkSpeed = kind ? looks.walkSpeed(*kind) : 55};
            },
        .database = [&model] { return model.database(); },
        .receiveDelivery = {},
        .errand =
            [&model](bool treat) {
                (void)model.services().life->startErrand(treat ? ErrandKind::treat : ErrandKind::note,
                                                         std::nullopt);
            },
        .rateLimitedOutcome =
            [&model](const std::string& key, core::Date now) {
                // The desk's refusal is passed on as a failure with its title, detail and
                // retryable flag unchanged, so the wording and the choice to offer a retry stay
                // with the desk.
                const DeliverySendAnswer refused =
                    model.services().deliveries->lanRateLimitedOutcome(nearbyKeys::text(key), now);
                return FriendsOutcome{.kind = FriendsOutcome::Kind::failure,
                                      .title = refused.title,
                                      .detail = refused.detail,
                                      .retryable = refused.retryable};
            },
        .recordSent =
            [&model](const std::string& key, core::Date now) {
                // The same text form of the key as in the two limit callbacks, so the desk counts
                // a send under the peer it later checks.
                model.services().deliveries->recordLANSent(nearbyKeys::text(key), now);
            },
        .limitLine =
            [&model](const std::string& key, const std::string& name, core::Date now) {
                return model.services().deliveries->lanLimitLine(nearbyKeys::text(key), name, now);
            },
        .makeLan = {},
        .calls = {},
    };
    // Runs last, on a port whose other fields are already set, so whatever it writes wins over the
    // values above.
    readModelInto(port, model);
    return port;
}

} // namespace kobble::app
