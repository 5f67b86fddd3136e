/*
 * Runs one household: it owns the brain and passes ticks, user input and returns from an absence
 * on to the brain and to the services for strays, check-ins, events, loans, cases and surprises.
 * What they report is gathered into one list of engine events in the order it happened. The
 * services work on the same brain, so the order of calls within a step decides what each of them
 * sees. A change of day is noticed by comparing the household's day before and after the brain's
 * tick.
 */
#include "episodes/engine/HouseholdEngine.hpp"

#include "brain/mind/Adoption.hpp"
#include "brain/mind/PetName.hpp"
#include "brain/mind/moods/NeedsSpace.hpp"
#include "brain/mind/story/Surprises.hpp"
#include "brain/time/PetDay.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "core/text/Graphemes.hpp"
#include "episodes/checkin/CheckInService.hpp"
#include "episodes/generator/EpisodeGenerator.hpp"
#include "episodes/strays/StrayDirector.hpp"

namespace kobble::episodes {
namespace {

// Joins the lambdas given to std::visit into one callable, so overload resolution picks the one
// for the input's type. An input case that no lambda accepts does not compile.
template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};

} // namespace

// The parameter hides the member and has been moved from, so the rest must go through this->brain.
// Members are initialized in the order they are declared, so brain has to be declared before
// events_.
HouseholdEngine::HouseholdEngine(brain::Brain brain, std::optional<Episode> lastEpisode)
    : brain(std::move(brain)), events_(this->brain.content->events, EventCalendar::householdAnchor),
      lastEpisode_(std::move(lastEpisode)) {
    StrayDirector::planToday(this->brain);
}

HouseholdEngine HouseholdEngine::newHousehold(const core::Uuid& id,
                                              std::shared_ptr<const content::ContentBundle> content,
                                              std::shared_ptr<const brain::BrainClock> clock,
                                              const std::vector<std::string>& petTemplates,
                                              const std::map<std::string, std::string>& names,
                                              brain::Brain::IdSource newID) {
    // Must be read before the clock is moved into the brain.
    const core::Date created = clock->now();
    brain::Brain brain(brain::Household::make(id, created), std::move(content), std::move(clock),
                       std::move(newID));
    std::size_t added = 0;
    for (const std::string& templateID : petTemplates) {
        // Counts pets really added, so an unknown template uses up no place. A template listed
        // twice adds two pets.
        if (added == maxStartingPets) break;
        const content::DefaultPetDefinition* definition = brain.content->zida.pet(templateID);
        if (definition == nullptr) continue;
        brain::Pet pet = brain::adoption::makePet(brain, *definition);
        if (const auto named = names.find(templateID); named != names.end()) {
            const std::string typed = brain::typedPetName(named->second);
            // A name with nothing left after typedPetName is ignored and the pet keeps the one it
            // was made with. Cutting by graphemes avoids splitting a character made of several
            // code points.
            if (!typed.empty()) pet.name = core::firstGraphemes(typed, nameLimit);
        }
        brain::adoption::addPet(brain, std::move(pet), true);
        ++added;
    }
    return HouseholdEngine(std::move(brain), std::nullopt);
}

std::optional<EventCalendar::ActiveEvent> HouseholdEngine::activeEvent() const {
    return events_.active(brain.now(), brain.calendar());
}

EngineEvents HouseholdEngine::tick() {
    // Has to be read before the brain's tick, which may move the household to a new day.
    const int dayBefore = brain.household.day;
    EngineEvents events;
    appendBrainEvents(events, brain.tick());
    afterBrainTick(dayBefore, events);
    for (EngineEvent& event : StrayDirector::tick(brain))
        events.push_back(std::move(event));
    for (EngineEvent& event : prepareFinale())
        events.push_back(std::move(event));
    return events;
}

// Shared by tick() and userReturned(). dayBefore is the household's day from before the brain's
// tick; if it has not changed, nothing after the sweep runs.
void HouseholdEngine::afterBrainTick(int dayBefore, EngineEvents& events) {
    // Safe to repeat, so it runs at every step: a day whose first step was the user's return
    // still gets its sweep.
    CheckInService{}.sweepLostAndFound(brain, events_);
    const int day = brain.household.day;
    if (day == dayBefore) return;
    StrayDirector::planToday(brain);
    const auto active = activeEvent();
    if (!active) return;
    // Its first day may have passed within this change of day (the application was closed).
    if (active->dayIndex < day - dayBefore) clearPreviousRun(active->event.id);
    // An event whose first day was skipped while the application was closed has its old run
    // cleared but is not announced.
    if (active->dayIndex == 0) events.emplace_back(event::EventStarted{active->event.id});
}

// Forgets claims and progress of an earlier run of the same event, so the new one starts fresh;
// erasing a missing entry does nothing. Going from day 10 to 14 with the event at day index 2, it
// began on day 12, and 2 < 4 clears it. At index 4 it began on day 10, which was already handled,
// so its progress stays.
void HouseholdEngine::clearPreviousRun(const std::string& eventID) {
    brain.household.checkIn.eventClaims.erase(eventID);
    brain.household.events.erase(eventID);
}

