/*
 * Runs an event's finale in two steps that share the household's progress record for that event.
 * prepare draws the finalists and stores them; pick accepts a winner only from that stored list,
 * so it does nothing until prepare has succeeded. Both return the engine events to pass on, and
 * pick also changes trust and leaves memories with the pets present.
 */
#include "episodes/calendar/EventFinale.hpp"

#include "episodes/PetDraws.hpp"

#include <algorithm>

namespace kobble::episodes {
namespace {

// Adds an event only when the brain reports a change, so a call may leave the list as it was.
void appendTrust(EngineEvents& events, brain::Brain& brain, const core::Uuid& pet, double by) {
    if (auto changed = brain.changeTrust(pet, by, false))
        events.emplace_back(event::Brain{std::move(*changed)});
}

} // namespace

EngineEvents EventFinale::prepare(brain::Brain& brain, const EventCalendar& calendar) const {
    const auto running = calendar.active(brain.now(), brain.calendar());
    if (!running || !running->isFinaleDay()) return {};
    brain::Household& household = brain.household;
    const std::string& id = running->event.id;
    const auto stored = household.events.find(id);
    // A record may exist without finalists, so the list itself decides whether the draw has been
    // made. Returning here also leaves the random stream untouched.
    if (stored != household.events.end() && !stored->second.finalists.empty()) return {};
    const std::vector<brain::Pet> present = household.presentZida();
    // Nobody home: a later step of the day tries again.
    if (present.empty()) return {};

    // An existing record is copied so that its other contents survive the write below. A new one
    // gets the event's first household day: on day 12 that is 12 - 5 = 7.
    brain::EventProgress progress =
        stored != household.events.end()
            ? stored->second
            : brain::EventProgress::make(id, household.day - EventCalendar::finaleDayIndex);
    std::vector<core::Uuid> drawn = shuffledIDs(brain, stream, present);
    // The minimum keeps resize from padding the list with blank ids when fewer than three pets are
    // present.
    drawn.resize(std::min(drawn.size(), maxFinalists));
    progress.finalists = drawn;
    household.events.insert_or_assign(id, std::move(progress));
    return {event::FinaleReady{id, std::move(drawn)}};
}

EngineEvents EventFinale::pick(brain::Brain& brain, const EventCalendar& calendar,
                               const core::Uuid& winner) const {
    const auto running = calendar.active(brain.now(), brain.calendar());
    // The finale day is not required here, so a pick still counts on day indexes 6 and 7.
    if (!running) return {};
    const std::string& id = running->event.id;
    const auto stored = brain.household.events.find(id);
    if (stored == brain.household.events.end()) return {};
    brain::EventProgress& progress = stored->second;
    // An empty finalist list fails the search as well, which covers a pick made before the draw.
    if (progress.finalePick || std::ranges::find(progress.finalists, winner) == progress.finalists.end())
        return {};
    // Set before any effects, so a second call stops at the check above and trust changes once.
    progress.finalePick = winner;
    const std::vector<core::Uuid> finalists = progress.finalists;

    EngineEvents events{event::FinalePicked{id, winner}};
    // A winner no longer in the household gets no trust or speech, but the pick stands and the
    // other finalists still react.
    if (const brain::Pet* pet = brain.household.pet(winner)) {
        appendTrust(events, brain, winner,
                    brain.traits->multiplier(*pet, &content::TraitDefinition::finaleTrust));
        events.emplace_back(event::Brain{brain::BrainEvent::speak(winner, "finale.win")});
        events.emplace_back(event::Brain{brain::BrainEvent::effect(winner, brain::StageEffect::confetti)});
    }
    for (const core::Uuid& finalist : finalists) {
        if (finalist == winner) continue;
        appendTrust(events, brain, finalist, loserTrust);
        events.emplace_back(event::Brain{brain::BrainEvent::speak(finalist, "finale.lose")});
    }

    const std::map<std::string, std::string> params{{"winner", brain::Memory::petParam(winner)},
                                                    {"event", running->event.finale.name}};
    for (const brain::Pet& pet : brain.household.presentZida()) {
        // The pets present now may differ from those at the draw: a newcomer remembers as an
        // onlooker, and an absent finalist gets no memory here.
        const bool inFinale = std::ranges::find(finalists, pet.id) != finalists.end();
        auto memory =
            brain.remember(pet.id, brain::MemoryKind::eventPick, {winner}, "{event}: you picked {winner}.",
                           params, inFinale ? finalistSalience : onlookerSalience);
        if (memory) events.emplace_back(event::Brain{brain::BrainEvent::memoryAdded(std::move(*memory))});
    }
    return events;
}

} // namespace kobble::episodes
