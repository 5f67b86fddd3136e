/*
 * Turns what the brain reports into things seen or heard: bubbles, cards, boxes, sounds and
 * notices. handleBrain picks a branch by event type and either calls a hook or service at once or
 * hands the step to later. Its bool result goes back to handle, which gathers the results of a
 * whole event list into one cast refresh. The helpers below it look up the household or the
 * content first, so a pet or surprise type that is not found leads to a fallback or to nothing.
 */
#include "app/glue/StageBridge.hpp"

#include "stage/hooks/StageHeldItems.hpp"
#include "content/bundle/ContentBundle.hpp"

#include "app/model/AppModel.hpp"
#include "brain/household/Household.hpp"
#include "content/text/Localization.hpp"
#include "stage/hooks/StageBubbles.hpp"
#include "stage/hooks/StageCases.hpp"
#include "stage/hooks/StageHeldItems.hpp"
#include "stage/hooks/StageMoments.hpp"
#include "stage/hooks/StagePassing.hpp"
#include "stage/hooks/StageProjects.hpp"
#include "stage/hooks/StageSurprises.hpp"

#include <cmath>
#include <fmt/format.h>
#include <type_traits>

namespace kobble::app {

namespace {

// Lines that come back from a trip wait for the pet to be on the stage.
bool waitsForArrival(std::string_view key) {
    return key.starts_with("trip.back") || key.starts_with("trip.better") || key.starts_with("atlas.back");
}

} // namespace

// True asks the caller to refresh the cast on stage; branches without their own return fall
// through to false. The chain has no closing static_assert, so an event type without a branch
// still compiles and is quietly ignored.
bool StageBridge::handleBrain(const brain::BrainEvent& event) {
    namespace ev = brain::event;
    return std::visit(
        [&](const auto& e) -> bool {
            using E = std::decay_t<decltype(e)>;
            if constexpr (std::is_same_v<E, ev::Speak>) {
                // The delayed callback owns copies of the pet and the line, because the event may
                // be gone when it runs. It takes the bridge as a parameter instead of capturing
                // this.
                if (waitsForArrival(e.line.key))
                    later(1.6, [pet = e.pet, line = e.line](StageBridge& self) {
                        self.speak(pet, line, 0, std::nullopt, SoundReason::ambient);
                    });
                else
                    speak(e.pet, e.line, 0, std::nullopt, SoundReason::ambient);
            } else if constexpr (std::is_same_v<E, ev::Emote>) {
                emote(e.pet, e.mood);
            } else if constexpr (std::is_same_v<E, ev::Effect>) {
                hooks_.bubbles().effect(e.pet, e.effect);
                // Hearts are also heard: these two effects add a love call to the bubble, while
                // other effects stay silent here.
                if (e.effect == brain::StageEffect::hearts || e.effect == brain::StageEffect::heart) voices_.love(e.pet);
            } else if constexpr (std::is_same_v<E, ev::Surprise>) {
                surprise(e.instance);
            } else if constexpr (std::is_same_v<E, ev::SurpriseResolved>) {
                hooks_.cases().dismissCard(e.surprise);
            } else if constexpr (std::is_same_v<E, ev::SideTaken>) {
                hooks_.bubbles().effect(e.with, brain::StageEffect::heart);
            } else if constexpr (std::is_same_v<E, ev::MemoryMoment>) {
                // With stepInOnDrama off the moment is dropped at this point, so no choices are
                // offered for it.
                if (model_.settings().stepInOnDrama) showMoment(e.moment);
            } else if constexpr (std::is_same_v<E, ev::MovedOut>) {
                // movedOut may stop early for a pet the household does not hold, but the refresh
                // is requested either way.
                movedOut(e.pet, e.since);
                return true;
            } else if constexpr (std::is_same_v<E, ev::CameHome>) {
                hooks_.moments().removeBox(e.pet);
                return true;
            } else if constexpr (std::is_same_v<E, ev::Learned>) {
                hooks_.bubbles().effect(e.pet, brain::StageEffect::sparkle);
            } else if constexpr (std::is_same_v<E, ev::CrushStarted>) {
                hooks_.bubbles().effect(e.from, brain::StageEffect::hearts);
            } else if constexpr (std::is_same_v<E, ev::PetJoined> || std::is_same_v<E, ev::PetStatusChanged> ||
                                 std::is_same_v<E, ev::PetDeparted>) {
                return true;
            } else if constexpr (std::is_same_v<E, ev::DayTick>) {
                services_.life->pruneMoodTaps();
                services_.shell->refreshStatusIcon();
            } else if constexpr (std::is_same_v<E, ev::WelcomeHomeParty>) {
                later(1.0, [pet = e.pet](StageBridge& self) {
                    self.hooks_.moments().welcomeHome(pet);
                    self.voices_.playUnrecorded(audio::SoundEffect::horn, SoundReason::alert);
                });
            } else if constexpr (std::is_same_v<E, ev::LoanEnded>) {
                // Only these three ends show something. A loan that was asked back or ruled on
                // plays the return from borrower to owner, a gift gives the borrower hearts, and
                // other ends pass without a sign.
                if (e.end == brain::LoanEnd::askedBack || e.end == brain::LoanEnd::ruling)
                    hooks_.projects().returnBorrowed(e.borrower, e.owner);
                else if (e.end == brain::LoanEnd::gift)
                    hooks_.bubbles().effect(e.borrower, brain::StageEffect::hearts);
            } else if constexpr (std::is_same_v<E, ev::CaseDecided>) {
                services_.cases->announceCase(e.petCase);
            } else if constexpr (std::is_same_v<E, ev::TimeOutStarted>) {
                hooks_.cases().beginTimeOut(e.timeOut);
            } else if constexpr (std::is_same_v<E, ev::TimeOutEnded>) {
                services_.cases->timeOutEnded(e.timeOut, e.how, e.by);
            } else if constexpr (std::is_same_v<E, ev::Posted>) {
                services_.life->postedOnPhone(e.post);
            } else if constexpr (std::is_same_v<E, ev::Ratioed>) {
                speak(e.post.author, "phone.ratioed");
            } else if constexpr (std::is_same_v<E, ev::Blocked>) {
                speak(e.block.blocker, "phone.blocked");
            } else if constexpr (std::is_same_v<E, ev::ChaosChanged>) {
                services_.cases->chaosChanged(e.level, e.from);
            } else if constexpr (std::is_same_v<E, ev::GroupHang>) {
                checkIns_.gatherForHang();
            } else if constexpr (std::is_same_v<E, ev::BelongingsChanged>) {
                services_.life->syncBorrowed();
            }
            // Every other event shows nothing here; other views read the household itself.
            return false;
        },
        event.asVariant());
}

// Two moods are in play. The lasting look comes from the household's own record, while the short
// emote shows the mood carried by the event, so a pet can flash one mood and settle back into
// another.
void StageBridge::emote(const PetID& pet, core::Mood mood) {
    const auto* own = household().pet(pet);
    // For a pet without a record, the event's mood serves as the lasting one too, and the simmer
    // is cleared.
    stage_.updateMood(pet, own ? own->mood : mood);
    stage_.updateSimmer(pet, own ? own->simmer : std::nullopt);
    stage_.emote(pet, mood, 3.0);
}

// An instance whose type has no definition in the content is dropped before anything plays, sound
// included.
void StageBridge::surprise(const brain::SurpriseInstance& instance) {
    const auto* definition = content_->surprises.surprise(instance.type);
    if (!definition) return;
    // The household's current fight is handed over only for the "fight" type; other surprises get
    // nullopt even while a fight is going on.
    const auto fight = instance.type == "fight" ? household().fight : std::nullopt;
    hooks_.surprises().playSurprise(instance, *definition, fight);
    // Stays empty for types not named below, and those play no sound from here.
    std::optional<audio::SoundEffect> sound;
    if (instance.type == "fight") sound = audio::SoundEffect::poof;
    else if (instance.type == "rareSpawn" || instance.type == "loan.report" || instance.type == "case.report" ||
             instance.type == "case.ruling")
        sound = audio::SoundEffect::chime;
    if (sound) recordAndPlay(*sound, SoundReason::ambient);
}

// Shows the box, thumps, posts a notice with the local time of the move, and later lets the pet
// speak from inside.
void StageBridge::movedOut(const PetID& id, core::Date since) {
    const auto* pet = household().pet(id);
    if (!pet) return;
    hooks_.moments().showBox(cast_.stagePet(*pet));
    voices_.playUnrecorded(audio::SoundEffect::thump, SoundReason::alert);
    const double local = model_.clock()->calendar().localSeconds(since);
    // Whole minutes of local time, from which the clock text is cut. For 3900 local seconds this
    // is 65, giving hour 1 and minute 5, printed as "1:05": the minutes are padded to two digits,
    // the hour is not.
    const auto minutes = static_cast<long long>(std::floor(local / 60));
    const auto time = fmt::format("{}:{:02}", ((minutes / 60) % 24 + 24) % 24, (minutes % 60 + 60) % 60);
    services_.shell->post(content::L("{name} moved out.", {{"name", pet->name}}),
                                  content::L("Living in the box since {time}.", {{"time", time}}));
    // Captures the ID by value, since the pet pointer above may no longer be valid when the
    // callback runs; speak looks the pet up again.
    later(4.0, [id](StageBridge& self) { self.speak(id, "box.inside"); });
}

} // namespace kobble::app
