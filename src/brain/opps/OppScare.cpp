// What a played scare leaves in the household: the victims' days on the last-opp record, bonds
// between those who faced the opp together, memories, credit for the rescuers and chaos heat.
#include "brain/opps/Opps.hpp"
#include "brain/opps/OppSteps.hpp"

#include "brain/justice/Justice.hpp"
#include "brain/mind/Brain.hpp"
#include "brain/mind/reports/OppScareReport.hpp"

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <unordered_set>

namespace kobble::brain::opps {
namespace {

// A day exactly this far back is still kept: on day 20, day 7 stays and day 6 goes.
constexpr int victimDaysBack = 13;
constexpr double pairBond = 5;
constexpr double quarrelBond = 4;
constexpr double beefFloor = -30;

// Everything the later steps need, gathered once. `report` is a reference, so it must outlive
// this. `victims` holds those still in the household, and `presentVictims` is the part of them
// that is here now, in the same order.
struct Scare {
    const OppScareReport& report;
    std::vector<core::Uuid> victims;
    std::vector<core::Uuid> presentVictims;
    std::unordered_set<core::Uuid> present;
    std::vector<core::Uuid> rescuers;
    std::map<core::Uuid, OppRole> roles;
    std::map<std::string, std::string> opp; // the memories' "opp" parameter
};

Scare gather(const Brain& brain, const OppScareReport& report) {
    const Household& household = brain.household;
    Scare scare{.report = report};
    for (const Pet& pet : household.presentZida()) scare.present.insert(pet.id);
    // Needs a visit victim, which oppScare checks first. It leads the list, and if
    // `report.victims` repeats it the copy is dropped below.
    std::vector<core::Uuid> named{*report.visit.victim};
    named.insert(named.end(), report.victims.begin(), report.victims.end());
    for (const core::Uuid& pet : named)
        if (household.pet(pet) && !contains(scare.victims, pet)) scare.victims.push_back(pet);
    for (const core::Uuid& pet : scare.victims)
        if (scare.present.contains(pet)) scare.presentVictims.push_back(pet);
    // A lone victim is never its own rescuer; among several, the first may rescue the others.
    const bool lone = scare.victims.size() == 1;
    for (const core::Uuid& pet : report.rescuers)
        if (scare.present.contains(pet) && !(lone && pet == *report.visit.victim) && !contains(scare.rescuers, pet))
            scare.rescuers.push_back(pet);
    // If a pet is listed twice, its first role counts.
    for (const OppRolePlan& plan : report.roles) scare.roles.try_emplace(plan.pet, plan.role);
    scare.opp = {{"opp", std::string(content::englishName(report.visit.opp))}};
    return scare;
}

// Adds today to each victim's days, which mayBeOppVictim reads to decide who may be chased again.
// Opp, day and visits stay as the record has them and only the outcome is taken from this visit.
// Without a record, a new one starts at one visit.
void recordVictimDays(Household& household, const OppVisit& visit, const std::vector<core::Uuid>& victims) {
    const OppRecord base = household.lastOpp.value_or(
        OppRecord{.opp = visit.opp, .day = household.day, .visits = 1, .outcome = visit.outcome});
    auto days = base.victimDays.value_or(std::map<std::string, std::vector<int>>{});
    // Widened to 64 bits so that subtracting a stored day far from today cannot overflow int.
    const std::int64_t today = household.day;
    for (auto it = days.begin(); it != days.end();) {
        std::erase_if(it->second, [&](int day) { return today - day > victimDaysBack; });
        // A pet with no recent day loses its entry, so the map does not keep pets long since left
        // alone. Erasing returns the next iterator, which keeps the loop valid.
        it = it->second.empty() ? days.erase(it) : std::next(it);
    }
    for (const core::Uuid& pet : victims) days[pet.text()].push_back(household.day);
    household.lastOpp = OppRecord{
        .opp = base.opp, .day = base.day, .visits = base.visits, .outcome = visit.outcome, .victimDays = days};
}

std::string petParam(const core::Uuid& pet) { return "pet:" + pet.text(); }

// Writes the memory and its events: a happy memory brings a happy face.
void remember(Brain& brain, BrainEvents& events, const core::Uuid& owner, std::vector<core::Uuid> actors,
              std::string text, std::map<std::string, std::string> params, double salience, bool happy = false) {
    // The happy face depends on rememberOpp succeeding, so a memory that was not written brings no
    // emote.
    if (rememberOpp(brain, events, owner, std::move(actors), std::move(text), std::move(params), salience) && happy)
        events.push_back(BrainEvent::emote(owner, Mood::happy));
}

// One direction only: how `from` feels about `to`. No relationship counts as 0.
double affinity(const Brain& brain, const core::Uuid& from, const core::Uuid& to) {
    const Relationship* bond = brain.household.relationship(from, to);
    return bond ? bond->affinity : 0;
}

// A quarrelling pair that faced the opp together is lifted to the edge of its quarrel.
void raiseTo(Brain& brain, BrainEvents& events, const core::Uuid& from, const core::Uuid& to, double target) {
    const Relationship* bond = brain.household.relationship(from, to);
    // Only ever lifts: a pair without a relationship, or already at the target, is left as it is.
    if (!bond || !(target > bond->affinity)) return;
    // The gap is divided by the volatility, with 0.1 as the smallest divisor so that a value near
    // zero cannot make the step huge. A gap of 6 at volatility 0.5 asks for 12.
    const double by = (target - bond->affinity) / std::max(brain.volatility(from, to), 0.1);
    append(events, brain.changeAffinity(from, to, by));
}

// Brings two pets closer in both directions, with more for a pair that was quarrelling.
void bond(Brain& brain, BrainEvents& events, const core::Uuid& a, const core::Uuid& b) {
    const double ab = affinity(brain, a, b), ba = affinity(brain, b, a);
    const double least = std::min(ab, ba);
    // Labelled from the feelings read before any change, or the gain below could hide the quarrel.
    // One side at -30 or lower decides alone: -40 and 20 are judged as -40, not as their mean of
    // -10.
    const RelationshipLabel pair = label(least <= beefFloor ? least : (ab + ba) / 2);
    append(events, brain.changeAffinity(a, b, pairBond));
    append(events, brain.changeAffinity(b, a, pairBond));
    if (pair != RelationshipLabel::tension && pair != RelationshipLabel::beef) return;
    append(events, brain.changeAffinity(a, b, quarrelBond));
    append(events, brain.changeAffinity(b, a, quarrelBond));
    // For beef the target is just above `beefFloor`. Each direction is lifted separately, so a
    // side that already feels better keeps its value.
    const double target = pair == RelationshipLabel::tension ? -14 : -29;
    raiseTo(brain, events, a, b, target);
    raiseTo(brain, events, b, a, target);
    justice::clearGrudges(brain, a, b);
}

// How much warmer a victim feels toward one rescuer: 4 for a comforter, 3 for the caller, 2 for
// other roles and for a rescuer with no listed role.
double comfortAmount(const Scare& scare, const core::Uuid& friendPet) {
    const auto role = scare.roles.find(friendPet);
    if (role == scare.roles.end()) return 2;
    if (role->second == OppRole::comforter) return 4;
    return role->second == OppRole::caller ? 3 : 2;
}

void unhelped(Brain& brain, BrainEvents& events, const Scare& scare) {
    for (const core::Uuid& victim : scare.presentVictims)
        remember(brain, events, victim, {victim}, "{opp} chased me across the desktop. I was shaken, then it passed.",
                 scare.opp, 0.5);
    // `victims` holds at least the visit's victim, so the unsigned subtraction cannot wrap. Three
    // victims give 1 + 0.6 * 2 = 2.2.
    append(events, brain.addChaos(1 + 0.6 * static_cast<double>(scare.victims.size() - 1)));
}

void helped(Brain& brain, BrainEvents& events, const Scare& scare) {
    // A pet can be both victim and rescuer. It joins the group once, so it is never bonded with
    // itself.
    std::vector<core::Uuid> group = scare.presentVictims;
    for (const core::Uuid& pet : scare.rescuers)
        if (!contains(group, pet)) group.push_back(pet);
    // Starting `j` after `i` visits each pair once; four pets make six bonds.
    for (std::size_t i = 0; i < group.size(); ++i)
        for (std::size_t j = i + 1; j < group.size(); ++j) bond(brain, events, group[i], group[j]);

    for (const core::Uuid& victim : scare.presentVictims) {
        std::vector<core::Uuid> friends;
        for (const core::Uuid& pet : scare.rescuers)
            if (pet != victim) friends.push_back(pet);
        // Happens when the victim is the only rescuer: if A and B were chased and only A helped, B
        // has a friend and A does not. A then keeps the same memory as in an unhelped scare.
        if (friends.empty()) {
            remember(brain, events, victim, {victim},
                     "{opp} chased me across the desktop. I was shaken, then it passed.", scare.opp, 0.5);
            continue;
        }
        // Comes on top of the mutual bond above and goes one way, from victim to friend.
        for (const core::Uuid& pet : friends) append(events, brain.changeAffinity(victim, pet, comfortAmount(scare, pet)));
        auto params = scare.opp;
        // The text names the first rescuer, while all of them are listed as actors.
        params["friend"] = petParam(friends.front());
        std::vector<core::Uuid> actors{victim};
        actors.insert(actors.end(), friends.begin(), friends.end());
        remember(brain, events, victim, std::move(actors), "{opp} chased me across the desktop. {friend} stayed with me.",
                 std::move(params), 0.55, true);
    }

    const core::Uuid& visitVictim = *scare.report.visit.victim;
    for (const core::Uuid& rescuer : scare.rescuers) {
        // A rescuer who was also chased should name somebody else, so the search skips itself. If
        // no other victim is present, the visit's victim is named; oppScare has checked that it is
        // still in the household.
        const auto other = std::ranges::find_if(scare.presentVictims, [&](const core::Uuid& v) { return v != rescuer; });
        const core::Uuid named = other != scare.presentVictims.end() ? *other : visitVictim;
        justice::adjustRecord(brain, rescuer, 0, 1, 0);
        auto params = scare.opp;
        params["victim"] = petParam(named);
        remember(brain, events, rescuer, {rescuer, named}, "I stood with {victim} against {opp}.", std::move(params),
                 0.5, true);
    }

    for (const OppRolePlan& plan : scare.report.roles) {
        // Victims already have their own memory of the chase, and absent pets saw nothing to
        // remember.
        if (contains(scare.victims, plan.pet) || !scare.present.contains(plan.pet)) continue;
        switch (plan.role) {
        case OppRole::freezer:
            remember(brain, events, plan.pet, {plan.pet}, "I froze when {opp} came. Nobody minded.", scare.opp, 0.3);
            break;
        case OppRole::filmer: {
            auto params = scare.opp;
            params["victim"] = petParam(visitVictim);
            remember(brain, events, plan.pet, {plan.pet, visitVictim}, "I filmed {opp} chasing {victim}.",
                     std::move(params), 0.35);
            break;
        }
        case OppRole::caller:
            remember(brain, events, plan.pet, {plan.pet},
                     scare.report.police == PoliceResponse::helps
                         ? "I called the police on {opp}. They came and helped."
                         : "I called the police on {opp}. Nobody picked up. We handled it.",
                     scare.opp, 0.4);
            break;
        // These roles write nothing here. A helper's memory comes from the rescuer loop, which
        // goes by `rescuers` and not by role.
        case OppRole::shield:
        case OppRole::comforter:
        case OppRole::rallier:
        case OppRole::glance: break;
        }
    }
    // Only the first four rescuers add heat. Two victims, five rescuers and one companion give 2 +
    // 0.5 + 1.2 + 0.3 = 4.0.
    const double rescuers = static_cast<double>(std::min<std::size_t>(scare.rescuers.size(), 4));
    append(events, brain.addChaos(2 + 0.5 * static_cast<double>(scare.victims.size() - 1) + 0.3 * rescuers +
                                  0.3 * static_cast<double>(scare.report.companions.size())));
}

// Someone was there for a reason: to help a victim other than itself, or with no victim left here.
bool wasHelped(const Scare& scare) {
    // If A and B were chased, only A is still here and A is the sole rescuer, nobody was helped.
    return std::ranges::any_of(scare.rescuers, [&](const core::Uuid& rescuer) {
        return std::ranges::any_of(scare.presentVictims, [&](const core::Uuid& v) { return v != rescuer; }) ||
               scare.presentVictims.empty();
    });
}

} // namespace

// The visit and petition steps run first, and recordVictimDays then builds on the last-opp record
// as they leave it. A visit that ended with "left", or whose victim is unset or gone from the
// household, yields only the events of those two steps.
BrainEvents oppScare(Brain& brain, const OppScareReport& report) {
    BrainEvents events = oppVisit(brain, report.visit);
    append(events, petitionVisit(brain, report));
    const OppVisit& visit = report.visit;
    if (visit.outcome == "left" || !visit.victim || !brain.household.pet(*visit.victim)) return events;

    const Scare scare = gather(brain, report);
    recordVictimDays(brain.household, visit, scare.victims);
    if (wasHelped(scare))
        helped(brain, events, scare);
    else
        unhelped(brain, events, scare);
    return events;
}

} // namespace kobble::brain::opps
