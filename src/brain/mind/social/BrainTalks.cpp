/*
 * Applies the user's attempts to mend things, either with a pet or between two pets. Talks answer
 * the household's open cliffhanger, memory moments answer a prompt raised earlier, and making up
 * starts from one chosen memory. Trouble with the user is repaired through trust, trouble between
 * pets through affinity in both directions. The methods change the household first and return
 * events for the stage, and an empty list means that nothing applied.
 */
#include "brain/mind/Brain.hpp"

#include "brain/mind/social/Sides.hpp"
#include "content/text/Localization.hpp"

#include <algorithm>

namespace kobble::brain {

namespace {

// Picks the branch in makeItUp: these kinds are settled through trust in the user, the rest
// through affinity between the memory's first two actors.
bool isUserGrudgeKind(MemoryKind kind) {
    return kind == MemoryKind::sideTaken || kind == MemoryKind::sprayed || kind == MemoryKind::thrown ||
           kind == MemoryKind::coldShoulder;
}

// Comparing sets ignores order and repeats, so actors {b, a} match a and b, while a memory that
// also involves a third pet does not.
bool sameActors(const Memory& memory, const core::Uuid& a, const core::Uuid& b) {
    const std::set<core::Uuid> actors(memory.actors.begin(), memory.actors.end());
    return actors == std::set<core::Uuid>{a, b};
}

} // namespace

void Brain::resolve(const core::Uuid& memoryID) {
    const auto found = std::ranges::find_if(household.memories, [&](const Memory& m) { return m.id == memoryID; });
    if (found != household.memories.end()) found->resolved = true;
}

// Covers sideTaken grudges alone. The other kinds in isUserGrudgeKind stay open here, which is why
// makeItUp also resolves the chosen memory by its id.
void Brain::resolveUserGrudges(const core::Uuid& petID) {
    for (Memory& memory : household.memories)
        if (memory.owner == petID && memory.kind == MemoryKind::sideTaken && memory.isGrudge && !memory.resolved)
            memory.resolved = true;
}

void Brain::resolveGrudgesBetween(const core::Uuid& a, const core::Uuid& b) {
    for (Memory& memory : household.memories)
        if (memory.isGrudge && sameActors(memory, a, b)) memory.resolved = true;
}

// Gives the two button texts for the open cliffhanger, or nothing when there is none or its pet is
// no longer found.
std::optional<std::pair<std::string, std::string>> Brain::talkOptions() const {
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

BrainEvents Brain::talk(TalkAnswer answer) {
    // A cliffhanger whose pet cannot be found is left in place, not cleared.
    if (!household.cliffhanger || household.pet(household.cliffhanger->pet) == nullptr) return {};
    // Copied before the reset, because the issue and the pet are still needed after the
    // household's own value is gone. Clearing it up front means that one cliffhanger is answered
    // at most once, whichever branch follows.
    const Cliffhanger cliffhanger = *household.cliffhanger;
    household.cliffhanger.reset();
    const core::Uuid p = cliffhanger.pet;
    BrainEvents events;
    // changeTrust may have no event to report, so one is added only when it returns it.
    const auto trust = [&](double by, bool small) {
        if (auto e = changeTrust(p, by, small)) events.push_back(std::move(*e));
    };
    if (answer == TalkAnswer::dismiss) {
        // Turning away costs trust only when the pet wanted help with beef; for the other issues
        // it just gets its space.
        if (cliffhanger.issue == Cliffhanger::Issue::beef) trust(-0.5, false);
        events.push_back(BrainEvent::speak(p, "talk.space"));
        return events;
    }
    switch (cliffhanger.issue) {
    case Cliffhanger::Issue::grudge:
        resolveUserGrudges(p);
        trust(1.0, false);
        events.push_back(BrainEvent::speak(p, "talk.sorry"));
        rememberInto(events, p, MemoryKind::talk, {p}, "You talked it out. You said sorry.", {}, 0.3);
        break;
    case Cliffhanger::Issue::plan:
    case Cliffhanger::Issue::letter:
        trust(0.2, true);
        events.push_back(BrainEvent::speak(p, "talk.sorry"));
        break;
    case Cliffhanger::Issue::beef:
        // The quarrel is looked up now, not taken from the cliffhanger, so it is the pair that
        // gets on worst at this moment. With no pair below zero the affinity and memory steps are
        // skipped, yet the pet still gains trust and speaks.
        if (const auto pair = sides::worstPair(household)) {
            const auto [a, b] = *pair;
            append(events, changeAffinity(a, b, 15));
            append(events, changeAffinity(b, a, 15));
            rememberInto(events, p, MemoryKind::peacemaker, {p, a, b}, "Helped {a} and {b} make peace, with your help.",
                         {{"a", Memory::petParam(a)}, {"b", Memory::petParam(b)}}, 0.4);
        }
        trust(0.3, false);
        events.push_back(BrainEvent::speak(p, "peacemaker"));
        break;
    }
    return events;
}

// Each kind of moment accepts its own choices; a choice that does not fit the moment changes
// nothing and returns no events.
BrainEvents Brain::answerMemoryMoment(const MemoryMoment& moment, MemoryMomentChoice choice) {
    BrainEvents events;
    if (const auto* cold = moment.as<moment::ColdShoulder>()) {
        const core::Uuid p = cold->pet;
        Pet* pet = findPet(p);
        switch (choice) {
        case MemoryMomentChoice::treat: {
            // Replaces the old end time with half an hour from now; choosing space sets two hours
            // instead.
            if (pet != nullptr) pet->coldShoulderUntil = now().adding(1800);
            // A pet whose traits raise its gain from treats above the neutral 1 forgives
            // completely, while others only feel the grudge less.
            const bool special =
                pet != nullptr && traits->multiplier(*pet, &content::TraitDefinition::treatGain) > 1;
            for (Memory& memory : household.memories) {
                if (memory.owner != p || memory.kind != MemoryKind::sideTaken || !memory.isGrudge || memory.resolved)
                    continue;
                // Salience drops by 0.2 and stops at zero: 0.8 becomes 0.6, and 0.1 becomes 0. The
                // grudge itself stays open unless the pet is special.
                memory.salience = std::max(0.0, memory.salience - 0.2);
                if (special) memory.resolved = true;
            }
            return treat(p);
        }
        case MemoryMomentChoice::sorry:
            resolveUserGrudges(p);
            if (auto e = changeTrust(p, 0.3, true)) events.push_back(std::move(*e));
            events.push_back(BrainEvent::speak(p, "talk.sorry"));
            rememberInto(events, p, MemoryKind::talk, {p}, "You said sorry.", {}, 0.3);
            return events;
        case MemoryMomentChoice::space:
            if (pet != nullptr) pet->coldShoulderUntil = now().adding(7200);
            events.push_back(BrainEvent::speak(p, "talk.space"));
            return events;
        default:
            return {};
        }
    }
    if (const auto* jealous = moment.as<moment::Jealous>(); jealous && choice == MemoryMomentChoice::petIt) {
        events = pet(jealous->pet, true);
        events.push_back(BrainEvent::emote(jealous->pet, Mood::happy));
        return events;
    }
    if (const auto* peace = moment.as<moment::Peacemaker>(); peace && choice == MemoryMomentChoice::reward) {
        events = treat(peace->peacemaker);
        events.push_back(BrainEvent::speak(peace->peacemaker, "peacemaker.reward"));
        return events;
    }
    return {};
}

BrainEvents Brain::makeItUp(const core::Uuid& memoryID) {
    const auto found = std::ranges::find_if(household.memories, [&](const Memory& m) { return m.id == memoryID; });
    if (found == household.memories.end()) return {};
    // Works on a copy, since the calls below change household.memories or may add to it, and a new
    // element could invalidate the iterator.
    const Memory memory = *found;
    BrainEvents events;
    if (isUserGrudgeKind(memory.kind)) {
        const core::Uuid owner = memory.owner;
        resolveUserGrudges(owner);
        resolve(memoryID);
        if (auto e = changeTrust(owner, 0.5, false)) events.push_back(std::move(*e));
        events.push_back(BrainEvent::speak(owner, "makeup"));
        events.push_back(BrainEvent::effect(owner, StageEffect::heart));
        return events;
    }
    // Without two actors there is nobody to reconcile, so the memory stays unresolved.
    if (memory.actors.size() < 2) return {};
    const core::Uuid a = memory.actors[0];
    const core::Uuid b = memory.actors[1];
    append(events, changeAffinity(a, b, 30));
    append(events, changeAffinity(b, a, 30));
    resolveGrudgesBetween(a, b);
    // The chosen memory is resolved by id as well, because resolveGrudgesBetween skips one that is
    // no grudge or that names a third pet.
    resolve(memoryID);
    logInteraction(InteractionRecord::Kind::makeUp, "makeItUp");
    rememberInto(events, a, MemoryKind::makeUp, {a, b}, "Made up with {b}.", {{"b", Memory::petParam(b)}}, 0.4);
    rememberInto(events, b, MemoryKind::makeUp, {b, a}, "Made up with {a}.", {{"a", Memory::petParam(a)}}, 0.4);
    events.push_back(BrainEvent::speak(a, "makeup"));
    return events;
}

// A lighter repair than makeItUp: half the affinity each way, no new memories, and grudges stay as
// they are. The topic is cleared in both directions, since each direction is a relationship of its
// own.
BrainEvents Brain::makePeace(const core::Uuid& a, const core::Uuid& b) {
    BrainEvents events = changeAffinity(a, b, 15);
    append(events, changeAffinity(b, a, 15));
    for (Relationship& r : household.relationships)
        if ((r.from == a && r.to == b) || (r.from == b && r.to == a)) r.topic.reset();
    logInteraction(InteractionRecord::Kind::makeUp, "split");
    events.push_back(BrainEvent::speak(a, "makeup"));
    return events;
}

} // namespace kobble::brain
