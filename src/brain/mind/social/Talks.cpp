/*
 * Turns the user's answers into trust, affinity, memories and events on the household. Each entry
 * point first finds what is being answered (the cliffhanger, a moment or a stored memory), returns
 * no events if that is gone, then changes the state and returns the events that report it. Trouble
 * with the user is mended through trust and the pet's grudge memories, trouble between two pets
 * through affinity in both directions. Resolved memories stay in the list and are just marked.
 */
#include "brain/mind/social/Talks.hpp"

#include "brain/mind/Brain.hpp"

#include "brain/mind/social/Sides.hpp"
#include "content/text/Localization.hpp"

#include <algorithm>
#include <set>

namespace kobble::brain::talks {

namespace {

// These kinds are settled between one pet and the user, so makeItUp raises trust for them instead
// of looking for a second pet among the actors.
bool isUserGrudgeKind(MemoryKind kind) {
    return kind == MemoryKind::sideTaken || kind == MemoryKind::sprayed || kind == MemoryKind::thrown ||
           kind == MemoryKind::coldShoulder;
}

// Comparing sets ignores order and repeats: actors {b, a} match a and b, while {p, a, b} does not
// because a third pet took part.
bool sameActors(const Memory& memory, const core::Uuid& a, const core::Uuid& b) {
    const std::set<core::Uuid> actors(memory.actors.begin(), memory.actors.end());
    return actors == std::set<core::Uuid>{a, b};
}

// Marks the memory whether or not it is a grudge; an unknown id changes nothing.
void resolve(Household& household, const core::Uuid& memoryID) {
    const auto found = std::ranges::find_if(household.memories, [&](const Memory& m) { return m.id == memoryID; });
    if (found != household.memories.end()) found->resolved = true;
}

// Covers unresolved sideTaken grudges alone. The other kinds in isUserGrudgeKind are left as they
// are, so a caller settling one of those has to resolve it by id.
void resolveUserGrudges(Household& household, const core::Uuid& petID) {
    for (Memory& memory : household.memories)
        if (memory.owner == petID && memory.kind == MemoryKind::sideTaken && memory.isGrudge && !memory.resolved)
            memory.resolved = true;
}

} // namespace

// The owner is not checked, so grudges on both sides go at once, as would one that a third pet
// holds over the same two actors.
void resolveGrudgesBetween(Household& household, const core::Uuid& a, const core::Uuid& b) {
    for (Memory& memory : household.memories)
        if (memory.isGrudge && sameActors(memory, a, b)) memory.resolved = true;
}

// Gives texts under the same conditions in which talk acts: a cliffhanger is set and its pet is
// still in the household. The order of the pair matters, as the first text stands for resolving
// and the second for dismissing.
std::optional<std::pair<std::string, std::string>> options(const Household& household) {
    if (!household.cliffhanger) return std::nullopt;
    const Pet* pet = household.pet(household.cliffhanger->pet);
    if (pet == nullptr) return std::nullopt;
    const content::TextValues name{{"name", pet->name}};
    switch (household.cliffhanger->issue) {
    case Cliffhanger::Issue::grudge:
        return std::pair{content::L("Say sorry to {name}", name), content::L("Give it time")};
    case Cliffhanger::Issue::plan:
        return std::pair{content::L("Ask {name} what's up", name), content::L("Let it happen")};
    case Cliffhanger::Issue::letter:
        return std::pair{content::L("Read the letter"), content::L("Not now")};
    case Cliffhanger::Issue::beef:
        return std::pair{content::L("Help {name} make peace", name), content::L("Tell {name} to stay out of it", name)};
    }
    return std::nullopt;
}

// The answer uses the cliffhanger up, whichever way it goes, so a second call returns no events
// until another one is set.
BrainEvents talk(Brain& brain, TalkAnswer answer) {
    Household& household = brain.household;
    if (!household.cliffhanger || household.pet(household.cliffhanger->pet) == nullptr) return {};
    // Copied before the reset, which destroys the stored value that the rest of the function still
    // reads.
    const Cliffhanger cliffhanger = *household.cliffhanger;
    household.cliffhanger.reset();
    const core::Uuid p = cliffhanger.pet;
    BrainEvents events;
    const auto trust = [&](double by, bool small) {
        if (auto e = brain.changeTrust(p, by, small)) events.push_back(std::move(*e));
    };
    if (answer == TalkAnswer::dismiss) {
        // Refusing to help with a quarrel costs trust; dismissing a grudge, a plan or a letter
        // changes no trust here.
        if (cliffhanger.issue == Cliffhanger::Issue::beef) trust(-0.5, false);
        events.push_back(BrainEvent::speak(p, "talk.space"));
        return events;
    }
    switch (cliffhanger.issue) {
    case Cliffhanger::Issue::grudge:
        resolveUserGrudges(household, p);
        trust(1.0, false);
        events.push_back(BrainEvent::speak(p, "talk.sorry"));
        brain.rememberInto(events, p, MemoryKind::talk, {p}, "You talked it out. You said sorry.", {}, 0.3);
        break;
    case Cliffhanger::Issue::plan:
    case Cliffhanger::Issue::letter:
        // Hearing a pet out earns a small gain and leaves no memory, unlike the apology above with
        // its full point of trust.
        trust(0.2, true);
        events.push_back(BrainEvent::speak(p, "talk.sorry"));
        break;
    case Cliffhanger::Issue::beef:
        // The pair is looked up now, not when the cliffhanger was set. If no present pair
        // qualifies any more, the affinity and the memory are skipped, but the pet still gains
        // trust for the offer.
        if (const auto pair = sides::worstPair(household)) {
            const auto [a, b] = *pair;
            Brain::append(events, brain.changeAffinity(a, b, 15));
            Brain::append(events, brain.changeAffinity(b, a, 15));
            brain.rememberInto(events, p, MemoryKind::peacemaker, {p, a, b},
                               "Helped {a} and {b} make peace, with your help.",
                               {{"a", Memory::petParam(a)}, {"b", Memory::petParam(b)}}, 0.4);
        }
        trust(0.3, false);
        events.push_back(BrainEvent::speak(p, "peacemaker"));
        break;
    }
    return events;
}

// The moment's type picks the branch and the choice must suit it: petIt for jealousy, reward for a
// peacemaker. A combination that fits no branch changes nothing and returns no events.
BrainEvents answerMemoryMoment(Brain& brain, const MemoryMoment& moment, MemoryMomentChoice choice) {
    Household& household = brain.household;
    BrainEvents events;
    if (const auto* cold = moment.as<moment::ColdShoulder>()) {
        const core::Uuid p = cold->pet;
        Pet* pet = brain.findPet(p);
        switch (choice) {
        case MemoryMomentChoice::treat: {
            // A treat sets the cold shoulder to end 1800 from now, and giving space sets 7200,
            // four times as long. Both overwrite the earlier end instead of adding to it.
            if (pet != nullptr) pet->coldShoulderUntil = brain.now().adding(1800);
            // A pet whose treatGain is above 1 forgives outright for a treat; for others the
            // grudge just fades.
            const bool special =
                pet != nullptr && brain.traits->multiplier(*pet, &content::TraitDefinition::treatGain) > 1;
            for (Memory& memory : household.memories) {
                if (memory.owner != p || memory.kind != MemoryKind::sideTaken || !memory.isGrudge || memory.resolved)
                    continue;
                // Each treat takes 0.2 off, stopping at zero: 0.5 becomes 0.3, then 0.1, then 0.
                // The grudge itself stays unresolved.
                memory.salience = std::max(0.0, memory.salience - 0.2);
                if (special) memory.resolved = true;
            }
            return brain.treat(p);
        }
        case MemoryMomentChoice::sorry:
            resolveUserGrudges(household, p);
            if (auto e = brain.changeTrust(p, 0.3, true)) events.push_back(std::move(*e));
            events.push_back(BrainEvent::speak(p, "talk.sorry"));
            brain.rememberInto(events, p, MemoryKind::talk, {p}, "You said sorry.", {}, 0.3);
            return events;
        case MemoryMomentChoice::space:
            if (pet != nullptr) pet->coldShoulderUntil = brain.now().adding(7200);
            events.push_back(BrainEvent::speak(p, "talk.space"));
            return events;
        default:
            return {};
        }
    }
    if (const auto* jealous = moment.as<moment::Jealous>(); jealous && choice == MemoryMomentChoice::petIt) {
        events = brain.pet(jealous->pet, true);
        events.push_back(BrainEvent::emote(jealous->pet, Mood::happy));
        return events;
    }
    if (const auto* peace = moment.as<moment::Peacemaker>(); peace && choice == MemoryMomentChoice::reward) {
        events = brain.treat(peace->peacemaker);
        events.push_back(BrainEvent::speak(peace->peacemaker, "peacemaker.reward"));
        return events;
    }
    return {};
}

// A user grudge is settled with its owner alone; any other memory is settled between its first two
// actors.
BrainEvents makeItUp(Brain& brain, const core::Uuid& memoryID) {
    Household& household = brain.household;
    const auto found = std::ranges::find_if(household.memories, [&](const Memory& m) { return m.id == memoryID; });
    if (found == household.memories.end()) return {};
    // A copy, so the steps below do not depend on the iterator while the household's memories are
    // being changed.
    const Memory memory = *found;
    BrainEvents events;
    if (isUserGrudgeKind(memory.kind)) {
        const core::Uuid owner = memory.owner;
        resolveUserGrudges(household, owner);
        // Needed besides the call above, which passes over sprayed, thrown and coldShoulder
        // memories.
        resolve(household, memoryID);
        if (auto e = brain.changeTrust(owner, 0.5, false)) events.push_back(std::move(*e));
        events.push_back(BrainEvent::speak(owner, "makeup"));
        events.push_back(BrainEvent::effect(owner, StageEffect::heart));
        return events;
    }
    // Without two actors there is nobody to reconcile, and the memory is left unresolved.
    if (memory.actors.size() < 2) return {};
    const core::Uuid a = memory.actors[0];
    const core::Uuid b = memory.actors[1];
    Brain::append(events, brain.changeAffinity(a, b, 30));
    Brain::append(events, brain.changeAffinity(b, a, 30));
    resolveGrudgesBetween(household, a, b);
    // The call above misses this memory if it is no grudge or names a third actor, so it is
    // resolved by id as well.
    resolve(household, memoryID);
    brain.logInteraction(InteractionRecord::Kind::makeUp, "makeItUp");
    // Each pet gets its own memory, listing itself first and naming the other in the text.
    brain.rememberInto(events, a, MemoryKind::makeUp, {a, b}, "Made up with {b}.", {{"b", Memory::petParam(b)}}, 0.4);
    brain.rememberInto(events, b, MemoryKind::makeUp, {b, a}, "Made up with {a}.", {{"a", Memory::petParam(a)}}, 0.4);
    events.push_back(BrainEvent::speak(a, "makeup"));
    return events;
}

// A lighter settlement than makeItUp: 15 each way instead of 30, with no new memories and grudges
// left standing.
BrainEvents makePeace(Brain& brain, const core::Uuid& a, const core::Uuid& b) {
    BrainEvents events = brain.changeAffinity(a, b, 15);
    Brain::append(events, brain.changeAffinity(b, a, 15));
    // Relationships are directed, so the topic has to be cleared on both records.
    for (Relationship& r : brain.household.relationships)
        if ((r.from == a && r.to == b) || (r.from == b && r.to == a)) r.topic.reset();
    brain.logInteraction(InteractionRecord::Kind::makeUp, "split");
    events.push_back(BrainEvent::speak(a, "makeup"));
    return events;
}

} // namespace kobble::brain::talks
