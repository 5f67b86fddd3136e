// What departed pets leave behind: the notes of friends who miss them and the postcards they send.
#include "brain/travel/Travel.hpp"

#include "brain/mind/Brain.hpp"
#include "content/atlas/AtlasPlaces.hpp"

#include <algorithm>

namespace kobble::brain::travel {

// A note ends before `untilDay`: a departure on day 10 stores 13, so the friend misses the pet on
// days 10, 11 and 12. The first matching note is returned as a copy.
std::optional<MissNote> missNote(const Brain& brain, const core::Uuid& pet) {
    const auto& log = brain.household.farewellLog;
    if (!log) return std::nullopt;
    const auto found = std::ranges::find_if(log->misses, [&](const MissNote& note) {
        return note.pet == pet && note.untilDay > brain.household.day;
    });
    return found == log->misses.end() ? std::nullopt : std::optional(*found);
}

// A card stays due until postcardShown marks it; among several, the first in stored order wins,
// not the one due earliest.
std::optional<Postcard> duePostcard(const Brain& brain) {
    const auto& log = brain.household.farewellLog;
    if (!log) return std::nullopt;
    const auto found = std::ranges::find_if(log->postcards, [&](const Postcard& card) {
        return !card.shown && card.dueDay <= brain.household.day;
    });
    return found == log->postcards.end() ? std::nullopt : std::optional(*found);
}

std::optional<std::string> placeName(std::string_view place) {
    const auto found = content::atlas::Place::withID(place);
    return found ? std::optional(found->name()) : std::nullopt;
}

// Sets a flag and leaves the card in the log for tidyFarewells to erase; an unknown id changes
// nothing.
BrainEvents postcardShown(Brain& brain, const core::Uuid& postcard) {
    auto& log = brain.household.farewellLog;
    if (!log) return {};
    const auto found = std::ranges::find(log->postcards, postcard, &Postcard::id);
    if (found != log->postcards.end()) found->shown = true;
    return {};
}

void tidyFarewells(Brain& brain) {
    Household& household = brain.household;
    auto& log = household.farewellLog;
    if (!log) return;
    // The opposite of the day test in missNote, so a note it could still return for a present pet
    // is kept.
    std::erase_if(log->misses, [&](const MissNote& note) {
        return note.untilDay <= household.day || household.pet(note.pet) == nullptr;
    });
    std::erase_if(log->postcards, [](const Postcard& card) { return card.shown; });
    if (log->misses.empty() && log->postcards.empty()) log.reset();
}

} // namespace kobble::brain::travel
