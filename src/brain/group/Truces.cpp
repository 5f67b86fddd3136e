// Truces: a fixed-length peace between two pets at odds, often brokered by a third. Making one
// lifts the worst of the quarrel; it ends held after five pet days or broken by a hostile act.
#include "brain/group/GroupLife.hpp"

#include "brain/group/GroupCommon.hpp"
#include "brain/mind/Brain.hpp"

#include <algorithm>
#include <set>

namespace kobble::brain::group {
namespace {

// Points added to each side's feeling for the other when a truce is made, before kTruceFloor is
// applied.
constexpr double kMadeUp = 10;
constexpr double kTruceFloor = -25;
constexpr double kMediatorThanks = 4;
constexpr double kHeldWarmth = 8;
// The least affinity each side must already feel toward the mediator before canBroker lets it step
// in.
constexpr double kBrokerTrust = 10;

// canBroker asks this of the two sides as well as of the mediator, so one boxed or visiting pet
// rules the whole attempt out.
bool mediates(const Pet& pet) {
    return !pet.status.is<petstatus::InBox>() && !pet.status.is<petstatus::Visiting>();
}


// A memory of both sides of a truce, each naming the other.
void rememberBothSides(Brain& brain, BrainEvents& events, const Truce& truce, const std::string& templateText,
                       double salience) {
    // The second pass swaps the pair, so {other} is filled with the opposite pet in each memory.
    for (const auto& [pet, other] : {std::pair{truce.a, truce.b}, std::pair{truce.b, truce.a}})
        detail::rememberAnnounced(brain, events, pet, MemoryKind::truce, {pet, other}, templateText,
                                  {{"other", Memory::petParam(other)}}, salience);
}

} // namespace

// Checks the cheap refusals first, then that all three pets exist and are present, that the pair
// is at tension or beef, and that both sides trust the mediator. makeTruce repeats only part of
// this, so a caller wanting a fair broker has to ask here first.
bool canBroker(const Brain& brain, const core::Uuid& mediator, const core::Uuid& a, const core::Uuid& b) {
    if (mediator == a || mediator == b || a == b || hasTruce(brain, a, b)) return false;
    const Household& household = brain.household;
    for (const core::Uuid& id : {mediator, a, b}) {
        const Pet* pet = household.pet(id);
        if (pet == nullptr || !mediates(*pet)) return false;
    }
    const RelationshipLabel label = brain.label(a, b);
    if (label != RelationshipLabel::tension && label != RelationshipLabel::beef) return false;
    // Trust is read from the side toward the mediator, not the other way round. Having no
    // relationship at all counts as no trust.
    const auto trusts = [&](const core::Uuid& side) {
        const Relationship* r = household.relationship(side, mediator);
        return r != nullptr && r->affinity >= kBrokerTrust;
    };
    return trusts(a) && trusts(b);
}

double peaceChance(const Brain& brain, const core::Uuid& mediator, const core::Uuid& a, const core::Uuid& b) {
    const Household& household = brain.household;
    const Pet* m = household.pet(mediator);
    if (m == nullptr) return 0.1;
    // Averages what both sides feel for the mediator and scales it to at most 0.4. Affinities of
    // 60 and 20 average 40, giving 0.3 + 0.4 * 0.4 = 0.46; a friendly mediator makes it 0.56, and
    // one proud side brings it down to 0.48.
    double chance = 0.3 + 0.4 * ((household.affinity(a, mediator) + household.affinity(b, mediator)) * 0.5 / 100);
    if (m->has("peacemaker")) chance += 0.25;
    if (m->has("friendly") || m->has("loyal")) chance += 0.1;
    if (const auto own = crew(brain, mediator);
        own && std::ranges::find(own->members, a) != own->members.end() &&
        std::ranges::find(own->members, b) != own->members.end())
        chance += 0.1;
    for (const core::Uuid& side : {a, b}) {
        const Pet* pet = household.pet(side);
        if (pet == nullptr) continue;
        if (pet->has("holdsGrudges")) chance -= 0.12;
        if (pet->has("proud")) chance -= 0.08;
        if (pet->has("chill") || pet->has("peacemaker")) chance += 0.08;
    }
    // However the traits add up, an attempt keeps some hope and some risk.
    return std::clamp(chance, 0.1, 0.85);
}

// Returns no events and changes nothing when the pets are the same, already at truce, or not both
// pets. The mediator is optional; without one the truce is made all the same and only the thanks
// are skipped.
BrainEvents makeTruce(Brain& brain, const core::Uuid& a, const core::Uuid& b, const std::optional<core::Uuid>& mediator) {
    if (a == b || hasTruce(brain, a, b) || !detail::isPet(brain, a) || !detail::isPet(brain, b)) return {};
    Household& household = brain.household;
    BrainEvents events = brain.changeAffinity(a, b, kMadeUp);
    detail::append(events, brain.changeAffinity(b, a, kMadeUp));
    // Relationships are one-way records, so both directions are lifted. This follows the gain
    // above: if -60 has risen to -50 it is now raised to -25, while -20 is left alone.
    for (Relationship& r : household.relationships) {
        if (!((r.from == a && r.to == b) || (r.from == b && r.to == a))) continue;
        r.affinity = std::max(r.affinity, kTruceFloor);
        r.topic.reset();
    }
    // Comparing sets ignores the order of the actors and any repeats, so grudges held by either
    // side match, but one that involves a third pet does not.
    const std::set<core::Uuid> pair{a, b};
    for (Memory& memory : household.memories)
        if (memory.isGrudge && std::set<core::Uuid>(memory.actors.begin(), memory.actors.end()) == pair)
            memory.resolved = true;
    for (Pet& pet : household.zida)
        if ((pet.id == a || pet.id == b) && pet.simmer) pet.simmer->toward.reset();

    // A truce made on day 12 with five truce days gets until 17: tidyTruces keeps it through day
    // 16 and ends it on day 17.
    const Truce truce{.id = brain.newID(), .a = a, .b = b, .since = household.day,
                      .until = household.day + truceDays, .mediator = mediator};
    (household.truces ? *household.truces : household.truces.emplace()).push_back(truce);
    events.push_back(BrainEvent{event::TruceMade{truce}});
    rememberBothSides(brain, events, truce, "Signed a truce with {other}. Not friends. Not enemies.", 0.5);

    if (mediator && detail::isPet(brain, *mediator)) {
        detail::append(events, brain.changeAffinity(a, *mediator, kMediatorThanks));
        detail::append(events, brain.changeAffinity(b, *mediator, kMediatorThanks));
        detail::rememberAnnounced(brain, events, *mediator, MemoryKind::truce, {*mediator, a, b},
                                  "Got {a} and {b} to sign a truce. Legend.",
                                  {{"a", Memory::petParam(a)}, {"b", Memory::petParam(b)}}, 0.5);
    }
    return events;
}

BrainEvents breakTruce(Brain& brain, const core::Uuid& a, const core::Uuid& b) {
    const auto found = truce(brain, a, b);
    if (!found) return {};
    // Matching by id removes just this truce and leaves the others in the list.
    std::erase_if(*brain.household.truces, [&](const Truce& t) { return t.id == found->id; });
    BrainEvents events{BrainEvent{event::TruceBroken{*found}}};
    rememberBothSides(brain, events, *found, "The truce with {other} is off.", 0.4);
    return events;
}

// Ends the truces whose time is up, rewarding both sides, and drops those where a pet is gone or
// has become a stray.
BrainEvents tidyTruces(Brain& brain) {
    if (!brain.household.truces || brain.household.truces->empty()) return {};
    const auto counts = [&](const core::Uuid& pet) {
        const Pet* found = brain.household.pet(pet);
        return found != nullptr && !found->isStray;
    };
    // The list is taken out of the household first, so the loop walks its own copy and the
    // household shows no truces while warmth and memories are handed out.
    const std::vector<Truce> list = std::move(*brain.household.truces);
    brain.household.truces.reset();
    BrainEvents events;
    std::vector<Truce> kept;
    for (const Truce& t : list) {
        // Such a truce vanishes without warmth, event or memory, even when its last day has come.
        if (!counts(t.a) || !counts(t.b)) continue;
        if (brain.household.day < t.until) {
            kept.push_back(t);
            continue;
        }
        detail::append(events, brain.changeAffinity(t.a, t.b, kHeldWarmth));
        detail::append(events, brain.changeAffinity(t.b, t.a, kHeldWarmth));
        events.push_back(BrainEvent{event::TruceHeld{t}});
        rememberBothSides(brain, events, t, "The truce with {other} held. We're ok now.", 0.5);
    }
    // With none left the field goes back to nullopt instead of holding an empty list.
    brain.household.truces = kept.empty() ? std::nullopt : std::optional{std::move(kept)};
    return events;
}

} // namespace kobble::brain::group
