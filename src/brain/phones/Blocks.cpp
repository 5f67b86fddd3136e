// Pets block each other on their phones for two days: while a block holds, the pair is cut off on
// the phones whichever of the two made it.
#include "brain/group/GroupLife.hpp"
#include "brain/mind/Brain.hpp"
#include "brain/mind/moods/Simmers.hpp"
#include "brain/phones/Phones.hpp"
#include "brain/phones/PhoneStore.hpp"
#include "brain/phones/PhonesEvents.hpp"

#include <algorithm>
#include <array>

namespace kobble::brain::phones {

namespace {

// Counts the day of the block itself: one made on day 10 gets until 12, so it holds on days 10 and
// 11 and has run out on day 12.
constexpr int blockDays = 2;
constexpr int blocksAtOnce = 3;

// Factors multiply, so a pet that is both dramatic and proud gets 1.5 * 1.3 = 1.95, and opposite
// traits pull against each other.
constexpr std::array<std::pair<std::string_view, double>, 6> blockTraits{{
    {"dramatic", 1.5}, {"proud", 1.3}, {"holdsGrudges", 1.4}, {"peacemaker", 0.3}, {"chill", 0.5}, {"loyal", 0.8},
}};

// The until day is the first free day, hence the strict comparison.
bool inForce(const PhoneBlock& block, int today) {
    return block.until > today;
}

// Matches in either direction, which is what makes one stored block cut off both pets.
bool between(const PhoneBlock& block, const core::Uuid& a, const core::Uuid& b) {
    return (block.blocker == a && block.blocked == b) || (block.blocker == b && block.blocked == a);
}

// Erasing shifts the stored vector, so callers pass an id taken from a copy and don't hold a
// reference into the list.
void removeBlock(Brain& brain, const core::Uuid& id) {
    std::erase_if(storedPhones(brain).blocks, [&](const PhoneBlock& block) { return block.id == id; });
}

// Making up settles what the two held against each other.
void settleGrudges(Brain& brain, const core::Uuid& a, const core::Uuid& b) {
    for (Relationship& relationship : brain.household.relationships)
        if ((relationship.from == a && relationship.to == b) || (relationship.from == b && relationship.to == a))
            relationship.topic.reset();
    // A grudge is settled when one of the pair owns it and the other appears anywhere among its
    // actors. Grudges that either of them holds against third pets stay open.
    for (Memory& memory : brain.household.memories) {
        if (!memory.isGrudge || memory.resolved) continue;
        const bool names = (memory.owner == a && std::ranges::find(memory.actors, b) != memory.actors.end()) ||
                           (memory.owner == b && std::ranges::find(memory.actors, a) != memory.actors.end());
        if (names) memory.resolved = true;
    }
}

} // namespace

// Expired blocks stay in the store until liftBlocks takes them out, so they are filtered here. The
// result is a copy that outlives later changes to the store.
std::vector<PhoneBlock> blocks(const Brain& brain) {
    std::vector<PhoneBlock> active;
    if (!brain.household.phones) return active;
    for (const PhoneBlock& block : brain.household.phones->blocks)
        if (inForce(block, brain.household.day)) active.push_back(block);
    return active;
}

// Skips an expired block between the same two pets and goes on looking, since a newer one may
// stand behind it in the list.
std::optional<PhoneBlock> block(const Brain& brain, const core::Uuid& a, const core::Uuid& b) {
    if (!brain.household.phones) return std::nullopt;
    for (const PhoneBlock& block : brain.household.phones->blocks)
        if (inForce(block, brain.household.day) && between(block, a, b)) return block;
    return std::nullopt;
}

bool isBlocked(const Brain& brain, const core::Uuid& a, const core::Uuid& b) {
    return block(brain, a, b).has_value();
}

// Starts at 0.3 for an affinity of -20 and grows to 0.55 at -60, where the added part reaches its
// cap. At -60 a dramatic, proud pet would get 0.55 * 1.95 = 1.07, which is cut to 0.9.
double blockChance(const Brain& brain, const Pet& blocker, const core::Uuid& blocked) {
    const Relationship* relationship = brain.household.relationship(blocker.id, blocked);
    if (!relationship || relationship->affinity > -20) return 0;
    double chance = 0.3 + std::min((-20 - relationship->affinity) / 160, 0.25);
    for (const auto& [trait, factor] : blockTraits)
        if (blocker.has(trait)) chance *= factor;
    return std::min(chance, 0.9);
}

// Each guard returns without events and before the draw. The bonus scales the finished chance,
// after blockChance has applied its own cap.
BrainEvents maybeBlock(Brain& brain, const core::Uuid& blocker, const core::Uuid& blocked, double bonus) {
    if (!zidaHavePhones(brain)) return {};
    const Pet* pet = brain.household.pet(blocker);
    if (!pet || !brain.household.pet(blocked) || blocker == blocked) return {};
    if (isBlocked(brain, blocker, blocked) || group::hasTruce(brain, blocker, blocked)) return {};
    const int today = brain.household.day;
    const auto& stored = brain.household.phones;
    // One new block a day for the whole household, whoever makes it.
    if (stored && std::ranges::find(stored->blocks, today, &PhoneBlock::day) != stored->blocks.end()) return {};
    if (blocks(brain).size() >= blocksAtOnce) return {};

    // Drawn whatever the chance, so the day's later draws don't depend on it.
    const double u = draw(brain, "block");
    // At affinity -40 with a bonus of 1.5 the chance is (0.3 + 0.125) * 1.5 = 0.64 before traits.
    // The second cap keeps a large bonus from making the block certain.
    if (!(u < std::min(bonus * blockChance(brain, *pet, blocked), 0.95))) return {};

    const PhoneBlock made{brain.newID(), blocker, blocked, today, today + blockDays, false};
    storedPhones(brain).blocks.push_back(made);
    BrainEvents events{event::Blocked{made}};
    // The blocker fumes at the blocked pet, while the grievance runs the other way, from the
    // blocked pet against the blocker.
    append(events, simmers::fume(brain, blocker, Simmer::Style::cross, blocked, 60, false));
    append(events, brain.grievance(blocked, blocker, -2));
    remember(brain, events, blocker, MemoryKind::phone, {blocker, blocked}, "Blocked {b}. Peace and quiet.",
             {{"b", Memory::petParam(blocked)}}, 0.45);
    remember(brain, events, blocked, MemoryKind::phone, {blocked, blocker}, "{a} blocked me. Wow.",
             {{"a", Memory::petParam(blocker)}}, 0.5);
    return events;
}

BrainEvents liftBlocks(Brain& brain) {
    if (!brain.household.phones) return {};
    const auto isMember = [&](const core::Uuid& id) {
        const Pet* pet = brain.household.pet(id);
        return pet && !pet->isStray;
    };
    // The loop walks a copy because removeBlock erases from the stored list on the way.
    const std::vector<PhoneBlock> stored = brain.household.phones->blocks;
    BrainEvents events;
    for (const PhoneBlock& block : stored) {
        const bool members = isMember(block.blocker) && isMember(block.blocked);
        if (members && inForce(block, brain.household.day)) continue;
        removeBlock(brain, block.id);
        // A pet that left, or is only staying, takes its block with it silently.
        if (!members) continue;
        events.push_back(event::Unblocked{block});
        // A block that simply runs out warms only the blocker, by 1. Lifting it early through
        // unblock gives both sides 4 and settles their grudges.
        append(events, brain.changeAffinity(block.blocker, block.blocked, 1));
        remember(brain, events, block.blocker, MemoryKind::phone, {block.blocker, block.blocked},
                 "Unblocked {b}. Mostly.", {{"b", Memory::petParam(block.blocked)}}, 0.3);
    }
    return events;
}

// Finds the block in either direction, but the memories tell of a as the one who lifted it, so the
// blocker goes first. The rules of canUnblock are not asked again here.
BrainEvents unblock(Brain& brain, const core::Uuid& a, const core::Uuid& b) {
    const std::optional<PhoneBlock> lifted = block(brain, a, b);
    if (!lifted) return {};
    removeBlock(brain, lifted->id);
    BrainEvents events{event::Unblocked{*lifted}};
    append(events, brain.changeAffinity(a, b, 4));
    append(events, brain.changeAffinity(b, a, 4));
    settleGrudges(brain, a, b);
    remember(brain, events, a, MemoryKind::makeUp, {a, b}, "Unblocked {b}. Let's start over.",
             {{"b", Memory::petParam(b)}}, 0.5);
    remember(brain, events, b, MemoryKind::makeUp, {b, a}, "{a} unblocked me. Phew.", {{"a", Memory::petParam(a)}},
             0.5);
    return events;
}

// Direction matters here: only the pet that made the block may lift it. It can't do so on the day
// it was made, which with a two-day block leaves the following day. A missing relationship counts
// as no objection.
bool canUnblock(const Brain& brain, const core::Uuid& blocker, const core::Uuid& blocked) {
    const std::vector<PhoneBlock> active = blocks(brain);
    const auto found = std::ranges::find_if(
        active, [&](const PhoneBlock& block) { return block.blocker == blocker && block.blocked == blocked; });
    if (found == active.end() || found->day >= brain.household.day) return false;
    const Relationship* relationship = brain.household.relationship(blocker, blocked);
    return !relationship || relationship->affinity >= -25;
}

} // namespace kobble::brain::phones
