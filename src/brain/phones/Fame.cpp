// Now and then a post goes viral and its pet lives a short run of fame: a day of it, then a quiet
// fade or a cancellation, and after a cancellation an apology that redeems it.
#include "brain/mind/Brain.hpp"
#include "brain/phones/Phones.hpp"
#include "brain/phones/PhoneStore.hpp"
#include "brain/phones/PhonesEvents.hpp"

#include <algorithm>

namespace kobble::brain::phones {

namespace {

// Counted from the day the last arc changed phase. If it faded on day 10, the next can start on
// day 14.
constexpr int quietDaysBetweenArcs = 4;
constexpr int fansCounted = 4;
// Cancelled on day 10, a pet that has not apologised by then does so in the tidyFame of day 12.
constexpr int daysToApologise = 2;

bool showy(const Pet& pet) {
    return pet.has("dramatic") || pet.has("loud");
}

// Points into the stored list so that phases can be changed in place; fame and arc hand out
// copies. The pointer holds only until the list grows or is trimmed, and is null for an unknown
// id.
FameArc* storedArc(Brain& brain, const core::Uuid& id) {
    auto& fame = storedPhones(brain).fame;
    const auto found = std::ranges::find(fame, id, &FameArc::id);
    return found == fame.end() ? nullptr : &*found;
}

void fameMemory(Brain& brain, BrainEvents& events, const core::Uuid& pet, std::string text) {
    remember(brain, events, pet, MemoryKind::phone, {pet}, std::move(text), {}, 0.55);
}

// Decides how a viral day ends. The chance starts at 0.25, or 0.5 with an open grudge against the
// pet, and can reach 0.5 + 0.15 + 0.1 = 0.75. One spun rumor adds as much as several.
BrainEvents cancelCheck(Brain& brain, const FameArc& arc) {
    const Pet* pet = brain.household.pet(arc.pet);
    double chance = hasOpenGrudgeAgainst(brain, arc.pet) ? 0.5 : 0.25;
    const auto& rumors = brain.household.rumors;
    if (rumors && std::ranges::any_of(*rumors, [&](const Rumor& r) { return r.about == arc.pet && r.spin > 0; }))
        chance += 0.15;
    if (pet && showy(*pet)) chance += 0.1;
    const int today = brain.household.day;
    BrainEvents events;
    FameArc* stored = storedArc(brain, arc.id);
    if (chance > draw(brain, "cancel")) {
        stored->phase = FamePhase::cancelled;
        stored->phaseDay = today;
        // The viral scene may already have set this flag. Clearing it lets the cancelled phase
        // have a scene of its own through apologyScenePet.
        stored->sceneShown = false;
        for (const Pet& other : brain.household.presentZida()) {
            if (other.id == arc.pet) continue;
            // Pets that like the star more than 20 stand by it. A pet with no relationship to it
            // joins the others in turning away.
            const auto likes = affinity(brain, other.id, arc.pet);
            if (!likes || *likes <= 20) append(events, brain.grievance(other.id, arc.pet, -2));
        }
        fameMemory(brain, events, arc.pet, "Got cancelled. Everyone unfollowed. For now.");
    } else {
        stored->phase = FamePhase::faded;
        stored->phaseDay = today;
    }
    // Sent after the phase has been written, so the event carries the new state and not the
    // caller's copy.
    events.push_back(event::FameChanged{*storedArc(brain, arc.id)});
    return events;
}

} // namespace

// Returns a copy, which lets tidyFame change stored arcs while it loops over this result.
std::vector<FameArc> fame(const Brain& brain) {
    return brain.household.phones ? brain.household.phones->fame : std::vector<FameArc>{};
}

// Searches from the newest arc back. A pet whose arcs are all over gives nothing.
std::optional<FameArc> arc(const Brain& brain, const core::Uuid& pet) {
    const std::vector<FameArc> arcs = fame(brain);
    const auto found = std::ranges::find_if(arcs.rbegin(), arcs.rend(),
                                            [&](const FameArc& a) { return a.pet == pet && isAlive(a.phase); });
    if (found == arcs.rend()) return std::nullopt;
    return *found;
}

// The first actor of a grudge is taken as the pet it is held against. A pet's own memories don't
// count against it.
bool hasOpenGrudgeAgainst(const Brain& brain, const core::Uuid& pet) {
    return std::ranges::any_of(brain.household.memories, [&](const Memory& m) {
        return m.isGrudge && !m.resolved && !m.actors.empty() && m.actors.front() == pet && m.owner != pet;
    });
}

// Each like adds a quarter of the base: no likes give 0.05 and four give 0.1, or 0.15 for a showy
// pet.
double viralChance(const Pet& author, std::size_t likes) {
    const double chance = 0.05 * (1 + 0.25 * static_cast<double>(likes));
    return showy(author) ? chance * 1.5 : chance;
}

// Called by publish once the reactions are in, since the likes drive both the chance and the
// followers. Posts from a second account can't go viral, nor can kinds other than the three below.
BrainEvents considerViral(Brain& brain, const core::Uuid& postID) {
    const std::optional<Post> found = post(brain, postID);
    if (!found || found->burner) return {};
    if (found->kind != PostKind::brag && found->kind != PostKind::selfie && found->kind != PostKind::thirst) return {};
    const Pet* author = brain.household.pet(found->author);
    if (!author) return {};
    const std::vector<FameArc> arcs = fame(brain);
    // One arc at a time for the whole household, not one per pet.
    if (std::ranges::any_of(arcs, [](const FameArc& a) { return isAlive(a.phase); })) return {};
    // New arcs are appended, so the last is the newest and its phaseDay starts the quiet time.
    if (!arcs.empty() && brain.household.day - arcs.back().phaseDay < quietDaysBetweenArcs) return {};
    if (!(viralChance(*author, found->likes.size()) > draw(brain, "viral"))) return {};

    const std::uint32_t r = brain.roll("viral.followers", [](core::PCG32& generator) { return generator.next32(); });
    // The remainder gives 120 to 900 followers for each like, with one extra share so that a post
    // without likes still gains some. Three likes and a remainder of 100 make 4 * 220 = 880.
    const int followers = static_cast<int>(found->likes.size() + 1) * static_cast<int>(r % 781 + 120);
    const int today = brain.household.day;
    const FameArc started{brain.newID(), author->id, FamePhase::viral, today, today, followers, found->id, false};
    storedPhones(brain).fame.push_back(started);
    BrainEvents events{event::FameChanged{started}};

    int fans = 0;
    // Takes the first fans it meets, in the order of the list. Pets that are skipped don't use up
    // one of the four places.
    for (const Pet& pet : brain.household.presentZida()) {
        if (fans >= fansCounted) break;
        if (pet.isStray || pet.id == author->id) continue;
        const auto likes = affinity(brain, pet.id, author->id);
        if (!likes || *likes < 10) continue;
        ++fans;
        append(events, brain.changeAffinity(pet.id, author->id, 1.5));
    }
    fameMemory(brain, events, author->id, "My post went viral. Is this what fame is?");
    return events;
}

// Only a cancelled arc can be redeemed; otherwise nothing happens, so a second call changes
// nothing. The others present warm by 3, whatever they felt before.
BrainEvents apologise(Brain& brain, const core::Uuid& pet) {
    const std::optional<FameArc> cancelled = arc(brain, pet);
    if (!cancelled || cancelled->phase != FamePhase::cancelled) return {};
    FameArc* stored = storedArc(brain, cancelled->id);
    stored->phase = FamePhase::redeemed;
    stored->phaseDay = brain.household.day;
    BrainEvents events;
    for (const Pet& other : brain.household.presentZida())
        if (other.id != pet) append(events, brain.changeAffinity(other.id, pet, 3));
    fameMemory(brain, events, pet, "Said sorry. People were kind about it.");
    events.push_back(event::FameChanged{*storedArc(brain, cancelled->id)});
    return events;
}

// Moves each living arc on by at most one step per call. The loop sees copies, so an arc cancelled
// in this pass is not weighed for an apology until a later one.
BrainEvents tidyFame(Brain& brain) {
    const auto isResident = [&](const core::Uuid& id) {
        const Pet* pet = brain.household.pet(id);
        return pet && !pet->isStray;
    };
    const int today = brain.household.day;
    BrainEvents events;
    for (const FameArc& arc : fame(brain)) {
        if (!isAlive(arc.phase)) continue;
        // Tested before the phases, so a pet that left or is a stray gets no cancellation or
        // apology. Its arc fades without an event or memory.
        if (!isResident(arc.pet)) {
            storedArc(brain, arc.id)->phase = FamePhase::faded;
        } else if (arc.phase == FamePhase::cancelled && today - arc.phaseDay >= daysToApologise) {
            append(events, apologise(brain, arc.pet));
        } else if (arc.phase == FamePhase::viral && today - arc.phaseDay >= 1) {
            append(events, cancelCheck(brain, arc));
        }
    }
    auto& stored = storedPhones(brain).fame;
    // Trimmed only after the loop, because storedArc must still find every arc the loop visits.
    // The oldest go first.
    if (stored.size() > fameKept) stored.erase(stored.begin(), stored.end() - static_cast<std::ptrdiff_t>(fameKept));
    return events;
}

// Repeats the search of arc on the stored list itself, as marking a copy would be lost and the
// scene would stay due.
void markFameScene(Brain& brain, const core::Uuid& pet) {
    auto& arcs = storedPhones(brain).fame;
    const auto found = std::ranges::find_if(arcs.rbegin(), arcs.rend(),
                                            [&](const FameArc& a) { return a.pet == pet && isAlive(a.phase); });
    if (found != arcs.rend()) found->sceneShown = true;
}

namespace {

// Looks for the exact phase, so a scene that was not shown in time lapses when the arc moves on.
std::optional<core::Uuid> sceneDue(const Brain& brain, FamePhase phase) {
    const std::vector<FameArc> arcs = fame(brain);
    const auto found = std::ranges::find_if(arcs.rbegin(), arcs.rend(),
                                            [&](const FameArc& a) { return a.phase == phase && !a.sceneShown; });
    if (found == arcs.rend()) return std::nullopt;
    return found->pet;
}

} // namespace

std::optional<core::Uuid> viralScenePet(const Brain& brain) {
    return sceneDue(brain, FamePhase::viral);
}

// Due from the cancellation until the scene is marked or the pet has apologised, which ends the
// cancelled phase.
std::optional<core::Uuid> apologyScenePet(const Brain& brain) {
    return sceneDue(brain, FamePhase::cancelled);
}

} // namespace kobble::brain::phones
