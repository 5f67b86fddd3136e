/*
 * Carries one stray visit, kept in household.stray, from plan to farewell. planToday draws the
 * visitor and its arrival time, tick turns the passing clock into arrival and departure, feed and
 * shoo act on a visitor that has arrived, and acceptMoveIn makes it a pet once feeding has led to
 * an offer. A finished visit is only marked gone and stays in place until planToday runs on
 * another day, so a day never gets a second visitor.
 */
#include "episodes/strays/StrayDirector.hpp"

#include "brain/mind/Adoption.hpp"
#include "brain/random/Seed.hpp"
#include "brain/time/PetDay.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "core/codec/EnumIds.hpp"

#include <algorithm>

namespace kobble::episodes {
namespace {

// One raw 32-bit number from the visit stream; each caller scales it to its own range.
std::uint32_t visitorDraw(brain::Brain& brain) {
    return brain.roll(StrayDirector::visitStream, [](core::PCG32& g) { return g.next32(); });
}

// The pets on the desktop hide or grow suspicious as their traits say.
void reactToArrival(const brain::Brain& brain, EngineEvents& events) {
    // The two traits are checked apart, so a pet with both first speaks the nap line and then
    // turns suspicious.
    for (const brain::Pet& pet : brain.household.outZida()) {
        if (brain.traits->flag(pet, &content::TraitDefinition::hidesOnArrival))
            events.emplace_back(event::Brain{brain::event::Speak{pet.id, {"nap.start", {}}}});
        if (brain.traits->flag(pet, &content::TraitDefinition::heist)) {
            events.emplace_back(event::Brain{brain::event::Emote{pet.id, brain::Mood::sus}});
            events.emplace_back(event::Brain{brain::event::Speak{pet.id, {"stray.suspicious", {}}}});
        }
    }
}

brain::Pet newcomer(brain::Brain& brain, const content::StrayDefinition& stray) {
    // A kind id that matches no known kind gives a cat instead of stopping the move-in.
    const brain::Kind kind = core::enumFromId<brain::Kind>(stray.kind).value_or(brain::Kind::cat);
    brain::Pet pet = brain::adoption::makePet(brain, stray.name, kind, "stray." + stray.id);
    // candidates needs both this flag and the templateID to see that the stray already lives here
    // and must not visit again.
    pet.isStray = true;
    pet.templateID = stray.id;
    pet.traits = stray.traits;
    pet.likes = stray.likes;
    pet.dislikes = stray.dislikes;
    pet.trust = StrayDirector::joinedTrust;
    return pet;
}

} // namespace

std::set<int> StrayDirector::strayDays(int week, const brain::Brain& brain) {
    core::PCG32 generator = brain::Seed::generator(brain.household.id, week, weekStream);
    // Taking the first two of a shuffle gives two different days without a retry: an order
    // starting 5, 2 gives the set {2, 5}. The generator is seeded afresh on each call, so nothing
    // has to be stored.
    const std::vector<int> days = generator.shuffled(std::vector<int>{0, 1, 2, 3, 4, 5, 6});
    return {days[0], days[1]};
}

bool StrayDirector::isStrayDay(int day, const brain::Brain& brain) {
    // Day 1 is index 0 of week 0, day 7 is index 6 of week 0 and day 8 is index 0 of week 1.
    return strayDays((day - 1) / 7, brain).contains((day - 1) % 7);
}

std::vector<content::StrayDefinition> StrayDirector::candidates(const brain::Brain& brain) {
    const brain::Household& household = brain.household;
    std::set<std::string> joined;
    for (const brain::Pet& pet : household.zida)
        if (pet.isStray && pet.templateID) joined.insert(*pet.templateID);

    std::vector<content::StrayDefinition> open;
    std::vector<content::StrayDefinition> due;
    for (const content::StrayDefinition& stray : brain.content->strays.strays) {
        if (joined.contains(stray.id)) continue;
        open.push_back(stray);
        const auto back = household.strayReturns.find(stray.id);
        // A return day counts from that day on, so a stray that was missed stays due until it
        // joins or gets a new day. One whose day is still ahead remains in open and can be drawn
        // when nobody is due.
        if (back != household.strayReturns.end() && back->second <= household.day) due.push_back(stray);
    }
    return due.empty() ? open : due;
}

std::optional<content::StrayDefinition> StrayDirector::definition(const brain::Brain& brain) {
    if (!brain.household.stray) return std::nullopt;
    const auto& strays = brain.content->strays.strays;
    const auto found = std::ranges::find(strays, brain.household.stray->strayID, &content::StrayDefinition::id);
    return found == strays.end() ? std::nullopt : std::optional{*found};
}

void StrayDirector::planToday(brain::Brain& brain) {
    brain::Household& household = brain.household;
    // Running again on the same day keeps the visit as it stands, even one that is over, and draws
    // nothing.
    if (household.stray && household.stray->day == household.day) return;
    // A visit of another day is dropped without an event, along with an offer nobody accepted.
    household.stray.reset();
    if (!isStrayDay(household.day, brain)) return;
    const std::vector<content::StrayDefinition> strays = candidates(brain);
    const auto stray = brain.roll(visitStream, [&](core::PCG32& g) { return g.pick(strays); });
    if (!stray) return;
    const core::Date start = brain::PetDay::start(brain.now(), brain.calendar());
    // The remainder is 0 to 480, so the visitor comes 360 to 840 minutes after the pet day starts.
    // A draw of 1000 gives 38 + 360 = 398 minutes, which is 23880 seconds.
    const auto minutes = static_cast<double>(visitorDraw(brain) % 481 + 360);
    household.stray = brain::StrayVisit{stray->id, household.day, start.adding(minutes * 60), false, 0, false, false};
}

EngineEvents StrayDirector::tick(brain::Brain& brain) {
    std::optional<brain::StrayVisit>& visit = brain.household.stray;
    if (!visit || visit->gone) return {};
    const auto stray = definition(brain);
    if (!stray) return {};
    const core::Calendar calendar = brain.calendar();
    // The next day comes from the calendar because a day with a clock change is not 86400 seconds
    // long; the fixed length serves only when the calendar gives no date. An arrival at 15:00 on
    // Monday leaves at 00:00 on Tuesday.
    const core::Date leaveAt = calendar.startOfDay(
        calendar.addingDays(visit->arrivesAt, 1).value_or(visit->arrivesAt.adding(86400)));
    const core::Date now = brain.now();
    // Leaving is tested before arriving, so a first tick after midnight does not announce
    // yesterday's visitor.
    if (now >= leaveAt) {
        visit->gone = true;
        if (!visit->arrived) return {}; // never seen, leaves unnoticed
        return {event::StrayLeft{*stray}};
    }
    // While the context is unavailable or blocked the arrival is only put off: arrived stays
    // false, and a later tick before midnight reports it.
    if (visit->arrived || now < visit->arrivesAt || !brain.context.available || brain.context.blocked) return {};
    visit->arrived = true;
    EngineEvents events{event::StrayArrived{*stray}};
    reactToArrival(brain, events);
    return events;
}

EngineEvents StrayDirector::feed(brain::Brain& brain) {
    std::optional<brain::StrayVisit>& visit = brain.household.stray;
    if (!visit || !visit->arrived || visit->gone || visit->feeds >= maxFeeds) return {};
    const auto stray = definition(brain);
    if (!stray) return {};
    // Counted before the event is built, so the events carry 1, 2 and 3.
    visit->feeds += 1;
    EngineEvents events{event::StrayFed{*stray, visit->feeds}};
    if (visit->feeds == maxFeeds) {
        // Scales the draw to 0 up to but not including 1: 2147483648 gives 0.5 and the stray asks,
        // 3000000000 gives about 0.7 and it does not. Only the last feeding draws, so a visit asks
        // at most once.
        const double u = visitorDraw(brain) * 0x1p-32;
        if (u < moveInChance) {
            visit->askedToMoveIn = true;
            events.emplace_back(event::StrayAsksToMoveIn{*stray});
        }
    }
    return events;
}

EngineEvents StrayDirector::shoo(brain::Brain& brain) {
    std::optional<brain::StrayVisit>& visit = brain.household.stray;
    if (!visit || !visit->arrived || visit->gone) return {};
    const auto stray = definition(brain);
    if (!stray) return {};
    // This also ends an open offer, since acceptMoveIn refuses a visit that is gone. No return day
    // is set.
    visit->gone = true;
    return {event::StrayLeft{*stray}};
}

EngineEvents StrayDirector::acceptMoveIn(brain::Brain& brain) {
    brain::Household& household = brain.household;
    if (!household.stray || !household.stray->askedToMoveIn || household.stray->gone) return {};
    const auto stray = definition(brain);
    if (!stray) return {};
    // Set before the room is checked, so either outcome uses up the offer and tick does not report
    // the stray as leaving as well.
    household.stray->gone = true;

    if (!household.hasRoom()) {
        // Gives 3 to 14 days. On day 20 a draw of 29 gives 5 + 3 = 8, so candidates prefers this
        // stray from day 28 on.
        const auto days = static_cast<int>(visitorDraw(brain) % 12 + 3);
        household.strayReturns[stray->id] = household.day + days;
        return {event::StrayNoRoom{*stray}};
    }
    const brain::Pet pet = newcomer(brain, *stray);
    const brain::BrainEvents joinEvents = brain::adoption::addPet(brain, pet, true);
    // Pets with a taste for heists eye the newcomer; what that does is not reported.
    for (const brain::Pet& other : household.zida)
        if (other.id != pet.id && brain.traits->flag(other, &content::TraitDefinition::heist))
            brain.changeAffinity(other.id, pet.id, -10);
    // A return day left behind would make the stray due at once if it ever stopped being one of
    // the household's pets.
    household.strayReturns.erase(stray->id);
    // The joining is reported first, ahead of the events that came from adding the pet.
    EngineEvents events{event::StrayJoined{*stray, pet.id}};
    appendBrainEvents(events, joinEvents);
    return events;
}

} // namespace kobble::episodes
