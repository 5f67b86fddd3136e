/*
 * Builds the set of functions through which deliveries reach the application model: settings,
 * stage, friends, clock, sounds and the inbox file. The functions do their work when called, so
 * they read the model's state of that moment and not of the time the port was built. Those for the
 * inbox file, new ids, content and reduced motion do not use the model at all. Saving and erasing
 * the file both do nothing when it has no path.
 */
#include "app/deliveries/DeliveryInboxFile.hpp"
#include "app/deliveries/LiveDeliveries.hpp"
#include "app/model/AppModel.hpp"
#include "app/services/household/Friends.hpp"
#include "audio/names/SoundEffect.hpp"
#include "episodes/engine/HouseholdEngine.hpp"
#include "signals/SignalSnapshot.hpp"
#include "stage/hooks/StageAlertReactions.hpp"
#include "stage/hooks/StageControls.hpp"
#include "stage/hooks/StageExtras.hpp"
#include "stage/hooks/StageHooks.hpp"

namespace kobble::app {

// The model is captured by reference and must outlive the returned port. The content bundle is
// shared, so the port keeps it alive. The engine is reached without a check, so it must exist by
// the time `household` is called.
LiveDeliveries::Port LiveDeliveries::portOf(AppModel& model,
                                            std::shared_ptr<const content::ContentBundle> content,
                                            std::function<bool()> reduceMotion) {
    // Designated initializers must follow the order in which the fields are declared, in the
    // nested `inbox` too, so a new entry goes at its field's place.
    return {
        .settings = [&model]() -> const AppSettings& { return model.settings(); },
        .setSettings = [&model](AppSettings settings) { model.setSettings(std::move(settings)); },
        .content = [content = std::move(content)] { return content; },
        .household = [&model]() -> const brain::Household& { return model.engine()->brain.household; },
        .headless = [&model] { return model.headless(); },
        .stage = [&model]() -> stage::StageAlertReactions& {
            // The return type is spelled out so that a reference comes back; a plain lambda would
            // deduce a value.
            return model.services().stageHooks->alertReactions();
        },
        .stageHidden = [&model] { return model.services().stageHooks->controls().isHidden(); },
        .studio = [&model] { return model.services().stageHooks->extras().studioBackdrop().has_value(); },
        .reduceMotion = std::move(reduceMotion),
        .refreshCast = [&model] { model.services().cast->refreshStageZida(); },
        .friends = [&model] { return model.services().friends->atlasFriends(); },
        .online = [&model] { return model.isOnline(); },
        .friendsIdentity = [&model] { return model.services().friends->identityPresent(); },
        .newID = [] { return core::Uuid::random(); },
        .blocked = [&model] { return model.blocked(model.services().hub->snapshot()); },
        .tickCount = [&model] { return std::int64_t{model.tickCount()}; },
        .inbox =
            {
                .now = [&model] { return model.clock()->now(); },
                .oldEnough = [&model] { return model.ageStatus() == AgeGate::Status::oldEnough; },
                .save =
                    [](const deliveries::DeliveryInbox& inbox) {
                        // A write that fails is mended by the next one: the model keeps the inbox.
                        if (const auto file = DeliveryInboxFile::path())
                            (void)DeliveryInboxFile::save(*file, inbox);
                    },
                .eraseFile =
                    [] {
                        if (const auto file = DeliveryInboxFile::path()) DeliveryInboxFile::erase(*file);
                    },
                .after = [&model](double seconds,
                                  std::function<void()> job) { model.later(seconds, std::move(job)); },
                .sayQuietly =
                    [&model](const core::Uuid& pet, brain::LineRequest line) {
                        model.services().stage->speak(pet, line, 0, std::nullopt, SoundReason::ambient);
                    },
                .ding =
                    [&model] {
                        // Asked at the moment of the ding: a sound that is not allowed then is
                        // dropped, not played later.
                        if (model.services().stage->soundsAllowedNow())
                            model.services().sounds->play(audio::SoundEffect::ding);
                    },
                .announce = [&model](const std::string& text,
                                     int priority) { model.services().shell->announce(text, priority); },
            },
        .dateTexts = [&model] { return core::ClockTexts{.calendar = model.clock()->calendar()}; },
        .nearbyOn = [&model] { return model.services().lanMode->nearbyOn(); },
        // The friend's computer is on this network when its key is among LAN Mode's peers.
        .nearbyFriendSeen =
            [&model](const std::string& friendID) {
                // Only whether a peer was found is passed on. The lookup is made anew on each
                // call, so the answer may change between two calls.
                return model.services().lanMode->notePeer(friendID).has_value();
            },
    };
}

} // namespace kobble::app
