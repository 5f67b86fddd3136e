// What the desktop's instinct chases, bonks and rescues do to the household. A chase or a bonk is
// play when the pet on the receiving end likes the other enough; otherwise it stings.
#include "brain/group/GroupLife.hpp"

#include "brain/group/GroupCommon.hpp"
#include "brain/mind/Brain.hpp"
#include "brain/mind/moods/Simmers.hpp"
#include "content/text/Localization.hpp"

namespace kobble::brain::group {
namespace {

bool playsWith(const Brain& brain, const core::Uuid& pet, const core::Uuid& other) {
    const Relationship* r = brain.household.relationship(pet, other);
    return r != nullptr && r->affinity >= bonkFriends;
}

} // namespace

BrainEvents instinctChased(Brain& brain, const core::Uuid& chaser, const core::Uuid& target, bool caught) {
    if (!detail::isPet(brain, chaser) || !detail::isPet(brain, target)) return {};
    const std::string chase = content::LK("chase");
    if (playsWith(brain, target, chaser)) {
        BrainEvents events = brain.changeAffinity(chaser, target, 2, chase);
        detail::append(events, brain.changeAffinity(target, chaser, 2, chase));
        events.push_back(BrainEvent::speak(target, "chase.play"));
        return events;
    }
    BrainEvents events = brain.changeAffinity(target, chaser, caught ? -4 : -2, chase);
    detail::append(events, brain.changeAffinity(chaser, target, -1, chase));
    if (caught) {
        detail::append(events, simmers::fume(brain, target, Simmer::Style::cross, chaser, 90, false));
        brain.remember(target, MemoryKind::fight, {target, chaser}, "{b} chased me across the whole screen.",
                       {{"b", Memory::petParam(chaser)}}, 0.3);
    } else {
        detail::append(events, simmers::fume(brain, chaser, Simmer::Style::sulk, target, 45, false));
    }
    return events;
}

BrainEvents bonked(Brain& brain, const core::Uuid& flung, const core::Uuid& onto) {
    if (!detail::isPet(brain, flung) || !detail::isPet(brain, onto)) return {};
    const std::string bonk = content::LK("bonk");
    if (playsWith(brain, onto, flung)) {
        BrainEvents events = brain.changeAffinity(flung, onto, 1, bonk);
        detail::append(events, brain.changeAffinity(onto, flung, 1, bonk));
        return events;
    }
    BrainEvents events = brain.changeAffinity(onto, flung, -5, bonk);
    detail::append(events, brain.changeAffinity(flung, onto, -1, bonk));
    detail::append(events, simmers::fume(brain, onto, Simmer::Style::cross, flung, 25, false));
    brain.remember(onto, MemoryKind::fight, {onto, flung}, "{b} fell out of the sky onto me.",
                   {{"b", Memory::petParam(flung)}}, 0.3);
    return events;
}

BrainEvents rescued(Brain& brain, const core::Uuid& hero, const core::Uuid& runner,
                    const std::optional<core::Uuid>& chaser) {
    if (!detail::isPet(brain, hero) || !detail::isPet(brain, runner)) return {};
    const std::string rescue = content::LK("rescue");
    BrainEvents events = brain.changeAffinity(runner, hero, 8, rescue);
    detail::append(events, brain.changeAffinity(hero, runner, 3, rescue));
    if (chaser && detail::isPet(brain, *chaser)) detail::append(events, brain.changeAffinity(*chaser, hero, -3, rescue));
    brain.remember(runner, MemoryKind::rescue, {runner, hero}, "{b} flew in and saved me.",
                   {{"b", Memory::petParam(hero)}}, 0.7);
    return events;
}

} // namespace kobble::brain::group
