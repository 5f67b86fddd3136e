/*
 * Finds the guests that may be shown now and gives them ids, temporary pets and names. Guests
 * aren't household pets, so their ids are derived from keys such as "stray." or "visit." plus an
 * id, and a lookup recomputes these and compares. strayGuest and visitorGuests decide who counts
 * as present; guestPet, allNames and the stage list build on them, so a change to their conditions
 * reaches all three.
 */
#include "app/glue/cast/StageCast.hpp"

#include "app/doors/HouseholdChanges.hpp"
#include "app/doors/HouseholdReads.hpp"
#include "content/bundle/ContentBundle.hpp"

#include "app/services/household/Friends.hpp"
#include "app/services/household/LanMode.hpp"
#include "brain/justice/Justice.hpp"
#include "brain/life/justice/OfficerPet.hpp"
#include "brain/random/Seed.hpp"
#include "core/Uuid.hpp"
#include "episodes/engine/HouseholdEngine.hpp"
#include "stage/hooks/StageExtras.hpp"

#include <cstdio>

namespace kobble::app {

namespace {

constexpr double guestTrust = 5;
constexpr double guestEnergy = 80;

std::string nearbyKey(const NearbyNote& note) { return "nearby." + note.id.text(); }

} // namespace

// Hashes the key twice with the parts in opposite order to get two 64-bit halves, printed as 32
// zero-padded hex digits; the 33rd char holds the terminator. Equal keys give equal ids, so
// changing a key's prefix changes the id of every guest named by it.
core::Uuid StageCast::guestID(std::string_view key) {
    char digits[33];
    std::snprintf(digits, sizeof digits, "%016llx%016llx",
                  static_cast<unsigned long long>(brain::Seed::hash({"guest", key})),
                  static_cast<unsigned long long>(brain::Seed::hash({key, "guest"})));
    const std::string_view d(digits, 32);
    // Digits 12 and 16 give way to the version and variant digits of a random-style UUID.
    const std::string text = std::string(d.substr(0, 8)) + "-" + std::string(d.substr(8, 4)) + "-4" +
                             std::string(d.substr(13, 3)) + "-8" + std::string(d.substr(17, 3)) + "-" +
                             std::string(d.substr(20, 12));
    return core::Uuid::parse(text).value_or(core::Uuid::random());
}

std::optional<StageCast::StrayGuest> StageCast::strayGuest() const {
    const auto& visit = household().stray;
    if (!visit || !visit->arrived) return std::nullopt;
    // A stray marked gone still counts as a guest while its farewell runs. The id comparison keeps
    // a farewell from prolonging the visit of a different stray.
    const bool sayingGoodbye = strayFarewell && strayFarewell->strayID == visit->strayID && strayFarewell->until > now();
    if (visit->gone && !sayingGoodbye) return std::nullopt;
    for (const auto& stray : doors_.household.brain().content->strays.strays)
        if (stray.id == visit->strayID) return StrayGuest{guestID("stray." + stray.id), stray};
    return std::nullopt;
}

void StageCast::sendStrayAway() {
    const auto stray = strayGuest();
    if (!stray || strayFarewell) return;
    // The farewell is recorded before the engine hears ShooStray, so a refresh during that call
    // still finds the stray. It also blocks a second send-off until the timer clears it 4.2
    // seconds later and refreshes the stage.
    strayFarewell = StrayFarewell{stray->stray.id, now().adding(strayGoodbyeSeconds)};
    hooks_.extras().waveGoodbye(stray->id);
    doors_.changes.actOnEngine(episodes::EngineInput{episodes::input::ShooStray{}});
    later(strayGoodbyeSeconds, [](StageCast& cast) {
        cast.strayFarewell.reset();
        cast.refreshStageZida();
    });
}

std::vector<StageCast::VisitorGuest> StageCast::visitorGuests() const {
    const auto& friends = *services_.friends;
    const core::Date at = now();
    const auto exits = friends.guestExit();
    const auto settled = friends.settledGuests();
    std::vector<VisitorGuest> shown;
    for (auto& visit : friends.incomingVisits()) {
        const auto exit = exits.find(visit.id);
        // Once a visit has an exit time, that alone decides, even if the visit has ended or is
        // settled: an exit 3 seconds ahead still shows the guest. Without one, the visit must be
        // unended, unexpired and unsettled.
        const bool show = exit != exits.end() ? exit->second > at  // walking off
                                              : !visit.ended && visit.end > at && !settled.contains(visit.id);
        if (!show) continue;
        // The id is computed from visit.id before the visit is moved, as braces initialize from
        // left to right.
        shown.push_back({guestID("visit." + visit.id), std::move(visit)});
        if (shown.size() == maxVisitors) break;
    }
    return shown;
}

std::optional<StageCast::VisitorGuest> StageCast::visitorGuest(const core::Uuid& id) const {
    for (auto& guest : visitorGuests())
        if (guest.id == id) return std::move(guest);
    return std::nullopt;
}

std::optional<brain::Pet> StageCast::guestPet(const core::Uuid& id) const {
    // Crew officers are tried first, then the stray, the visitors and the nearby courier. Only a
    // visitor that visitorGuests currently shows is found, so one beyond maxVisitors gives
    // nullopt.
    if (const auto officer = brain::justice::crewOfficer(doors_.household.brain(), id))
        return brain::asPet(*officer, household().day, now());
    const auto make = [&](std::string name, std::string_view kind, std::string coat, std::vector<std::string> traits) {
        return brain::Pet::make(id, std::move(name), PetLooks::kindNamed(kind), std::move(coat), std::nullopt,
                                std::move(traits), {}, {}, guestTrust, guestEnergy, household().day,
                                brain::petstatus::Home{}, false, false, now());
    };
    if (const auto stray = strayGuest(); stray && stray->id == id)
        return make(stray->stray.name, stray->stray.kind, "stray." + stray->stray.id, stray->stray.traits);
    if (const auto visitor = visitorGuest(id)) {
        const auto& pet = visitor->visit.pet;
        return make(pet.name, pet.kind, pet.coat, pet.traits);
    }
    if (const auto note = services_.lanMode->nearbyCourier(); note && guestID(nearbyKey(*note)) == id)
        return make(note->from.pet.name, note->from.pet.kind, note->from.pet.coat, {});
    return std::nullopt;
}

std::map<core::Uuid, std::string> StageCast::allNames() const {
    std::map<core::Uuid, std::string> names = household().names();
    names.merge(brain::justice::crewNames(doors_.household.brain())); // the household's own names stay
    // From here on the names are assigned, not merged, so a guest's name replaces an entry already
    // held under the same id.
    if (const auto stray = strayGuest()) names[stray->id] = stray->stray.name;
    for (const auto& visitor : visitorGuests()) names[visitor.id] = visitor.visit.pet.name;
    if (const auto note = services_.lanMode->nearbyCourier())
        names[guestID(nearbyKey(*note))] = note->from.pet.name;
    return names;
}

} // namespace kobble::app
