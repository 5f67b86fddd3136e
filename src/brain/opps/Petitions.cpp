// Pets keep count of scares that went badly for them. After two they file complaints now and
// then, up to three; the next unhandled scare makes them fed up. A handled scare eases one
// complaint, and three quiet pet days clear the counts.
#include "brain/mind/moods/ComfortPet.hpp"
#include "brain/opps/Opps.hpp"
#include "brain/opps/OppSteps.hpp"

#include "brain/mind/Brain.hpp"
#include "brain/mind/reports/OppScareReport.hpp"
#include "brain/travel/Travel.hpp"
#include "content/atlas/AtlasPlaces.hpp"

#include <algorithm>
#include <ranges>
#include <array>
#include <cstdint>
#include <iterator>
#include <span>
#include <string>
#include <string_view>

namespace kobble::brain::opps {
namespace {

constexpr std::array<std::string_view, 3> handledOutcomes{"shooed", "sprayed", "teamedUp"};
constexpr double firstComplaintDelay = 300; // seconds after the scare that starts the complaints
constexpr double leastGapMinutes = 35;
constexpr double complaintSalience = 0.35;
constexpr double meetingSalience = 0.45;
constexpr double vacationSalience = 0.45;
constexpr int recentVacationDays = 29; // pet days back a fed-up vacation still counts
constexpr double meetingWarmth = 3;
constexpr double welcomeWarmth = 2;
constexpr std::size_t speakers = 2;
constexpr std::size_t meetingActors = 3;

template <class Change>
void updatePetition(Brain& brain, const core::Uuid& pet, Change change) {
    Household& household = brain.household;
    auto book = household.petitions.value_or(std::map<std::string, Petition>{});
    const std::string key = pet.text();
    auto found = book.find(key);
    Petition petition = found != book.end() ? found->second : Petition::started(pet, household.day);
    change(petition);
    book[key] = petition;
    household.petitions = std::move(book);
}

bool isOut(const Brain& brain, const core::Uuid& pet) {
    const Pet* found = brain.household.pet(pet);
    return found && found->status.is<petstatus::Out>();
}

// The present pets but `pet`, by id text.
std::vector<core::Uuid> others(const Brain& brain, const core::Uuid& pet) {
    std::vector<core::Uuid> ids;
    for (const Pet& other : brain.household.presentZida())
        if (other.id != pet) ids.push_back(other.id);
    std::ranges::sort(ids, {}, &core::Uuid::text);
    return ids;
}

void clearCounts(Petition& petition) {
    petition.unhandled = 0;
    petition.complaints = 0;
    petition.nextComplaintAt.reset();
}

BrainEvents fedUpScan(Brain& brain) {
    std::vector<core::Uuid> fedUp;
    if (const auto& book = brain.household.petitions)
        for (const auto& [key, petition] : *book)
            if (petition.complaints >= complaintsBeforeFedUp && !petition.onVacation && isOut(brain, petition.pet))
                fedUp.push_back(petition.pet);
    std::ranges::sort(fedUp, {}, &core::Uuid::text);
    BrainEvents events;
    for (const core::Uuid& pet : fedUp) append(events, petitionFedUp(brain, pet));
    return events;
}

BrainEvents houseMeeting(Brain& brain, const core::Uuid& pet) {
    const auto house = others(brain, pet);
    BrainEvents events;
    for (const core::Uuid& other : house) append(events, brain.changeAffinity(other, pet, meetingWarmth));
    for (const core::Uuid& other : house | std::views::take(speakers))
        events.push_back(BrainEvent::speak(other, "petition.meeting"));
    events.push_back(BrainEvent::speak(pet, "petition.eased"));
    std::vector<core::Uuid> actors{pet};
    for (const core::Uuid& other : house | std::views::take(meetingActors)) actors.push_back(other);
    rememberOpp(brain, events, pet, std::move(actors), "The house held a meeting about the Opps. Everybody came.", {},
                meetingSalience);
    return events;
}

// The fed-up pet leaves for a drawn atlas place: for two hours and a week's rest when its recent
// vacations were a fortnight or more ago, else for four hours and two weeks' rest. The petition
// changes only when the vacation really started.
BrainEvents fedUpVacation(Brain& brain, const core::Uuid& pet, std::vector<int> recent,
                          std::span<const content::atlas::Place> places) {
    const int today = brain.household.day;
    const bool shortRest = std::ranges::all_of(recent, [&](int day) { return today - day >= 14; });
    const int rest = shortRest ? petitionRestDays : petitionLongRestDays;
    const VacationLength length = shortRest ? VacationLength::twoHours : VacationLength::fourHours;
    const auto drawn = brain.roll("petition.place", [&](core::PCG32& rng) { return rng.next32() % places.size(); });
    const content::atlas::Place& place = places[drawn];

    BrainEvents events{BrainEvent::speak(pet, "petition.fedup")};
    if (auto memory = brain.remember(pet, MemoryKind::visit, {pet},
                                     "I got fed up with the Opps and took a vacation to {place}.",
                                     {{"place", place.name()}}, vacationSalience))
        events.push_back(BrainEvent::memoryAdded(std::move(*memory)));
    const PetStatus before = brain.household.pet(pet)->status;
    append(events, travel::beginVacation(brain, pet, place, length));
    if (const Pet* after = brain.household.pet(pet); after && !(after->status == before)) {
        updatePetition(brain, pet, [&](Petition& p) {
            clearCounts(p);
            p.vacationDays = std::move(recent);
            p.vacationDays.push_back(today);
            p.restUntilDay = today + rest;
            p.onVacation = true;
        });
    }
    return events;
}

} // namespace

std::optional<Petition> petition(const Brain& brain, const core::Uuid& pet) {
    const auto& book = brain.household.petitions;
    if (!book) return std::nullopt;
    const auto found = book->find(pet.text());
    if (found == book->end()) return std::nullopt;
    return found->second;
}

bool isResting(const Brain& brain, const core::Uuid& pet) {
    const auto found = petition(brain, pet);
    return found && found->restUntilDay && brain.household.day < *found->restUntilDay;
}

BrainEvents petitionVisit(Brain& brain, const OppScareReport& report) {
    const OppVisit& visit = report.visit;
    if (visit.outcome == "left") return {};
    const bool handled = std::ranges::find(handledOutcomes, visit.outcome) != handledOutcomes.end() ||
                         report.police == PoliceResponse::helps;
    const bool victimStep = visit.victim && brain.household.pet(*visit.victim) && !comfortpet::is(brain.household, *visit.victim);
    if (handled) {
        if (!victimStep) return {};
        const auto standing = petition(brain, *visit.victim);
        if (!standing || standing->complaints < 1) return {};
        updatePetition(brain, *visit.victim, [](Petition& p) { p.complaints = std::max(p.complaints - 1, 0); });
        return {BrainEvent::speak(*visit.victim, "petition.eased")};
    }
    if (victimStep) {
        const int today = brain.household.day;
        const core::Date now = brain.now();
        updatePetition(brain, *visit.victim, [&](Petition& p) {
            ++p.unhandled;
            p.lastIncidentDay = today;
            if (!p.nextComplaintAt && p.unhandled >= incidentsBeforeComplaint)
                p.nextComplaintAt = now.adding(firstComplaintDelay);
        });
    }
    return fedUpScan(brain);
}

BrainEvents petitionTick(Brain& brain) {
    const BrainContext& context = brain.context;
    if (!context.available || context.blocked || context.zidaHidden || context.focusActive) return {};
    const auto& book = brain.household.petitions;
    if (!book) return {};
    const core::Date now = brain.now();
    std::optional<Petition> due;
    for (const auto& [key, p] : *book) {
        const bool ready = p.unhandled >= incidentsBeforeComplaint && p.complaints < complaintsBeforeFedUp &&
                           !p.onVacation && p.nextComplaintAt && !(now < *p.nextComplaintAt) && isOut(brain, p.pet) &&
                           !context.occupied.contains(p.pet);
        if (ready && (!due || p.pet.text() < due->pet.text())) due = p;
    }
    if (!due) return {};
    const core::Uuid pet = due->pet;
    const int n = due->complaints + 1;
    const double minutes =
        brain.roll("petition.gap", [](core::PCG32& rng) { return leastGapMinutes + leastGapMinutes * rng.unit(); });
    updatePetition(brain, pet, [&](Petition& p) {
        p.complaints = n;
        p.nextComplaintAt = now.adding(minutes * 60);
    });
    BrainEvents events{BrainEvent::speak(pet, "petition.complaint." + std::to_string(n)),
                       BrainEvent::emote(pet, Mood::sad)};
    rememberOpp(brain, events, pet, {pet}, "I filed complaint number {n} about the Opps.", {{"n", std::to_string(n)}},
                complaintSalience);
    return events;
}

void petitionDayTick(Brain& brain) {
    Household& household = brain.household;
    if (!household.petitions) return;
    const std::int64_t today = household.day;
    auto& book = *household.petitions;
    for (auto it = book.begin(); it != book.end();) {
        Petition& p = it->second;
        if (today - p.lastIncidentDay >= petitionQuietDays && !p.onVacation) clearCounts(p);
        std::erase_if(p.vacationDays, [&](int day) { return today - day > 29; });
        const bool holds = p.unhandled != 0 || p.complaints != 0 || (p.restUntilDay && today < *p.restUntilDay) ||
                           !p.vacationDays.empty() || p.onVacation;
        it = household.pet(p.pet) && holds ? std::next(it) : book.erase(it);
    }
    if (book.empty()) household.petitions.reset();
}

BrainEvents petitionFedUp(Brain& brain, const core::Uuid& pet) {
    if (!brain.household.pet(pet) || comfortpet::is(brain.household, pet)) return {};
    const int today = brain.household.day;
    std::vector<int> recent;
    if (const auto standing = petition(brain, pet))
        std::ranges::copy_if(standing->vacationDays, std::back_inserter(recent),
                             [&](int day) { return today - day <= recentVacationDays; });
    const auto places = content::atlas::Place::all();
    const bool mayLeave = recent.size() <= 1 && !places.empty() && travel::canGoOnVisit(brain, pet) &&
                          travel::awayZida(brain).size() < static_cast<std::size_t>(Household::awayLimit);
    if (mayLeave) return fedUpVacation(brain, pet, std::move(recent), places);
    updatePetition(brain, pet, [&](Petition& p) {
        clearCounts(p);
        p.restUntilDay = today + petitionLongRestDays;
    });
    return houseMeeting(brain, pet);
}

BrainEvents petitionComeback(Brain& brain, const core::Uuid& pet) {
    const auto standing = petition(brain, pet);
    if (!standing || !standing->onVacation) return {};
    updatePetition(brain, pet, [](Petition& p) { p.onVacation = false; });
    BrainEvents events{BrainEvent::speak(pet, "petition.back"), BrainEvent::emote(pet, Mood::happy)};
    const auto house = others(brain, pet);
    for (const core::Uuid& other : house) append(events, brain.changeAffinity(other, pet, welcomeWarmth));
    for (const core::Uuid& other : house | std::views::take(speakers))
        events.push_back(BrainEvent::speak(other, "petition.welcome"));
    return events;
}

} // namespace kobble::brain::opps
