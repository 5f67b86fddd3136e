// Vacations at atlas places: one, two or four hours away on the trip record, a place set on it.
#include "brain/mind/Brain.hpp"
#include "brain/mind/moods/ComfortPet.hpp"
#include "brain/opps/Opps.hpp"
#include "brain/travel/Travel.hpp"
#include "brain/travel/TravelStore.hpp"

namespace kobble::brain::travel {

// Having a place is what makes a trip a vacation, whether or not the atlas still knows that place.
std::vector<AwayTrip> vacations(const Brain& brain) {
    std::vector<AwayTrip> found = trips(brain);
    std::erase_if(found, [](const AwayTrip& t) { return !t.place; });
    return found;
}

std::optional<AwayTrip> vacation(const Brain& brain, const core::Uuid& pet) {
    for (const AwayTrip& t : vacations(brain))
        if (t.pet == pet) return t;
    return std::nullopt;
}

// The limit counts visits to friends as well, since awayZida goes by the status both kinds share.
bool canGoOnVacation(const Brain& brain, const core::Uuid& pet) {
    return canGoOnVisit(brain, pet) && !comfortpet::is(brain.household, pet) &&
           awayZida(brain).size() < static_cast<std::size_t>(Household::awayLimit);
}

BrainEvents beginVacation(Brain& brain, const core::Uuid& pet, const content::atlas::Place& place,
                          VacationLength length) {
    if (!canGoOnVacation(brain, pet)) return {};
    // The prefix and a new id give a vacation its own visit key, in the field where a friend's
    // visit has one.
    const std::string visit = "atlas." + brain.newID().text();
    // Two hours become 2 * 3600 = 7200 seconds from now.
    return beginTrip(brain, pet, visit, "", place.name(), brain.now().adding(seconds(length)),
                     std::string(place.id));
}

BrainEvents endDueVacations(Brain& brain) {
    BrainEvents events;
    // Loops over a copy, because endVacation erases the trip from the stored list. A vacation ends
    // at its exact end time, with no margin.
    for (const AwayTrip& due : vacations(brain))
        if (due.until <= brain.now()) append(events, endVacation(brain, due.pet, false));
    return events;
}

// Does nothing unless the pet is away, so a second call for the same return adds no events.
BrainEvents endVacation(Brain& brain, const core::Uuid& petID, bool calledBack) {
    const Pet* pet = brain.household.pet(petID);
    if (pet == nullptr || !pet->status.is<PetStatus::Visiting>()) return {};
    // Trip and place must be read before removeTripsOf, which erases the record they come from.
    const auto away = trip(brain, petID);
    const auto place = away ? spot(*away) : std::nullopt;
    removeTripsOf(brain, petID);
    bringBack(brain, petID);
    BrainEvents events{BrainEvent::petStatusChanged(petID)};
    // A place gone from the atlas brings the pet back without a word; a pet that left fed up with
    // the Opps is welcomed after everything else.
    if (!place) {
        append(events, opps::petitionComeback(brain, petID));
        return events;
    }

    const std::string name = place->name();
    events.push_back(BrainEvent::speak(petID, calledBack ? "atlas.back.called" : "atlas.back", {{"place", name}}));
    rememberAlone(brain, events, petID, "Spent a while at {place}.", {{"place", name}}, 0.3);
    if (const auto welcomer = friendToWelcomeFromTrip(brain, petID)) {
        events.push_back(BrainEvent::speak(*welcomer, "trip.welcome", {{"a", Memory::petParam(petID)}}));
        // Only the welcomer's affinity moves here, whereas after a visit to a friend the
        // traveller's does too.
        append(events, brain.changeAffinity(*welcomer, petID, 1.0));
    }
    append(events, opps::petitionComeback(brain, petID));
    return events;
}

} // namespace kobble::brain::travel