EngineEvents HouseholdEngine::socialTick() {
    EngineEvents events;
    appendBrainEvents(events, brain.socialTick());
    appendBrainEvents(events, loans_.tick(brain));
    ++socialTicks_;
    // The counter is raised first, so casework runs for the first time on social tick number
    // casesEvery, not on the very first one.
    if (socialTicks_ % casesEvery == 0) appendBrainEvents(events, casework_.tick(brain, casesScale));
    appendBrainEvents(events, brain::space::roll(brain));
    // Comes last, so the surprise is chosen from the state the steps above have left.
    if (const auto surprise = surprises_.roll(brain, activeEvent())) {
        const EngineEvents begun = begin(*surprise);
        events.insert(events.end(), begun.begin(), begun.end());
    }
    return events;
}

// Gives the first reason that applies: a fight hides a running surprise, and that in turn hides
// keeping quiet.
std::optional<HouseholdEngine::SurpriseRefusal> HouseholdEngine::surpriseRefusal() const {
    if (brain.household.fight) return SurpriseRefusal::fight;
    if (!brain.activeSurprises.empty()) return SurpriseRefusal::surpriseRunning;
    if (brain.context.blocked) return SurpriseRefusal::keepingQuiet;
    return std::nullopt;
}

EngineEvents HouseholdEngine::surpriseMe() {
    // Checked here as well, so a caller that did not ask beforehand gets an empty list.
    if (surpriseRefusal()) return {};
    const auto surprise = surprises_.pick(brain, activeEvent(), true);
    if (!surprise) return {};
    return begin(*surprise);
}

// Both the rolled and the requested surprises start here, which keeps lastSurprise_ current for
// either.
EngineEvents HouseholdEngine::begin(const brain::SurpriseInstance& surprise) {
    lastSurprise_ = surprise;
    return wrap(brain::surprises::begin(brain, surprise));
}

EngineEvents HouseholdEngine::wrap(const brain::BrainEvents& brainEvents) {
    EngineEvents events;
    appendBrainEvents(events, brainEvents);
    return events;
}

EngineEvents HouseholdEngine::handle(const EngineInput& input) {
    // No claim gives no events. Otherwise the check-in result goes first and the brain events that
    // came with it follow.
    const auto claimed = [](std::optional<CheckInService::Claim> claim) {
        if (!claim) return EngineEvents{};
        EngineEvents events{event::CheckIn{std::move(claim->first)}};
        events.insert(events.end(), claim->second.begin(), claim->second.end());
        return events;
    };
    return std::visit(
        Overloaded{
            [&](const input::Brain& in) { return wrap(brain.handle(in.input)); },
            [&](const input::FeedStray&) { return StrayDirector::feed(brain); },
            [&](const input::ShooStray&) { return StrayDirector::shoo(brain); },
            [&](const input::AcceptStray&) { return StrayDirector::acceptMoveIn(brain); },
            [&](const input::ClaimCheckIn&) { return claimed(CheckInService{}.claim(brain, events_)); },
            [&](const input::ClaimExtra& in) {
                return claimed(CheckInService{}.claimExtra(brain, in.item, in.eventIndex, events_));
            },
            [&](const input::PickFinaleWinner& in) { return pickFinaleWinner(in.pet); },
            [&](const input::RemindShowNight& in) { return remindShowNight(in.on); },
        },
        input.asVariant());
}

EngineEvents HouseholdEngine::remindShowNight(bool on) {
    const auto active = activeEvent();
    if (!active) return {};
    brain::Household& household = brain.household;
    // try_emplace leaves existing progress alone and creates it only when the event has none yet,
    // so nothing but the reminder flag changes.
    auto progress = household.events.try_emplace(active->event.id,
                                                 brain::EventProgress::make(active->event.id, household.day));
    progress.first->second.remindShowNight = on;
    return {};
}

// Catches the household up after an absence and may produce an episode about it. An absence that
// is too short returns an empty result without ticking the brain.
HouseholdEngine::Return HouseholdEngine::userReturned(core::Date awayFrom) {
    const core::Date now = brain.now();
    // Nothing happened to the household before it existed.
    const core::Date created = brain.household.created;
    if (awayFrom.secondsSince1970 < created.secondsSince1970) awayFrom = created;
    const double away = now.since(awayFrom);
    const int crossed = brain::PetDay::daysBetween(awayFrom, now, brain.calendar());
    // A long absence counts by itself; a shorter one needs at least dayStartAway and a change of
    // pet day in between.
    if (!(away >= episodeAway || (away >= dayStartAway && crossed >= 1))) return {};

    // The catch-up's events go back too, so the stage can refresh from them; the episode tells the
    // story of the absence.
    Return result;
    const int dayBefore = brain.household.day;
    appendBrainEvents(result.events, brain.tick());
    afterBrainTick(dayBefore, result.events);
    // afterBrainTick() plans only when the household's day has changed, so a return within the
    // same day needs this call.
    StrayDirector::planToday(brain);
    // The event running when the user left takes precedence; today's is used only if there was
    // none then.
    auto event = events_.active(awayFrom, brain.calendar());
    if (!event) event = activeEvent();
    result.episode =
        EpisodeGenerator::generate(brain, awayFrom, now, event, StrayDirector::definition(brain));
    // A return that yields no episode keeps the previous one for replay.
    if (result.episode) lastEpisode_ = result.episode;
    return result;
}

// Falls back to a sample built from the current brain while no episode has been kept.
std::optional<Episode> HouseholdEngine::replayEpisode() const {
    if (lastEpisode_) return lastEpisode_;
    return EpisodeGenerator::sample(brain);
}

} // namespace kobble::episodes
