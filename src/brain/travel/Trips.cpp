// Pets away from home: who may leave, leaving, the friends service's updates, coming home with a
// line, a memory, a settled feeling and a housemate's welcome, and visits the clock ends.
#include "brain/belongings/Belongings.hpp"
#include "brain/justice/Justice.hpp"
#include "brain/mind/Brain.hpp"
#include "brain/mind/moods/Simmers.hpp"
#include "brain/travel/Travel.hpp"
#include "brain/travel/TravelStore.hpp"
#include "content/text/Localization.hpp"

#include <algorithm>

namespace kobble::brain::travel {
namespace {

// Bounds the cold days remembered for one pet and friend, and with them how often the level may
// rise inside the window.
constexpr std::size_t coldDaysKept = 4;
constexpr int mostReluctance = 3;

// Being called back outranks everything, and coming home early outranks the treatment unless it
// was cold. An early, fine visit gives "trip.back.early", an early, cold one the line for cold.
std::string backLine(TripTreatment treatment, bool calledBack, bool early) {
    if (calledBack) return "trip.back.called";
    if (early && treatment != TripTreatment::cold) return "trip.back.early";
    return "trip.back." + std::string(core::enumId(treatment));
}

std::string memoryOf(TripTreatment treatment) {
    switch (treatment) {
    case TripTreatment::warm: return content::LK("Visited {place}'s. Everyone was lovely.");
    case TripTreatment::fine: return content::LK("Visited {place}'s. It was fine.");
    case TripTreatment::cold: return content::LK("Visited {place}'s. It did not go well. I'll get over it.");
    }
    return {};
}

// A feeling is identified by pet and friend together, so one pet can hold several. The pointer
// dangles once a feeling is added or removed.
TripFeeling* storedFeeling(Brain& brain, const core::Uuid& pet, std::string_view friendID) {
    auto& feelings = brain.household.tripFeelings;
    if (!feelings) return nullptr;
    const auto found =
        std::ranges::find_if(*feelings, [&](const TripFeeling& f) { return f.pet == pet && f.friendID == friendID; });
    return found == feelings->end() ? nullptr : &*found;
}

// `feeling` must point into the stored list, since its index comes from subtracting the list's
// start. The pointer is dead afterwards. An emptied list is dropped altogether, so readers find
// either no list or one with entries.
void removeFeeling(Brain& brain, const TripFeeling* feeling) {
    auto& feelings = *brain.household.tripFeelings;
    feelings.erase(feelings.begin() + (feeling - feelings.data()));
    if (feelings.empty()) brain.household.tripFeelings.reset();
}

} // namespace

// A copy on purpose of use: callers loop over it while ending trips, which erases from the stored
// list.
std::vector<AwayTrip> trips(const Brain& brain) {
    return brain.household.trips.value_or(std::vector<AwayTrip>{});
}

std::optional<AwayTrip> trip(const Brain& brain, const core::Uuid& pet) {
    const auto& all = brain.household.trips;
    if (!all) return std::nullopt;
    const auto found = std::ranges::find(*all, pet, &AwayTrip::pet);
    return found == all->end() ? std::nullopt : std::optional(*found);
}

std::optional<AwayTrip> tripForVisit(const Brain& brain, std::string_view visit) {
    const auto& all = brain.household.trips;
    if (!all) return std::nullopt;
    const auto found = std::ranges::find(*all, visit, &AwayTrip::visit);
    return found == all->end() ? std::nullopt : std::optional(*found);
}

// Empty for a visit to a friend, and also when the atlas no longer knows the id. To tell a
// vacation from a visit, test trip.place instead.
std::optional<content::atlas::Place> spot(const AwayTrip& trip) {
    return trip.place ? content::atlas::Place::withID(*trip.place) : std::nullopt;
}

std::vector<Pet> awayZida(const Brain& brain) {
    std::vector<Pet> away;
    for (const Pet& pet : brain.household.zida)
        if (pet.status.is<PetStatus::Visiting>()) away.push_back(pet);
    return away;
}

bool isAwayOnVisit(const Brain& brain, const core::Uuid& petID) {
    const Pet* pet = brain.household.pet(petID);
    return pet != nullptr && pet->status.is<PetStatus::Visiting>();
}

// The first reason that applies wins, so the order is a ranking: a pet in time-out that also
// simmers reports the time-out and its end. An unknown pet gives no hold either, which is why
// canGoOnVisit looks the pet up first.
std::optional<VisitHold> visitHold(const Brain& brain, const core::Uuid& petID) {
    using Kind = VisitHold::Kind;
    const Pet* pet = brain.household.pet(petID);
    if (pet == nullptr) return std::nullopt;
    if (const TimeOut* sentence = brain.timeOut(petID)) return VisitHold{.kind = Kind::timeOut, .until = sentence->until};
    const auto& simmer = pet->simmer;
    // The end of being apart is known only when a simmer is stored; otherwise the hold has no end
    // time.
    if (simmers::isApart(brain, petID)) return VisitHold{.kind = Kind::apart, .until = simmer ? std::optional(simmer->until) : std::nullopt};
    if (brain.context.occupied.contains(petID)) return VisitHold{.kind = Kind::onStage};
    // A simmer that has run out may still be stored, so the clock is checked and not just its
    // presence.
    if (simmer && brain.now() < simmer->until)
        return VisitHold{.kind = Kind::simmer, .until = simmer->until, .toward = simmer->toward,
                         .cross = simmer->style == Simmer::Style::cross};
    if (inUnsettledCase(brain, petID)) return VisitHold{.kind = Kind::inCase};
    const bool inSurprise = std::ranges::any_of(brain.activeSurprises, [&](const auto& entry) {
        return std::ranges::any_of(entry.second.roles, [&](const auto& role) { return role.second == petID; });
    });
    if (inSurprise) return VisitHold{.kind = Kind::inSurprise};
    const auto& fight = brain.household.fight;
    if (fight && (fight->a == petID || fight->b == petID)) return VisitHold{.kind = Kind::inFight};
    return std::nullopt;
}

// Only a pet at home or out can leave, which also stops a second trip from starting while the
// first lasts.
bool canGoOnVisit(const Brain& brain, const core::Uuid& petID) {
    const Pet* pet = brain.household.pet(petID);
    if (pet == nullptr || !(pet->status.is<PetStatus::Home>() || pet->status.is<PetStatus::Out>())) return false;
    return !pet->isStray && !visitHold(brain, petID);
}

// Does nothing, and draws nothing, when the pet may not leave. The end time is written twice, into
// the pet's status and into the trip record, and updateTrip has to keep the two in step.
BrainEvents beginTrip(Brain& brain, const core::Uuid& petID, const std::string& visit, const std::string& friendID,
                      const std::string& friendName, core::Date until, const std::optional<std::string>& place) {
    Pet* pet = storedPet(brain, petID);
    if (pet == nullptr || !canGoOnVisit(brain, petID)) return {};
    pet->status = PetStatus::Visiting{friendID, until};
    const double u = unitDraw(brain, "trip.beat");
    // Clears any leftover record first, so the pet has a single trip and lookups by pet, which
    // take the first match, find the new one.
    removeTripsOf(brain, petID);
    const core::Date now = brain.now();
    auto& all = brain.household.trips;
    if (!all) all.emplace();
    all->push_back(AwayTrip{.pet = petID, .visit = visit, .friendID = friendID, .friendName = friendName,
                            .since = now, .until = until,
                            .nextBeatAt = now.adding((firstBeatMinutes + firstBeatSpread * u) * 60),
                            .place = place});
    BrainEvents events{BrainEvent::petStatusChanged(petID)};
    // Comes after the status change, because Visiting is what marks a pet as away.
    append(events, belongings::returnLoansOfAwayZida(brain));
    return events;
}

// Takes a friend's news of a running visit: the new end and the treat total, which replaces the
// old one and isn't added to it. An unknown visit is ignored.
void updateTrip(Brain& brain, std::string_view visit, core::Date until, int treats) {
    auto& all = brain.household.trips;
    if (!all) return;
    const auto found = std::ranges::find(*all, visit, &AwayTrip::visit);
    if (found == all->end()) return;
    found->until = until;
    found->treats = treats;
    Pet* pet = storedPet(brain, found->pet);
    if (pet == nullptr) return;
    // A pet with another status is left alone, so late news can't send it away again.
    if (auto* visiting = std::get_if<PetStatus::Visiting>(&pet->status.asVariant())) visiting->until = until;
}

// Room is measured before the status changes. With no place left among the pets that are out, the
// traveller goes to Home.
void bringBack(Brain& brain, const core::Uuid& petID) {
    const bool room = brain.household.outZida().size() < Brain::outLimit;
    if (Pet* pet = storedPet(brain, petID)) pet->status = room ? PetStatus{PetStatus::Out{}} : PetStatus{PetStatus::Home{}};
}

// Ends a visit to a friend; a trip with a place is handed to endVacation, where treatment and
// `early` play no part. Without a trip record the pet still comes home, under the fallback name.
// The status comes first among the events, then the pet's own line, the memory, the feeling and
// the welcome.
BrainEvents endTrip(Brain& brain, const core::Uuid& petID, TripTreatment treatment, bool calledBack, bool early) {
    const auto away = trip(brain, petID);
    if (away && away->place) return endVacation(brain, petID, calledBack);
    const Pet* pet = brain.household.pet(petID);
    if (pet == nullptr) return {};
    const auto* visiting = pet->status.as<PetStatus::Visiting>();
    if (visiting == nullptr) return {};
    // Copied now because bringBack replaces the status, and `visiting` points into it.
    const std::string friendID = visiting->friendID;
    const std::string place = away ? away->friendName : content::L("a friend");
    removeTripsOf(brain, petID);
    bringBack(brain, petID);

    BrainEvents events{BrainEvent::petStatusChanged(petID),
                       BrainEvent::speak(petID, backLine(treatment, calledBack, early), {{"place", place}})};
    rememberAlone(brain, events, petID, memoryOf(treatment), {{"place", place}},
                  treatment == TripTreatment::cold ? 0.4 : 0.3);
    // Settled after the return line, so that a "trip.better" line follows it.
    append(events, settleFeeling(brain, petID, friendID, treatment));
    if (const auto welcomer = friendToWelcomeFromTrip(brain, petID)) {
        const bool cold = treatment == TripTreatment::cold;
        events.push_back(BrainEvent::speak(*welcomer, cold ? "trip.welcome.cold" : "trip.welcome",
                                           {{"a", Memory::petParam(petID)}}));
        // After a cold visit the traveller warms to its welcomer twice as much; the welcomer gains
        // 1.0 in both cases.
        append(events, brain.changeAffinity(petID, *welcomer, cold ? 2.0 : 1.0));
        append(events, brain.changeAffinity(*welcomer, petID, 1.0));
    }
    return events;
}

// A warm visit wipes the reluctance out, a fine one takes off a level, and a cold one adds a level
// up to three. Warm and fine do nothing when no feeling is stored.
BrainEvents settleFeeling(Brain& brain, const core::Uuid& pet, const std::string& friendID, TripTreatment treatment) {
    TripFeeling* stored = storedFeeling(brain, pet, friendID);
    const int today = brain.household.day;
    switch (treatment) {
    case TripTreatment::warm:
        if (stored == nullptr) return {};
        removeFeeling(brain, stored);
        return {BrainEvent::speak(pet, "trip.better")};
    case TripTreatment::fine:
        if (stored == nullptr) return {};
        stored->level -= 1;
        stored->day = today;
        if (stored->level <= 0) removeFeeling(brain, stored);
        return {};
    case TripTreatment::cold: {
        // Works on a copy, so a first feeling and an existing one go through the same steps.
        TripFeeling feeling = stored ? *stored : TripFeeling{.pet = pet, .friendID = friendID};
        std::erase_if(feeling.coldDays, [&](int day) { return daysSince(today, day) >= coldDaysWindow; });
        // At level 2 with two cold days, another makes it 3 with three days. The next adds a
        // fourth day but stays at 3, and one more inside the window adds neither.
        if (feeling.coldDays.size() < coldDaysKept) {
            feeling.coldDays.push_back(today);
            feeling.level = std::min(feeling.level + 1, mostReluctance);
        }
        // Restarts the fading in tidyTrips, even when the cold day itself wasn't counted.
        feeling.day = today;
        if (stored) {
            *stored = std::move(feeling);
            return {};
        }
        auto& feelings = brain.household.tripFeelings;
        if (!feelings) feelings.emplace();
        feelings->push_back(std::move(feeling));
        return {};
    }
    }
    return {};
}

std::optional<TripFeeling> feeling(const Brain& brain, const core::Uuid& pet, std::string_view friendID) {
    const auto& feelings = brain.household.tripFeelings;
    if (!feelings) return std::nullopt;
    const auto found =
        std::ranges::find_if(*feelings, [&](const TripFeeling& f) { return f.pet == pet && f.friendID == friendID; });
    return found == feelings->end() ? std::nullopt : std::optional(*found);
}

int reluctance(const Brain& brain, const core::Uuid& pet, std::string_view friendID) {
    const auto found = feeling(brain, pet, friendID);
    return found ? found->level : 0;
}

std::optional<core::Uuid> friendToWelcomeFromTrip(const Brain& brain, const core::Uuid& traveller) {
    std::vector<Pet> candidates = justice::freeOutZida(brain);
    std::erase_if(candidates, [&](const Pet& pet) {
        // Only a known dislike rules a pet out: one without a relationship stays a candidate, and
        // so does one exactly at the floor.
        const Relationship* towards = brain.household.relationship(pet.id, traveller);
        return pet.id == traveller || pet.isStray || (towards && towards->affinity < welcomerFloor);
    });
    return fondestOf(brain, candidates, traveller);
}

// Three passes: records without an away pet go, overdue visits to friends end as fine ones, and
// away pets without a record come home. Vacations are left to endDueVacations.
BrainEvents expireStaleTrips(Brain& brain) {
    // A trip whose pet is gone or no longer away would never end: it is dropped without a word.
    if (auto& all = brain.household.trips) {
        // Must run first, so the loop below meets only trips whose pet is still away.
        std::erase_if(*all, [&](const AwayTrip& t) { return !isAwayOnVisit(brain, t.pet); });
        if (all->empty()) all.reset();
    }
    BrainEvents events;
    for (const AwayTrip& stale : trips(brain))
        if (!stale.place && stale.until.adding(staleTripMargin) <= brain.now())
            append(events, endTrip(brain, stale.pet, TripTreatment::fine, false, false));
    for (const Pet& pet : awayZida(brain)) {
        const auto* visiting = pet.status.as<PetStatus::Visiting>();
        // With no record left, the end time in the status is all there is to go by. Such a pet
        // returns without a line or a memory.
        if (trip(brain, pet.id) || visiting->until.adding(staleTripMargin) > brain.now()) continue;
        bringBack(brain, pet.id);
        events.push_back(BrainEvent::petStatusChanged(pet.id));
    }
    return events;
}

} // namespace kobble::brain::travel
