// How a great farewell ends: the pet stays after all, or it leaves and the household carries on
// without it. Either way the truces the scene played out count.
#include "brain/travel/Travel.hpp"

#include "brain/justice/Justice.hpp"
#include "brain/mind/Brain.hpp"
#include "brain/mind/reports/GreatFarewellReport.hpp"
#include "brain/travel/FarewellLimits.hpp"
#include "brain/travel/TravelEvents.hpp"
#include "content/atlas/AtlasPlaces.hpp"

#include <algorithm>
#include <ranges>
#include <set>

namespace kobble::brain::travel {
namespace {

void append(BrainEvents& events, BrainEvents more) {
    events.insert(events.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

// Adds the memory event when brain.remember gives a memory back; otherwise `events` stays as it
// was.
void remember(Brain& brain, BrainEvents& events, const core::Uuid& owner, std::vector<core::Uuid> actors,
              std::string templateText, Brain::Params params, double salience) {
    if (auto memory = brain.remember(owner, MemoryKind::farewell, std::move(actors), std::move(templateText),
                                     std::move(params), salience))
        events.push_back(BrainEvent::memoryAdded(std::move(*memory)));
}

bool isGrudgePair(RelationshipLabel label) {
    return label == RelationshipLabel::tension || label == RelationshipLabel::beef;
}

// Who watched the plane leave grows closer; pets at odds twice as much, their grudges forgotten.
void bondWatchers(Brain& brain, BrainEvents& events, const std::vector<core::Uuid>& watchers) {
    // Each unordered pair comes up once, so three watchers make three pairs. The list must hold
    // distinct ids, or a pet would be bonded with itself.
    for (std::size_t i = 0; i < watchers.size(); ++i) {
        for (std::size_t j = i + 1; j < watchers.size(); ++j) {
            const core::Uuid& a = watchers[i];
            const core::Uuid& b = watchers[j];
            // Read before any change, so that the first gain has no say in whether the second one
            // follows. Pets at odds get 3 + 3 = 6.
            const bool atOdds = isGrudgePair(brain.label(a, b));
            append(events, brain.changeAffinityBoth(a, b, 3));
            if (!atOdds) continue;
            append(events, brain.changeAffinityBoth(a, b, 3));
            justice::clearGrudges(brain, a, b);
        }
    }
}

Postcard rollPostcard(Brain& brain, const GreatFarewell& farewell, const std::string& name) {
    // Place, line and delay come from one generator in this order; swapping the draws would change
    // the postcard that the same random state gives.
    return brain.roll("postcard", [&](core::PCG32& rng) {
        const auto places = content::atlas::Place::all();
        const auto place = rng.pick(places);
        const int line = static_cast<int>(rng.next32() % postcardLines);
        // The remainder runs from 0 to 3, so the delay is 6 to 9 days: a departure on day 10 gives
        // a card due on one of the days 16 to 19.
        const int delay = fewestPostcardDays +
                          static_cast<int>(rng.next32() % (mostPostcardDays - fewestPostcardDays + 1));
        return Postcard{.id = brain.newID(),
                        .name = name,
                        .kind = farewell.kind,
                        .coat = farewell.coat,
                        .outfit = farewell.outfit,
                        .place = place ? std::string(place->id) : std::string(fallbackPostcardPlace),
                        .line = line,
                        .dueDay = brain.household.day + delay,
                        .shown = false};
    });
}

} // namespace

// Filters the report by the plan: a truce counts when its pet was among the planned attempts and
// is still in the household, and the first of repeated entries wins. The outcome is taken from the
// report, not from the plan.
std::vector<FarewellTruceAttempt> playedTruces(const Brain& brain, const GreatFarewell& farewell,
                                               const GreatFarewellReport& report) {
    const auto& planned = farewell.plan.attempts;
    std::vector<FarewellTruceAttempt> kept;
    for (const FarewellTruceAttempt& truce : report.truces) {
        const bool wasPlanned = std::ranges::any_of(planned, [&](const auto& a) { return a.other == truce.other; });
        const bool seen = std::ranges::any_of(kept, [&](const auto& a) { return a.other == truce.other; });
        if (wasPlanned && !seen && brain.household.pet(truce.other) != nullptr) kept.push_back(truce);
    }
    return kept;
}

// Raises affinity by 6 in both directions, but the memory goes to `other` alone. A leaver that
// stays is named through Memory::petParam with its id; departed passes the plain name, since it
// removes the leaver from the household afterwards.
BrainEvents makeFarewellPeace(Brain& brain, const core::Uuid& leaver, const core::Uuid& other,
                              const std::optional<std::string>& leaverName) {
    BrainEvents events = brain.changeAffinity(leaver, other, 6);
    append(events, brain.changeAffinity(other, leaver, 6));
    justice::clearGrudges(brain, leaver, other);
    remember(brain, events, other, {other, leaver}, "{name} and I made peace before they left.",
             {{"name", leaverName.value_or(Memory::petParam(leaver))}}, 0.55);
    events.push_back(BrainEvent::emote(other, Mood::happy));
    return events;
}

BrainEvents calledOffFarewell(Brain& brain, const GreatFarewell& farewell, const GreatFarewellReport& report) {
    const core::Uuid& leaver = farewell.pet;
    BrainEvents events{BrainEvent{event::FarewellCalledOff{leaver}}};
    remember(brain, events, leaver, {leaver}, "I packed my bags. Then I stayed.", {}, 0.7);
    events.push_back(BrainEvent::emote(leaver, Mood::happy));
    for (const core::Uuid& friendID : farewell.plan.friends) {
        const Pet* pet = brain.household.pet(friendID);
        // The friends were chosen when the farewell began and may have changed status since, so
        // each is looked up again; those gone, in the box or visiting are passed over.
        if (pet == nullptr || pet->status.isInBox() || pet->status.is<PetStatus::Visiting>()) continue;
        append(events, brain.changeAffinity(friendID, leaver, 3));
        remember(brain, events, friendID, {friendID, leaver}, "{name} almost left. They stayed.",
                 {{"name", Memory::petParam(leaver)}}, 0.4);
        events.push_back(BrainEvent::emote(friendID, Mood::happy));
    }
    for (const FarewellTruceAttempt& truce : playedTruces(brain, farewell, report))
        if (madePeace(truce.outcome)) append(events, makeFarewellPeace(brain, leaver, truce.other, std::nullopt));
    return events;
}

// Settles truces, memories, misses, watchers and the postcard first, and removes the leaver near
// the end. The name and the set of pets at home are taken at the start, and the later steps share
// them.
BrainEvents departed(Brain& brain, const GreatFarewell& farewell, const GreatFarewellReport& report) {
    const core::Uuid& leaver = farewell.pet;
    // The household's current name goes before the one stored when the farewell began, which
    // serves if the pet is no longer found.
    const Pet* stillHere = brain.household.pet(leaver);
    const std::string name = stillHere != nullptr ? stillHere->name : farewell.name;
    std::set<core::Uuid> home;
    for (const Pet& pet : brain.household.zida)
        if (pet.id != leaver && (pet.status.is<PetStatus::Home>() || pet.status.is<PetStatus::Out>())) home.insert(pet.id);
    const auto isHome = [&](const core::Uuid& pet) { return home.contains(pet); };

    BrainEvents events;
    // Truces come first to fill this set: a foe that made peace already has its memory and gets no
    // second one about the quiet.
    std::set<core::Uuid> hugged;
    for (const FarewellTruceAttempt& truce : playedTruces(brain, farewell, report)) {
        if (!madePeace(truce.outcome) || !isHome(truce.other)) continue;
        append(events, makeFarewellPeace(brain, leaver, truce.other, name));
        hugged.insert(truce.other);
    }
    // A working copy, or a new empty log. Additions take effect when it is moved back below, which
    // would overwrite anything written to the household's log in between.
    FarewellLog log = brain.household.farewellLog.value_or(FarewellLog{});
    for (const core::Uuid& friendID : farewell.plan.friends | std::views::filter(isHome)) {
        remember(brain, events, friendID, {friendID}, "{name} left on a plane. I miss them.", {{"name", name}}, 0.5);
        events.push_back(BrainEvent::emote(friendID, Mood::sad));
    }
    for (const core::Uuid& foe : farewell.plan.foes) {
        if (!isHome(foe) || hugged.contains(foe)) continue;
        remember(brain, events, foe, {foe}, "{name} left. It's quiet.", {{"name", name}}, 0.3);
        events.push_back(BrainEvent::emote(foe, Mood::happy));
    }
    for (const core::Uuid& friendID : farewell.plan.friends | std::views::filter(isHome))
        log.misses.push_back(MissNote{.pet = friendID, .name = name, .untilDay = brain.household.day + missDays});

    std::vector<core::Uuid> watchers;
    // Drops absent and repeated watchers, because bondWatchers needs distinct ids.
    for (const core::Uuid& watcher : report.watchers)
        if (isHome(watcher) && std::ranges::find(watchers, watcher) == watchers.end()) watchers.push_back(watcher);
    bondWatchers(brain, events, watchers);

    log.postcards.push_back(rollPostcard(brain, farewell, name));
    brain.household.farewellLog = std::move(log);
    removePet(brain, leaver);
    events.push_back(BrainEvent{event::PetDeparted{leaver}});
    return events;
}

} // namespace kobble::brain::travel
