/*
 * Receives the engine's event lists and spreads them over the bridge. handle sends brain events to
 * handleBrain, episodes to presentEpisode and check-in results to handleCheckIn, and deals with
 * strays and finales itself. Branches that change who is on stage set a shared flag, so the cast
 * is refreshed at most once, after the whole list. Lines for pets that arrive with that refresh
 * are therefore delayed through later.
 */
#include "app/glue/StageBridge.hpp"

#include "app/model/AppModel.hpp"
#include "app/services/shell/WindowRequests.hpp"
#include "content/text/Localization.hpp"
#include "episodes/engine/HouseholdEngine.hpp"
#include "stage/hooks/StageBubbles.hpp"
#include "stage/hooks/StageMoments.hpp"

#include <type_traits>

namespace kobble::app {

namespace {

// Derives the guest's ID from the stray's own ID, so arrival, feeding and leaving all address the
// same guest without storing anything.
core::Uuid strayGuest(const content::StrayDefinition& stray) { return StageCast::guestID("stray." + stray.id); }

} // namespace

void StageBridge::handle(const episodes::EngineEvents& events) {
    KOBBLE_ASSERT_OWNER_THREAD(thread_);
    namespace ev = episodes::event;
    if (model_.headless()) {
        // Without a stage only episodes matter; presentEpisode keeps them and then stops at its
        // own headless check.
        for (const auto& event : events)
            if (const auto* episode = event.as<ev::Episode>()) presentEpisode(episode->episode);
        return;
    }
    bool refresh = false;
    for (const auto& event : events) {
        std::visit(
            [&](const auto& e) {
                using E = std::decay_t<decltype(e)>;
                if constexpr (std::is_same_v<E, ev::Brain>) {
                    // The call must stand on the left of ||. With refresh first, an earlier true
                    // would short-circuit and the remaining brain events of the list would never
                    // be handled.
                    refresh = handleBrain(e.event) || refresh;
                } else if constexpr (std::is_same_v<E, ev::Episode>) {
                    presentEpisode(e.episode);
                } else if constexpr (std::is_same_v<E, ev::StrayArrived>) {
                    strayArrived(e.stray);
                    refresh = true;
                } else if constexpr (std::is_same_v<E, ev::StrayFed>) {
                    const auto guest = strayGuest(e.stray);
                    speak(guest, "stray.fed");
                    hooks_.bubbles().effect(guest, brain::StageEffect::heart);
                } else if constexpr (std::is_same_v<E, ev::StrayAsksToMoveIn>) {
                    speak(strayGuest(e.stray), "stray.movein");
                } else if constexpr (std::is_same_v<E, ev::StrayJoined>) {
                    // The new pet comes on stage with this list's refresh, before its line.
                    later(1.5, [pet = e.pet](StageBridge& self) { self.speak(pet, "stray.joined"); });
                    refresh = true;
                } else if constexpr (std::is_same_v<E, ev::StrayNoRoom> || std::is_same_v<E, ev::StrayLeft>) {
                    // The guest speaks first and the refresh is put off by refreshDelay, so that
                    // this event does not clear the stage under its parting line.
                    speak(strayGuest(e.stray), "stray.leave");
                    refreshLater();
                } else if constexpr (std::is_same_v<E, ev::CheckIn>) {
                    handleCheckIn(e.result);
                } else if constexpr (std::is_same_v<E, ev::FinaleReady>) {
                    const auto& progress = household().events;
                    const auto found = progress.find(e.eventID);
                    // The reminder needs both a progress entry for this event and its
                    // remindShowNight flag; otherwise nothing is posted.
                    if (found != progress.end() && found->second.remindShowNight)
                        services_.shell->post(content::L("Show night is here"),
                                                      content::L("Pick the winner in Kobble."));
                } else {
                    // Names the types allowed to land here, so a new engine event without a branch
                    // fails to compile.
                    static_assert(std::is_same_v<E, ev::FinalePicked> || std::is_same_v<E, ev::EventStarted>);
                    services_.shell->refreshStatusIcon();
                }
            },
            event.asVariant());
    }
    if (refresh) cast_.refreshStageZida();
}

void StageBridge::refreshLater() {
    later(refreshDelay, [](StageBridge& self) { self.cast_.refreshStageZida(); });
}

void StageBridge::strayArrived(const content::StrayDefinition& stray) {
    // The guest is not on stage yet: handle refreshes the cast after the list, and the greeting
    // follows later.
    later(2.0, [guest = strayGuest(stray)](StageBridge& self) { self.speak(guest, "stray.arrive"); });
    const auto& brain = model_.engine()->brain;
    // At most one shy pet hides from each stray.
    for (const auto& pet : household().outZida()) {
        // The trait is asked for through a member pointer. The break after the first match also
        // ends the walk over the pets right after one of them was sent home.
        if (brain.traits->flag(pet, &content::TraitDefinition::hidesOnArrival)) {
            cast_.sendHomeForAWhile(pet.id, 3600, false);
            break;
        }
    }
}

void StageBridge::handleCheckIn(const episodes::ClaimResult& result) {
    namespace claim = episodes::claim;
    // Runs before the result is looked at, so any check-in completes the starter task, whatever it
    // brought.
    services_.life->completeStarter(StarterTask::checkin);
    std::visit(
        [&](const auto& c) {
            using C = std::decay_t<decltype(c)>;
            if constexpr (std::is_same_v<C, claim::Item> || std::is_same_v<C, claim::Treats>) {
                // Recorded even when sounds are not allowed, so the replay has the pop though the
                // user may not hear it. allowAmbient is not consulted, so the pop leaves the
                // ambient gap untouched.
                hooks_.moments().recordSound(audio::SoundEffect::pop);
                if (soundsAllowedNow()) sounds_.play(audio::SoundEffect::pop);
            } else if constexpr (std::is_same_v<C, claim::RareVisit>) {
                checkIns_.rareVisit(c.coat);
            } else if constexpr (std::is_same_v<C, claim::MysteryGuest>) {
                checkIns_.mysteryGuest();
            } else {
                static_assert(std::is_same_v<C, claim::Finale>);
                services_.windows->open(windows::Visitors{});
            }
        },
        result.asVariant());
}

} // namespace kobble::app
